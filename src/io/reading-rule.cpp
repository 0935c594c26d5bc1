/*
 * Opens and reads a file under the row of READING_RULES that the caller's FileReading selects, so
 * that a failure becomes either an exception or a plain "no file" result. Both public functions
 * run through readAsRuled, whose two try blocks keep a failed opening apart from a failed read, as
 * each has its own column in the row. takeOpenedFile hands the stream out, while readOpenedFile
 * uses it for a single callback.
 */
#include "io/reading-rule.h"

#include "io/memory-stream.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

namespace {

/// Whether the file is let go, after the warning where the answer is one; a thrown problem is the caller's to throw.
bool letsGo(FileFailureAnswer answer, const FileProblemException& problem)
{
    if (answer == fa_Warned) {
        logWarning(strFormat(translate("%s: %s -- file has been ignored"), problem.getFileName(), problem.what()));
    }
    return answer != fa_Thrown;
}

/// `passed_over` is set where a file that is there has been let go.
bool readAsRuled(const FileOpening& opening, FileReading reading, const std::function<bool(Stream&)>& read,
                 bool& passed_over)
{
    const ReadingRule& rule = READING_RULES[reading];
    Ptr<Stream> file;
    try {
        file = opening.getFileOrThrow();
    } catch (const FileOpenException& reason) {
        if (!letsGo(opening.isMissing() ? rule.missing : rule.unopenable, reason)) {
            throw;
        }
        // A missing file does not count as passed over. The old value is kept, so one flag can
        // gather the result of several calls.
        passed_over = passed_over || !opening.isMissing();
        return false;
    }
    try {
        return read(*file);
    } catch (const FileProblemException& problem) {
        if (!letsGo(rule.failing_read, problem)) {
            throw;
        }
        passed_over = true;
        return false;
    }
}

} // namespace

Ptr<Stream> takeOpenedFile(const FileOpening& opening, FileReading reading, bool* passed_over)
{
    // Of the present rows only fr_FileStart lets a failing read go, so it alone gets a memory
    // copy.
    const bool must_read_whole = READING_RULES[reading].failing_read != fa_Thrown;
    Ptr<Stream> file;
    bool ignored = false;
    readAsRuled(
        opening, reading,
        [&](Stream& opened) {
            // The copy is made inside the callback, so a read that fails here is answered by
            // failing_read and leaves `file` null.
            file = must_read_whole ? readIntoMemory(opened) : opening.getFileOrNull();
            return true;
        },
        passed_over != nullptr ? *passed_over : ignored);
    return file;
}

bool readOpenedFile(const FileOpening& opening, FileReading reading, const std::function<bool(Stream&)>& read)
{
    bool passed_over = false;
    return readAsRuled(opening, reading, read, passed_over);
}
