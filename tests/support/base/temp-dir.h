#pragma once

#include "io/directory.h"

#include <string>
#include <vector>

/// Where a TempDir is made, for the tests that it matters to.
enum class TempPlace {
    /// In the system's temporary folder.
    anywhere,
    /// Where other users can reach it after TempDir::letOthersIn: in the temporary folder, or in /tmp where the
    /// temporary folder or one above it is closed to them (as a private TMPDIR is).
    open_to_others,
    /// In /tmp, whatever the temporary folder's length: for a test that sees a screen or the console show the name,
    /// which has room for so much only.
    short_name,
    /// Below the build folder, for a copy of a program that is to run there: the temporary folder may be mounted
    /// noexec, as hardened systems mount /tmp, while the tests themselves run from the build folder.
    runnable,
};

/// A fresh folder on the host, removed with all it holds at the end.
///
/// Its own helpers go past the code under test: they take host names relative to the folder, letter case counts,
/// and a failure throws. What they make gets modes of its own, whatever the umask: 0755 for a folder, 0644 for a file.
class TempDir {
public:
    /// `name` is the folder's last component, for tests that care.
    explicit TempDir(const std::string& name = "folder", TempPlace place = TempPlace::anywhere);
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// The absolute host name of the folder, or of something in it.
    std::string hostName(const std::string& name = "") const;

    /// The same as an internal name, for openFile and its like.
    simple_string internalName(const std::string& name = "") const;

    Ptr<Directory> directory(const std::string& name = "") const;

    /// Creates or overwrites a file, and any folder missing above it. A file that was there keeps its mode.
    void write(const std::string& name, const std::string& content) const;
    void write(const std::string& name, const std::vector<std::uint8_t>& content) const;

    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

    /// Lets other users reach the folder, which is then open to them as far as its own permissions say. Throws, naming
    /// it, where a folder above is closed to them: only a TempDir made TempPlace::open_to_others can be sure of it.
    void letOthersIn() const;

    /// Creates a folder, and any missing above it.
    void makeFolder(const std::string& name) const;

    /// Makes a FIFO. Gives why not where the file system has none (vfat, some user-space ones), else an empty text.
    std::string makeFifo(const std::string& name) const;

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
