#pragma once

#include "arch/host/files.h"
#include "io/stream.h"

// How the file stream and the directories open what one look at a name found: the answer and its reason come from
// that look, and a second one could find otherwise.

/// Opens the file. `name` is the internal name that was looked up.
FileOpening openLookedUpFile(const HostLookUp& look, const simple_string& name, int mode);
