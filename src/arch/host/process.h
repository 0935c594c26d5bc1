#pragma once

#include <functional>
#include <string>

// What the host tells the process about itself. Names are the host's; an answer that is not to be had is empty.

/// The value of a variable of the environment; empty if it is not set.
std::string hostGetVariable(const char* name);

/// Sets a variable of the environment; a null value removes it.
void hostSetVariable(const char* name, const char* value);

std::string hostGetProgramFile();
std::string hostGetWorkingDirectory();

/// Where the user's settings belong: $XDG_CONFIG_HOME, else ~/.config, where ~ is $HOME or, without it, the home
/// folder that the password database gives the user.
std::string hostGetConfigDirectory();

/// The locale for messages, such as "de_AT.UTF-8": the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string hostGetMessageLocale();

/// The text for a value of errno.
std::string hostGetErrorText(int code);

/// Whether there is a display, and none of the three standard streams is a terminal.
bool hostIsStartedFromDesktop();

void hostWriteToStandardError(const std::string& text);

/// The handle of standard input, for the calls of files.h on it.
int hostGetStandardInput();

/// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so that no file or connection opened later
/// takes its number and with it the text meant for the stream. Each is opened the other way round (standard input for
/// writing, the outputs for reading), so that using it still fails as a closed one does, with EBADF.
void hostFillClosedStandardStreams();

/// Makes SIGINT and SIGTERM end the process.
void hostRestoreTerminationSignals();

/// Makes reaching the limit on file sizes a write error instead of the end of the process.
void hostIgnoreFileSizeSignal();

/// Runs `start` with the signals that come from outside (interrupts, termination, alarms) blocked, so that a thread
/// it starts never takes them; the caller's own mask is back afterwards. Faults stay open, or they could not be
/// reported.
void hostRunWithOutsideSignalsBlocked(const std::function<void()>& start);
