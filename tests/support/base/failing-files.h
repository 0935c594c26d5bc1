#pragma once

#include "io/directory.h"
#include "io/memory-stream.h"

#include <cstdint>
#include <functional>
#include <string>

// A disk that fails: a file whose bytes can be read up to a chosen offset, after which every read fails as a failing
// disk or share makes it fail, with FileIOException("Input/output error") that names the file.

/// The message of a read error, as the host words it for EIO.
simple_string getReadErrorMessage();

/// Runs `body` as on a disk that is full after `limit` bytes of each file: a write beyond them fails with "File too
/// large". The limit holds for the whole process until `body` returns, so run it in a ChildProcess.
void runWithFileSizeLimit(std::size_t limit, const std::function<void()>& body);

/// A stream over a copy of `content` in which every read that would reach byte `fail_at` fails, as a file's does; the
/// bytes before it read normally. It seeks, and reports its true size. Writing is refused.
class FailingStream : public MemoryStream {
public:
    FailingStream(const simple_string& name, const std::string& content, std::size_t fail_at);

    std::size_t read(void* buffer, std::size_t size) override;
    std::size_t write(const void* buffer, std::size_t size) override;
    int getCapabilities() override;

private:
    std::size_t fail_at;
};

/// A real folder in which one file, found whatever its letter case, opens as a FailingStream over its real bytes.
/// Everything else passes through to the folder, listings included.
class FailingDirectory : public Directory {
public:
    /// The file opens as a FailingStream every time.
    static constexpr int EVERY_OPENING = 0;

    /// Otherwise only the opening for reading that `failing_opening` counts, from 1, gives the FailingStream, and the
    /// others read whole: where several readers take the same file, each can then be seen to fail alone.
    FailingDirectory(const Ptr<Directory>& folder, const simple_string& failing_name, std::size_t fail_at,
                     int failing_opening = EVERY_OPENING);

    Ptr<DirectoryEntry> getDirectoryEntryByName(const simple_string& name) override;
    FileOpening openForReading(const simple_string& name) override;
    Ptr<Enumeration<Ptr<DirectoryEntry>>> getDirectoryEntries() override;
    void checkListable() override;
    Ptr<Directory> getParentDirectory() override;
    simple_string getDirectoryName() override;
    simple_string getTitle() override;

    /// How often the failing file has been opened for reading, so that a test knows that its reader got there.
    int getOpenCount() const { return open_count; }

private:
    class Entry;
    class Listing;

    bool isFailingName(const simple_string& path_name) const;
    Ptr<DirectoryEntry> wrap(const Ptr<DirectoryEntry>& entry);
    /// The failing file as it opens for reading this time.
    Ptr<Stream> failInItsTurn(const Ptr<Stream>& file);

    Ptr<Directory> folder;
    simple_string failing_name;
    std::size_t fail_at;
    int failing_opening;
    int open_count = 0;
};
