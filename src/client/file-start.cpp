#include "client/file-start.h"

#include "io/exceptions.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

bool tryReadFileStart(Directory& d, const simple_string& name, const std::function<bool(Stream&)>& read)
{
    try {
        const Ptr<Stream> file = d.openFileIfPresent(name);
        return file && read(*file);
    } catch (const FileProblemException& problem) {
        logWarning(strFormat(translate("%s: %s -- file has been ignored"), problem.getFileName(), problem.what()));
        return false;
    }
}
