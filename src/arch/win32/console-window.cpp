/*
 * Brings the stored console lines to the user, on standard error and, for a program started from a
 * desktop, in a plain window too. showConsoleWindow prints first, so the lines are out even if no
 * window can be made. echoConsoleToStandardError instead prints lines as they arrive, for as long
 * as its connection is kept.
 */
#include "arch/win32/console-window.h"

#include "arch/host/process.h"
#include "arch/host/text-window.h"
#include "arch/win32/wide-text.h"
#include "util/console.h"
#include "util/translate.h"

namespace {

void printLine(const simple_string& text)
{
    hostWriteToStandardError(std::string(text.view()) + '\n');
}

std::u16string widen(const simple_string& text)
{
    std::vector<char16_t> units;
    utf8ToWide(units, text, false);
    return {units.begin(), units.end()};
}

template <typename Action>
void forEachLineOldestFirst(Action action)
{
    for (int n = getConsole().getNumLines() - 1; n >= 0; --n) {
        action(getConsole().getLine(n).text);
    }
}

void showWindow()
{
    HostWindowContent content{translate("Output"), widen(translate("&Close")), {}};
    forEachLineOldestFirst([&](const simple_string& line) { content.lines.push_back(widen(line)); });

    // SDL turns these signals into events, which nobody takes while this window is open.
    hostRestoreTerminationSignals();

    const HostWindowResult result = hostShowTextWindow(content);
    if (result == hw_NoWindow) {
        printLine(translate("Unable to create window"));
    } else if (result == hw_NoFont) {
        printLine(translate("Unable to create widgets"));
    }
}

} // namespace

void showConsoleWindow()
{
    forEachLineOldestFirst(printLine);
    if (hostIsStartedFromDesktop()) {
        showWindow();
    }
}

SignalConnection echoConsoleToStandardError(int min_level)
{
    // The level is captured by value, as the function runs after this call has returned.
    return getConsole().sig_change.add([min_level](const Console& console, int added) {
        if (added != 0 && console.getLine(0).level >= min_level) {
            printLine(console.getLine(0).text);
        }
    });
}
