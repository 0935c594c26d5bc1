/*
 * Presents a list of directories as one, with earlier ones taking precedence. Lookups by name ask
 * the directories in turn and stop at the first that answers. Listing goes through Enum, which
 * walks the same list and drops titles it has already given out.
 */
#include "io/multi-directory.h"

#include "io/dummy-directory-entry.h"

#include <set>

// Stays one entry ahead: the constructor finds the first, and getNext looks for the following one
// before it returns. Duplicates can only be recognised by searching on, so hasMore could not
// answer from the underlying enumerations alone.
class MultiDirectory::Enum : public Enumeration<Ptr<DirectoryEntry>> {
public:
    explicit Enum(const Ptr<MultiDirectory>& parent) : parent(parent), entry(findNext()) {}

    bool hasMore() override { return entry.ptr() != nullptr; }

    Ptr<DirectoryEntry> getNext() override
    {
        const Ptr<DirectoryEntry> result = entry;
        entry = findNext();
        return result;
    }

private:
    Ptr<DirectoryEntry> findNext();

    // Holds the directory for as long as the enumeration lives, since findNext reads its list at
    // each step.
    Ptr<MultiDirectory> parent;
    Ptr<Enumeration<Ptr<DirectoryEntry>>> current_enum;
    std::set<simple_string> seen_titles;
    std::size_t next_index = 0;
    Ptr<DirectoryEntry> entry; ///< Last, since finding it takes all the others.
};

Ptr<DirectoryEntry> MultiDirectory::Enum::findNext()
{
    while (true) {
        while (current_enum && current_enum->hasMore()) {
            const Ptr<DirectoryEntry> candidate = current_enum->getNext();
            // insert reports true only for a title not seen before. If the first directory holds x
            // and y and the second y and z, the result is x, y, z, with y from the first.
            if (seen_titles.insert(candidate->getTitle()).second) {
                return candidate;
            }
        }
        if (next_index == parent->directories.size()) {
            return {};
        }
        // Each directory is listed only when the ones before it are exhausted.
        current_enum = parent->directories[next_index]->getDirectoryEntries();
        ++next_index;
    }
}

MultiDirectory::MultiDirectory(const Ptr<Directory>& first) : directories{first} {}

void MultiDirectory::addDirectory(const Ptr<Directory>& directory)
{
    directories.push_back(directory);
}

Ptr<DirectoryEntry> MultiDirectory::getDirectoryEntryByName(const simple_string& name)
{
    for (const Ptr<Directory>& directory : directories) {
        const Ptr<DirectoryEntry> entry = directory->getDirectoryEntryByName(name);
        // A directory answers for a name it lacks with an entry of unknown type, not with null, so
        // the type decides whether the search goes on.
        if (entry->getFileType() != ft_Unknown) {
            return entry;
        }
    }
    // The dummy's parent is this combined directory, not one of those searched.
    return new DummyDirectoryEntry(name, this);
}

FileOpening MultiDirectory::openForReading(const simple_string& name)
{
    for (const Ptr<Directory>& directory : directories) {
        if (FileOpening opening = directory->openForReading(name); !opening.isMissing()) {
            return opening;
        }
    }
    return FileOpening::missing(describeMissingFile(name));
}

Ptr<Enumeration<Ptr<DirectoryEntry>>> MultiDirectory::getDirectoryEntries()
{
    return new Enum(this);
}

Ptr<Directory> MultiDirectory::getParentDirectory()
{
    return {};
}

simple_string MultiDirectory::getDirectoryName()
{
    simple_string result;
    // Empty before the first name, so a single directory shows no " + " and an empty list gives an
    // empty name.
    const char* separator = "";
    for (const Ptr<Directory>& directory : directories) {
        result += separator;
        result += directory->getDirectoryName();
        separator = " + ";
    }
    return result;
}
