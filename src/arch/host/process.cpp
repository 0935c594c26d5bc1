#include "arch/host/process.h"

#include "arch/host/files.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// An entry of the password database, with its names and home folder, is rarely longer than 1 KiB.
constexpr std::size_t INITIAL_PASSWORD_BUFFER = 1024;
constexpr std::size_t MAX_PASSWORD_BUFFER = 1024 * 1024;

/// $HOME, else the home folder that the password database gives the user; empty if neither does.
std::string getHomeDirectory()
{
    // A service or `env -u HOME` starts a program without HOME; the user still has a home.
    if (std::string home = hostGetVariable("HOME"); !home.empty()) {
        return home;
    }
    std::vector<char> buffer(INITIAL_PASSWORD_BUFFER);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE
           && buffer.size() < MAX_PASSWORD_BUFFER) {
        buffer.resize(buffer.size() * 2);
    }
    return error == 0 && found != nullptr && found->pw_dir != nullptr ? found->pw_dir : "";
}

} // namespace

std::string hostGetVariable(const char* name)
{
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

void hostSetVariable(const char* name, const char* value)
{
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

std::string hostGetProgramFile()
{
    char name[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", name, sizeof(name));
    return length > 0 ? std::string(name, static_cast<std::size_t>(length)) : "";
}

std::string hostGetWorkingDirectory()
{
    char name[PATH_MAX];
    return getcwd(name, sizeof(name)) != nullptr ? name : "";
}

std::string hostGetConfigDirectory()
{
    // By the desktops' convention, a relative name here counts as not set.
    std::string config_home = hostGetVariable("XDG_CONFIG_HOME");
    if (config_home.starts_with('/')) {
        return config_home;
    }
    const std::string home = getHomeDirectory();
    return home.empty() ? "" : home + "/.config";
}

std::string hostGetMessageLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string value = hostGetVariable(name); !value.empty()) {
            return value;
        }
    }
    return "";
}

std::string hostGetErrorText(int code)
{
    const char* const text = strerrordesc_np(code);
    return text != nullptr ? text : "";
}

bool hostIsStartedFromDesktop()
{
    return !hostGetVariable("DISPLAY").empty() && !isatty(STDIN_FILENO) && !isatty(STDOUT_FILENO)
           && !isatty(STDERR_FILENO);
}

void hostWriteToStandardError(const std::string& text)
{
    hostWrite(STDERR_FILENO, text.data(), text.size());
}

int hostGetStandardInput()
{
    return STDIN_FILENO;
}

void hostFillClosedStandardStreams()
{
    const struct {
        int handle;
        int flags;
    } streams[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_RDONLY}};
    for (const auto& [handle, flags] : streams) {
        // The lower ones are open by now, so the lowest free number, which open takes, is this one.
        if (fcntl(handle, F_GETFD) < 0) {
            open("/dev/null", flags);
        }
    }
}

void hostRestoreTerminationSignals()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void hostIgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void hostRunWithOutsideSignalsBlocked(const std::function<void()>& start)
{
    sigset_t outside;
    sigfillset(&outside);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT}) {
        sigdelset(&outside, fault);
    }
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &outside, &before);
    try {
        start();
    } catch (...) {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        throw;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
