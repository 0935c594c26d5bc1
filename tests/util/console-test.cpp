/*
 * Checks how a console stores, splits and signals its lines, and then how the program ends after a
 * failed assertion or a memory fault. The crash tests run in a child process, which prepareCrash
 * sets up first, and compare its exit code and error output with a pattern. Listeners on the
 * console's change signal serve to cause a second failure in the middle of the report.
 */
#include "util/console.h"

#include "support/base/console-capture.h"
#include "util/crash-handler.h"
#include "util/string-utils.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// The result is part of a regular expression, hence the escaped dots.
std::string crashNotice(const std::string& signal_number)
{
    return "\n## The program has just crashed\\. Above are its last words\\.\n"
           "## If you send a bug report, please include this information\\.\n"
           "Signal number was "
           + signal_number + "\n";
}

/// Sets the child process up as the program is, with an unfinished line and a clean-up that makes itself known.
void prepareCrash()
{
    installCrashHandler();
    // Whether this text appears tells if the exit functions were run.
    std::atexit([] { std::fputs("cleaned up", stderr); });
    console.clear();
    console << "last words";
}

// A sanitizer would report the write itself before the crash handler could see the signal. The
// pointer is volatile so that the compiler cannot work out that it is null.
__attribute__((no_sanitize("address", "undefined"))) void writeToNowhere()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

} // namespace

TEST(Console, RingKeepsTheNewestLines)
{
    Console log;
    for (int i = 1; i <= 2001; ++i) {
        log.addLine(lvl_Warning, formatNumber(i), i);
    }
    EXPECT_EQ(log.getNumLines(), 2000);
    // Lines are counted back from the newest, so after 2001 lines index 1999 holds "2", and "1"
    // has been dropped.
    EXPECT_EQ(log.getLine(1999).text, "2");
    EXPECT_EQ(log.getLine(0).text, "2001");
    EXPECT_EQ(log.getLine(0).flags, 2001);
}

TEST(Console, SplitsMessagesAndStreamOutputIntoLines)
{
    const ConsoleCapture capture;
    logError("a\n\nb\n");
    logWarning("");
    // The first flush ends the unfinished line, and the second finds nothing to end and adds no
    // empty line.
    console << "n=" << 5 << "\n\npartial \xFF" << std::flush << std::flush << "next" << std::endl;
    EXPECT_EQ(capture.getLines(lvl_Error), (ConsoleCapture::Lines{"a", "", "b", ""}));
    EXPECT_EQ(capture.getLines(lvl_Warning), ConsoleCapture::Lines{""});
    EXPECT_EQ(capture.getLines(lvl_Info), (ConsoleCapture::Lines{"n=5", "", "partial \xFF", "next"}));
}

TEST(Console, SignalsEachChange)
{
    Console log;
    std::vector<int> changes;
    log.sig_change.add([&](const Console&, int change) { changes.push_back(change); });

    log.setMinLevel(lvl_Warning);
    log << "dropped\n";
    log.addMessage(lvl_Warning, "a\nb");
    log.clear();
    EXPECT_EQ(log.getNumLines(), 0);
    log.setSize(1);
    log.addMessage(lvl_Error, "c\nd");
    EXPECT_EQ(log.getNumLines(), 1);
    EXPECT_EQ(log.getLine(0).text, "d");
    // The dropped message signals nothing. Lines "a" and "b" give 1 each, clear() and setSize()
    // give 0, and "c" and "d" give 1 each although only "d" still fits.
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 0, 0, 1, 1}));
}

TEST(CrashDeathTest, FailedAssertion)
{
    EXPECT_EXIT((prepareCrash(), console.setSize(0)), testing::ExitedWithCode(1),
                "^last words\n[./]*src/util/console\\.cpp:[0-9]+: INTERNAL ERROR: n>0\n" + crashNotice("-1")
                    + "cleaned up$");
}

TEST(CrashDeathTest, SegmentationFaultSkipsTheCleanUp)
{
    // The pattern ends right after the notice, so "cleaned up" must not follow it as it does after
    // a failed assertion.
    EXPECT_EXIT((prepareCrash(), writeToNowhere()), testing::ExitedWithCode(1),
                "^last words\n" + crashNotice("11") + "$");
}

TEST(CrashDeathTest, NoticeIsAnError)
{
    const auto crash = [] {
        prepareCrash();
        console.sig_change.add([] { std::fprintf(stderr, "%d", console.getLine(0).level); });
        ASSERT(false);
    };
    // The listener prints one digit per change. They come before "last words", so the console's
    // text is written out after the lines have been added.
    EXPECT_EXIT(crash(), testing::ExitedWithCode(1), "^113331last words");
}

TEST(CrashDeathTest, SecondFailureEndsAtOnce)
{
    const auto failWhileReporting = [] {
        prepareCrash();
        console.sig_change.add([] { ASSERT(false); });
        ASSERT(false);
    };
    EXPECT_EXIT(failWhileReporting(), testing::ExitedWithCode(1), "^$");

    const auto failWhileCleaningUp = [] {
        prepareCrash();
        // Exit functions run in reverse order, so this one fails before "cleaned up" would be
        // printed, and the notice appears only for the first failure.
        std::atexit([] { ASSERT(false); });
        ASSERT(false);
    };
    EXPECT_EXIT(failWhileCleaningUp(), testing::ExitedWithCode(1), "INTERNAL ERROR: false\n" + crashNotice("-1") + "$");
}

TEST(CrashDeathTest, FaultWhileReportingGoesToTheEarlierHandler)
{
    const auto crash = [] {
        // This must come before prepareCrash, so that the crash handler finds it already installed
        // and can fall back on it.
        std::signal(SIGSEGV, [](int) { std::_Exit(7); });
        prepareCrash();
        console.sig_change.add(writeToNowhere);
        ASSERT(false);
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(7), "");
}
