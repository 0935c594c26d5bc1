#pragma once

#include "tolvek/string.h"

/// The levels of console lines.
inline constexpr int lvl_Info = 1;
inline constexpr int lvl_Warning = 2;
inline constexpr int lvl_Error = 3;

// Each adds a message of one or more lines to the console: `logError(strFormat(translate("Cannot read %s"), name))`.

void logInfo(const simple_string& message);
void logWarning(const simple_string& message);
void logError(const simple_string& message);
