/*
 * Checks checkboxes, radio buttons, focus iterators, focus groups and card groups, mostly with
 * scripted input to a window on the screen. One fixture supplies a dialog and a builder for its
 * content; another extends it with three cards and the tabs that switch between them. Some tests
 * offer a key straight to the dialog instead, because they need to know whether it was taken and
 * not just what it changed. Within a test the steps build on each other, so the focus, value or
 * card left by one step is where the next one starts.
 */
#include "support/gfx/canvases.h"
#include "support/ui/ui-test.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/widgets/button.h"
#include "ui/widgets/card-group-tab.h"
#include "ui/widgets/card-group.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/focus-group.h"
#include "ui/widgets/focus-iterator.h"
#include "ui/widgets/image-widget.h"
#include "ui/widgets/radio-button.h"

namespace {

class ControlsTest : public UITest {
protected:
    /// Offers a key in the first pass only, and says whether it is taken.
    bool offer(int key)
    {
        UIEvent event;
        makeKeyEvent(event, key);
        return dialog.handleEvent(event, false);
    }

    UIDialog dialog{"Controls"};
    // Must stay below the dialog, from which it is made: members are initialised in the order of
    // their declaration.
    UIBuilder content = dialog.getContent();
};

using CheckboxTest = ControlsTest;
using FocusTest = ControlsTest;

class CardTest : public ControlsTest {
protected:
    CardTest()
    {
        content.add(tabs).add(cards);
        for (const char* title : {"Totals", "Details", "Notes"}) {
            // Read before the new box is pushed, so the ids run 1000, 1001, 1002 and the last
            // digit equals the index of the card.
            const int id = 1000 + static_cast<int>(boxes.size());
            const UIBuilder card = UIBuilder(cards, dialog.holder).addGroup(vbox_layout_0, id);
            // The three boxes share the key x on purpose, so a key press shows which cards are
            // listening.
            boxes.push_back(&card.addNew<UICheckbox>(0, simple_string("Box in ") + title, 'x'));
            tabs.addPage(id, title);
        }
    }

    UICardGroup cards;
    // Refers to the card group, which therefore has to be declared first.
    UICardGroupTab tabs{cards};
    std::vector<UICheckbox*> boxes;
};

} // namespace

TEST_F(CheckboxTest, CountsDown)
{
    // A box steps down by one and goes from 0 to count - 1. With three states, 0 becomes 2, then
    // 1, then 0. With a single state there is nothing to change to, so no signal is sent.
    const std::pair<int, std::vector<int>> cases[] = {{1, {}}, {2, {1, 0, 1}}, {3, {2, 1, 0}}};
    for (const auto& [count, expected] : cases) {
        UICheckbox box(5, "Box", 'b', count);
        std::vector<int> values;
        box.sig_change.add([&](int id) {
            EXPECT_EQ(id, 5);
            values.push_back(box.getValue());
        });
        showWindow(box, [&] {
            press('b');
            press(key_Space);
            click(box);
        });
        EXPECT_EQ(values, expected);
    }
}

TEST_F(CheckboxTest, SpaceNeedsTheFocusAndAnEnabledBox)
{
    UICheckbox& first = content.addNew<UICheckbox>(1, "First", 'f');
    UICheckbox& second = content.addNew<UICheckbox>(2, "Second", 's');
    showWindow(dialog, [&] {
        // The s switches the second box on and gives it the focus, so the space switches the same
        // box off again. Had the space gone to the first box the sum would be 2, and had it been
        // lost, 1.
        type("s ");
        EXPECT_EQ(first.getValue() + second.getValue(), 0);

        // The box keeps its value although it had the focus when it was disabled.
        second.setState(st_Disabled, true);
        press(key_Space);
        EXPECT_EQ(second.getValue(), 0);
        EXPECT_EQ(findText("Second").value().pixel, standard_palette_pixels[color_DarkGray]);

        // A value that clicking would not give must still leave the screen up to date.
        first.setValue(77);
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(CheckboxTest, Size)
{
    const int width = 26 + font_table[font_Big]->getTextWidth("Headphone");
    EXPECT_EQ(UICheckbox(0, "Headphone", 0).measure(), (UILayoutInfo{li_GrowH, width, 24, width, 24}));
    // Without a label the box is 24 pixels wide; a label adds its own width and 2 pixels more.
    EXPECT_EQ(UICheckbox(0, "", 0).measure(), (UILayoutInfo{li_GrowH, 24, 24, 24, 24}));
}

TEST_F(CheckboxTest, RadioButtonsShareTheirValue)
{
    ObservableInt choice(20);
    std::vector<int> changes;
    choice.sig_change.add([&](int value) { changes.push_back(value); });
    UIRadioButton low(1, "Low", 'l', choice, 10);
    UIRadioButton high(2, "High", 'h', choice, 20);
    content.add(low).add(high);

    showWindow(dialog, [&] {
        // Buttons in the same state share one image, so comparing the images tells which button is
        // shown as chosen.
        const Ptr<GfxPixmap> chosen = high.getImage();
        ASSERT_TRUE(chosen);
        EXPECT_NE(low.getImage(), chosen);
        // The value is 20 already, so this click moves the focus but sends no signal; that is why
        // 20 is absent from the changes at the end.
        click(high);
        EXPECT_TRUE(high.hasState(st_Focused));
        press('l');
        EXPECT_EQ(low.getImage(), chosen);
        // A value that belongs to neither button is allowed.
        choice.set(30);
        EXPECT_TRUE(isUpToDate());
    });
    EXPECT_EQ(changes, (std::vector{10, 30}));
}

TEST_F(FocusTest, IteratorKeys)
{
    // Of the range 10..16, 10 and 16 are disabled, 12 is missing, and 13 is a container. 99 lies outside.
    for (const int id : {10, 15, 11, 16, 99}) {
        // The ids are added out of order, so the steps below prove that the iterator goes by id
        // and not by position: from 11 by way of 13 to 15.
        content.addNew<UIButton>("Button", id, 0).setState(st_Disabled, id == 10 || id == 16);
    }
    // The inner button has an id outside the range. It gets the focus on behalf of its container,
    // and the next step from it counts from 13.
    content.addGroup(hbox_layout_0, 13).addNew<UIButton>("Inner", 50, 0);

    constexpr int ALL = fi_Horizontal | fi_Vertical | fi_Tab | fi_Page | fi_HomeEnd;
    constexpr int NOT_TAKEN = 0;
    const struct {
        // Where to equals from, the key is taken although the focus has nowhere to go, as with
        // Down at 15 without fi_Wrap. Tab goes round without that flag, from 15 to 11, and the
        // page keys jump to the ends of the range.
        int flags, from, key, to;
    } cases[] = {
        {fi_Vertical, 11, key_Down, 50},
        {fi_Vertical, 50, key_Down, 15},
        {fi_Vertical, 15, key_Down, 15},
        {fi_Vertical, 11, key_Up, 11},
        {fi_Vertical | fi_Wrap, 15, key_Down, 11},
        {fi_Horizontal | fi_Wrap, 11, key_Left, 15},
        {fi_Horizontal, 11, key_Right, 50},
        {fi_Tab, 15, key_Tab, 11},
        {fi_Tab, 11, key_Tab | km_Shift, 15},
        {fi_Page | fi_Wrap, 50, key_PageUp, 11},
        {fi_Page, 11, key_PageDown, 15},
        {fi_HomeEnd, 15, key_Home | km_Ctrl, 11},
        {fi_HomeEnd, 11, key_End, 15},
        {ALL & ~fi_Vertical, 11, key_Down, NOT_TAKEN},
        {ALL, 99, key_Down, NOT_TAKEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " at " << c.from);
        // Lives for one case only, so that no iterator with other flags can answer a key that this
        // case expects to be refused.
        UIFocusIterator iterator(10, 16, c.flags);
        dialog.add(iterator);
        dialog.findById(c.from)->requestFocus();
        EXPECT_EQ(offer(c.key), c.to != NOT_TAKEN);
        EXPECT_EQ(dialog.getFocusedWidget()->getId(), c.to == NOT_TAKEN ? c.from : c.to);
    }

    // In this range 10 is disabled and 12 does not exist, so 11 is the one candidate. Tab is taken
    // and comes back to it instead of searching forever.
    content.addNew<UIFocusIterator>(10, 12, fi_Tab);
    dialog.findById(11)->requestFocus();
    EXPECT_TRUE(offer(key_Tab));
    EXPECT_EQ(dialog.getFocusedWidget()->getId(), 11);
}

TEST_F(FocusTest, GroupGuardsItsChildren)
{
    UICheckbox& outside = content.addNew<UICheckbox>(1, "Outside", 'o');
    const UIBuilder inner = content.addGroup<UIFocusGroup>(hbox_layout_5, 2, 5);
    UIBaseWidget& group = inner.getContainer();
    UICheckbox& inside = inner.addNew<UICheckbox>(3, "Inside", 'i');

    showWindow(dialog, [&] {
        const GfxPoint corner = group.getExtent().getPosition();
        EXPECT_EQ(inside.getExtent().getPosition(), corner + GfxPoint(5, 5));
        // The group does not have the focus yet, so the key of its child is not passed on.
        press('i');
        EXPECT_EQ(inside.getValue(), 0);

        // Hits the border of 5 pixels around the child. That focuses the group without touching
        // the box, whose value of 1 after the next key proves it.
        click(corner + GfxPoint(2, 2));
        press('i');
        EXPECT_EQ(inside.getValue(), 1);
        // The corner pixel shows the focus: black with it, light grey without.
        EXPECT_EQ(capture()->getPixel(corner), standard_palette_pixels[color_Black]);
        click(outside);
        EXPECT_EQ(capture()->getPixel(corner), standard_palette_pixels[color_LightGray]);
        EXPECT_TRUE(isUpToDate());

        group.setState(st_Disabled, true);
        click(inside);
        EXPECT_EQ(inside.getValue(), 1);
        inside.setValue(0);
        // Disabling the group also changes how the child is drawn, so no black remains in its
        // area.
        EXPECT_EQ(countPixels(*capture(), inside.getExtent(), standard_palette_pixels[color_Black]), 0);
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(CardTest, Keys)
{
    showWindow(dialog, [&] {
        // Tab goes round from the last card to the first, and Shift-Tab from the first to the
        // last. Letters select by title with or without Alt; q matches no title and leaves the
        // card as it is.
        const std::pair<int, int> steps[] = {{key_Tab, 1}, {key_Tab, 2},      {key_Tab, 0}, {key_Tab | km_Shift, 2},
                                             {'t', 0},     {km_Alt | 'd', 1}, {'q', 1}};
        for (const auto& [key, index] : steps) {
            press(key);
            EXPECT_EQ(tabs.getCurrentIndex(), index) << key;
            EXPECT_TRUE(isUpToDate());
        }
        EXPECT_EQ(tabs.getCurrentCardId(), 1001);
        EXPECT_FALSE(offer('d')) << "the key of the shown card is left to others";
    });
}

TEST_F(CardTest, Mouse)
{
    showWindow(dialog, [&] {
        const GfxRect title = findText("Details").value().area;
        // A tab reaches 10 pixels beyond its title on either side: x - 10 and right + 9 hit
        // Details, x - 11 and right + 10 do not. Before both hits another card is shown, as
        // otherwise a click without effect would pass for one.
        const std::pair<int, int> steps[] = {{title.x - 11, 0},
                                             {title.getRight() + 10, 0},
                                             {title.x - 10, 1},
                                             {locate("Notes").x, 2},
                                             {title.getRight() + 9, 1}};
        for (const auto& [x, index] : steps) {
            click(GfxPoint(x, title.y + 5));
            EXPECT_EQ(tabs.getCurrentIndex(), index) << x;
        }
    });
}

TEST_F(CardTest, HiddenCardsAreNeitherSeenNorWorked)
{
    showWindow(dialog, [&] {
        press('x');
        const Ptr<GfxPixmap> before = capture();
        EXPECT_EQ(boxes[0]->getValue(), 1);
        EXPECT_EQ(boxes[1]->getValue(), 0);

        // Neither a new value nor a request to redraw at once may let a hidden card paint over the
        // shown one.
        boxes[1]->setValue(1);
        boxes[2]->requestImmediateRedraw();
        EXPECT_TRUE(haveSamePixels(*capture(), *before));
        press('d');
        EXPECT_EQ(readArea(cards.getExtent()), "Box in Details");
    });
}

TEST_F(CardTest, GroupIsAsLargeAsItsLargestCards)
{
    UICardGroup group;
    UICheckbox box(0, "", 0);
    group.add(box);
    EXPECT_EQ(group.measure(), (UILayoutInfo{li_GrowH, 24, 24, 24, 24}));
    UIImageWidget image(10, 70);
    group.add(image);
    // Each direction takes its largest card: the width of 24 comes from the box, the height of 70
    // from the image. The group stops growing once a card joins that does not grow.
    EXPECT_EQ(group.measure(), (UILayoutInfo{0, 24, 70, 24, 70}));
}
