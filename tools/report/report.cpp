#include "report/report.h"

#include "arch/win32/console-window.h"
#include "arch/win32/environment.h"
#include "game/directories.h"
#include "game/game-hooks.h"
#include "io/exceptions.h"
#include "io/host-name.h"
#include "io/path-name.h"
#include "util/console.h"
#include "util/module-hook.h"
#include "util/translate.h"
#include "vusk/program-hooks.h"

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>

namespace {

/// Thrown by printReport, with the errno of the failed write.
struct OutputFailure {
    int error;
};

/// The search list names a file that none of its folders holds as it was asked for; the user wants to know where it
/// was looked for.
simple_string describeFailure(const std::exception& failure)
{
    const auto* problem = dynamic_cast<const FileOpenException*>(&failure);
    const simple_string name = problem != nullptr ? fromHostName(problem->getFileName()) : simple_string();
    if (problem == nullptr || !game_directory || getFileNamePart(name) != name) {
        return describeException(failure);
    }
    return toHostName(makePathName(game_directory->getDirectoryName(), name)) + " or "
           + toHostName(makePathName(getSpecificationDirectory(), name)) + ": " + problem->what();
}

simple_string describeOutputProblem(const simple_string& reason)
{
    return "standard output: " + reason;
}

/// Empty when standard output has taken the whole report, else why not.
simple_string findOutputProblem()
{
    // std::cout writes through stdout's buffer, so this covers both.
    if (std::fflush(stdout) != 0) {
        return describeOutputProblem(getSystemErrorMessage());
    }
    return std::ferror(stdout) ? describeOutputProblem(translate("Write error")) : simple_string();
}

const char* const STANDARD_INPUT = "standard input";

[[noreturn]] void throwInputError()
{
    throw FileIOException(STANDARD_INPUT, getSystemErrorMessage());
}

std::int64_t requireInputAnswer(std::optional<std::int64_t> answer)
{
    if (!answer) {
        throwInputError();
    }
    return *answer;
}

} // namespace

void loadReportGame(const char* folder)
{
    getProgramHooks().raise(hook_Start);
    loadGame(getAbsolutePathName(fromHostName(folder)), getProgramHooks());
}

bool readInputLine(std::string& line)
{
    // A file redirected into the input must be read to the size that it had when the reading began, as any file must;
    // a pipe or a terminal has no size and ends where it ends. One that grows is read to its end.
    static const std::int64_t size_at_start = requireInputAnswer(getStandardInputSize());
    bool got_line = false;
    try {
        // getline takes a failure of its own, such as a line too long to hold in memory, for no more than a bad
        // state, which would pass for the end; the state's exception hands on the failure itself.
        std::cin.exceptions(std::ios::badbit);
        got_line = static_cast<bool>(std::getline(std::cin, line));
    } catch (const std::bad_alloc&) {
        throw FileIOException(STANDARD_INPUT, getSystemErrorMessage(ENOMEM));
    } catch (const std::exception& failure) {
        throw FileIOException(STANDARD_INPUT, failure.what());
    }
    // std::cin reads through stdin, whose flags tell a failed read and the end apart. Bytes that a failed read or an
    // early end cut off are no line, even when getline hands them over as the last one.
    if (std::ferror(stdin)) {
        throwInputError();
    }
    if (std::feof(stdin) && size_at_start >= 0 && requireInputAnswer(getStandardInputPos()) < size_at_start) {
        throw FileTooShortException(STANDARD_INPUT);
    }
    return got_line;
}

void printReport(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int written = std::vprintf(format, arguments);
    const int error = errno;
    va_end(arguments);
    if (written < 0) {
        throw OutputFailure{error};
    }
}

int runReport(const char* program, const std::function<void()>& body)
{
    const SignalConnection warnings = echoConsoleToStandardError(lvl_Warning);
    // The first write that fails ends the report, while errno still says why. Reading the input would flush the
    // report first and take such a failure for the end of the input.
    std::cout.exceptions(std::ios::badbit);
    std::cin.tie(nullptr);
    simple_string problem;
    try {
        body();
        problem = findOutputProblem();
    } catch (const std::ios_base::failure&) {
        problem = describeOutputProblem(getSystemErrorMessage());
    } catch (const OutputFailure& failure) {
        problem = describeOutputProblem(getSystemErrorMessage(failure.error));
    } catch (const std::exception& failure) {
        problem = describeFailure(failure);
    }
    if (problem.empty()) {
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    return EXIT_FAILURE;
}
