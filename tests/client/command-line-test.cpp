/*
 * Feeds word lists to the option parser and checks the chosen mode, the parameters and the global
 * video, resource and charset settings. Valid lines are parsed in the test process. Errors and
 * help end the process, so parseInChild() runs them in a child and reports exit status and
 * standard error. The fixture resets the video and resource settings before each of its tests,
 * because the parser writes to globals that outlive it.
 */
#include "client/command-line.h"

#include "client/gui.h"
#include "io/directory.h"
#include "support/base/child-process.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"
#include "util/charset.h"
#include "util/console.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Parses the words as the program does, after the program's name.
void parseWords(VantrelOptionParser& parser, std::vector<const char*> words)
{
    // Options have to be registered before parse() can recognise them. The words are then
    // completed to the shape of argv, with the program's name in front and a null pointer behind,
    // since parse() is given no count.
    addVideoOptions(parser);
    addGuiOptions(parser);
    words.insert(words.begin(), "vantrel");
    words.push_back(nullptr);
    parser.parse(words.data());
}

struct Outcome {
    int status;
    std::string output;
};

/// The process ends inside the parser, so it runs in a child. The child starts with an empty console, as the program
/// does, so that lines of earlier tests in this process do not show in its output.
Outcome parseInChild(const std::vector<const char*>& words)
{
    ChildProcess child(
        [words] {
            console.clear();
            VantrelOptionParser parser;
            parseWords(parser, words);
            // Differs from the 0 of help and the 1 of an error, so it shows that parse() came back
            // when it should have ended the process.
            return 100;
        },
        {.variables = {{"DISPLAY", ""}}});
    // -1 stands for a child that gave no exit status.
    return {child.wait().value_or(-1), child.standardError()};
}

class CommandLine : public testing::Test {
protected:
    CommandLine()
    {
        // A setting left by an earlier test would otherwise look like a result of the next one.
        video_fullscreen = video_hardware = false;
        video_bpp = video_width = video_height = 0;
        resource_specs.clear();
    }

    const TempDir folder{"here"};
    // Declared after `folder` because it needs its name. Members are destroyed in reverse order,
    // so this one goes before the folder does.
    const ScopedWorkingDirectory cwd{folder.hostName()};
    VantrelOptionParser parser;
};

} // namespace

TEST_F(CommandLine, ModesAndParameters)
{
    const simple_string here = getCurrentDirectory();
    // Absolute host paths come out in the internal form, while relative names stay as typed. If no
    // game folder is given in play mode, it is the folder of the file, or "." for a bare name. In
    // the other two modes a single parameter serves as both, and without one the game folder is
    // the current directory.
    const struct {
        std::vector<const char*> words;
        int mode;
        simple_string file, game;
        int battle;
    } cases[] = {
        {{}, rm_Directory, "", here, 0},
        {{"/games/one/vcr3.dat"}, rm_Play, "C:\\games\\one\\vcr3.dat", "C:\\games\\one", 0},
        {{"vcr3.dat", "7"}, rm_Play, "vcr3.dat", ".", 7},
        // The first positive number is the battle; later ones are names.
        {{"vcr3.dat", "3", "5"}, rm_Play, "vcr3.dat", "5", 3},
        {{"0", "vcr3.dat"}, rm_Play, "0", "vcr3.dat", 0},
        {{"-dir"}, rm_Directory, "", here, 0},
        {{"--dir", "/g"}, rm_Directory, "C:\\g", "C:\\g", 0},
        {{"-sim", "/g"}, rm_Simulator, "C:\\g", "C:\\g", 0},
        {{"-sim"}, rm_Simulator, "", here, 0},
        // "--" makes option words names.
        {{"--", "-sim"}, rm_Play, "-sim", ".", 0},
    };
    for (const auto& c : cases) {
        // Mode, parameters and battle number are kept in the parser, so each case needs a new one.
        VantrelOptionParser p;
        parseWords(p, c.words);
        const std::string words = c.words.empty() ? "(none)" : c.words[0];
        EXPECT_EQ(p.mode, c.mode) << words;
        EXPECT_EQ(p.params[0], c.file) << words;
        EXPECT_EQ(p.params[1], c.game) << words;
        EXPECT_EQ(p.battle_number, c.battle) << words;
    }
}

TEST_F(CommandLine, VideoAndResourceOptions)
{
    // An option may be shortened as long as it stays unique, may have one dash or two, and takes
    // its value after "=" or as the next word. Of -fullscreen and -windowed the last one counts.
    parseWords(parser, {"-siz=1200", "-bpp", "16", "-fullscreen", "-windowed", "-hw", "-resource=dir:/a", "--resource",
                        "res:b"});
    EXPECT_EQ(video_width, 1200);
    // A width alone leaves the height at 0, which stands for the default that getDefaultHeight()
    // supplies.
    EXPECT_EQ(video_height, 0);
    EXPECT_EQ(getDefaultHeight(video_width), 1024);
    EXPECT_EQ(video_bpp, 16);
    EXPECT_FALSE(video_fullscreen);
    EXPECT_TRUE(video_hardware);
    EXPECT_EQ(resource_specs, (std::vector<simple_string>{"dir:/a", "res:b"}));

    VantrelOptionParser other;
    parseWords(other, {"-size", "700X500", "-windowed", "-fullscreen"});
    EXPECT_EQ(video_width, 700);
    EXPECT_EQ(video_height, 500);
    EXPECT_TRUE(video_fullscreen);
}

TEST_F(CommandLine, SizeTakesEveryValueFromItsLeastToItsGreatest)
{
    // Both ends of the permitted range must pass, with "x" or "*" between the numbers. The widths
    // just outside, 639 and 10001, are among the error cases below.
    const struct {
        const char* word;
        int width, height;
    } cases[] = {
        {"-size=640", 640, 0},
        {"-size=10000", 10000, 0},
        {"-size=640x480", 640, 480},
        {"-size=10000*10000", 10000, 10000},
    };
    for (const auto& c : cases) {
        VantrelOptionParser p;
        parseWords(p, {c.word});
        EXPECT_EQ(video_width, c.width) << c.word;
        EXPECT_EQ(video_height, c.height) << c.word;
    }
}

TEST(DefaultHeight, FollowsTheUsualMonitors)
{
    // The height does not simply grow with the width: 1200 gives 1024, but the wider 1280 gives
    // only 960.
    const struct {
        int width, height;
    } cases[] = {{640, 480}, {800, 600}, {1024, 768}, {1200, 1024}, {1280, 960}, {1600, 1200}};
    for (const auto& c : cases) {
        EXPECT_EQ(getDefaultHeight(c.width), c.height) << c.width;
    }
}

TEST_F(CommandLine, UnknownCharsetOnlyWarns)
{
    parseWords(parser, {"-charset", "latin-1"});
    // The spelling with a hyphen has to find the same charset as the one without.
    EXPECT_EQ(getGameCharset(), findCharset("latin1"));
    VantrelOptionParser other;
    parseWords(other, {"-charset=cp437:latin1"});
    // parse() returns in spite of the bad name, and the charset chosen before is not kept.
    EXPECT_EQ(getGameCharset(), nullptr);
    // The charset is shared by the whole process, so it is reset for the tests that follow,
    // whatever the checks above found.
    setGameCharset(nullptr);
}

TEST(CommandLineErrors, EndTheProgram)
{
    // A shortened option that fits several names is refused, with the candidates listed. A leading
    // dash always makes an option, so -5 is an unknown option and not a negative battle number.
    const struct {
        std::vector<const char*> words;
        const char* message;
    } cases[] = {
        {{"-h"}, "Option `h' is ambiguous, could be `help', `hw'\n"},
        {{"-s"}, "Option `s' is ambiguous, could be `sim', `size'\n"},
        {{"-bpp=24"}, "Argument to `-bpp' must be 8, 16 or 32\n"},
        {{"-size=639"}, "Invalid argument to `-size'\n"},
        {{"-size=10001"}, "Invalid argument to `-size'\n"},
        {{"-size=800*400"}, "Invalid argument to `-size'\n"},
        {{"-size=800x10001"}, "Invalid argument to `-size'\n"},
        {{"-5"}, "Unknown option `5'\n"},
        {{"-dir=x"}, "Option `dir' does not take an argument\n"},
        {{"-bpp"}, "Option `bpp' requires an argument\n"},
        {{"a", "b", "c"}, "Too many parameters specified.\n"},
        {{"-dir", "a", "b"}, "Only one parameter expected when `-dir' or `-sim' is specified.\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = parseInChild(c.words);
        EXPECT_EQ(outcome.status, 1) << c.message;
        EXPECT_EQ(outcome.output, std::string(c.message) + "Try `vantrel --help' for help.\n");
    }
}

TEST(CommandLineHelp, ListsEveryOptionAndSucceeds)
{
    // The shortest unique form of the option, since -h would also fit -hw.
    const Outcome outcome = parseInChild({"-he"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.output.starts_with("Usage: vantrel [-options] vcrX.dat [gamedir] [battlenr]\n"));
    for (const char* option : {"-help ", "-dir ", "-charset ", "-sim ", "-fullscreen ", "-windowed ", "-bpp=N ", "-hw ",
                               "-size=WI[xHE] ", "-resource=NAME ", "-nomousegrab "}) {
        // The line break in front and the blank that ends each name make sure the option heads a
        // line of its own and is not just mentioned in another's description.
        EXPECT_NE(outcome.output.find(std::string("\n ") + option), std::string::npos) << option;
    }
}
