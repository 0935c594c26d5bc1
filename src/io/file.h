#pragma once

#include "io/exceptions.h"
#include "io/stream.h"

#include <functional>
#include <variant>

/// How to open a file; combined into a bit set.
constexpr int om_Read = 1;   ///< An existing file, for reading.
constexpr int om_Write = 2;  ///< An existing file, for writing.
constexpr int om_Create = 8; ///< A new or emptied file, for both. For a file of the user's, use saveFile.

/// Opens a regular file, or throws FileOpenException; a file opened for reading is read as fr_Needed says
/// (io/reading-rule.h). It closes when its last Ptr goes. A file of 2 GiB or more lies beyond a stream's positions:
/// its size is unknown (-1), and reading it throws FileIOException. A read that ends before the size that the file had
/// when it was opened throws FileTooShortException: the file was cut, or its file system delivers less than it says.
/// One that has grown reads to its new end.
///
/// The name is an internal one (io/host-name.h), and is found whatever its letter case. The stream and all
/// exceptions carry the host's form of it.
Ptr<Stream> openFile(const simple_string& name, int mode);

/// Like openFile, but gives null whatever goes wrong at the open. A file opened for reading is read as fr_Extra says.
Ptr<Stream> tryOpenFile(const simple_string& name, int mode);

/// What one open of a name found: the file; nothing of that name; or something of that name that cannot be opened.
/// The last two carry the reason that the open, the one look at the name, met; whoever acts on it hands that on.
/// io/reading-rule.h says how each way of reading a file answers them.
class FileOpening {
public:
    /// The file that the open gave, which Ptrs hold.
    explicit FileOpening(Stream& file) : state(Ptr<Stream>(&file)) {}
    static FileOpening missing(const FileOpenException& reason) { return {reason, true}; }
    static FileOpening broken(const FileOpenException& reason) { return {reason, false}; }

    bool isOpen() const { return std::holds_alternative<Ptr<Stream>>(state); }
    bool isMissing() const { return is_missing; }

    /// Null unless the file is open.
    Ptr<Stream> getFileOrNull() const { return isOpen() ? std::get<Ptr<Stream>>(state) : Ptr<Stream>(); }

    /// The file; where it is not open, throws the reason.
    Ptr<Stream> getFileOrThrow() const
    {
        if (const FileOpenException* reason = std::get_if<FileOpenException>(&state)) {
            throw *reason;
        }
        return std::get<Ptr<Stream>>(state);
    }

private:
    FileOpening(const FileOpenException& reason, bool is_missing) : state(reason), is_missing(is_missing) {}

    std::variant<Ptr<Stream>, FileOpenException> state;
    bool is_missing = false;
};

/// Writes the content of a file into an empty stream, which it may also read and seek but must not keep.
using FileWriter = std::function<void(Stream&)>;

/// Creates or replaces a file, all or nothing: the content is written beside it, flushed, and renamed over it.
///
/// If anything throws, the writer included, the old file is whole, nothing else is left behind and the exception
/// passes on. A signal that ends the program meanwhile leaves nothing behind either: the old file, or the new one once
/// it has been renamed. Permissions and symbolic links survive. Directory::saveFile does the same for a name in a
/// directory.
void saveFile(const simple_string& name, const FileWriter& writer);
