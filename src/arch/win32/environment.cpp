/*
 * Answers questions about the process's surroundings by passing them to the host functions and
 * turning the names they give into internal ones. The program's folders are all derived from the
 * place of the program file, the settings folder from the user's configuration folder. The error
 * texts depend on errno, so a caller must ask for one right after the failed call.
 */
#include "arch/win32/environment.h"

#include "arch/host/files.h"
#include "arch/host/process.h"
#include "arch/win32/host-call.h"
#include "io/path-name.h"
#include "util/string-utils.h"

#include <cerrno>
#include <cstdio>

simple_string getProgramDirectory()
{
    return getDirectoryPart(fromHostResult(hostGetProgramFile()));
}

simple_string getSpecificationDirectory()
{
    return makePathName(getProgramDirectory(), "specs");
}

simple_string getResourceDirectory()
{
    return makePathName(getProgramDirectory(), "resource");
}

simple_string getSpecialFolderPath(int folder)
{
    return folder == folder_ApplicationData ? fromHostResult(hostGetConfigDirectory()) : simple_string();
}

simple_string getSettingsDirectory(int product_folder)
{
    simple_string base = getSpecialFolderPath(folder_ApplicationData);
    if (base.empty()) {
        base = fromHostName("/");
    }
    return product_folder > 0 ? makePathName(base, "Orvex2") : base;
}

simple_string getUserLanguage()
{
    // A locale is written language_TERRITORY.charset@modifier.
    const std::string locale = hostGetMessageLocale();
    // Cuts at the first of the two marks, if any: de_AT.UTF-8@euro becomes de_AT and is returned
    // as DE_AT, while C.UTF-8 becomes C, which names no language.
    const std::string code = locale.substr(0, locale.find_first_of(".@"));
    return code == "C" || code == "POSIX" ? simple_string() : strUCase(code.c_str());
}

simple_string getEnvironmentVariable(const char* name)
{
    return hostGetVariable(name).c_str();
}

void setEnvironmentVariable(const char* name, const char* value)
{
    hostSetVariable(name, value);
}

simple_string getSystemErrorMessage()
{
    return getSystemErrorMessage(errno);
}

simple_string getSystemErrorMessage(int code)
{
    const std::string text = hostGetErrorText(code);
    if (!text.empty()) {
        return text.c_str();
    }
    char fallback[48];
    // The longest result has 39 characters, so the buffer holds it with its end. Code -1 gives
    // "Unknown error #-1 (0xFFFFFFFF)".
    std::snprintf(fallback, sizeof(fallback), "Unknown error #%d (0x%08X)", code, static_cast<unsigned>(code));
    return fallback;
}

void reserveStandardStreams()
{
    hostFillClosedStandardStreams();
}

std::optional<std::int64_t> getStandardInputSize()
{
    const std::optional<HostFileInfo> info = hostGetFileInfo(hostGetStandardInput());
    if (!info) {
        return std::nullopt;
    }
    // -1 is a valid answer, "no size", and differs from the empty one above, which is a failure.
    return info->is_regular ? info->size : -1;
}

std::optional<std::int64_t> getStandardInputPos()
{
    const std::int64_t position = hostGetPos(hostGetStandardInput());
    return position >= 0 ? std::optional(position) : std::nullopt;
}

void restoreTerminationSignals()
{
    hostRestoreTerminationSignals();
}

void startWithoutOutsideSignals(const std::function<void()>& start)
{
    // A new thread inherits the signal mask of the thread that starts it, so blocking the signals
    // around `start` is enough.
    hostRunWithOutsideSignalsBlocked(start);
}

void disableCriticalErrorBoxes()
{
    hostIgnoreFileSizeSignal();
}
