/*
 * Makes a uniquely named root folder with mkdtemp and a named folder inside it, and removes the
 * root with all it holds in the destructor. Names given to the methods go through hostName, so
 * they count from the inner folder. Folders are made by makeFolders and files by write, which set
 * the modes themselves. The root keeps the 0700 of mkdtemp, closed to other users, until
 * letOthersIn opens it.
 */
#include "support/base/temp-dir.h"

#include "io/host-name.h"
#include "support/base/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr fs::perms FOLDER_MODE = fs::perms(0755);
constexpr fs::perms FILE_MODE = fs::perms(0644);

/// A place that every system has and any user may make folders in, with a short name.
constexpr char SHARED_PLACE[] = "/tmp";

/// The first folder on the way from the root to `folder` that other users may not pass; empty if there is none.
fs::path firstClosedToOthers(const fs::path& folder)
{
    fs::path above;
    // An absolute path yields its root first, so /a/b is checked as /, /a and /a/b: the folder
    // itself counts too.
    for (const fs::path& part : folder) {
        above /= part;
        if ((fs::status(above).permissions() & fs::perms::others_exec) == fs::perms::none) {
            return above;
        }
    }
    return {};
}

fs::path folderFor(TempPlace place)
{
    // With links resolved, the walk in firstClosedToOthers checks the folders that the path really
    // leads through.
    const fs::path temporary = fs::canonical(fs::temp_directory_path());
    switch (place) {
    case TempPlace::anywhere:
        return temporary;
    case TempPlace::open_to_others:
        return firstClosedToOthers(temporary).empty() ? temporary : fs::canonical(SHARED_PLACE);
    case TempPlace::short_name:
        return fs::canonical(SHARED_PLACE);
    case TempPlace::runnable:
        return fs::canonical(shippedPath("")).parent_path();
    }
    throw std::logic_error("no such place");
}

/// Creates a folder and any missing above it, with FOLDER_MODE.
void makeFolders(const fs::path& folder)
{
    // The recursion climbs until it meets a folder that exists, which keeps its mode. With only /a
    // there, /a/b/c makes b, then c.
    if (fs::exists(folder)) {
        return;
    }
    makeFolders(folder.parent_path());
    fs::create_directory(folder);
    // The umask cuts the mode that create_directory gives, so it is set afterwards.
    fs::permissions(folder, FOLDER_MODE);
}

} // namespace

TempDir::TempDir(const std::string& name, TempPlace place) : root(folderFor(place) / "vantrel-test-XXXXXX")
{
    // mkdtemp replaces the six X in place, so root holds the real name from here on.
    if (mkdtemp(root.data()) == nullptr) {
        throw std::runtime_error("cannot create " + root);
    }
    folder = root + "/" + name;
    makeFolders(folder);
}

namespace {

/// Gives the owner back what a test took from a folder and those below it, so that a user who is not root can remove
/// them. Links are not followed.
void restoreOwnerRights(const fs::path& folder)
{
    std::error_code ignored;
    // The rights come before the listing, which fails without them. A folder that still cannot be
    // read gives the end iterator, and the loop does nothing.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::directory_iterator entry(folder, ignored); entry != fs::directory_iterator(); entry.increment(ignored)) {
        // is_directory follows links, so without the second test a link could lead to changed
        // modes outside the root.
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
            restoreOwnerRights(entry->path());
        }
    }
}

} // namespace

TempDir::~TempDir()
{
    std::error_code ignored;
    restoreOwnerRights(root);
    fs::remove_all(root, ignored);
}

std::string TempDir::hostName(const std::string& name) const
{
    return name.empty() ? folder : folder + "/" + name;
}

simple_string TempDir::internalName(const std::string& name) const
{
    return internalNameOf(hostName(name));
}

Ptr<Directory> TempDir::directory(const std::string& name) const
{
    return openDirectory(internalName(name));
}

void TempDir::write(const std::string& name, const std::string& content) const
{
    const fs::path path = hostName(name);
    makeFolders(path.parent_path());
    // Asked before the stream creates the file. symlink_status sees the link itself, so even a
    // dangling link counts as present.
    const bool created = !fs::exists(fs::symlink_status(path));
    std::ofstream file(path, std::ios::binary);
    // The flush makes a full disk show here; the stream's destructor would swallow the error.
    if (!(file << content << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    if (created) {
        fs::permissions(path, FILE_MODE);
    }
}

void TempDir::write(const std::string& name, const std::vector<std::uint8_t>& content) const
{
    write(name, std::string(content.begin(), content.end()));
}

std::string TempDir::read(const std::string& name) const
{
    return readHostFile(hostName(name));
}

bool TempDir::exists(const std::string& name) const
{
    return fs::exists(hostName(name));
}

void TempDir::letOthersIn() const
{
    // The check starts above the root, which is itself still closed and is opened below.
    const fs::path closed = firstClosedToOthers(fs::path(root).parent_path());
    if (!closed.empty()) {
        throw std::runtime_error("other users cannot reach " + root + ": they may not pass " + closed.string());
    }
    // This is 0711: others may pass through the root but not list it.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

void TempDir::makeFolder(const std::string& name) const
{
    makeFolders(hostName(name));
}

std::string TempDir::makeFifo(const std::string& name) const
{
    return mkfifo(hostName(name).c_str(), 0600) == 0 ? "" : std::strerror(errno);
}

void TempDir::remove(const std::string& name) const
{
    // remove_all gives the number of things removed, and 0 rather than an error for a missing
    // name.
    if (fs::remove_all(hostName(name)) == 0) {
        throw std::runtime_error("there is no " + hostName(name));
    }
}

std::vector<std::string> TempDir::list(const std::string& name) const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(hostName(name))) {
        names.push_back(entry.path().filename());
    }
    // The iterator's order is unspecified, so tests could not compare the names unsorted.
    std::sort(names.begin(), names.end());
    return names;
}

simple_string internalNameOf(const std::string& host_name)
{
    return fromHostName(host_name.c_str());
}

std::string readHostFile(const std::string& host_name)
{
    const std::ifstream file(host_name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + host_name);
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}
