#pragma once

#include "tolvek/signal.h"

/// Shows the user all lines of the console, without needing the graphics window.
///
/// They always go to standard error. When the program was started from a desktop (there is a display, and no standard
/// stream is a terminal) they also appear in a plain window, and the call returns when that is closed.
void showConsoleWindow();

/// While the connection is kept, writes each line of `min_level` or above to standard error as it is stored. For the
/// programs without a window, which have no other place to show them.
SignalConnection echoConsoleToStandardError(int min_level);
