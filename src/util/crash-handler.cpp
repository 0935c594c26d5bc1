#include "util/crash-handler.h"

#include "arch/win32/console-window.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/console.h"

#include <csignal>
#include <cstdlib>

namespace {

constexpr int CRASH_STATUS = 1;

void (*previous_handler)(int) = SIG_ERR;
volatile std::sig_atomic_t is_crashing = 0;

/// Whatever fails from here on must not start another report, which would fail in the same way.
void beginCrash()
{
    if (is_crashing) {
        std::_Exit(CRASH_STATUS);
    }
    is_crashing = 1;
    if (previous_handler != SIG_ERR) {
        std::signal(SIGSEGV, previous_handler);
    }
    getConsole().flush();
}

[[noreturn]] void finishCrash(int signal_number)
{
    logError("\n"
             "## The program has just crashed. Above are its last words.\n"
             "## If you send a bug report, please include this information.");
    logInfo(strFormat("Signal number was %d", signal_number));
    showConsoleWindow();

    // A signal may have interrupted code that holds a lock which the clean-up needs.
    if (signal_number != NO_SIGNAL) {
        std::_Exit(CRASH_STATUS);
    }
    std::exit(CRASH_STATUS);
}

} // namespace

void assertionFailed(const char* condition, const char* file, int line)
{
    beginCrash();
    logInfo(strFormat("%s:%d: INTERNAL ERROR: %s", file, line, condition));
    finishCrash(NO_SIGNAL);
}

void crashHandler(int signal_number)
{
    beginCrash();
    finishCrash(signal_number);
}

void installCrashHandler()
{
    const auto found = std::signal(SIGSEGV, crashHandler);
    if (found != crashHandler) {
        previous_handler = found;
    }
}

std::ostream& printBacktrace(std::ostream& out)
{
    return out << "Backtrace not available -- please port me\n";
}
