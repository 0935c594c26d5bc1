/*
 * Runs the program once under a random user whose seed makes the choices repeatable. Writes are
 * fenced into the folder before anything else happens, and without a working fence the program is
 * not started. The results go to standard output, and the program's status is returned.
 */
#include "monkey/life.h"

#include "client/program.h"
#include "monkey/random-user.h"
#include "monkey/watchdog.h"
#include "monkey/write-fence.h"
#include "util/random.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define CHECK_FOR_LEAKS() __lsan_do_leak_check()
#else
#define CHECK_FOR_LEAKS()
#endif

namespace {

/// Whether a file beside the folder, where the fence should stop it, can be created after all.
bool canWriteOutside(const std::string& folder)
{
    const std::string probe = std::filesystem::path(folder).parent_path() / "outside-the-fence";
    // O_EXCL refuses an existing file, so the unlink() below removes only what was created here.
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) {
        return false;
    }
    close(file);
    unlink(probe.c_str());
    return true;
}

} // namespace

int live(const Life& life, const std::string& folder)
{
    if (!fenceWritesInto(folder) || canWriteOutside(folder)) {
        std::fprintf(stderr, "Writes cannot be kept inside %s on this system\n", folder.c_str());
        return UNFENCED_STATUS;
    }
    random_generator = RandomNumberGenerator(static_cast<uint32_t>(life.seed));

    std::vector<char*> argv;
    for (const std::string& word : life.arguments) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);

    int status = 0;
    {
        // The watchdog uses the user's progress, so it is declared later and destroyed first.
        RandomUser user(life.seed, life.actions);
        const Watchdog watchdog(user.getProgress(), std::chrono::seconds(life.patience_seconds));
        status = runVantrel(argv.data());
        std::printf("actions=%d ticks=%d\n", user.getActions(), user.getTicks());
        for (const std::string& screen : user.getScreens()) {
            std::printf("screen=%s\n", screen.c_str());
        }
    }
    // The leak check may end the process, which would lose buffered output.
    std::fflush(nullptr);
    CHECK_FOR_LEAKS();
    return status;
}
