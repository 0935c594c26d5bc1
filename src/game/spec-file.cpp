#include "game/spec-file.h"

#include "game/directories.h"
#include "util/file-parser.h"

bool parseSpecFile(FileParser& parser, const simple_string& name)
{
    const Ptr<Stream> file = spec_directory->openOptionalFile(name);
    if (!file) {
        return false;
    }
    parser.parseFile(*file);
    return true;
}
