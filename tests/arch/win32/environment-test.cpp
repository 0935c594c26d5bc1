/*
 * Checks how the program finds its folders and the user's language, words system errors, starts
 * threads and converts text between UTF-8 and UTF-16. Most cases set environment variables through
 * scoped objects and compare the answer with a table. What depends on the user's id and the
 * password database runs in a child process, because those changes cannot be taken back in the
 * test process. Folders are expected in the internal form, with a drive letter and backslashes.
 */
#include "arch/win32/environment.h"
#include "arch/win32/wide-text.h"

#include "support/base/child-process.h"
#include "support/base/paths.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <pthread.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using Value = std::optional<std::string>;
// Marks a variable that does not exist, as opposed to one that is set but empty.
constexpr auto UNSET = std::nullopt;

/// The settings folder and the product's below it, a line each, of a copy of this process that runs as user `uid` with
/// HOME as given, and sees `database` in place of the password database; nothing if this process may not arrange that.
std::optional<std::string> getSettingsDirectoryAs(uid_t uid, const Value& home, const std::string& database)
{
    ChildProcess child([&]() -> int {
        // The order matters. The child first gets its own mount namespace, then makes all mounts
        // private so that nothing spreads to the host, and only then covers /etc/passwd. setuid()
        // comes last because mounting needs the privileges it gives up.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount(database.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 || setuid(uid) != 0) {
            return CANNOT_BECOME_USER;
        }
        const ScopedVariable config_home("XDG_CONFIG_HOME", UNSET);
        const ScopedVariable home_variable("HOME", home);
        const simple_string both = getSettingsDirectory(0) + "\n" + getSettingsDirectory(1);
        // fputs() returns a negative number on failure, so the child ends with 1 then and with 0
        // otherwise.
        return std::fputs(both.c_str(), stdout) < 0;
    });
    const std::optional<int> status = child.wait();
    // Lack of privilege is an accepted outcome that gives an empty result. Any other nonzero
    // status fails the test and shows what the child printed.
    EXPECT_TRUE(status == 0 || status == CANNOT_BECOME_USER) << child.standardError();
    return status == 0 ? std::optional(child.standardOutput()) : std::nullopt;
}

} // namespace

TEST(Environment, ShippedFoldersLieBesideTheProgram)
{
    // With the working directory moved away, a folder looked up relative to it could not match.
    const ScopedWorkingDirectory elsewhere("/");
    const std::string bin = std::filesystem::canonical(shippedPath(""));
    EXPECT_EQ(getSpecificationDirectory(), internalNameOf(bin + "/specs"));
    EXPECT_EQ(getResourceDirectory(), internalNameOf(bin + "/resource"));
}

TEST(Environment, SettingsFolder)
{
    // Only an absolute XDG_CONFIG_HOME counts. A relative or empty one is treated like a missing
    // one and gives way to .config below HOME. Argument 0 asks for the base folder, 1 for the
    // product's folder in it.
    const struct {
        Value config_home, home;
        const char *base, *product;
    } cases[] = {
        {"/etc/me", "/home/me", "C:\\etc\\me", "C:\\etc\\me\\Orvex2"},
        {UNSET, "/home/me", "C:\\home\\me\\.config", "C:\\home\\me\\.config\\Orvex2"},
        {"relative", "/home/me", "C:\\home\\me\\.config", "C:\\home\\me\\.config\\Orvex2"},
        {"", "/home/me", "C:\\home\\me\\.config", "C:\\home\\me\\.config\\Orvex2"},
    };
    for (const auto& c : cases) {
        const ScopedVariable config_home("XDG_CONFIG_HOME", c.config_home);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(getSettingsDirectory(0), c.base);
        EXPECT_EQ(getSettingsDirectory(1), c.product);
    }
}

TEST(Environment, WithoutHomeTheSettingsFolderIsBelowTheUsersEntry)
{
    // The sixth field of an entry is the home folder. It is empty for 4322, and there is no entry
    // for 4323 at all.
    const TempDir folder;
    // The last entry is longer than the buffer that the database is asked with first.
    folder.write("passwd", "player:x:4321:4321:A player:/home/player:/bin/sh\n"
                           "service:x:4322:4322:A service::/usr/sbin/nologin\n"
                           "talker:x:4324:4324:"
                               + std::string(3000, 'g') + ":/home/talker:/bin/sh\n");
    // A nonempty HOME wins over the database, as the first case shows for user 4321. An empty HOME
    // counts as unset, so the same user then gets /home/player.
    const struct {
        uid_t uid;
        Value home;
        const char *base, *product;
    } cases[] = {
        {4321, "/home/me", "C:\\home\\me\\.config", "C:\\home\\me\\.config\\Orvex2"},
        {4321, "", "C:\\home\\player\\.config", "C:\\home\\player\\.config\\Orvex2"},
        {4321, UNSET, "C:\\home\\player\\.config", "C:\\home\\player\\.config\\Orvex2"},
        {4324, UNSET, "C:\\home\\talker\\.config", "C:\\home\\talker\\.config\\Orvex2"},
        // An entry without a home, and none at all: the root.
        {4322, UNSET, "C:\\", "C:\\Orvex2"},
        {4323, UNSET, "C:\\", "C:\\Orvex2"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> folders = getSettingsDirectoryAs(c.uid, c.home, folder.hostName("passwd"));
        // Without the needed privileges the first case already ends the whole test as skipped.
        if (!folders) {
            GTEST_SKIP() << "Only root may try other users and password databases";
        }
        EXPECT_EQ(*folders, std::string(c.base) + "\n" + c.product) << c.uid << " " << c.home.value_or("(unset)");
    }
}

TEST(Environment, UserLanguage)
{
    // The first nonempty variable in the order LC_ALL, LC_MESSAGES, LANG decides. This holds even
    // for C and POSIX, which give an empty code instead of passing on to the next variable.
    // Encoding and modifier are cut off and the rest is put in capitals, so de_AT.UTF-8 becomes
    // DE_AT.
    const struct {
        Value all, messages, lang;
        const char* code;
    } cases[] = {
        {"de_AT.UTF-8", "fr", "it", "DE_AT"}, {"", "fr", "it", "FR"},     {UNSET, UNSET, "it_IT@euro", "IT_IT"},
        {"C.UTF-8", "fr", "it", ""},          {UNSET, "POSIX", "it", ""}, {UNSET, UNSET, UNSET, ""},
    };
    for (const auto& c : cases) {
        const ScopedVariable all("LC_ALL", c.all);
        const ScopedVariable messages("LC_MESSAGES", c.messages);
        const ScopedVariable lang("LANG", c.lang);
        EXPECT_EQ(getUserLanguage(), c.code);
    }
}

TEST(Environment, AnErrorWithoutTextGivesItsNumber)
{
    // The message is made from errno, so no other call may come between these two lines. 1234 is 4
    // * 256 + 13 * 16 + 2, hence 0x4D2.
    errno = 1234;
    EXPECT_EQ(getSystemErrorMessage(), "Unknown error #1234 (0x000004D2)");
}

TEST(Environment, AThreadStartedWithoutOutsideSignalsTakesNone)
{
    const auto blocked = [] {
        sigset_t mask;
        // Without a new set, pthread_sigmask() ignores its first argument and only reports the
        // calling thread's mask.
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        return mask;
    };
    sigset_t in_thread;
    // A thread inherits the signal mask of the one that creates it, so it must be created inside
    // the callback. Joining it there makes sure `in_thread` is written before it is read.
    startWithoutOutsideSignals([&] { std::thread([&] { in_thread = blocked(); }).join(); });
    for (const int outside : {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGALRM, SIGUSR1}) {
        EXPECT_TRUE(sigismember(&in_thread, outside)) << outside;
    }
    // A fault must still reach the handler that reports it.
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        EXPECT_FALSE(sigismember(&in_thread, fault)) << fault;
    }
    // The blocking must end with the call, or the main thread would no longer react to these
    // signals.
    const sigset_t after = blocked();
    EXPECT_FALSE(sigismember(&after, SIGINT));
    EXPECT_FALSE(sigismember(&after, SIGTERM));
}

TEST(WideText, ConvertsUnitByUnit)
{
    // The first unit shows that conversion appends and does not replace. The byte 0xFF is invalid
    // in UTF-8 and becomes the single unit 0xE07F, the rocket becomes a surrogate pair, and only
    // the call with `true` adds the final zero.
    std::vector<char16_t> units{u'>'};
    utf8ToWide(units, "ä€\xFF", false);
    utf8ToWide(units, wideToUtf8(u"🚀"), true);
    EXPECT_EQ(units, (std::vector<char16_t>{u'>', 0xE4, 0x20AC, 0xE07F, 0xD83D, 0xDE80, 0}));
}

TEST(WideText, SplitsACommandLine)
{
    // A quote opens a quoted word only at the word's start; inside a plain word it is an ordinary
    // character. In a quoted word a doubled quote stands for one, and a single quote ends the word
    // even if no blank follows. An unclosed word runs to the end of the line, trailing blank
    // included.
    const struct {
        const char16_t* line;
        std::vector<simple_string> words;
    } cases[] = {
        {uR"(prog "a b" €)", {"prog", "a b", "€"}},
        {uR"("x""y")", {"x\"y"}},
        {uR"(ab"c d")", {"ab\"c", "d\""}},
        {uR"("abc"def)", {"abc", "def"}},
        {uR"("")", {""}},
        {uR"("never closed )", {"never closed "}},
        {u" \t ", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitCommandLine(c.line), c.words);
    }
}
