#include "client/sim/class-result-list.h"

#include "game/sim/state.h"
#include "support/screens/screen-test.h"
#include "support/sim/setups.h"
#include "ui/fonts.h"

#include <algorithm>
#include <string>

namespace {

class SimClassResultListTest : public ScreenTest {
protected:
    SimClassResultListTest()
    {
        addSimShip(setup, 1, 1, hull_Lancer);
        addSimShip(setup, 2, 2, hull_Lancer);
        addSimRuns(result, setup, makeSimOptions(sm_Dravn4), 5);
    }

    /// Shows the list at that width, and gives the left edges of the player's names, from the list's.
    std::vector<int> showAt(int width)
    {
        WSimClassResultList list(setup.getOwners(), result);
        list.onResultChange();
        list.setExtent(GfxRect(0, 0, width, 100));
        std::vector<int> edges;
        showWindow(list, [&] {
            for (const ScreenText& text : readTexts()) {
                if (text.text.starts_with("Raci")) {
                    edges.push_back(text.area.x - list.getExtent().x);
                }
            }
        });
        return edges;
    }

    GSimState setup;
    GSimResult result;
};

TEST_F(SimClassResultListTest, SharesItsWidthAmongThePlayers)
{
    const int em = font_m_width[font_Normal];
    const int share_width = font_table[font_Normal]->getTextWidth("999x (100.0%)") + 10;

    // With few players a column is at most 7 "m"s wide; otherwise they share what the shares leave.
    EXPECT_EQ(showAt(60 * em), (std::vector<int>{share_width, share_width + 7 * em}));
    EXPECT_EQ(showAt(share_width + 8 * em), (std::vector<int>{share_width, share_width + 4 * em}));

    // A list narrower than the shares gives them all its width.
    EXPECT_EQ(showAt(share_width / 2), std::vector<int>());
}

TEST_F(SimClassResultListTest, ShareColumnHoldsTheWidestCount)
{
    WSimClassResultList list(setup.getOwners(), result);
    list.onResultChange();
    list.setExtent(GfxRect(0, 0, 40 * font_m_width[font_Normal], 100));
    showWindow(list, [&] {
        // A repeated simulation grows the result of a list that is on the screen and laid out already.
        for (const int runs : {5, 127352, 1234567, 2000000000}) {
            SCOPED_TRACE(runs);
            result.classes.erase(result.classes.begin() + 1, result.classes.end());
            result.classes[0].weight = runs;
            result.sum_weights = runs;
            result.num_runs = runs;
            list.onResultChange();

            const std::vector<ScreenText> texts = readTexts();
            const std::string share = std::to_string(runs) + " (100.0%)";
            const auto whole = std::ranges::find(texts, share, &ScreenText::text);
            ASSERT_TRUE(whole != texts.end()) << readScreen();
            const auto title = std::ranges::find(texts, "Racial 1", &ScreenText::text);
            ASSERT_TRUE(title != texts.end()) << readScreen();
            EXPECT_GT(title->area.x, whole->area.x + whole->area.w);
            EXPECT_TRUE(findText("Racial 2"));
        }
    });
}

} // namespace
