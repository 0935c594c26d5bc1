// The sound of a classic battle, as the program itself plays it, into a file instead of a speaker.

#include "support/base/child-process.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/base/virtual-display.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// The layout of a classic recording: a count, then records of this size.
constexpr size_t COUNT_SIZE = 2;
constexpr size_t RECORD_SIZE = 100;
constexpr size_t MASS_AT = 8;
constexpr size_t OBJECT_AT = 12;
constexpr size_t OBJECT_SIZE = 42;
constexpr size_t SHIELD_AT = 96;
constexpr size_t BEAM_COUNT_AT = 32; ///< Within an object.

/// Exchanges the sides of a record, so that the unit on the right comes to stand on the left.
void swapSides(std::string& record)
{
    const auto swapRanges = [&](size_t first, size_t second, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            std::swap(record[first + i], record[second + i]);
        }
    };
    swapRanges(MASS_AT, MASS_AT + 2, 2);
    swapRanges(OBJECT_AT, OBJECT_AT + OBJECT_SIZE, OBJECT_SIZE);
    swapRanges(SHIELD_AT, SHIELD_AT + 2, 2);
}

/// The demo battle in which only one ship fires (the other is a passive freighter), with the armed ship on the right,
/// or with `armed_left` on the left.
std::string makeOneSidedRecording(bool armed_left)
{
    const std::string demo = readHostFile(shippedPath("demo/vcr1.dat"));
    for (size_t at = COUNT_SIZE; at + RECORD_SIZE <= demo.size(); at += RECORD_SIZE) {
        std::string record = demo.substr(at, RECORD_SIZE);
        const auto beams = [&](int side) { return record[OBJECT_AT + side * OBJECT_SIZE + BEAM_COUNT_AT]; };
        if (beams(0) == 0 && beams(1) != 0) {
            if (armed_left) {
                swapSides(record);
            }
            return std::string("\1\0", 2) + record;
        }
    }
    ADD_FAILURE() << "the demo game has no one-sided battle";
    return {};
}

struct Loudness {
    double left = 0;
    double right = 0;
};

/// Signed 16-bit stereo samples, left first.
Loudness measure(const std::string& samples)
{
    Loudness result;
    for (size_t at = 0; at + 4 <= samples.size(); at += 4) {
        const auto sample = [&](size_t offset) {
            return static_cast<int16_t>(static_cast<uint8_t>(samples[offset])
                                        | static_cast<uint8_t>(samples[offset + 1]) << 8);
        };
        result.left += std::abs(sample(at));
        result.right += std::abs(sample(at + 2));
    }
    return result;
}

/// The parameter tells whether the armed ship is on the left.
class ClassicSoundTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (!VirtualDisplay::isAvailable()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        display.emplace();
        folder.write("game/vcr1.dat", makeOneSidedRecording(GetParam()));
        folder.write("game/dconfig.src", readHostFile(shippedPath("demo/dconfig.src")));
    }

    ChildOptions options() const
    {
        ChildOptions result = display->childOptions();
        giveOwnHome(result, folder.hostName("home"));
        result.variables["SDL_AUDIODRIVER"] = "disk";
        result.variables["SDL_DISKAUDIOFILE"] = folder.hostName("sound.raw");
        result.variables["SDL_DISKAUDIODELAY"] = "5";
        result.variables["LSAN_OPTIONS"] = leakCheckOptions();
        result.working_directory = folder.hostName();
        return result;
    }

    std::optional<VirtualDisplay> display;
    const TempDir folder{"sound"};
};

TEST_P(ClassicSoundTest, ShotsSoundFromTheSideOfTheShooter)
{
    ChildProcess program({shippedPath("vantrel"), folder.hostName("game/vcr1.dat"), folder.hostName("game")},
                         options());
    const std::string window = display->waitForWindow(".");
    // The window stays black while the program starts, and the keys pressed until it takes them are lost.
    display->waitUntilStill(window);
    display->pressAndWait(window, "Return");
    // The ships close in for some seconds before the first shot; a pause before it must not pass for the end.
    const auto measureSoFar = [&] { return measure(readHostFile(folder.hostName("sound.raw"))); };
    const auto heard = [&] {
        const Loudness loudness = measureSoFar();
        return loudness.left + loudness.right > 0;
    };
    EXPECT_TRUE(waitUntil(heard)) << "no sound at all";
    // The end of the battle, once its explosions have burnt out. A program that pauses under load looks the same.
    display->waitUntilStill(window, std::chrono::seconds(1));
    display->pressKey("Escape");
    display->pressKey("Escape");
    EXPECT_EQ(program.wait(), 0) << program.standardError();

    const Loudness loudness = measureSoFar();
    const double shooter = GetParam() ? loudness.left : loudness.right;
    const double other = GetParam() ? loudness.right : loudness.left;
    // The ships close in, so the shots come ever more from the middle: about 2 to 1 in all, and more
    // when a pause has cut the battle short.
    EXPECT_GT(shooter, 1.5 * other) << "the shooter's side " << shooter << ", the other " << other;
}

INSTANTIATE_TEST_SUITE_P(Sides, ClassicSoundTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ArmedLeft" : "ArmedRight";
                         });

} // namespace
