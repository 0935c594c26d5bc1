#pragma once

#include "io/directory.h"

#include <string>
#include <vector>

/// A fresh folder on the host, removed with all it holds at the end.
///
/// Its own helpers go past the code under test: they take host names relative to the folder, letter case counts,
/// and a failure throws.
class TempDir {
public:
    /// `name` is the folder's last component, for tests that care.
    explicit TempDir(const std::string& name = "folder");
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// The absolute host name of the folder, or of something in it.
    std::string hostName(const std::string& name = "") const;

    /// The same as an internal name, for openFile and its like.
    simple_string internalName(const std::string& name = "") const;

    Ptr<Directory> directory(const std::string& name = "") const;

    /// Creates or overwrites a file, and any folder missing above it.
    void write(const std::string& name, const std::string& content) const;
    void write(const std::string& name, const std::vector<std::uint8_t>& content) const;

    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

    /// Lets other users reach the folder, which is then open to them as far as its own permissions say.
    void letOthersIn() const;

    /// Creates a folder, and any missing above it.
    void makeFolder(const std::string& name) const;

    /// Removes a file, or a folder with all it holds.
    void remove(const std::string& name) const;

    /// The sorted names in the folder, or in one below it.
    std::vector<std::string> list(const std::string& name = "") const;

private:
    std::string root;
    std::string folder;
};

/// The internal name for a host name, such as one from support/base/paths.h.
simple_string internalNameOf(const std::string& host_name);

/// The whole content of a file on the host; throws if it cannot be read.
std::string readHostFile(const std::string& host_name);
