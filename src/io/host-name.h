#pragma once

#include "tolvek/string.h"

// A file has two names. People type and read the host's: "/srv/games/vcr3.dat". Everything that opens, joins or
// splits names takes the internal one, in which the host's tree is a drive: "C:\srv\games\vcr3.dat".
//
// Convert once, at the edge. Titles, the names of streams and the file names of exceptions are converted already.

/// The drive that stands for the host's tree.
constexpr char HOST_DRIVE[] = "C:";

/// The internal name for one that was typed, or given by the command line, a file or the host.
///
/// Only "/" separates: a ":" or "\" is part of the name and gets a stand-in. The result is not normalised.
simple_string fromHostName(const simple_string& host_name);

/// The host's name for an internal name or a piece of one, as it is shown to the user. Undoes fromHostName exactly.
simple_string toHostName(const simple_string& internal_name);
