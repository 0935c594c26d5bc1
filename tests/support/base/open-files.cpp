#include "support/base/open-files.h"

#include <filesystem>
#include <system_error>

bool isOpenInThisProcess(const std::string& host_name)
{
    const std::filesystem::path file = std::filesystem::canonical(host_name);
    for (const auto& handle : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may close between the listing and the look at it.
        std::error_code gone;
        if (std::filesystem::read_symlink(handle.path(), gone) == file) {
            return true;
        }
    }
    return false;
}
