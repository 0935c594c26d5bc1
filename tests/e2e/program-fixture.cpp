/*
 * Sets up a display, a home and a game folder for a test, starts the program in them and reads
 * back the settings that it saved. SetUp() must have run before options() or start(), which use
 * the display.
 */
#include "e2e/program-fixture.h"

#include "support/base/paths.h"

#include <filesystem>

namespace {

constexpr const char* CAPTION = "^Orvex2 VCR Player$";

} // namespace

void ProgramTest::SetUp()
{
    // The skip returns from this function alone and leaves the display empty, so a derived SetUp()
    // has to ask IsSkipped() before it goes on.
    if (!VirtualDisplay::isAvailable()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    display.emplace();
    // Started through a link in another folder, the program still finds what lies beside it.
    std::filesystem::create_symlink(shippedPath("vantrel"), elsewhere.hostName("vantrel"));
    parent.write("game/VCR7.DAT", readHostFile(shippedPath("demo/vcr1.dat")));
}

ChildOptions ProgramTest::options() const
{
    ChildOptions result = display->childOptions();
    giveOwnHome(result, home.hostName());
    result.working_directory = parent.hostName();
    result.variables["LSAN_OPTIONS"] = leakCheckOptions();
    return result;
}

std::unique_ptr<ChildProcess> ProgramTest::start(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), elsewhere.hostName("vantrel"));
    auto child = std::make_unique<ChildProcess>(arguments, options());
    window = display->waitForWindow(CAPTION);
    // Keys pressed before the window has settled could be lost.
    display->waitUntilStill(window);
    return child;
}

std::string ProgramTest::readSettings() const
{
    return readHostFile(home.hostName(".config/Orvex2/orvex2.ini"));
}
