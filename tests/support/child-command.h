#pragma once

#include <sys/types.h>

// What the programs that hand a command a prepared standard input share: each runs the command as its child, with a
// failure of its own named after the program, and ends with the command's status.

/// The status of a command that could not be started.
constexpr int STATUS_NOT_STARTED = 127;

/// Says why `what` failed, by errno, and ends the program with STATUS_NOT_STARTED. A child of the program leaves with
/// _exit, so that nothing of the program's is done twice.
[[noreturn]] void fail(const char* what, bool in_child = false);

/// Starts argv[0] with its arguments, `input` as its standard input and, unless it is -1, `output` as its standard
/// output.
pid_t startCommand(char** argv, int input, int output = -1);

/// The command's exit status, or 128 and the number of the signal that ended it.
int waitForCommand(pid_t child);
