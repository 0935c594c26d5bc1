/*
 * Turns a missing, short or unreadable file into a plain false, warning only where a
 * FileProblemException was thrown.
 */
#include "client/file-start.h"

#include "io/exceptions.h"

bool tryReadFileStart(Directory& d, const simple_string& name, const std::function<bool(Stream&)>& read)
{
    try {
        const Ptr<Stream> file = d.openFileIfPresent(name);
        return file && read(*file);
    } catch (const FileProblemException& problem) {
        warnIgnoredFile(problem);
        return false;
    }
}
