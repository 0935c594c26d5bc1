#include "game/game-text.h"
#include "game/ship-list.h"
#include "game/sim/state.h"
#include "support/game/small-ship-list.h"
#include "support/screens/sim-screen-test.h"
#include "tolvek/format.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SimPlanetTechListsTest = SimScreenTest;

/// Whether the screen holds `text` as one whole drawing; a list cuts off what does not fit.
bool showsWhole(const std::vector<ScreenText>& texts, const std::string& text)
{
    return std::ranges::find(texts, text, &ScreenText::text) != texts.end();
}

// The lists are as wide as their widest item. With names of the longest kind that is wider than the window's title,
// which otherwise sets the width.
TEST_F(SimPlanetTechListsTest, EveryItemShowsWhole)
{
    SmallShipList list;
    setGameText(list.beams[5].name, "MAGNETAR WAVE LANCES");
    setGameText(list.torpedoes[6].name, "WORMWOOD MEGAWARHEAD");
    list.writeTo(game.specs);
    game.loadWithConfig("");
    addSimPlanet(sim_setup, 4, 60, 5);

    std::vector<std::string> beams = {"0 - No base"};
    std::vector<std::string> torpedoes;
    for (int tech = 1; tech <= 10; ++tech) {
        beams.push_back(strFormat("%X - %s", tech, getBeam(tech).getName()).c_str());
        torpedoes.push_back(strFormat("%X - %s", tech, getTorpLauncher(tech).getName()).c_str());
    }
    const struct {
        int key;
        const char* title;
        const std::vector<std::string>& items;
    } lists[] = {{'b', "Set Starbase Beam Tech", beams}, {'t', "Set Starbase Torp Tech", torpedoes}};

    useSimulator([&] {
        press('p');
        for (const auto& list : lists) {
            press(list.key);
            EXPECT_EQ(getTitle(), list.title);
            const std::vector<ScreenText> texts = readTexts();
            for (const std::string& item : list.items) {
                EXPECT_TRUE(showsWhole(texts, item)) << list.title << ": " << item << "\n" << readScreen();
            }
            press(key_Escape);
        }
        EXPECT_EQ(getTitle(), "Edit Planet");
        press(key_Escape);
    });
}

} // namespace
