/*
 * Builds small widget trees and checks how they hold together: child order, destruction, lent
 * skins, focus, the order in which events are offered, and idle requests. The drawing tests then
 * put trees under the root and count how often each widget draws. The layout tests work out sizes
 * for given needs, first on bare numbers and then with a group of probes that is placed and asked
 * for its children's extents.
 */
#include "support/base/internal-error.h"
#include "support/gfx/canvases.h"
#include "support/ui/probe.h"
#include "support/ui/ui-test.h"
#include "ui/layout.h"
#include "ui/skin.h"
#include "ui/window.h"

#include <list>

namespace {

using Ints = std::vector<int>;
using WidgetDrawing = UITest;

Ints getChildIds(const UIBaseWidget& widget)
{
    Ints ids;
    for (const UIBaseWidget* child = widget.getFirstChild(); child; child = child->getNext()) {
        // Checks the links backwards as well: the next child must point back to this one, and a
        // child without a next must be the last.
        EXPECT_EQ(child->getNext() ? child->getNext()->getPrev() : widget.getLastChild(), child);
        ids.push_back(child->getId());
    }
    return ids;
}

/// A group of probes.
struct Box : UIGroup {
    Box(const UILayoutManager& layout, const std::vector<UILayoutInfo>& needs) : UIGroup(layout)
    {
        for (const UILayoutInfo& info : needs) {
            add(probes.emplace_back(0, info));
        }
    }

    std::vector<GfxRect> place(const GfxRect& area)
    {
        // Setting the extent is enough to lay the children out; no separate call is made.
        setExtent(area);
        std::vector<GfxRect> extents;
        for (const Probe& probe : probes) {
            extents.push_back(probe.getExtent());
        }
        return extents;
    }

    // A list, because the group links to the probes themselves: its elements stay in place while
    // more are added, whereas a growing vector would move them.
    std::list<Probe> probes;
};

} // namespace

TEST(WidgetTree, KeepsItsChildrenInOrder)
{
    Probe parent, a(1), b(2), c(3), inner(4);
    parent.add(a);
    // No predecessor means the front, so b comes before a; c then goes right after b, which gives
    // 2, 3, 1.
    parent.addChild(b, nullptr);
    parent.addChild(c, &b);
    c.add(inner);
    EXPECT_EQ(getChildIds(parent), (Ints{2, 3, 1}));
    // The search goes below the direct children: inner sits inside c.
    EXPECT_EQ(parent.findById(4), &inner);
    EXPECT_EQ(parent.findById(5), nullptr);
    // Both calls are refused because inner belongs to c: it cannot be added a second time, and
    // only its direct parent may remove it.
    EXPECT_INTERNAL_ERROR(parent.add(inner), "the_widget.getParent() == 0");
    EXPECT_INTERNAL_ERROR(parent.removeChild(inner), "the_widget.getParent() == this");

    parent.removeChild(a);
    parent.removeChild(b);
    EXPECT_EQ(getChildIds(parent), Ints{3});

    inner.setExtent({1, 2, 3, 4});
    // The qualified call skips the override and gives just the head of the text, to which the
    // extent, the number and the indented children are added.
    const auto head = [](const Probe& probe) { return std::string(probe.Object::toString().c_str()) + "{ extent = "; };
    EXPECT_EQ(parent.toString().c_str(), head(parent) + "(0, 0) +(0, 0), id = 0\n  " + head(c)
                                             + "(0, 0) +(0, 0), id = 3\n    " + head(inner)
                                             + "(1, 2) +(3, 4), id = 4 }\n  }\n}");
}

TEST(WidgetTree, MayBeDestroyedInAnyOrder)
{
    Probe top, leaf;
    auto middle = std::make_unique<Probe>();
    top.add(*middle);
    middle->add(leaf);
    leaf.requestFocus();
    leaf.requestSelect();
    leaf.setState(st_WantIdle, true);
    EXPECT_TRUE(top.hasState(st_WantIdle));

    // Destroying the middle widget has to undo links on both sides. The leaf loses its parent and
    // all its states, and the top drops its child, its focus and selection, and the idle request
    // that had come up from the leaf.
    middle.reset();
    EXPECT_EQ(leaf.getParent(), nullptr);
    EXPECT_EQ(leaf.getState(), 0u);
    EXPECT_FALSE(top.getFirstChild() || top.getFocusedChild() || top.getSelectedChild() || top.hasState(st_WantIdle));
    // Without a parent, run() gives -1 rather than waiting for a result.
    EXPECT_EQ(leaf.run(), -1);
}

// A widget may outlive the dialog whose skin it took, and then must not keep it.
TEST(WidgetTree, GivesBackABorrowedSkinWhenItLeavesItsLender)
{
    UIWindowSkin lent(wsk_Light), own(wsk_Black);
    auto lender = std::make_unique<Probe>();
    lender->setSkin(lent);
    Probe group, leaf, later, panel, in_panel;
    group.add(leaf);
    lender->add(group);
    // Added after the group has borrowed its skin, so the loan must reach latecomers too.
    group.add(later);
    panel.setSkin(own);
    panel.add(in_panel);
    lender->add(panel);
    for (const Probe* borrower : {&group, &leaf, &later}) {
        EXPECT_EQ(borrower->getSkin(), &lent);
    }
    // The panel had a skin of its own when it was added straight to the lender, so it and its
    // child keep that one.
    EXPECT_EQ(in_panel.getSkin(), &own);

    group.removeChild(later);
    EXPECT_EQ(later.getSkin(), nullptr);
    lender->removeChild(panel);
    EXPECT_EQ(panel.getSkin(), &own);
    EXPECT_EQ(in_panel.getSkin(), &own);
    lender.reset();
    EXPECT_EQ(group.getSkin(), nullptr);
    EXPECT_EQ(leaf.getSkin(), nullptr);

    // Coming into another container, it borrows that one's.
    panel.add(group);
    EXPECT_EQ(leaf.getSkin(), &own);
}

// A lent skin covers the whole subtree, skins of their own included, and each widget has its own again after the
// loan; so does one given its own while it borrowed.
TEST(WidgetTree, HasItsOwnSkinAgainAfterALentOne)
{
    UIWindowSkin lent(wsk_Light), own(wsk_Black), later_own(wsk_Dark);
    Probe lender, group, panel, in_panel, later;
    lender.setSkin(lent);
    panel.setSkin(own);
    panel.add(in_panel);
    // Here the panel reaches the lender inside a group that has no skin. The loan to the group
    // therefore covers the panel and its child too, although the panel has its own.
    group.add(panel);
    lender.add(group);
    lender.add(later);
    // Set while the lent skin is in use, this one has to be in force after the removal below.
    later.setSkin(later_own);
    for (const Probe* borrower : {&group, &panel, &in_panel}) {
        EXPECT_EQ(borrower->getSkin(), &lent);
    }

    lender.removeChild(group);
    lender.removeChild(later);
    EXPECT_EQ(group.getSkin(), nullptr);
    EXPECT_EQ(panel.getSkin(), &own);
    EXPECT_EQ(in_panel.getSkin(), &own);
    EXPECT_EQ(later.getSkin(), &later_own);
}

TEST(WidgetTree, FocusFollowsAChainOfEnabledChildren)
{
    Probe top(7), disabled, first, group, inner;
    Ints changes;
    top.sig_focus_change.add([&](int id) { changes.push_back(id); });
    disabled.setState(st_Disabled, true);
    top.add(disabled);
    EXPECT_EQ(top.getFocusedChild(), nullptr);
    top.add(first);
    top.add(group);
    group.add(inner);
    // The disabled child was passed over, and the first enabled one is chosen on being added. That
    // is only a choice within the parent: nobody has the focus yet, so there is no focused widget.
    EXPECT_EQ(top.getFocusedChild(), &first);
    EXPECT_EQ(top.getFocusedWidget(), nullptr);

    inner.requestFocus();
    // Asking again changes nothing, so the signal comes once. It carries the number of top, not
    // that of the child.
    inner.requestFocus();
    EXPECT_EQ(top.getFocusedWidget(), &inner);
    EXPECT_FALSE(first.hasState(st_Focused));
    EXPECT_EQ(changes, Ints{7});

    top.removeChild(group);
    // With the group gone, the focus falls back to the remaining enabled child, and after that to
    // top itself, since the disabled one cannot have it.
    EXPECT_EQ(top.getFocusedWidget(), &first);
    EXPECT_FALSE(inner.hasState(st_Focused));
    top.removeChild(first);
    EXPECT_EQ(top.getFocusedWidget(), &top);
}

TEST(WidgetTree, OffersEventsToTheSelectedChildFirstAndOnce)
{
    Probe top, children[] = {Probe(1), Probe(2), Probe(3)};
    Ints asked;
    for (Probe& child : children) {
        top.add(child);
        // The capture refers to the array element behind the loop's reference, so it stays valid
        // after the loop.
        child.takes = [&](const UIEvent&, bool) {
            asked.push_back(child.getId());
            // Giving up the selection in the middle of an event must not make the child be asked
            // again when its turn in the order comes.
            child.deselect();
            return false;
        };
    }
    children[1].requestSelect();
    EXPECT_FALSE(top.handleEvent({}, false));
    EXPECT_FALSE(top.handleEvent({}, false));
    // The first event goes to the selected 2 and then to 1 and 3; by the second nobody is
    // selected, so it goes 1, 2, 3.
    EXPECT_EQ(asked, (Ints{2, 1, 3, 1, 2, 3}));
}

TEST(WidgetTree, WantsIdleEventsWhileAnyChildDoes)
{
    Probe top, a(1), b;
    // Set before the child has a parent, so add() has to pass it up.
    b.setState(st_WantIdle, true);
    top.add(a);
    top.add(b);
    EXPECT_TRUE(top.hasState(st_WantIdle));
    top.setChildState(1, st_WantIdle, true);
    // Removing b must not clear the state of top, because child 1 has asked for idle events too.
    // It goes only when that child gives up as well.
    top.removeChild(b);
    EXPECT_TRUE(top.hasState(st_WantIdle));
    a.setState(st_WantIdle, false);
    EXPECT_FALSE(top.hasState(st_WantIdle));
}

TEST_F(WidgetDrawing, AWindowInTheBackgroundRemembersItsFocus)
{
    UIWindow lower("Lower"), upper("Upper");
    Probe focused, other;
    lower.add(focused);
    lower.add(other);
    ui_root->addWindow(lower);
    EXPECT_EQ(focused.getFocusState(), fs_Focused);
    ui_root->addWindow(upper);
    // The window behind keeps its focused child, merely marked inactive, and the focus returns to
    // it when the upper window goes.
    EXPECT_EQ(focused.getFocusState(), fs_Inactive);
    EXPECT_EQ(other.getFocusState(), fs_None);
    ui_root->removeWindow(upper);
    EXPECT_EQ(focused.getFocusState(), fs_Focused);
    EXPECT_EQ(ui_root->getSelectedChild(), nullptr);
}

TEST_F(WidgetDrawing, DrawsOnlyWhatHasAskedForIt)
{
    Probe window, middle, leaf, sibling;
    window.setExtent({0, 0, 200, 200});
    window.addAt(middle, {10, 10, 100, 100});
    window.addAt(sibling, {120, 10, 50, 50});
    middle.addAt(leaf, {20, 20, 10, 10});
    // Not under the root yet, so this draws nothing: each counter stands at 1 after the first
    // round.
    leaf.requestImmediateRedraw();
    ui_root->addWindow(window);
    const auto countDraws = [&] {
        ui_root->performDeferredRedraws();
        return Ints{window.num_draws, middle.num_draws, leaf.num_draws, sibling.num_draws};
    };
    EXPECT_EQ(countDraws(), (Ints{1, 1, 1, 1}));

    leaf.requestRedraw();
    EXPECT_EQ(countDraws(), (Ints{1, 1, 2, 1}));
    EXPECT_EQ(countDraws(), (Ints{1, 1, 2, 1}));

    leaf.color = color_Green;
    leaf.setSize(20, 20);
    // The change of size has drawn the leaf at once, without the deferred redraws being run.
    EXPECT_EQ(leaf.num_draws, 3);
    leaf.setPosition(60, 60);
    // Moving the leaf uncovers part of its parent, so both draw again, while the window and the
    // sibling do not. Green covers 20 * 20 = 400 pixels, so nothing is left at the old place.
    EXPECT_EQ(countDraws(), (Ints{1, 2, 4, 1}));
    EXPECT_EQ(countPixels(getScreen(), window.getExtent(), standard_palette_pixels[color_Green]), 400);

    middle.setPosition(20, 15);
    // Positions are those on the screen: the parent moved by (10, 5) and took the leaf along from
    // (60, 60).
    EXPECT_EQ(leaf.getExtent(), GfxRect(70, 65, 20, 20));
    EXPECT_TRUE(isUpToDate());
}

TEST_F(WidgetDrawing, AWindowThatLeftDirtyIsDrawnWhenItReturns)
{
    Probe window;
    window.setExtent({0, 0, 10, 10});
    ui_root->addWindow(window);
    // It leaves before its first draw, and the redraws run without it. On its return it must be
    // drawn all the same.
    ui_root->removeWindow(window);
    ui_root->performDeferredRedraws();
    ui_root->addWindow(window);
    EXPECT_EQ(getScreen().getPixel({5, 5}), standard_palette_pixels[color_Red]);
}

TEST(Layout, SharesALength)
{
    // Each row gives preferred sizes, minimums and flags. The first has 100 - 5 - 2 * 2 = 91 for a
    // preferred 80, so 11 are left over: 5 and 6, the last item taking the odd one. If any item
    // has the growing flag asked for, only such items grow. When space is short, items shrink to
    // their minimums, then the outer margin goes, then the spacing, and last the minimums
    // themselves. Ignored items use neither length nor spacing.
    const struct {
        UILayoutData items;
        int length;
        Ints sizes;
        int spacing, outer;
    } cases[] = {
        {{{50, 30}, {20, 10}, {0, 0}}, 100, {55, 36}, 5, 2},
        {{{50, 30}, {20, 10}, {0, 0}}, 89, {50, 30}, 5, 2},
        {{{50, 30}, {20, 10}, {0, 0}}, 40, {20, 11}, 5, 2},
        {{{50, 30}, {20, 10}, {0, 0}}, 37, {20, 10}, 5, 1},
        {{{50, 30}, {20, 10}, {0, 0}}, 32, {20, 10}, 2, 0},
        {{{50, 30}, {20, 10}, {0, 0}}, 15, {10, 5}, 0, 0},
        {{{10, 10, 10}, {0, 0, 0}, {0, li_GrowH, li_GrowV}}, 54, {10, 20, 10}, 5, 2},
        {{{10, 10, 10}, {0, 0, 0}, {li_GrowH, 0, li_GrowH}}, 55, {15, 10, 16}, 5, 2},
        {{{10, 99, 10}, {5, 99, 5}, {0, li_Ignore | li_GrowH, 0}}, 33, {12, 99, 12}, 5, 2},
        // Minimums of 0, at the end and everywhere.
        {{{50, 0}, {20, 0}, {0, li_GrowH}}, 39, {30, 0}, 5, 2},
        {{{60, 20}, {0, 0}, {0, 0}}, 49, {30, 10}, 5, 2},
    };
    // A copy, because computeLayout() writes the spacing and margin it ended up with into the
    // items.
    for (auto c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(computeLayout(c.items, 5, 2, c.length, li_GrowH), c.sizes);
        EXPECT_EQ(c.items.spacing, c.spacing);
        EXPECT_EQ(c.items.outer, c.outer);
    }
}

TEST(Layout, Boxes)
{
    const std::vector<UILayoutInfo> needs = {
        {li_GrowV, 20, 5, 50, 8}, {li_Ignore, 99, 99, 99, 99}, {li_GrowV, 10, 6, 30, 7}};
    const UIHBoxLayout across(5, 2);
    Box row(across, needs);
    // Widths add up, as in 20 + 10 + 5 + 2 * 2 = 39 and 50 + 30 + 9 = 89, while for heights the
    // largest counts. The ignored item has no part in either.
    EXPECT_EQ(row.measure(), (UILayoutInfo{0, 39, 6, 89, 8}));
    // Of 100 pixels, 91 are left for a preferred 80. The first starts at 12 and is 55 wide, so the
    // second starts at 12 + 55 + 5 = 72.
    EXPECT_EQ(row.place({10, 20, 100, 30}), (std::vector<GfxRect>{{12, 20, 55, 30}, {}, {72, 20, 36, 30}}));

    Box column(vbox_layout_5, needs);
    EXPECT_EQ(column.measure(), (UILayoutInfo{li_GrowV, 20, 16, 50, 20}));
    column.pack();
    EXPECT_EQ(column.probes.back().getExtent(), GfxRect(0, 13, 50, 7));
    column.probes.front().needs.pref_height = 4;
    // The column keeps its height of 20, of which 15 go to the items. They prefer 4 + 7 now, so
    // each gets 2 more: the last starts at 6 + 5 = 11 and is 9 high.
    column.relayout();
    EXPECT_EQ(column.probes.back().getExtent(), GfxRect(0, 11, 50, 9));

    EXPECT_EQ(Box(across, {}).measure(), (UILayoutInfo{li_Ignore | li_GrowH | li_GrowV, 4, 0, 4, 0}));
}

TEST(Layout, Grid)
{
    UIGridLayout grid(2, 5, 1);
    Box box(grid, {{0, 10, 4, 20, 10}, {li_Ignore}, {li_GrowH, 10, 9, 10, 9}, {li_GrowV, 15, 2, 15, 6}});
    // The ignored item takes no cell, so the third shares the first row and the fourth starts the
    // second. Columns prefer 20 and 10, rows 10 and 6; with 5 between and 1 around, that makes 37
    // by 23.
    EXPECT_EQ(box.measure(), (UILayoutInfo{li_GrowH | li_GrowV, 32, 18, 37, 23}));
    // The 10 extra pixels each way go to the second column and the second row, the ones whose
    // items ask to grow.
    EXPECT_EQ(box.place({100, 0, 47, 33}),
              (std::vector<GfxRect>{{101, 1, 20, 10}, {}, {126, 1, 20, 10}, {101, 16, 20, 16}}));

    // Forces the width only: 2 * 24 + 5 + 2 = 55, while -1 leaves the heights as before. The box
    // sees the change because it uses this same grid object.
    grid.setForcedCellSize(24, -1);
    EXPECT_EQ(box.measure(), (UILayoutInfo{li_GrowV, 55, 18, 55, 23}));
    EXPECT_EQ(Box(grid, {}).measure(), (UILayoutInfo{0, 2, 2, 2, 2}));
}

TEST(Layout, NullLayoutOnlyMoves)
{
    Box box(null_layout, {{}, {li_Ignore}});
    for (Probe& probe : box.probes) {
        probe.setExtent({1, 2, 3, 4});
    }
    // The box moves from (0, 0) to (10, 20) and takes the first probe along without resizing it;
    // the ignored one stays behind.
    EXPECT_EQ(box.place({10, 20, 70, 80}), (std::vector<GfxRect>{{11, 22, 3, 4}, {1, 2, 3, 4}}));
    // The present size of the box serves as both minimum and preferred size.
    EXPECT_EQ(box.measure(), (UILayoutInfo{0, 70, 80, 70, 80}));
}
