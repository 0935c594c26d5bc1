/*
 * Checks how names are normalised, joined, split and given extensions, how they pass between host
 * and internal form, and how file name patterns match. Most tests walk a table of inputs and
 * expected results. Internal names use backslashes and may begin with a drive, host names use
 * slashes. One test sends names through translation, joining, splitting and back, so both sets of
 * rules have to fit each other.
 */
#include "io/directory.h"
#include "io/exceptions.h"
#include "io/file-name-pattern.h"
#include "io/host-name.h"
#include "io/path-name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A ".." removes the component before it. With none left it stays in a relative name but vanishes
// at a root, so "\..\x" becomes "\x". A bare "C:" is a relative place on its drive and becomes
// "C:.", not "C:\".
TEST(PathName, NormalForm)
{
    const struct {
        const char *given, *normal;
    } cases[] = {
        {"C:/games/./a/../b/", "C:\\games\\b"},
        {"a\\..\\..\\b", "..\\b"},
        {"..\\..\\a", "..\\..\\a"},
        {"\\..\\x", "\\x"},
        {"a\\..", "."},
        {"C:\\", "C:\\"},
        {"C:\\a\\..", "C:\\"},
        {"C:", "C:."},
        {"C:..", "C:.."},
        {"\\\\server\\share", "\\server\\share"},
        {"x", "x"},
        {"", "."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalizePathName(c.given), c.normal) << c.given;
    }
}

// A drive in the second name replaces the directory, but a leading backslash does not. After a
// bare "C:" no separator goes in, as "C:\b" would be another place than "C:b".
TEST(PathName, Joining)
{
    const struct {
        const char *directory, *name, *joined;
    } cases[] = {
        {"C:\\a", "b", "C:\\a\\b"},   {"C:\\a\\", "b", "C:\\a\\b"},
        {"C:\\a", "\\x", "C:\\a\\x"}, {"C:\\a", "D:/x", "D:\\x"},
        {"C:\\a", "D:x", "D:x"},      {"C:", "b", "C:b"},
        {"C:\\a", "..", "C:\\"},      {"", "./b", "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(makePathName(c.directory, c.name), c.joined) << c.directory << " + " << c.name;
    }
}

// Only a root keeps its backslash in the directory part. An absolute name needs both a drive and a
// root, so neither "C:b" nor "\b" is one.
TEST(PathName, Splitting)
{
    const struct {
        const char *path, *directory, *file;
        bool is_absolute;
    } cases[] = {
        {"C:/a/b.txt", "C:\\a", "b.txt", true},
        {"C:\\a\\", "C:\\a", "", true},
        {"C:\\b", "C:\\", "b", true},
        {"C:\\", "C:\\", "", true},
        {"C:b", "C:", "b", false},
        {"C:", "C:", "", false},
        {"\\b", "\\", "b", false},
        {"a\\b", "a", "b", false},
        {"ab\\c", "ab", "c", false},
        {"b", ".", "b", false},
        {"x:y:z", ".", "x:y:z", false},
        {":b", ".", ":b", false},
        {"", ".", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getDirectoryPart(c.path), c.directory) << c.path;
        EXPECT_EQ(getFileNamePart(c.path), c.file) << c.path;
        EXPECT_EQ(Directory::isAbsoluteName(c.path), c.is_absolute) << c.path;
    }
}

// Unless forced, a name with an extension comes back untouched, slashes included. A dot in a
// folder's name or at the start of the file name begins no extension.
TEST(PathName, Extensions)
{
    const struct {
        const char *name, *supplied, *forced;
    } cases[] = {
        {"fleet", "fleet.zvb", "fleet.zvb"},
        {"C:/sims/a.b.txt", "C:/sims/a.b.txt", "C:\\sims\\a.b.zvb"},
        {"C:\\v1.0\\.x", "C:\\v1.0\\.x.zvb", "C:\\v1.0\\.x.zvb"},
        {"C:\\dir\\", "C:\\dir\\.zvb", "C:\\dir\\.zvb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(changeFileExtension(c.name, "zvb", false), c.supplied);
        EXPECT_EQ(changeFileExtension(c.name, "zvb", true), c.forced);
    }
}

TEST(HostName, TheHostsTreeIsADrive)
{
    const struct {
        const char *host, *internal;
    } cases[] = {
        {"/srv/games/vcr3.dat", "C:\\srv\\games\\vcr3.dat"},
        {"/", "C:\\"},
        {"../game/", "..\\game\\"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromHostName(c.host), c.internal);
        EXPECT_EQ(toHostName(c.internal), c.host);
    }
}

TEST(HostName, AnyComponentSurvivesThePathRules)
{
    // Separators, their stand-ins, and the halves of those.
    const char* const pieces[] = {"C", ":", "\\", "\uF03A", "\uF05C", "\uF0FF", "\xEF", "\x80\xBA", "\xFF"};
    for (const std::string first : pieces) {
        for (const char* second : pieces) {
            for (const char* third : pieces) {
                const simple_string name(first + second + third);
                const simple_string path = makePathName(fromHostName("/dir"), fromHostName(name));
                EXPECT_EQ(toHostName(path), "/dir/" + name);
                EXPECT_EQ(toHostName(getFileNamePart(path)), name);
            }
        }
    }
}

// Case is ignored for ASCII letters but not for "ä". A "?" takes a whole UTF-8 character, or one
// byte where the bytes are invalid. A star cannot stop inside a character: "*\xA4" misses "ä",
// which is C3 A4.
TEST(FileNamePattern, Matching)
{
    const struct {
        const char* pattern;
        std::vector<const char*> matches, misses;
    } cases[] = {
        {"*.dat", {"SIM.DAT", ".dat", "a.dat.dat"}, {"a.datx", "dat", ""}},
        {"??", {"ab", "ä€", "\xFF\xFE"}, {"ä", "abc"}},
        {"a**b", {"ab", "aäbb"}, {"a", "abc"}},
        {"*?x", {"1x", "12x"}, {"x"}},
        {"*ab?d*", {"abxabcd", "aabcde"}, {"abd"}},
        {"*\xA4", {"a\xA4"}, {"ä"}},
        {"a\\*", {"A*"}, {"ab", "a"}},
        {"ä", {"ä"}, {"Ä"}},
        {"*", {"", "x"}, {}},
        {"", {""}, {"x"}},
    };
    for (const auto& c : cases) {
        const FileNamePattern pattern(c.pattern);
        for (const char* name : c.matches) {
            EXPECT_TRUE(pattern.match(name)) << c.pattern << " on " << name;
        }
        for (const char* name : c.misses) {
            EXPECT_FALSE(pattern.match(name)) << c.pattern << " on " << name;
        }
    }
}

// A matcher that went back into every star would try a huge number of ways to share out the 250
// letters before giving up.
TEST(FileNamePattern, ManyStarsDoNotFreezeIt)
{
    const FileNamePattern pattern("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b");
    const simple_string name(250, 'a');
    EXPECT_FALSE(pattern.match(name));
    EXPECT_TRUE(pattern.match(name + "b"));
}

TEST(FileNamePattern, PlainNamesAndEscapes)
{
    FileNamePattern pattern;
    EXPECT_TRUE(pattern.hasWildcard());
    pattern = "read?";
    EXPECT_TRUE(pattern.hasWildcard());

    pattern = FileNamePattern::escape("100%?*\\");
    ASSERT_FALSE(pattern.hasWildcard());
    EXPECT_EQ(pattern.getFileName(), "100%?*\\");

    EXPECT_EQ(FileNamePattern::getAllFilesWithExtensionPattern("d?t"), "*.d\\?t");
    // A backslash at the end has nothing to escape.
    EXPECT_THROW(pattern.compile("a\\"), FileNamePatternException);
}
