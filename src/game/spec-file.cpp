#include "game/spec-file.h"

#include "game/directories.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "tolvek/growable-buffer.h"
#include "util/file-parser.h"

Ptr<Stream> readOptionalFile(Directory& folder, const simple_string& name, std::int32_t max_size)
{
    const Ptr<Stream> file = folder.openOptionalFile(name);
    if (!file) {
        return {};
    }
    try {
        // A damaged file may be huge; one that its reader refuses unread need not cost its size in memory first.
        if (file->getSize() > max_size) {
            return file;
        }
        GrowableBuffer<std::uint8_t> bytes;
        file->readAll(bytes);
        const Ptr<MemoryStream> copy = new MemoryStream();
        copy->swapContent(bytes);
        copy->setName(file->getName());
        return copy;
    } catch (const FileProblemException& problem) {
        warnIgnoredFile(problem);
        return {};
    }
}

bool parseSpecFile(FileParser& parser, const simple_string& name)
{
    const Ptr<Stream> file = readOptionalFile(*spec_directory, name);
    if (!file) {
        return false;
    }
    parser.parseFile(*file);
    return true;
}
