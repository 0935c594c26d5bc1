/*
 * Starts a command with fork and execvp on prepared handles, and turns the way it ended into an
 * exit status. Parent and child both report failures through fail, which tells them apart by
 * in_child.
 */
#include "child-command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A command ended by signal 9 thus gives 137, as in a shell.
constexpr int STATUS_SIGNAL_BASE = 128;

/// Moves the handle onto the standard stream's number.
void replace(int standard_stream, int handle)
{
    if (dup2(handle, standard_stream) < 0) {
        fail("dup2", true);
    }
    close(handle);
}

} // namespace

void fail(const char* what, bool in_child)
{
    std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, what, std::strerror(errno));
    if (in_child) {
        _exit(STATUS_NOT_STARTED);
    }
    std::exit(STATUS_NOT_STARTED);
}

pid_t startCommand(char** argv, int input, int output)
{
    const pid_t child = fork();
    if (child < 0) {
        fail("fork");
    }
    if (child == 0) {
        replace(STDIN_FILENO, input);
        if (output >= 0) {
            replace(STDOUT_FILENO, output);
        }
        // execvp returns only when it fails, so the next line needs no condition.
        execvp(argv[0], argv);
        fail(argv[0], true);
    }
    return child;
}

int waitForCommand(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait while the child still runs; then it is repeated.
        if (errno != EINTR) {
            fail("waitpid");
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : STATUS_SIGNAL_BASE + WTERMSIG(status);
}
