/*
 * Streams the named file through the caller's parser, which stays untouched without a file.
 */
#include "game/spec-file.h"

#include "game/directories.h"
#include "util/file-parser.h"

void parseSpecFile(FileParser& parser, const simple_string& name)
{
    if (const Ptr<Stream> file = spec_directory->openFileFor(fr_GameOptional, name)) {
        parser.parseFile(*file);
    }
}
