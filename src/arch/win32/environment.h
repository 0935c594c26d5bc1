#pragma once

#include "tolvek/string.h"

#include <cstdint>
#include <functional>
#include <optional>

// What the process knows of its surroundings. All folder names are internal ones (io/host-name.h).

/// The folder that holds the program, with symbolic links resolved.
simple_string getProgramDirectory();

/// "specs" beside the program.
simple_string getSpecificationDirectory();

/// "resource" beside the program.
simple_string getResourceDirectory();

/// The special folder that holds the user's settings: $XDG_CONFIG_HOME, else ~/.config, where ~ is $HOME or, without
/// it, the home folder that the password database gives the user.
constexpr int folder_ApplicationData = 26;

/// The special folder of that number; empty if there is none.
simple_string getSpecialFolderPath(int folder);

/// With `product_folder` above 0, our own folder "Orvex2"; else the one that holds it, which is the root if the user
/// has none for settings. Neither need exist.
simple_string getSettingsDirectory(int product_folder);

/// The user's language in upper case, such as "DE_AT" or "DE"; empty if none is set.
simple_string getUserLanguage();

/// A variable of the process's environment; empty if it is not set.
simple_string getEnvironmentVariable(const char* name);

/// Sets a variable of the process's environment, for the libraries that read it; a null value removes it.
void setEnvironmentVariable(const char* name, const char* value);

/// The host's text for the last failed call. It is not translated, and never empty.
simple_string getSystemErrorMessage();

/// The same for the reason that a call left in errno.
simple_string getSystemErrorMessage(int error);

/// The first call of a program, before anything opens a file: a standard stream that is closed gets a stand-in that
/// fails as a closed one does, so that no file or connection opened later takes its place and the text meant for it.
void reserveStandardStreams();

/// The size of standard input if it is a regular file, else -1: a pipe or a terminal has none. Nothing if it cannot be
/// told, and getSystemErrorMessage says why.
std::optional<std::int64_t> getStandardInputSize();

/// How far a standard input that is a regular file has been read. Nothing if it cannot be told, as above.
std::optional<std::int64_t> getStandardInputPos();

/// Makes SIGINT and SIGTERM end the process again, after a library has caught them.
void restoreTerminationSignals();

/// Runs `start` so that a thread it starts takes no signal from outside; those are for the main thread, whose
/// handlers end the program in order.
void startWithoutOutsideSignals(const std::function<void()>& start);

/// A start hook: from now on the system reports a failing drive to the caller instead of stepping in itself.
void disableCriticalErrorBoxes();
