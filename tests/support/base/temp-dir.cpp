#include "support/base/temp-dir.h"

#include "io/host-name.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& name) : root(fs::canonical(fs::temp_directory_path()) / "vantrel-test-XXXXXX")
{
    if (mkdtemp(root.data()) == nullptr) {
        throw std::runtime_error("cannot create " + root);
    }
    folder = root + "/" + name;
    fs::create_directories(folder);
}

namespace {

/// Gives the owner back what a test took from a folder and those below it, so that a user who is not root can remove
/// them. Links are not followed.
void restoreOwnerRights(const fs::path& folder)
{
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::directory_iterator entry(folder, ignored); entry != fs::directory_iterator(); entry.increment(ignored)) {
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
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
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
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

void TempDir::makeFolder(const std::string& name) const
{
    fs::create_directories(hostName(name));
}

void TempDir::remove(const std::string& name) const
{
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
