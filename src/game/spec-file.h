#pragma once

#include "tolvek/string.h"

class FileParser;

/// Parses an optional file of spec_directory as it streams (see Directory::openOptionalFile). False when it is missing
/// or cannot be opened; a read error passes on, and ends the load.
bool parseSpecFile(FileParser& parser, const simple_string& name);
