#pragma once

#include "arch/host/files.h"
#include "io/stream.h"

// How the file stream and the directories open what one look at a name found: the answer and its reason come from
// that look, and a second one could find otherwise.

/// Opens the file, or throws FileOpenException with the reason that the look or the open met. `name` is the internal
/// name that was looked up.
Ptr<Stream> openLookedUpFile(HostLookUp look, const simple_string& name, int mode);

/// Like openLookedUpFile, but null for a name that the look or the open finds missing.
Ptr<Stream> openLookedUpFileIfPresent(HostLookUp look, const simple_string& name, int mode);
