#pragma once

#include "io/directory.h"

#include <vector>

/// Several directories, searched in order. A name that none of them holds cannot be created through it.
class MultiDirectory : public Directory {
public:
    MultiDirectory() = default;
    explicit MultiDirectory(const Ptr<Directory>& first);

    /// Adds a directory to be searched last.
    void addDirectory(const Ptr<Directory>& directory);

    /// The entry of the first directory that holds the name, else a DummyDirectoryEntry.
    Ptr<DirectoryEntry> getDirectoryEntryByName(const simple_string& name) override;

    /// The file of the first directory that holds the name. A directory that its open finds without the name passes the
    /// search on; one that holds it but cannot open it ends the search with the reason.
    FileOpening openForReading(const simple_string& name) override;

    /// The entries of all directories; of those with exactly the same title, only the first.
    Ptr<Enumeration<Ptr<DirectoryEntry>>> getDirectoryEntries() override;

    /// Always null.
    Ptr<Directory> getParentDirectory() override;

    /// The names of all directories, with " + " between them.
    simple_string getDirectoryName() override;

private:
    class Enum;

    std::vector<Ptr<Directory>> directories;
};
