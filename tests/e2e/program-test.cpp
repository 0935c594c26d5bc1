// The program itself: started as a user starts it, on a display of its own, with a home of its own.

#include "e2e/program-fixture.h"
#include "support/base/child-process.h"
#include "support/base/paths.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"
#include "support/base/virtual-display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <regex>
#include <utility>

#include <unistd.h>

namespace {

constexpr int PLAYER_LINES = 12;
constexpr int INFO_WIDTH = 100;

/// A 24-bit BMP of one colour.
std::vector<uint8_t> makeBitmap(int size, std::uint32_t color)
{
    const int row = (size * 3 + 3) / 4 * 4;
    const auto put32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b[at + i] = static_cast<uint8_t>(v >> (8 * i));
        }
    };
    std::vector<uint8_t> bytes(54 + row * size, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, size);
    put32(bytes, 22, size);
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint8_t* pixel = &bytes[54 + y * row + x * 3];
            pixel[0] = static_cast<uint8_t>(color);
            pixel[1] = static_cast<uint8_t>(color >> 8);
            pixel[2] = static_cast<uint8_t>(color >> 16);
        }
    }
    return bytes;
}

/// The rows of the player list whose information column has something on it.
std::vector<int> findInformedLines(const WindowPicture& picture)
{
    const auto at = [&](int x, int y) { return picture.pixels[y * picture.width + x]; };
    // The player list is the box that this point of the right half meets, on a line without information.
    const int probe_x = picture.width * 3 / 4;
    int top = picture.height / 3;
    const std::uint32_t LIST_BACKGROUND = at(probe_x, top);
    while (top > 0 && at(probe_x, top - 1) == LIST_BACKGROUND) {
        --top;
    }
    int right = probe_x;
    while (right + 1 < picture.width && at(right + 1, top) == LIST_BACKGROUND) {
        ++right;
    }
    int bottom = top;
    while (bottom + 1 < picture.height && at(right, bottom + 1) == LIST_BACKGROUND) {
        ++bottom;
    }
    const int line_height = (bottom - top + 1) / PLAYER_LINES;

    std::vector<int> lines;
    for (int line = 0; line < PLAYER_LINES; ++line) {
        bool marked = false;
        for (int y = top + line * line_height; y < top + (line + 1) * line_height; ++y) {
            for (int x = right - INFO_WIDTH; x < right; ++x) {
                marked |= at(x, y) != LIST_BACKGROUND;
            }
        }
        if (marked) {
            lines.push_back(line);
        }
    }
    return lines;
}

/// A display that no server serves.
std::string findUnservedDisplay()
{
    for (int number = 900;; ++number) {
        const std::string suffix = std::to_string(number);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + suffix)
            && !std::filesystem::exists("/tmp/.X" + suffix + "-lock")) {
            return ":" + suffix;
        }
    }
}

} // namespace

TEST(ProgramWithoutDisplay, HelpAndErrorsEndAtOnce)
{
    const ChildOptions options = {.variables = {{"DISPLAY", ""}}};
    ChildProcess help({shippedPath("vantrel"), "-help"}, options);
    EXPECT_EQ(help.wait(), 0);
    const std::string text = help.standardError();
    EXPECT_TRUE(text.starts_with("Usage: vantrel")) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5 + 11 + 2) << text;

    for (const char* wrong : {"-h", "-bpp=24", "-size=639"}) {
        ChildProcess child({shippedPath("vantrel"), wrong}, options);
        EXPECT_EQ(child.wait(), 1) << wrong;
        EXPECT_NE(child.standardError().find("Try `vantrel --help' for help."), std::string::npos) << wrong;
    }
}

TEST(ProgramWithoutDisplay, AFailedStartIsReportedAndFails)
{
    ChildProcess child({shippedPath("vantrel")}, {.variables = {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", "none"}}});
    EXPECT_EQ(child.wait(), 1);
    EXPECT_NE(child.standardError().find("Error during initialisation: Graphics initialisation failed."),
              std::string::npos)
        << child.standardError();
}

TEST(ProgramWithoutDisplay, WithoutAWindowItFailsAtOnceWithTheReason)
{
    // Without a driver of the user's choice, SDL 1.2 would fall back on one that draws into the terminal.
    const std::string unset_drivers[] = {"env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY"};
    const std::string console_lines = "\\[Vantrel [^\n]*\\]\n"
                                      "Error initializing SDL: [^\n]+\n"
                                      "Error during initialisation: Graphics initialisation failed\\.\n";
    // With a display named and no terminal, the plain window tries that display as well, and says that it cannot.
    const struct {
        std::vector<std::string> display;
        std::string tail;
    } cases[] = {
        {{"-u", "DISPLAY"}, ""},
        {{"DISPLAY=" + findUnservedDisplay()}, "Unable to create window\n"},
    };
    for (const auto& [display, tail] : cases) {
        std::vector<std::string> command(std::begin(unset_drivers), std::end(unset_drivers));
        command.insert(command.end(), display.begin(), display.end());
        command.push_back("LSAN_OPTIONS=" + leakCheckOptions());
        command.push_back(shippedPath("vantrel"));

        const auto start = std::chrono::steady_clock::now();
        ChildProcess child(command);
        const std::optional<int> status = child.wait(std::chrono::seconds(10));
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(status, 1) << display.back();
        // Failing at once takes under a tenth of a second on a quiet machine. The time measured also holds the start
        // of the sanitized program itself, which a loaded machine whose disk is busy has stretched past two seconds.
        // The limit is for a start that waits on something (a server tried again, a driver that waits for one)
        // before it fails; a start that runs on is caught by the wait itself.
        EXPECT_LT(elapsed, std::chrono::seconds(5)) << display.back();
        EXPECT_EQ(child.standardOutput().substr(0, 200), "") << display.back();
        EXPECT_TRUE(std::regex_match(child.standardError(), std::regex(console_lines + tail)))
            << child.standardError().substr(0, 2000);
    }
}

TEST(ProgramWithoutDisplay, KeepsTheVideoDriverOfTheUsersChoice)
{
    // A file that is not there ends the program once the graphics have started, and shows the console.
    const TempDir home{"home"};
    ChildProcess child({shippedPath("vantrel"), home.hostName("nosuch.dat")},
                       {.variables = {{"SDL_VIDEODRIVER", "dummy"},
                                      {"SDL_AUDIODRIVER", "dummy"},
                                      {"XDG_CONFIG_HOME", home.hostName()}}});
    EXPECT_EQ(child.wait(), 1);
    EXPECT_NE(child.standardError().find("\nVideo driver: dummy"), std::string::npos) << child.standardError();
}

TEST(ProgramWithoutDisplay, AFontThatIsThereButCannotBeOpenedEndsTheStartWithItsName)
{
    namespace fs = std::filesystem;
    const struct {
        const char* font;
        const char* target; ///< Of the link in its place; null for none.
        const char* shown;  ///< After the font's name; without one, what a missing font gives.
    } cases[] = {
        {"font1.fnt", "font1.fnt", ": Too many levels of symbolic links"},
        {"font4.fnt", "/unmounted/disk/font4.fnt", ": No such file or directory"},
        {"font4.fnt", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // A copy of the program whose resource folder holds the shipped files but one.
        const TempDir home{"home", TempPlace::runnable};
        fs::copy_file(shippedPath("vantrel"), home.hostName("vantrel"), fs::copy_options::copy_symlinks);
        home.makeFolder("resource");
        for (const auto& entry : fs::directory_iterator(shippedPath("resource"))) {
            if (entry.path().filename() != c.font) {
                fs::create_symlink(entry.path(), home.hostName("resource/" + entry.path().filename().string()));
            }
        }
        const std::string font = home.hostName(std::string("resource/") + c.font);
        if (c.target != nullptr) {
            fs::create_symlink(c.target, font);
        }

        ChildProcess child({home.hostName("vantrel")}, {.variables = {{"SDL_VIDEODRIVER", "dummy"},
                                                                      {"SDL_AUDIODRIVER", "dummy"},
                                                                      {"XDG_CONFIG_HOME", home.hostName()}}});
        EXPECT_EQ(child.wait(), 1) << font;
        const std::string end = c.shown != nullptr ? font + c.shown : "Too few fonts available, need at least 7";
        EXPECT_TRUE(child.standardError().ends_with("\nError during initialisation: " + end + "\n"))
            << child.standardError();
    }
}

TEST(ProgramWithoutDisplay, AGameFolderThatIsNotThereOrLeadsNowhereIsNamed)
{
    // Beside a copy of the program, specs/ is empty; a game taken as empty then lacks its race names, which ends the
    // program and shows the console.
    namespace fs = std::filesystem;
    const TempDir home{"home", TempPlace::runnable};
    fs::copy_file(shippedPath("vantrel"), home.hostName("vantrel"), fs::copy_options::copy_symlinks);
    fs::create_directory_symlink(shippedPath("resource"), home.hostName("resource"));
    home.makeFolder("specs");
    home.write("vcr1.dat", readHostFile(shippedPath("demo/vcr1.dat")));
    const std::string missing = home.hostName("no/such/game");
    // A game kept on a disk that is not mounted.
    const std::string link = home.hostName("mine");
    fs::create_symlink("/unmounted/disk/mine", link);

    const struct {
        const std::string& folder;
        std::string shown;
        bool is_taken_as_empty;
    } cases[] = {
        {missing,
         "\n" + missing
             + ": No such file or directory -- game directory taken as empty\n"
               "Error during initialisation: race.nm: No such file\n",
         true},
        {link, "\nError during initialisation: " + link + ": No such file or directory\n", false},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> ways[] = {{home.hostName("vcr1.dat"), c.folder}, {"-sim", c.folder}};
        for (const auto& way : ways) {
            std::vector<std::string> command = {home.hostName("vantrel")};
            command.insert(command.end(), way.begin(), way.end());
            ChildProcess child(command, {.variables = {{"SDL_VIDEODRIVER", "dummy"},
                                                       {"SDL_AUDIODRIVER", "dummy"},
                                                       {"XDG_CONFIG_HOME", home.hostName()}}});
            EXPECT_EQ(child.wait(), 1) << way[0] << " " << c.folder;
            const std::string shown = child.standardError();
            EXPECT_NE(shown.find(c.shown), std::string::npos) << way[0] << "\n" << shown;
            EXPECT_EQ(shown.find("taken as empty") != std::string::npos, c.is_taken_as_empty) << shown;
        }
    }
}

TEST_F(ProgramTest, OpensItsWindowOnTheTestsDisplayWhateverDriverTheUserHasChosen)
{
    // Many Wayland desktops set SDL_VIDEODRIVER=wayland; with dummy, the program would run on without a window.
    for (const char* driver : {"wayland", "dummy"}) {
        const ScopedVariable users_choice("SDL_VIDEODRIVER", driver);
        const auto program = start();
        display->pressKey("Escape");
        EXPECT_EQ(program->wait(), 0) << driver;
    }
}

TEST_F(ProgramTest, LeavesNothingInTheTemporaryFolder)
{
    // Where the user has no runtime folder (CI, a root shell, su), the sound library below SDL makes one there for a
    // fresh home, and leaves it.
    const TempDir temporary{"temporary"};
    const ScopedVariable variable("TMPDIR", temporary.hostName());
    const ScopedVariable no_runtime_folder("XDG_RUNTIME_DIR", std::nullopt);
    const auto program = start();
    display->pressKey("Escape");
    EXPECT_EQ(program->wait(), 0);
    EXPECT_EQ(temporary.list(), std::vector<std::string>{});
}

TEST_F(ProgramTest, AFailedStartEndsWithTheStandardStreamsClosed)
{
    // A launcher may start the program so. The connection to the display must not take the number of a closed stream,
    // or the console's text would go into it, and the end would wait for the display for ever.
    const std::vector<int> closed_sets[] = {{STDERR_FILENO}, {STDOUT_FILENO, STDERR_FILENO}};
    for (const std::vector<int>& closed : closed_sets) {
        ChildOptions child_options = options();
        child_options.closed_streams = closed;
        ChildProcess program({elsewhere.hostName("vantrel"), parent.hostName("no/such/vcr1.dat")}, child_options);
        display->waitForWindow("^Output$");
        display->pressKey("Return");
        EXPECT_EQ(program.wait(), 1) << closed.size() << " closed";
    }
}

TEST_F(ProgramTest, AFolderToStartInThatCannotBeListedEndsTheStartWithItsName)
{
    parent.write("file.dat", "x");
    const struct {
        std::string folder;
        const char* reason;
    } cases[] = {
        {parent.hostName("no/such"), ": No such file or directory"},
        {parent.hostName("file.dat"), ": Not a directory"},
    };
    for (const auto& c : cases) {
        ChildProcess program({elsewhere.hostName("vantrel"), "-dir", c.folder}, options());
        display->waitForWindow("^Output$");
        display->pressKey("Return");
        EXPECT_EQ(program.wait(), 1) << c.folder;
        EXPECT_NE(program.standardError().find("\nError during initialisation: " + c.folder + c.reason + "\n"),
                  std::string::npos)
            << program.standardError();
    }
}

TEST_F(ProgramTest, GoesOnWithTheShippedShipListForAGameFolderThatIsNotThere)
{
    const auto program = start({"-sim", parent.hostName("no/such/game")});
    const WindowPicture empty = display->capture(window);
    display->pressAndWait(window, "Insert");
    EXPECT_NE(display->pressAndWait(window, "Return"), empty);
    display->pressKey("Escape");
    EXPECT_EQ(program->wait(), 0);
}

TEST_F(ProgramTest, PlaysTheRecordingOfAPlayerFromTheStartWindow)
{
    const auto program = start();
    const WindowPicture chooser = display->pressAndWait(window, "Down");
    EXPECT_EQ(findInformedLines(chooser), std::vector<int>{6});

    display->pressKey("Return");
    const WindowPicture selector = display->pressAndWait(window, "Return");
    // The backdrop's buttons stay; the selector stands over the middle.
    const auto corner = [](const WindowPicture& p) {
        return std::vector<uint32_t>(p.pixels.begin() + p.width - 40, p.pixels.begin() + p.width);
    };
    EXPECT_EQ(corner(selector), corner(chooser));
    EXPECT_NE(findInformedLines(selector), std::vector<int>{6});

    display->pressKey("Escape");
    EXPECT_EQ(program->wait(), 0);
}

TEST_F(ProgramTest, SettingsSurviveARestart)
{
    {
        const auto program = start();
        display->pressAndWait(window, "F3");
        display->pressKey("i");
        display->pressAndWait(window, "Return");
        display->pressAndWait(window, "F2");
        display->pressKey("h");
        display->pressAndWait(window, "Return");
        display->pressKey("Escape");
        EXPECT_EQ(program->wait(), 0);
    }
    EXPECT_NE(readSettings().find("VCR.InstantResult = 0"), std::string::npos) << readSettings();
    EXPECT_NE(readSettings().find("Sound.Headphone = Yes"), std::string::npos) << readSettings();

    const auto program = start();
    display->pressKey("Escape");
    EXPECT_EQ(program->wait(), 0);
    EXPECT_NE(readSettings().find("VCR.InstantResult = 0"), std::string::npos) << readSettings();
    EXPECT_NE(readSettings().find("Sound.Headphone = Yes"), std::string::npos) << readSettings();
}

TEST_F(ProgramTest, SettingsThatFailOnReadingLeaveTheSessionGoing)
{
    // Reading this link fails at once, as a failing disk does. The start window must come and go as usual, through a
    // game's load, and the settings must not be written over it; at the end the user learns that they are not saved.
    const std::string settings = home.hostName(".config/Orvex2/orvex2.ini");
    home.makeFolder(".config/Orvex2");
    std::filesystem::create_symlink("/proc/self/mem", settings);

    const auto program = start();
    display->pressAndWait(window, "Down");
    display->pressKey("Escape");
    display->waitForWindow("^Output$");
    display->pressKey("Return");
    EXPECT_EQ(program->wait(), 1);
    EXPECT_NE(program->standardError().find(settings + ": Input/output error\n"), std::string::npos)
        << program->standardError();
    EXPECT_EQ(std::filesystem::read_symlink(settings), "/proc/self/mem");
}

TEST_F(ProgramTest, SettingsThatCouldNotBeReadAreLeftWhenTheFaultHasPassed)
{
    // Its size is a page, but its reads end after a few bytes, as a share's may that delivers less than it says. The
    // user's own file is back while the program runs, and the end must not put this session's defaults over it.
    const std::string settings = home.hostName(".config/Orvex2/orvex2.ini");
    const std::string users = "# mine\nVCR.Speed = 5\nSim.DefaultMode = Vusk\n";
    home.makeFolder(".config/Orvex2");
    std::filesystem::create_symlink("/sys/devices/system/cpu/online", settings);

    const auto program = start();
    std::filesystem::remove(settings);
    home.write(".config/Orvex2/orvex2.ini", users);
    display->pressKey("Escape");
    display->waitForWindow("^Output$");
    display->pressKey("Return");
    EXPECT_EQ(program->wait(), 1);
    EXPECT_NE(program->standardError().find(
                  settings + ": File is too short when the settings were loaded -- settings not saved\n"),
              std::string::npos)
        << program->standardError();
    EXPECT_EQ(home.read(".config/Orvex2/orvex2.ini"), users);
}

TEST_F(ProgramTest, SettingsThatAppearWhileItRunsAreLeft)
{
    // A share mounted late, a file put back from a backup, another session that saved meanwhile. The start found no
    // settings in either place, so the end must not put this session's defaults over the user's, nor a new file in the
    // first place, which would hide a file in the second from every later start; a file that is still not there at the
    // end is created in the first.
    const std::string own = ".config/Orvex2/orvex2.ini";
    const std::string loose = ".config/orvex2.ini";
    const std::string users =
        "# my settings\nVCR.Speed = 5\nSim.DefaultMode = Vusk\nForeign.Key = 1\nSound.Enabled = No\n";
    const struct {
        const std::string* written; ///< While it runs; none stays none.
        const std::string& other;   ///< The place that is to hold nothing.
    } cases[] = {
        {&own, loose},
        {&loose, own},
        {nullptr, loose},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(home.hostName(".config"));
        home.makeFolder(".config");
        const auto program = start();
        if (c.written) {
            home.write(*c.written, users);
        }
        display->pressKey("Escape");
        if (c.written) {
            display->waitForWindow("^Output$");
            display->pressKey("Return");
        }
        const std::optional<int> status = program->wait();
        const std::string shown = program->standardError();
        EXPECT_EQ(status, c.written ? 1 : 0) << shown;
        EXPECT_FALSE(home.exists(c.other)) << shown;
        if (c.written) {
            EXPECT_NE(shown.find(home.hostName(*c.written) + " appeared while the program ran -- settings not saved\n"),
                      std::string::npos)
                << shown;
            EXPECT_EQ(home.read(*c.written), users);
        } else {
            EXPECT_EQ(shown.find("settings not saved"), std::string::npos) << shown;
            EXPECT_TRUE(home.read(own).starts_with("Messages.CollapseOld = No\r\n")) << home.read(own);
        }
    }
}

TEST_F(ProgramTest, SettingsThatASaveCouldNotWriteAreNotReadOverByTheGamesLoad)
{
    // The settings are saved before "View VCRs", since the game's load reads them again. The start read none, and a
    // file that appears in the second place before then makes that save leave it; the load must not put its values
    // over what the user set. Where that file has gone by F, its save writes them; where it stays, the end says that
    // they were not saved.
    const std::string own = ".config/Orvex2/orvex2.ini";
    const std::string loose = ".config/orvex2.ini";
    const std::string users = "# my settings\nVCR.InstantResult = 1\n";
    for (const bool is_gone_by_f : {true, false}) {
        std::filesystem::remove_all(home.hostName(".config"));
        home.makeFolder(".config");
        const auto program = start();
        display->pressAndWait(window, "F3");
        display->pressKey("i");
        display->pressAndWait(window, "Return");
        home.write(loose, users);
        display->pressAndWait(window, "Down");
        display->pressAndWait(window, "Return");
        display->pressAndWait(window, "Return");
        if (is_gone_by_f) {
            home.remove(loose);
        }
        display->pressAndWait(window, "f");
        display->pressKey("Escape");
        if (!is_gone_by_f) {
            display->waitForWindow("^Output$");
            display->pressKey("Return");
        }
        const std::optional<int> status = program->wait();
        const std::string shown = program->standardError();
        if (is_gone_by_f) {
            EXPECT_EQ(status, 0) << shown;
            EXPECT_FALSE(home.exists(loose)) << shown;
            const std::string saved = home.exists(own) ? home.read(own) : "none";
            EXPECT_NE(saved.find("\nVCR.InstantResult = 0\r\n"), std::string::npos) << saved;
        } else {
            EXPECT_EQ(status, 1) << shown;
            EXPECT_NE(shown.find(home.hostName(loose) + " appeared while the program ran -- settings not saved\n"),
                      std::string::npos)
                << shown;
            EXPECT_EQ(home.read(loose), users);
            EXPECT_FALSE(home.exists(own)) << shown;
        }
    }
}

TEST_F(ProgramTest, SettingsKeptInTheSecondPlaceGiveWayToNoFileThatAppearsInTheFirst)
{
    // The start reads the second place. A file in the first that appears before "View VCRs", or that could not be
    // read at the start and can be now, would be read by the game's load over what the user set, and by every later
    // start; the session keeps what the user set, and the end says that it was not saved, and why. Without that file
    // the second holds it.
    const std::string own = ".config/Orvex2/orvex2.ini";
    const std::string loose = ".config/orvex2.ini";
    const std::string users = "# my settings\nVCR.InstantResult = 1\n";
    const std::string newcomer = "# from elsewhere\nVCR.InstantResult = 1\n";
    const struct {
        bool is_unreadable_at_the_start;
        bool appears;
        std::string reason;
    } cases[] = {
        {false, false, ""},
        {false, true, home.hostName(own) + " appeared while the program ran"},
        // Reading this link fails with an input/output error, as a share's file may for a while.
        {true, true, home.hostName(own) + ": Input/output error when the settings were loaded"},
    };
    for (const auto& [is_unreadable_at_the_start, appears, reason] : cases) {
        std::filesystem::remove_all(home.hostName(".config"));
        home.write(loose, users);
        if (is_unreadable_at_the_start) {
            home.makeFolder(".config/Orvex2");
            std::filesystem::create_symlink("/proc/self/mem", home.hostName(own));
        }
        const auto program = start();
        display->pressAndWait(window, "F3");
        display->pressKey("i");
        display->pressAndWait(window, "Return");
        if (appears) {
            std::filesystem::remove(home.hostName(own));
            home.write(own, newcomer);
        }
        display->pressAndWait(window, "Down");
        display->pressAndWait(window, "Return");
        display->pressAndWait(window, "Return");
        display->pressAndWait(window, "f");
        display->pressKey("Escape");
        if (appears) {
            display->waitForWindow("^Output$");
            display->pressKey("Return");
        }
        const std::optional<int> status = program->wait();
        const std::string shown = program->standardError();
        if (appears) {
            EXPECT_EQ(status, 1) << shown;
            EXPECT_NE(shown.find("\n" + reason + " -- settings not saved\n"), std::string::npos) << shown;
            EXPECT_EQ(home.read(own), newcomer);
            EXPECT_EQ(home.read(loose), users);
        } else {
            EXPECT_EQ(status, 0) << shown;
            EXPECT_FALSE(home.exists(".config/Orvex2")) << shown;
            EXPECT_NE(home.read(loose).find("\nVCR.InstantResult = 0\r\n"), std::string::npos) << home.read(loose);
        }
    }
}

TEST_F(ProgramTest, SettingsThatCannotBeReadAtTheEndAreLeftWithTheReason)
{
    // The file that the start read, replaced while the program runs: by a folder, or by a link to a disk that is not
    // mounted now.
    namespace fs = std::filesystem;
    const std::string settings = home.hostName(".config/Orvex2/orvex2.ini");
    const struct {
        std::function<void()> replace;
        std::string problem;
        std::function<bool()> is_left;
    } cases[] = {
        {[&] { fs::create_directory(settings); }, settings + ": Not a regular file",
         [&] { return fs::is_directory(settings) && fs::is_empty(settings); }},
        {[&] { fs::create_symlink("/unmounted/orvex2.ini", settings); }, settings + ": No such file or directory",
         [&] { return fs::read_symlink(settings) == "/unmounted/orvex2.ini"; }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(home.hostName(".config"));
        home.write(".config/Orvex2/orvex2.ini", "VCR.Speed = 5\n");
        const auto program = start();
        fs::remove(settings);
        c.replace();
        display->pressKey("Escape");
        display->waitForWindow("^Output$");
        display->pressKey("Return");
        const std::optional<int> status = program->wait();
        const std::string shown = program->standardError();
        EXPECT_EQ(status, 1) << shown;
        EXPECT_NE(shown.find(c.problem + " -- settings not saved\n"), std::string::npos) << shown;
        EXPECT_TRUE(c.is_left()) << c.problem;
        EXPECT_FALSE(home.exists(".config/orvex2.ini")) << c.problem;
        EXPECT_EQ(home.list(".config/Orvex2"), std::vector<std::string>{"orvex2.ini"}) << c.problem;
    }
}

TEST_F(ProgramTest, SettingsThatCannotBeSavedAtTheEndAreShownAndFail)
{
    // The console goes with the last window: the end is the last chance to say that this session's settings are lost.
    home.write(".config/Orvex2", "a file in the way");
    const std::string message = "Unable to create configuration file \"" + home.hostName(".config/Orvex2/orvex2.ini")
                                + "\": Not a directory -- settings not saved\n";
    const auto press_escape = [&] { display->pressKey("Escape"); };
    const struct {
        std::vector<std::string> arguments;
        std::function<void()> leave;
    } ways[] = {
        {{}, press_escape},
        {{"-sim", parent.hostName("game")}, press_escape},
        {{"game/VCR7.DAT"}, [&] { display->requestClose(window); }},
    };
    for (const auto& way : ways) {
        const auto program = start(way.arguments);
        way.leave();
        display->waitForWindow("^Output$");
        display->pressKey("Return");
        EXPECT_EQ(program->wait(), 1) << way.arguments.size();
        EXPECT_NE(program->standardError().find(message), std::string::npos) << program->standardError();
    }
}

TEST_F(ProgramTest, TakesAScreenshot)
{
    const auto program = start();
    display->pressKey("ctrl+shift+s");
    EXPECT_TRUE(waitUntil([&] { return parent.exists("file0001.bmp") && parent.read("file0001.bmp").size() > 54; }));
    EXPECT_TRUE(parent.read("file0001.bmp").starts_with("BM"));
    display->pressKey("Escape");
    EXPECT_EQ(program->wait(), 0);
}

TEST_F(ProgramTest, AResourceFolderGivesTheDialogsItsFrames)
{
    const auto dialog_with = [&](std::vector<std::string> arguments) {
        const auto program = start(std::move(arguments));
        // The list first redraws its line as the dialog takes the focus, and the dialog is drawn after, once its
        // frame's picture has loaded; a program that stalls in between would show a still picture without it. The
        // dialog covers some 19,000 pixels, the list's line some 3,500.
        const WindowPicture before = display->capture(window);
        WindowPicture picture = display->pressAndWaitFor(
            window, "F3", [&](const WindowPicture& p) { return countChangedPixels(before, p) > 10'000; });
        display->pressKey("Escape");
        display->pressKey("Escape");
        EXPECT_EQ(program->wait(), 0) << program->standardError();
        return picture;
    };
    const TempDir resources{"resources"};
    resources.write("winblue.bmp", makeBitmap(8, 0xFF0000));
    const WindowPicture plain = dialog_with({});
    const WindowPicture red = dialog_with({"-resource=dir:" + resources.hostName()});
    const auto count_red = [](const WindowPicture& p) {
        return std::count(p.pixels.begin(), p.pixels.end(), 0xFF0000);
    };
    EXPECT_EQ(count_red(plain), 0);
    EXPECT_GT(count_red(red), 100);
}

TEST_F(ProgramTest, TheCloseBoxEndsItFromARecording)
{
    const auto program = start({"game/VCR7.DAT"});
    display->requestClose(window);
    EXPECT_EQ(program->wait(), 0);
}

TEST_F(ProgramTest, EndsOnAnInterrupt)
{
    const auto program = start();
    program->sendSignal(SIGINT);
    EXPECT_EQ(program->wait(), 128 + SIGINT);
}

TEST_F(ProgramTest, BuildsSimulatesAndSavesASetUp)
{
    const auto program = start({"-sim", parent.hostName("game")});
    // Two ships, of players 1 and 2.
    for (const char* owner : {"1", "2"}) {
        display->pressAndWait(window, "Insert");
        display->pressAndWait(window, "Return");
        display->pressAndWait(window, "o");
        display->pressKey(owner);
        display->pressAndWait(window, "Return");
    }
    const WindowPicture setup = display->capture(window);
    // The results cover much of the screen, unlike the box that says that nobody fights.
    const WindowPicture results = display->pressAndWait(window, "Return");
    EXPECT_GT(countChangedPixels(results, setup), results.pixels.size() / 4);
    EXPECT_EQ(display->pressAndWait(window, "Escape"), setup);

    display->pressAndWait(window, "ctrl+s");
    display->xdotool({"type", "--delay", "20", "fleet"});
    display->pressKey("Return");
    EXPECT_TRUE(waitUntil([&] { return parent.exists("fleet.zvb"); }));
    display->pressKey("Escape");
    EXPECT_EQ(program->wait(), 0);

    // A signature, and two ships.
    const std::string file = parent.read("fleet.zvb");
    EXPECT_TRUE(file.starts_with("ZVbsim")) << file.size();
    EXPECT_EQ(static_cast<unsigned char>(file[8]) | static_cast<unsigned char>(file[9]) << 8, 2);
}
