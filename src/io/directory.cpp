/*
 * Builds the common behaviour of directories and entries on the virtual methods that subclasses
 * supply. Most operations look up an entry by name and pass the work to it, while reads of files
 * that may be absent go through openForReading() and are answered according to a FileReading.
 * Entries learn size and type on demand: loadInfo() calls updateInfo(), which reports through
 * setInfo(), and the result is kept until clearInfo().
 */
#include "io/directory.h"

#include "io/exceptions.h"
#include "io/host-name.h"
#include "io/memory-stream.h"
#include "io/path-name.h"

namespace {

/// A root is level 1, and null is level 0.
int countDirectoryLevels(Ptr<Directory> dir)
{
    // Ends the walk even if the parents form a circle.
    constexpr int MAX_LEVELS = 1000;
    int levels = 0;
    for (; dir && levels < MAX_LEVELS; dir = dir->getParentDirectory()) {
        ++levels;
    }
    return levels;
}

/// What the entry's open found. Where it fails, the name is missing if the look that the entry keeps found nothing.
FileOpening openEntryForReading(DirectoryEntry& entry)
{
    // Asked before the open, so that the entry already holds its look, and the open and the choice
    // between missing and broken rest on the same one.
    const bool is_missing = entry.getFileType() == ft_Unknown;
    try {
        return FileOpening(*entry.openFile(om_Read));
    } catch (const FileOpenException& reason) {
        return is_missing ? FileOpening::missing(reason) : FileOpening::broken(reason);
    }
}

} // namespace

simple_string Directory::getTitle()
{
    return toHostName(getFileNamePart(getDirectoryName()));
}

void Directory::checkListable()
{
    // The list is discarded; only the exception matters.
    getDirectoryEntries();
}

Ptr<Directory> Directory::openSubdirectory(const simple_string& name)
{
    return getDirectoryEntryByName(name)->openDirectory();
}

Ptr<Stream> Directory::openFile(const simple_string& name, int mode)
{
    const Ptr<DirectoryEntry> entry = getDirectoryEntryByName(name);
    return mode == om_Read ? takeOpenedFile(openEntryForReading(*entry), fr_Needed) : entry->openFile(mode);
}

Ptr<Stream> Directory::tryOpenFile(const simple_string& name, int mode)
{
    // As ::tryOpenFile: the row answers what the file does, and anything else gives null too.
    try {
        return mode == om_Read ? openFileFor(fr_Extra, name) : openFile(name, mode);
    } catch (...) {
        return {};
    }
}

Ptr<Stream> Directory::openFileFor(FileReading reading, const simple_string& name, bool* passed_over)
{
    return takeOpenedFile(openForReading(name), reading, passed_over);
}

bool Directory::readFileFor(FileReading reading, const simple_string& name, const std::function<bool(Stream&)>& read)
{
    return readOpenedFile(openForReading(name), reading, read);
}

void Directory::saveFile(const simple_string& name, const FileWriter& writer)
{
    getDirectoryEntryByName(name)->saveFile(writer);
}

void Directory::erase(const simple_string& name)
{
    getDirectoryEntryByName(name)->erase();
}

bool Directory::tryErase(const simple_string& name)
{
    try {
        erase(name);
        return true;
    } catch (...) {
        return false;
    }
}

bool Directory::isAbsoluteName(const simple_string& name)
{
    // The length test guards name[2]. "C:\" passes, but "C:" and "C:x" do not.
    return name.length() > 2 && hasDrivePrefix(name) && (name[2] == '\\' || name[2] == '/');
}

DirectoryEntry::DirectoryEntry(const simple_string& path_name) : path_name(path_name) {}

void DirectoryEntry::saveFile(const FileWriter& writer)
{
    MemoryStream memory;
    memory.setName(toHostName(path_name));
    // If the writer throws, openFile() is never reached and an existing file keeps its content.
    writer(memory);
    const simple_string content = memory.getContent();
    openFile(om_Create)->fullWrite(content.data(), content.length());
}

simple_string DirectoryEntry::getTitle()
{
    return toHostName(getFileNamePart(path_name));
}

std::int32_t DirectoryEntry::getFileSize()
{
    return loadInfo() ? file_size : -1;
}

char DirectoryEntry::getFileType()
{
    return loadInfo() ? file_type : ft_Unknown;
}

void DirectoryEntry::setInfo(std::int32_t size, char type)
{
    file_size = size;
    file_type = type;
    info_valid = true;
}

void DirectoryEntry::clearInfo()
{
    info_valid = false;
}

bool DirectoryEntry::loadInfo()
{
    if (!info_valid) {
        updateInfo();
    }
    // updateInfo() may learn nothing. The callers then answer -1 or ft_Unknown, and the next query
    // tries again.
    return info_valid;
}

// With `dir` at level 2 and `previous` at level 4, the wanted level is 3, so one step up is taken.
// A null `dir` wants level 1, a root. If `previous` is not deeper than `dir`, the result is null.
// Only levels are compared, not whether the result lies in `dir`.
Ptr<Directory> findWayBack(const Ptr<Directory>& dir, Ptr<Directory> previous)
{
    const int wanted_level = countDirectoryLevels(dir) + 1;
    int level = countDirectoryLevels(previous);
    for (; level > wanted_level; --level) {
        previous = previous->getParentDirectory();
    }
    return level == wanted_level ? previous : Ptr<Directory>();
}
