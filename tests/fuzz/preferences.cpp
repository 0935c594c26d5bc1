// The user's preferences file, loaded and written back. Writing back what was read must come out the same when it is
// read and written once more.

#include "game/preferences.h"
#include "io/host-name.h"
#include "support/fuzz-game.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string readHostFile(const std::string& host_name)
{
    std::ifstream file(host_name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Reads the file over the defaults and writes it back; gives what it wrote.
std::string loadAndSave(const std::string& host_name)
{
    getUserPreferences().setDefaults();
    loadUserPreferences();
    try {
        saveUserPreferences();
    } catch (const std::exception&) {
        std::abort();
    }
    return readHostFile(host_name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)getScratchFolder();
    static const std::string host_name = [] {
        const simple_string name = getPreferencesFileName(loc_SettingsFolder);
        std::string result = toHostName(name).c_str();
        std::filesystem::create_directories(std::filesystem::path(result).parent_path());
        return result;
    }();
    writeHostFile(host_name, {data, size});
    const std::string written = loadAndSave(host_name);
    if (loadAndSave(host_name) != written) {
        std::abort();
    }
    return 0;
}
