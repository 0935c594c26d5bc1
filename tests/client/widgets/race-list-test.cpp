/*
 * Measures a list of race names, wrapped and in one row, and drags the mouse across it to see
 * which players it reports. The names and their widths come from the global name and font tables,
 * so expected sizes are computed from these.
 */
#include "client/widgets/race-list.h"

#include "game/race-names.h"
#include "support/screens/screen-test.h"
#include "ui/fonts.h"

#include <vector>

namespace {

using RaceListTest = ScreenTest;

TEST_F(RaceListTest, RowWrapsAndEmptyNamesTakeNoRoom)
{
    race_names.setAdjectiveName(2, "");
    // Room for about three names while the range holds six players, so the wrapped list needs more
    // than one line.
    const int width = font_table[font_Normal]->getTextWidth(race_names.getAdjectiveName(1)) * 3;
    WRaceList wrapped(width, rl_Wrap, 1, 6);
    const UILayoutInfo info = wrapped.measure();
    EXPECT_EQ(info.pref_width, width);
    EXPECT_GT(info.pref_height, font_line_height[font_Normal]);

    WRaceList row(width, 0, 1, 3);
    const int gap = font_m_width[font_Normal] / 2;
    // Players 1 and 3 with a single gap: the empty name between them must not add a second one.
    EXPECT_EQ(row.measure().pref_width, font_table[font_Normal]->getTextWidth(race_names.getAdjectiveName(1)) + gap
                                            + font_table[font_Normal]->getTextWidth(race_names.getAdjectiveName(3)));
    EXPECT_EQ(row.measure().pref_height, font_line_height[font_Normal]);
}

TEST_F(RaceListTest, DraggingAcrossNamesRaisesEachOnce)
{
    WRaceList list(1000, 0, 0, 4);
    std::vector<int> clicked;
    list.sig_click.add([&](int player) { clicked.push_back(player); });
    showWindow(list, [&] {
        snapshot("race-list-32");
        const GfxRect area = list.getExtent();
        const int y = area.y + 2;
        mouseDown({area.x + 1, y});
        // Steps of 3 pixels touch a name many times over, yet it must be reported once.
        for (int x = area.x + 1; x < area.getRight(); x += 3) {
            moveMouse({x, y});
        }
        mouseUp({area.getRight() - 1, y});
    });
    // Player 0 has a name too, but is never reported.
    EXPECT_EQ(clicked, (std::vector<int>{1, 2, 3, 4}));
}

} // namespace
