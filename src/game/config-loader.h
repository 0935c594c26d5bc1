#pragma once

#include "game/config-option.h"
#include "tolvek/ptr.h"
#include "util/module-hook.h"

class Stream;

// These fill `config` and record in `host_version` which form they found.

void resetHostConfig();

/// The defaults, then "dconfig.src" with "shiplist.txt", or else "hconfig.hst", from `spec_directory`.
/// A game with neither is a console warning.
void loadHostConfig();

/// Reads the text form over the current values. The "dravn" section of `extra`, which may be null, overrides `main`.
/// Bad lines are console warnings.
void loadHostConfigText(const Ptr<Stream>& main, const Ptr<Stream>& extra, ConfigSource source);

/// Reads the packed form over the current values. Throws FileFormatException, with nothing changed, for a file that
/// is too large to be one or whose size is unknown.
void loadHostConfigBinary(Stream& stream, ConfigSource source);

extern const ModuleHook host_config_hooks[];
