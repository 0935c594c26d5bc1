#pragma once

#include <iosfwd>

/// The signal number that `crashHandler` is given after a failed assertion.
inline constexpr int NO_SIGNAL = -1;

/// A start hook: from now on a segmentation fault goes to `crashHandler`.
void installCrashHandler();

/// Adds a notice to the console, shows the console and ends the process with status 1. No hook phase is raised.
[[noreturn]] void crashHandler(int signal_number);

/// There is no backtrace on this platform; it writes a line that says so.
std::ostream& printBacktrace(std::ostream& out);
