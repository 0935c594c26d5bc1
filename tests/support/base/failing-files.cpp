/*
 * Simulates failing reads and full disks for code that works with files. FailingDirectory wraps a
 * real folder: entries and listings lead back to it, and both ways of opening the chosen file for
 * reading meet in failInItsTurn, which counts the opening and decides whether to hand out a
 * FailingStream. That stream holds a copy of the real bytes and throws once a read would reach the
 * bad one.
 */
#include "support/base/failing-files.h"

#include "arch/win32/environment.h"
#include "io/exceptions.h"
#include "io/path-name.h"
#include "tolvek/growable-buffer.h"
#include "util/string-utils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/resource.h>

simple_string getReadErrorMessage()
{
    return std::strerror(EIO);
}

void runWithFileSizeLimit(std::size_t limit, const std::function<void()>& body)
{
    disableCriticalErrorBoxes();
    rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    // Only the soft limit changes. Lowering the hard one could not be undone without privileges.
    const rlimit new_limit{limit, old_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &new_limit);
    body();
    setrlimit(RLIMIT_FSIZE, &old_limit);
}

FailingStream::FailingStream(const simple_string& name, const std::string& content, std::size_t fail_at)
    : MemoryStream(simple_string(content.data(), content.size())), fail_at(fail_at)
{
    setName(name);
}

std::size_t FailingStream::read(void* buffer, std::size_t size)
{
    const auto pos = static_cast<std::size_t>(getPos());
    // The count is cut to what is left, so asking for more than the file holds does not fail by
    // itself. With 10 bytes and fail_at 6, reading 2 at position 4 ends at 6 and succeeds, while
    // reading 3 ends at 7 and throws. At the end the count is 0 and the read passes on.
    const std::size_t count = std::min(size, static_cast<std::size_t>(getSize()) - pos);
    // The file layer retries a short transfer, so a read that covers the bad byte fails as a whole.
    if (count > 0 && pos + count > fail_at) {
        // This comes before the base class reads, so the position stays where it was.
        throw FileIOException(*this, getReadErrorMessage());
    }
    return MemoryStream::read(buffer, size);
}

std::size_t FailingStream::write(const void*, std::size_t)
{
    refuseWriting();
}

int FailingStream::getCapabilities()
{
    return cap_Read | cap_Seek;
}

/// The failing file's entry: its information is the real one's, and it opens as a FailingStream when it is its turn.
class FailingDirectory::Entry : public DirectoryEntry {
public:
    Entry(FailingDirectory& owner, const Ptr<DirectoryEntry>& real)
        : DirectoryEntry(real->getPathName()), owner(&owner), keep_owner(&owner), real(real)
    {}

    Ptr<Directory> openDirectory() override { return real->openDirectory(); }
    Ptr<Stream> openFile(int mode) override;
    // Gives the failing folder rather than the real one, so that a file reached again through the
    // parent still fails.
    Ptr<Directory> getParentDirectory() override { return keep_owner; }
    void erase() override { real->erase(); }
    void renameTo(const simple_string& new_name) override { real->renameTo(new_name); }
    void createAsDirectory() override { real->createAsDirectory(); }
    simple_string getTitle() override { return real->getTitle(); }

private:
    void updateInfo() override { setInfo(real->getFileSize(), real->getFileType()); }

    // Both pointers are to the same folder: this one reaches members that Directory lacks, and
    // keep_owner holds a reference for as long as the entry exists.
    FailingDirectory* owner;
    Ptr<Directory> keep_owner;
    Ptr<DirectoryEntry> real;
};

Ptr<Stream> FailingDirectory::Entry::openFile(int mode)
{
    // The real opening comes first, so if it throws, the exception passes on and nothing is
    // counted.
    const Ptr<Stream> file = real->openFile(mode);
    // A mode with any bit besides om_Read gets the real file, uncounted.
    return (mode & ~om_Read) != 0 ? file : owner->failInItsTurn(file);
}

class FailingDirectory::Listing : public Enumeration<Ptr<DirectoryEntry>> {
public:
    Listing(FailingDirectory& owner, const Ptr<Enumeration<Ptr<DirectoryEntry>>>& real)
        : owner(&owner), keep_owner(&owner), real(real)
    {}

    bool hasMore() override { return real->hasMore(); }
    // Wraps each entry as it is handed out, so that a file found by listing fails like one found
    // by name.
    Ptr<DirectoryEntry> getNext() override { return owner->wrap(real->getNext()); }

private:
    FailingDirectory* owner;
    Ptr<Directory> keep_owner;
    Ptr<Enumeration<Ptr<DirectoryEntry>>> real;
};

FailingDirectory::FailingDirectory(const Ptr<Directory>& folder, const simple_string& failing_name, std::size_t fail_at,
                                   int failing_opening)
    : folder(folder), failing_name(failing_name), fail_at(fail_at), failing_opening(failing_opening)
{}

bool FailingDirectory::isFailingName(const simple_string& path_name) const
{
    // Compares the file name part alone, so the folders in the path do not matter.
    return strCaseCompare(getFileNamePart(path_name).view(), failing_name.view()) == 0;
}

Ptr<DirectoryEntry> FailingDirectory::wrap(const Ptr<DirectoryEntry>& entry)
{
    return isFailingName(entry->getPathName()) ? new Entry(*this, entry) : entry;
}

Ptr<Stream> FailingDirectory::failInItsTurn(const Ptr<Stream>& file)
{
    // Counted before the test, so the first opening is 1. With failing_opening 2, the first and
    // third give the real file and the second fails. EVERY_OPENING is 0, which the count does not
    // equal here, hence its own test.
    ++open_count;
    if (failing_opening != EVERY_OPENING && open_count != failing_opening) {
        return file;
    }
    GrowableBuffer<std::uint8_t> bytes;
    file->readAll(bytes);
    return new FailingStream(file->getName(),
                             std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()), fail_at);
}

Ptr<DirectoryEntry> FailingDirectory::getDirectoryEntryByName(const simple_string& name)
{
    return wrap(folder->getDirectoryEntryByName(name));
}

// As production opens: the open is the only look.
FileOpening FailingDirectory::openForReading(const simple_string& name)
{
    const FileOpening opening = folder->openForReading(name);
    // An opening that did not succeed goes back as it is, uncounted, and its file is not asked
    // for.
    return opening.isOpen() && isFailingName(name) ? FileOpening(*failInItsTurn(opening.getFileOrNull())) : opening;
}

void FailingDirectory::checkListable()
{
    folder->checkListable();
}

Ptr<Enumeration<Ptr<DirectoryEntry>>> FailingDirectory::getDirectoryEntries()
{
    return new Listing(*this, folder->getDirectoryEntries());
}

Ptr<Directory> FailingDirectory::getParentDirectory()
{
    return folder->getParentDirectory();
}

simple_string FailingDirectory::getDirectoryName()
{
    return folder->getDirectoryName();
}

simple_string FailingDirectory::getTitle()
{
    return folder->getTitle();
}
