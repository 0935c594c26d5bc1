#pragma once

#include "tolvek/string.h"

class FileParser;

/// Parses an optional file of spec_directory (see Directory::openOptionalFile). False when it is missing or cannot
/// be opened.
bool parseSpecFile(FileParser& parser, const simple_string& name);
