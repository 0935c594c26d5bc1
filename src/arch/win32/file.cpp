#include "io/file.h"

#include "arch/host/files.h"
#include "arch/win32/file-opening.h"
#include "arch/win32/host-call.h"
#include "io/exceptions.h"
#include "io/reading-rule.h"
#include "util/translate.h"

namespace {

constexpr int ALL_CAPABILITIES = cap_Read | cap_Write | cap_Seek;

/// An open file. It does not check its capabilities: the host refuses what the handle cannot do.
class Win32FileStream : public Stream {
public:
    /// Takes over the handle of a file that had `size` bytes when it was opened. A file that is too large for the
    /// stream's positions cannot be read.
    Win32FileStream(int handle, const simple_string& name, int capabilities, std::int64_t size)
        : handle(handle), name(name), capabilities(capabilities), size_at_opening(size)
    {}
    ~Win32FileStream() override { hostClose(handle); }

    std::size_t read(void* buffer, std::size_t size) override;
    std::size_t write(const void* buffer, std::size_t size) override
    {
        return checked(hostWrite(handle, buffer, size));
    }
    int getCapabilities() override { return capabilities; }
    void setPos(std::int32_t position) override { require(hostSetPos(handle, position)); }
    std::int32_t getPos() override { return narrowed(checked(hostGetPos(handle))); }
    std::int32_t getSize() override;
    simple_string getName() override { return toHostName(name); }

private:
    void require(bool has_succeeded) const;
    std::size_t checked(std::int64_t result) const;
    std::int32_t narrowed(std::size_t offset);

    int handle;
    simple_string name;
    int capabilities;
    std::int64_t size_at_opening;
};

std::size_t Win32FileStream::read(void* buffer, std::size_t size)
{
    // Its reader could not tell where it stands, nor check what it reads against the size.
    if (size_at_opening > INT32_MAX) {
        throw FileIOException(*this, translate("File is too large"));
    }
    const std::size_t count = checked(hostRead(handle, buffer, size));
    // A file cut while it is read, or a share that delivers less than it says, must not pass for a whole one. Reads
    // end early only at the end of the data, so the file has ended before its size.
    if (count < size && checked(hostGetPos(handle)) < static_cast<std::uint64_t>(size_at_opening)) {
        throw FileTooShortException(*this);
    }
    return count;
}

std::int32_t Win32FileStream::getSize()
{
    const std::optional<HostFileInfo> info = hostGetFileInfo(handle);
    require(info.has_value());
    return info->size <= INT32_MAX ? static_cast<std::int32_t>(info->size) : -1;
}

void Win32FileStream::require(bool has_succeeded) const
{
    if (!has_succeeded) {
        throwSystemError<FileIOException>(name);
    }
}

std::size_t Win32FileStream::checked(std::int64_t result) const
{
    require(result >= 0);
    return static_cast<std::size_t>(result);
}

// The file may have grown since it was opened.
std::int32_t Win32FileStream::narrowed(std::size_t offset)
{
    if (offset > INT32_MAX) {
        throw FileIOException(*this, translate("File is too large"));
    }
    return static_cast<std::int32_t>(offset);
}

/// Only regular files open: another kind could wait for a writer, or never end.
FileOpenException refuseIrregularFile(const simple_string& name)
{
    return FileOpenException(toHostName(name), translate("Not a regular file"));
}

HostAccess accessFor(int mode)
{
    if ((mode & om_Create) != 0) {
        return ha_Create;
    }
    return (mode & om_Write) != 0 ? ha_ReadWrite : ha_Read;
}

int capabilitiesFor(int mode)
{
    if ((mode & om_Create) != 0) {
        return ALL_CAPABILITIES;
    }
    return ((mode & om_Read) != 0 ? cap_Read : 0) | ((mode & om_Write) != 0 ? cap_Write : 0) | cap_Seek;
}

} // namespace

FileOpening openLookedUpFile(const HostLookUp& look, const simple_string& name, int mode)
{
    const HostOpening opening = hostOpen(look, accessFor(mode));
    if (opening.handle < 0) {
        // The look may have met its reason long ago.
        const FileOpenException reason(toHostName(name), getSystemErrorMessage(opening.look.error));
        return opening.look.presence == hp_Missing ? FileOpening::missing(reason) : FileOpening::broken(reason);
    }
    const std::optional<HostFileInfo> info = hostGetFileInfo(opening.handle);
    if (!info || !info->is_regular) {
        const FileOpenException reason =
            info ? refuseIrregularFile(name) : FileOpenException(toHostName(name), getSystemErrorMessage());
        hostClose(opening.handle);
        return FileOpening::broken(reason);
    }
    const Ptr<Stream> file = new Win32FileStream(opening.handle, name, capabilitiesFor(mode), info->size);
    return FileOpening(*file);
}

Ptr<Stream> openFile(const simple_string& name, int mode)
{
    const FileOpening opening = openLookedUpFile(hostLookUp(toHostArgument(name)), name, mode);
    return mode == om_Read ? takeOpenedFile(opening, fr_Needed) : opening.getFileOrThrow();
}

Ptr<Stream> tryOpenFile(const simple_string& name, int mode)
{
    // The row answers what the file does; whatever else goes wrong, such as want of memory, gives null too.
    try {
        if (mode == om_Read) {
            return takeOpenedFile(openLookedUpFile(hostLookUp(toHostArgument(name)), name, mode), fr_Extra);
        }
        return openFile(name, mode);
    } catch (...) {
        return {};
    }
}

void saveFile(const simple_string& name, const FileWriter& writer)
{
    const std::string host_name = toHostArgument(name);
    // A name that cannot be looked up is no file of another kind: the replacement gives the reason, or goes where the
    // link leads.
    if (const HostLookUp old_file = hostLookUp(host_name);
        old_file.presence == hp_Present && !old_file.info.is_regular) {
        throw refuseIrregularFile(name);
    }
    const std::optional<HostReplacement> replacement = hostCreateReplacement(host_name);
    if (!replacement) {
        throwSystemError<FileOpenException>(name);
    }
    try {
        Win32FileStream stream(replacement->handle, name, ALL_CAPABILITIES, 0);
        writer(stream);
        if (!hostFlush(replacement->handle) || !hostCommitReplacement(*replacement)) {
            throwSystemError<FileIOException>(name);
        }
    } catch (...) {
        hostDiscardReplacement(*replacement);
        throw;
    }
}
