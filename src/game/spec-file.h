#pragma once

#include "tolvek/ptr.h"
#include "tolvek/string.h"

#include <cstdint>

class Directory;
class FileParser;
class Stream;

/// An optional file of a game's folders, read whole into memory: null when it is missing, and null after a warning
/// when it cannot be opened or read (see Directory::openOptionalFile). So a file that fails half-way counts for
/// nothing, like one that cannot be opened, and the load goes on. A file larger than `max_size` bytes is not read: it
/// comes back as it was opened, for its reader to refuse by its size.
Ptr<Stream> readOptionalFile(Directory& folder, const simple_string& name, std::int32_t max_size = INT32_MAX);

/// Parses an optional file of spec_directory, read by readOptionalFile. False when it is missing or cannot be read.
bool parseSpecFile(FileParser& parser, const simple_string& name);
