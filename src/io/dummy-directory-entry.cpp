/*
 * Answers each attempt to open, erase, rename or create a missing name with a FileOpenException
 * that carries the host's form of its path name and a translated reason.
 */
#include "io/dummy-directory-entry.h"

#include "io/exceptions.h"
#include "io/host-name.h"
#include "tolvek/assert.h"
#include "util/translate.h"

DummyDirectoryEntry::DummyDirectoryEntry(const simple_string& name, const Ptr<Directory>& parent)
    : DirectoryEntry(name), parent(parent)
{
    // getParentDirectory hands this pointer out unchecked, so it must not be null from the start.
    ASSERT(parent.ptr());
}

Ptr<Directory> DummyDirectoryEntry::openDirectory()
{
    refuse(translate("No such directory"));
}

Ptr<Stream> DummyDirectoryEntry::openFile(int)
{
    // MultiDirectory::openForReading builds its reason with the same function, so both report a
    // missing file alike.
    throw describeMissingFile(getPathName());
}

Ptr<Directory> DummyDirectoryEntry::getParentDirectory()
{
    return parent;
}

void DummyDirectoryEntry::erase()
{
    refuse(translate("No such file"));
}

void DummyDirectoryEntry::renameTo(const simple_string&)
{
    refuse(translate("No such file"));
}

void DummyDirectoryEntry::createAsDirectory()
{
    refuse(translate("Cannot create directory"));
}

void DummyDirectoryEntry::refuse(const simple_string& message) const
{
    throw FileOpenException(toHostName(getPathName()), message);
}

FileOpenException describeMissingFile(const simple_string& name)
{
    return FileOpenException(toHostName(name), translate("No such file"));
}
