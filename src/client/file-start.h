#pragma once

#include "io/directory.h"

#include <functional>

/// Reads the first bytes of a file of `d` with `read`, which tells whether they are all there. False if the file is
/// missing or `read` says no. A file that cannot be opened or read gives false too, and a console warning with its
/// name and the reason: it is there, and the user would not learn otherwise why it does not count.
bool tryReadFileStart(Directory& d, const simple_string& name, const std::function<bool(Stream&)>& read);
