#pragma once

#include "tolvek/string.h"

class FileParser;

/// Parses an optional file of spec_directory as it streams. One that is missing is passed over, and so is one that
/// cannot be opened, with a warning, as fr_GameOptional says; a read error passes on, and ends the load.
void parseSpecFile(FileParser& parser, const simple_string& name);
