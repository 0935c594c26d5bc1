/*
 * Checks the top row and the number of rows shown after scrolling and resizing. Each case starts
 * with a fresh scroll, sizes it, acts on it and compares both numbers.
 */
#include "arch/host/text-scroll.h"

#include <gtest/gtest.h>

#include <functional>

TEST(TextScroll, ShowsAsManyRowsAsFitAndStopsAtBothEnds)
{
    using Scroll = HostTextScroll&;
    // The last top row is rows less page: 10 - 4 = 6, where scrolling by 100 or by two pages of 4
    // stops. A page of 0 still shows one row, so the end of 3 rows is at 2. A resize moves the top
    // only if it lies beyond the new end: from 6 to 8 - 4 = 4, while a top of 3 stays with 20
    // rows.
    const struct {
        const char* name;
        int rows, page;
        std::function<void(Scroll)> act;
        int top, shown;
    } cases[] = {
        {"at first", 10, 4, [](Scroll) {}, 0, 4},
        {"a row down", 10, 4, [](Scroll s) { s.scrollBy(1); }, 1, 4},
        {"before the start", 10, 4, [](Scroll s) { s.scrollBy(2), s.scrollBy(-5); }, 0, 4},
        {"past the end", 10, 4, [](Scroll s) { s.scrollBy(100); }, 6, 4},
        {"a page down", 10, 4, [](Scroll s) { s.scrollBy(s.pageSize()); }, 4, 4},
        {"two pages down, the last not whole", 10, 4, [](Scroll s) { s.scrollBy(2 * s.pageSize()); }, 6, 4},
        {"a page up from the end", 10, 4, [](Scroll s) { s.scrollToEnd(), s.scrollBy(-s.pageSize()); }, 2, 4},
        {"to the end", 10, 4, [](Scroll s) { s.scrollToEnd(); }, 6, 4},
        {"back to the start", 10, 4, [](Scroll s) { s.scrollToEnd(), s.scrollToStart(); }, 0, 4},
        {"fewer rows than fit", 3, 5, [](Scroll s) { s.scrollToEnd(); }, 0, 3},
        {"no rows", 0, 5, [](Scroll s) { s.scrollBy(1); }, 0, 0},
        {"a window without room", 3, 0, [](Scroll s) { s.scrollToEnd(); }, 2, 1},
        {"fewer rows after a resize", 10, 4, [](Scroll s) { s.scrollToEnd(), s.resize(8, 4); }, 4, 4},
        {"a taller window after a resize", 10, 4, [](Scroll s) { s.scrollToEnd(), s.resize(10, 8); }, 2, 8},
        {"a resize that keeps the top row", 10, 4, [](Scroll s) { s.scrollBy(3), s.resize(20, 2); }, 3, 2},
    };
    for (const auto& c : cases) {
        HostTextScroll scroll;
        scroll.resize(c.rows, c.page);
        c.act(scroll);
        EXPECT_EQ(scroll.topRow(), c.top) << c.name;
        EXPECT_EQ(scroll.numShown(), c.shown) << c.name;
    }
}
