/*
 * Presents host folders as directory objects: a directory lists or names entries, and an entry
 * looks itself up and opens, saves, renames or erases its file. Names are kept in internal form
 * and turned into host names for the host calls. An entry keeps the result of its last look, and a
 * change that succeeds drops the information, so that it is looked up again. Where a host call
 * fails, throwSystemError reads errno, so it must follow before another call can change it.
 */
#include "io/directory.h"

#include "arch/host/files.h"
#include "arch/host/process.h"
#include "arch/win32/file-opening.h"
#include "arch/win32/host-call.h"
#include "io/exceptions.h"
#include "io/path-name.h"
#include "tolvek/assert.h"

#include <algorithm>
#include <utility>

namespace {

simple_string getRootName()
{
    return fromHostName("/");
}

/// The elements of a list, none of which is null.
template <typename T>
class ListEnumeration : public Enumeration<Ptr<T>> {
public:
    explicit ListEnumeration(std::vector<Ptr<T>> elements) : elements(std::move(elements)) {}

    bool hasMore() override { return next_index < elements.size(); }

    Ptr<T> getNext() override
    {
        // The index is tested before it is used, so a call past the end gets null and meets the
        // assertion instead of reading beyond the vector.
        const Ptr<T> entry = hasMore() ? elements[next_index++] : Ptr<T>();
        ASSERT(entry.ptr());
        return entry;
    }

private:
    std::vector<Ptr<T>> elements;
    std::size_t next_index = 0;
};

class WindowsDirectory : public Directory {
public:
    explicit WindowsDirectory(const simple_string& path) : path_name(normalizePathName(path)) {}

    Ptr<DirectoryEntry> getDirectoryEntryByName(const simple_string& name) override;
    Ptr<Enumeration<Ptr<DirectoryEntry>>> getDirectoryEntries() override;
    void checkListable() override;
    FileOpening openForReading(const simple_string& name) override;
    Ptr<Directory> getParentDirectory() override;
    simple_string getDirectoryName() override { return path_name; }

private:
    class Entry;

    simple_string path_name;
};

class WindowsDirectoryWithTitle : public WindowsDirectory {
public:
    WindowsDirectoryWithTitle(const simple_string& path, const simple_string& title)
        : WindowsDirectory(path), title(title)
    {}

    simple_string getTitle() override { return title; }

private:
    simple_string title;
};

class WindowsDirectory::Entry : public DirectoryEntry {
public:
    // In these initializers `parent` is the argument; the member of that name is set only after
    // the base class has been built.
    Entry(const Ptr<Directory>& parent, const simple_string& name)
        : DirectoryEntry(makePathName(parent->getDirectoryName(), name)), parent(parent)
    {}

    Ptr<Directory> openDirectory() override { return ::openDirectory(getPathName()); }
    Ptr<Stream> openFile(int mode) override;
    void saveFile(const FileWriter& writer) override;
    Ptr<Directory> getParentDirectory() override { return parent; }
    void erase() override { finishChange(hostErase(getHostName())); }
    void renameTo(const simple_string& new_name) override;
    void createAsDirectory() override;

private:
    void updateInfo() override;
    std::string getHostName() const { return toHostArgument(getPathName()); }
    void finishChange(bool has_succeeded);

    Ptr<Directory> parent;
    HostLookUp look; ///< The one that the information came from.
};

// A look made here, for an entry whose information is not loaded, is used once and not stored in
// `look`.
Ptr<Stream> WindowsDirectory::Entry::openFile(int mode)
{
    // What the entry was found to be decides: another look could find otherwise, and give a reason that this one did
    // not meet.
    return openLookedUpFile(isInfoLoaded() ? look : hostLookUp(getHostName()), getPathName(), mode).getFileOrThrow();
}

void WindowsDirectory::Entry::saveFile(const FileWriter& writer)
{
    ::saveFile(getPathName(), writer);
    // Reached only if the save did not throw; the size found earlier may no longer hold.
    clearInfo();
}

// The new name is taken within the entry's own directory. The entry itself keeps its old path
// name, so after a success its next look searches for the old name again.
void WindowsDirectory::Entry::renameTo(const simple_string& new_name)
{
    finishChange(hostRename(getHostName(), toHostArgument(makePathName(parent->getDirectoryName(), new_name))));
}

void WindowsDirectory::Entry::createAsDirectory()
{
    // Dropped before the attempt, while finishChange drops it only after a success: if the
    // creation fails, perhaps because something of that name has appeared, the old answer must not
    // be used again.
    clearInfo();
    finishChange(hostCreateDirectory(getHostName()));
}

void WindowsDirectory::Entry::updateInfo()
{
    look = hostLookUp(getHostName());
    switch (look.presence) {
    case hp_Missing:
        // A missing file is no error here: no information is set and nothing is thrown, but `look`
        // has the result.
        break;
    case hp_Broken:
        setInfo(-1, ft_Broken);
        break;
    case hp_Present:
        if (look.info.is_directory) {
            setInfo(0, ft_Directory);
        } else {
            // Sizes are 32-bit here, so a larger one is cut to the maximum before the cast:
            // 3,000,000,000 bytes are given as 2,147,483,647 and not as a negative number.
            setInfo(static_cast<std::int32_t>(std::min<std::int64_t>(look.info.size, INT32_MAX)), ft_File);
        }
        break;
    }
}

void WindowsDirectory::Entry::finishChange(bool has_succeeded)
{
    if (!has_succeeded) {
        throwSystemError<FileIOException>(getPathName());
    }
    clearInfo();
}

Ptr<DirectoryEntry> WindowsDirectory::getDirectoryEntryByName(const simple_string& name)
{
    // The name need not exist; that shows when updateInfo looks it up.
    return new Entry(this, name);
}

Ptr<Enumeration<Ptr<DirectoryEntry>>> WindowsDirectory::getDirectoryEntries()
{
    // No list means that the host call failed. An empty list is a folder without entries and gives
    // an enumeration that has nothing from the start.
    const std::optional<std::vector<std::string>> names = hostListDirectory(toHostArgument(path_name));
    if (!names) {
        throwSystemError<FileOpenException>(path_name);
    }
    std::vector<Ptr<DirectoryEntry>> entries;
    for (const std::string& name : *names) {
        entries.push_back(getDirectoryEntryByName(fromHostResult(name)));
    }
    return new ListEnumeration<DirectoryEntry>(std::move(entries));
}

FileOpening WindowsDirectory::openForReading(const simple_string& name)
{
    const simple_string path = makePathName(path_name, name);
    // Returns the outcome, whether opened, missing or broken, so the caller can tell a file that
    // is not there from one that cannot be read.
    return openLookedUpFile(hostLookUp(toHostArgument(path)), path, om_Read);
}

void WindowsDirectory::checkListable()
{
    if (!hostCanListDirectory(toHostArgument(path_name))) {
        throwSystemError<FileOpenException>(path_name);
    }
}

Ptr<Directory> WindowsDirectory::getParentDirectory()
{
    // Without a working directory a relative name stays relative, and climbing from it would never end.
    const simple_string absolute = getAbsolutePathName(path_name);
    // A name no longer than the root's is the root itself, which has no parent; the null result
    // ends a caller's climb.
    if (!isAbsoluteName(absolute) || absolute.length() <= getRootName().length()) {
        return {};
    }
    return openDirectory(makePathName(absolute, ".."));
}

} // namespace

Ptr<Directory> openDirectory(const simple_string& path)
{
    return new WindowsDirectory(path);
}

Ptr<Enumeration<Ptr<Directory>>> getRootDirectories()
{
    const Ptr<Directory> root = new WindowsDirectoryWithTitle(getRootName(), toHostName(getRootName()));
    return new ListEnumeration<Directory>({root});
}

simple_string getCurrentDirectory()
{
    return normalizePathName(fromHostResult(hostGetWorkingDirectory()));
}

simple_string getAbsolutePathName(const simple_string& path)
{
    simple_string name = normalizePathName(path);
    // Without the drive prefix the first character tells the kind of name: \a\b is joined to the
    // root, a\b to the working directory.
    if (name.starts_with(HOST_DRIVE)) {
        name.erase(0, std::string_view(HOST_DRIVE).length());
    }
    return makePathName(name[0] == '\\' ? getRootName() : getCurrentDirectory(), name);
}
