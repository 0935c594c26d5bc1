/*
 * Starts a copy of the test by fork, optionally replaced by another program, and collects its
 * status and output. The constructor makes two files in memory and forks; the child sets itself up
 * in becomeChild and leaves by _exit, while the parent goes on with the object. Waiting and
 * signalling both go through isRunning, which reaps the child and stores its status, after which
 * the id is not used again.
 */
#include "support/base/child-process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL(10);
constexpr std::chrono::seconds TIME_TO_CLEAN_UP(5);
constexpr int STATUS_NOT_STARTED = 127;
constexpr int STATUS_SIGNAL_BASE = 128;

// Returns only if execvp fails, since success replaces the process; the result then becomes the
// exit status.
int execute(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    return STATUS_NOT_STARTED;
}

// An exception must not unwind into the child's copy of the test.
[[noreturn]] void becomeChild(const std::function<int()>& body, const ChildOptions& options, int output_file,
                              int error_file) noexcept
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A descriptor made by dup2 does not inherit O_CLOEXEC, so the standard streams survive execvp
    // while the originals close.
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    dup2(output_file, STDOUT_FILENO);
    dup2(error_file, STDERR_FILENO);
    // This follows the redirection, as dup2 would open the streams again.
    for (const int stream : options.closed_streams) {
        close(stream);
    }
    for (const auto& [name, value] : options.variables) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    // The groups go first, because setuid gives up the right to change them.
    if (options.user && (setgroups(0, nullptr) != 0 || setgid(*options.user) != 0 || setuid(*options.user) != 0)) {
        _exit(CANNOT_BECOME_USER);
    }
    if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0) {
        std::perror(options.working_directory.c_str());
        _exit(STATUS_NOT_STARTED);
    }
    const int status = body();
    // _exit does not flush stdio, so buffered output would be lost without this.
    std::fflush(nullptr);
    // Only the low eight bits reach the parent: 256 arrives as 0.
    _exit(status);
}

std::string contentOf(int file)
{
    std::string content;
    char block[4096];
    // The child shares the file offset, so pread is used to leave it where the child writes. For
    // 5000 bytes it reads 4096, then 904, then 0, which ends the loop.
    for (ssize_t count; (count = pread(file, block, sizeof(block), static_cast<off_t>(content.size()))) > 0;) {
        content.append(block, static_cast<std::size_t>(count));
    }
    return content;
}

} // namespace

void giveOwnHome(ChildOptions& options, const std::string& home)
{
    namespace fs = std::filesystem;
    const fs::path runtime = fs::path(home) / ".runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    options.variables["HOME"] = home;
    options.variables["XDG_CONFIG_HOME"] = home + "/.config";
    options.variables["XDG_RUNTIME_DIR"] = runtime.string();
}

std::optional<std::string> outputOfChild(const std::function<std::string()>& body, std::optional<unsigned> user)
{
    ChildOptions options;
    options.user = user;
    ChildProcess child([&] { return std::fputs(body().c_str(), stdout) < 0; }, options);
    const std::optional<int> status = child.wait();
    if (status == CANNOT_BECOME_USER) {
        return std::nullopt;
    }
    // An empty status, from a child still running at the time limit, also differs from 0 and
    // throws.
    if (status != 0) {
        throw std::runtime_error("the child failed: " + child.standardError());
    }
    return child.standardOutput();
}

std::optional<unsigned> getRestrictedUser()
{
    return geteuid() == 0 ? std::optional(OTHER_USER) : std::nullopt;
}

// The condition is tested before the clock, so it is tried at least once even with a limit of 0.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ChildOptions& options)
    : ChildProcess([&] { return execute(command); }, options)
{}

// Output goes to files rather than pipes, so that the child never waits for a reader.
ChildProcess::ChildProcess(const std::function<int()>& body, const ChildOptions& options)
    : output_file(memfd_create("stdout", MFD_CLOEXEC)), error_file(memfd_create("stderr", MFD_CLOEXEC))
{
    // Text still buffered here would be copied by the fork and also flushed into the child's
    // output file.
    std::fflush(nullptr);
    if (output_file < 0 || error_file < 0 || (id = fork()) < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (id == 0) {
        becomeChild(body, options, output_file, error_file);
    }
}

ChildProcess::~ChildProcess()
{
    sendSignal(SIGTERM);
    // This tests whether there is a status, not its value, so an exit with 0 counts as ended.
    if (!wait(TIME_TO_CLEAN_UP)) {
        sendSignal(SIGKILL);
        wait();
    }
    close(output_file);
    close(error_file);
}

bool ChildProcess::isRunning()
{
    int result = 0;
    // An ended child can be reaped only once, so its stored status keeps waitpid from being called
    // again.
    if (!status && waitpid(id, &result, WNOHANG) == id) {
        // SIGKILL, signal 9, gives 128 + 9 = 137.
        status = WIFEXITED(result) ? WEXITSTATUS(result) : STATUS_SIGNAL_BASE + WTERMSIG(result);
    }
    return !status;
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit)
{
    waitUntil([this] { return !isRunning(); }, limit);
    return status;
}

void ChildProcess::sendSignal(int number)
{
    // A reaped id may pass to another process. Only isRunning reaps, so the id is still the
    // child's at the kill.
    if (isRunning()) {
        kill(id, number);
    }
}

std::string ChildProcess::standardOutput() const
{
    return contentOf(output_file);
}

std::string ChildProcess::standardError() const
{
    return contentOf(error_file);
}
