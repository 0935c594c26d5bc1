#pragma once

#include "io/directory.h"
#include "io/exceptions.h"

/// A name that does not exist and cannot be made: every use of it throws FileOpenException.
class DummyDirectoryEntry : public DirectoryEntry {
public:
    DummyDirectoryEntry(const simple_string& name, const Ptr<Directory>& parent);

    Ptr<Directory> openDirectory() override;
    Ptr<Stream> openFile(int mode) override;
    Ptr<Directory> getParentDirectory() override;
    void erase() override;
    void renameTo(const simple_string& new_name) override;
    void createAsDirectory() override;

private:
    void updateInfo() override {}
    [[noreturn]] void refuse(const simple_string& message) const;

    Ptr<Directory> parent;
};

/// Why such a name cannot be opened as a file.
FileOpenException describeMissingFile(const simple_string& name);
