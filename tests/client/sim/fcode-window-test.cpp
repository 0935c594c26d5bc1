/*
 * Drives the friendly code chooser with scripted keys and clicks, and checks which code it hands
 * back. The window tests go through useWindow(), which folds the chooser's success flag and its
 * in-out string into one optional, so that a cancel and an accepted code cannot be confused. The
 * last test opens no window: it fills the shared friendly_codes and checks which of them are
 * offered to ships and to planets.
 */
#include "client/sim/fcode-window.h"
#include "game/friendly-codes.h"
#include "support/screens/screen-test.h"

#include <functional>

namespace {

GFriendlyCodeList makeCodes(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    GFriendlyCodeList codes;
    for (const auto& [code, text] : entries) {
        codes.add(GFriendlyCode(code, text));
    }
    return codes;
}

class FCodeWindowTest : public ScreenTest {
protected:
    /// Runs the window from `code`, and gives what it ends with: the code on OK, else nothing.
    std::optional<std::string> useWindow(const GFriendlyCodeList& codes, const char* code,
                                         const std::function<void()>& script)
    {
        // The chooser works on this string through the lambda's reference, so it must outlive
        // play(). It is read only after an OK.
        simple_string text = code;
        const bool ok = play([&] { return chooseFriendlyCode(codes, text); }, script);
        return ok ? std::optional<std::string>(text.c_str()) : std::nullopt;
    }
};

TEST_F(FCodeWindowTest, ListAndLineFollowEachOther)
{
    const GFriendlyCodeList codes =
        makeCodes({{"abc", "S,First"}, {"dup", "S,Twice"}, {"dup", "S,Again"}, {"mkt", "S,Market"}, {"xyz", "S,Last"}});
    // Each row opens on start, types typed into the line, tabs to the list and goes down. In the
    // third row the cursor lands on the first dup, so one Down reaches the second dup and the next
    // one mkt.
    const struct {
        const char* start;
        const char* typed;
        int downs;
        const char* result;
    } cases[] = {
        {"mkt", "", 1, "xyz"},    // The list opens on the code.
        {"abc", "mkt", 1, "xyz"}, // Typing a listed code moves the cursor.
        {"abc", "dup", 2, "mkt"}, // A code that is listed twice does not trap the cursor.
        {"abc", "qq", 0, "qq"},   // An unlisted one leaves it.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(useWindow(codes, c.start,
                            [&] {
                                EXPECT_EQ(getTitle(), "Set Friendly Code");
                                type(c.typed);
                                press(key_Tab);
                                press(key_Down, c.downs);
                                press(key_Enter);
                            }),
                  c.result);
    }
}

TEST_F(FCodeWindowTest, EmptyList)
{
    // With nothing to move to, Tab and Down must leave the typed code alone.
    EXPECT_EQ(useWindow({}, "",
                        [&] {
                            type("ab");
                            press(key_Tab);
                            press(key_Down);
                            press(key_Enter);
                        }),
              "ab");
}

TEST_F(FCodeWindowTest, RandomCode)
{
    const GFriendlyCodeList codes = makeCodes({{"abc", "S,First"}});
    const std::optional<std::string> code = useWindow(codes, "abc", [&] {
        press(key_Tab);
        click("Alt-R - Random");
        const std::string random = readRightOf("FCode:");
        EXPECT_EQ(random.size(), 3U);
        EXPECT_NE(random, "abc");
        snapshot("sim-fcode");
        // The line has the focus again.
        type("Q");
        press(key_Enter);
    });
    // Typing replaces the whole random code, so the result is Q alone and not three characters
    // with a Q behind them.
    EXPECT_EQ(code, "Q");
}

TEST_F(FCodeWindowTest, CancelKeepsTheCode)
{
    EXPECT_EQ(useWindow({}, "abc",
                        [&] {
                            type("xyz");
                            press(key_Escape);
                        }),
              std::nullopt);
}

TEST_F(FCodeWindowTest, CodesOfUnits)
{
    // The letters before the comma decide who gets a code. The SC one joins the S one only when
    // getShipFriendlyCodes() is called with true.
    friendly_codes = makeCodes({{"cap", "SC,For warships"}, {"pln", "P,For planets"}, {"shp", "S,For ships"}});
    const auto listCodes = [](const GFriendlyCodeList& list) {
        std::string result;
        for (const GFriendlyCode& code : list) {
            result += code.getCode().c_str() + std::string(" ");
        }
        return result;
    };
    EXPECT_EQ(listCodes(getShipFriendlyCodes(true)), "cap shp ");
    EXPECT_EQ(listCodes(getShipFriendlyCodes(false)), "shp ");
    EXPECT_EQ(listCodes(getPlanetFriendlyCodes()), "pln ");
    friendly_codes.clear();
}

} // namespace
