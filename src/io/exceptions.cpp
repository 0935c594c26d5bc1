/*
 * Builds the file exceptions by chaining constructors, so that a stream is reduced to its name at
 * once and the exception stays usable after the stream is gone, and turns a caught exception into
 * text for the user.
 */
#include "io/exceptions.h"

#include "io/stream.h"
#include "util/translate.h"

FileProblemException::FileProblemException(const simple_string& file_name, const simple_string& message)
    : runtime_error(message.c_str()), file_name(file_name)
{}

FileProblemException::FileProblemException(Stream& stream, const simple_string& message)
    : FileProblemException(stream.getName(), message)
{}

FileTooShortException::FileTooShortException(const simple_string& file_name)
    : FileFormatException(file_name, translate("File is too short"))
{}

FileTooShortException::FileTooShortException(Stream& stream) : FileTooShortException(stream.getName()) {}

FileWriteException::FileWriteException(const simple_string& file_name)
    : FileIOException(file_name, translate("Write error"))
{}

FileWriteException::FileWriteException(Stream& stream) : FileWriteException(stream.getName()) {}

simple_string describeException(const std::exception& exception)
{
    // The pointer form of dynamic_cast gives null for other exceptions instead of throwing.
    // "a.dat" with "Write error" becomes "a.dat: Write error".
    if (const auto* problem = dynamic_cast<const FileProblemException*>(&exception)) {
        return problem->getFileName() + ": " + problem->what();
    }
    return exception.what();
}
