/*
 * Drives text fields, number fields and a combo box with simulated keys, typing and clicks, and
 * compares their text, cursor, value and change signals with fixed results. The table tests build
 * a fresh widget or dialog for each row, so no row depends on an earlier one. A script runs while
 * the window or dialog is shown; what it leaves behind is checked inside the script or afterwards,
 * on the widget or on the variable that the dialog fills.
 */
#include "support/ui/ui-test.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/widgets/combo-box.h"
#include "ui/widgets/decimal-selector.h"
#include "ui/widgets/focus-iterator.h"
#include "ui/widgets/input-line.h"
#include "util/string-table.h"
#include "util/utf8.h"

#include <climits>

namespace {

using InputLineTest = UITest;
using NumberSelectorTest = UITest;

int textWidth(const simple_string& text)
{
    return font_table[font_Big]->getTextWidth(text);
}

/// The text, with a bar where the cursor is.
std::string describe(const UIInputLine& line)
{
    // The cursor counts characters, not bytes, so the text has to be cut with utf8Substr: "äöü"
    // with the cursor at 1 becomes "ä|öü".
    return std::string(utf8Substr(line.getText(), 0, line.getCursor()).view()) + "|"
           + utf8Substr(line.getText(), line.getCursor()).c_str();
}

} // namespace

TEST_F(InputLineTest, EditingKeys)
{
    // Keeps the text but ends the state in which the next character replaces all of it: on "abc",
    // 'x' alone gives "x", after this key it gives "abcx".
    constexpr int END_SELECTION = km_Ctrl | 'u';
    // A new text is replaced as a whole by the first character or Delete, until a cursor key ends
    // that. Ctrl-T swaps the characters around the cursor, at the end the last two, and signals
    // nothing if there is just one. In read-only lines the keys may move the cursor, but neither
    // text nor change count may differ.
    const struct {
        const char* text;
        std::vector<int> keys;
        const char* result;
        int changes;
        uint32_t options = 0;
    } cases[] = {
        {"abc", {'x', 'y'}, "xy|", 2},
        {"abc", {END_SELECTION, 'x'}, "abcx|", 1},
        {"abc", {key_Right, 'x'}, "abcx|", 1},
        {"abc", {key_Delete}, "|", 1},
        {"abc", {key_Delete, 'x', 'y', key_Left, 'z'}, "xz|y", 4},
        {"abc", {key_End, key_Delete}, "abc|", 1},
        {"äöü", {key_Home, key_Left, key_Backspace, key_Right, km_Ctrl | 'd'}, "ä|ü", 1},
        {"äöü", {key_Left, key_Backspace}, "ä|ü", 1},
        {"äöü", {key_Home, km_Ctrl | 't'}, "öä|ü", 1},
        {"äöü", {km_Ctrl | 't'}, "äüö|", 1},
        {"ä", {km_Ctrl | 't'}, "ä|", 0},
        {"öne twö  ", {km_Ctrl | key_Backspace}, "öne |", 1},
        {"  äb cd", {key_Home, km_Ctrl | key_Right}, "  äb| cd", 0},
        {"äb cd", {km_Ctrl | key_Left, km_Ctrl | 'k'}, "äb |", 1},
        {"abc", {key_Left, km_Ctrl | 'y'}, "|", 1},
        {"ääääääääää", {key_Home, 'x'}, "|ääääääääää", 0},
        {"longer than ten", {key_End, 'x', key_Backspace}, "longer than te|", 1},
        {"abc", {km_Alt | 'x', key_Tab, key_F1}, "abc|", 0},
        {"abc", {key_Delete, 'x', key_Backspace, km_Ctrl | 'k', km_Ctrl | 't'}, "ab|c", 0, il_ReadOnly},
        {"abc", {km_Ctrl | key_Backspace, km_Ctrl | 'y'}, "|abc", 0, il_ReadOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        UIInputLine line(10, 0, c.options, 7);
        // Set before the signal is connected, so that the count holds just what the keys do. The
        // text may exceed the limit of 10: "longer than ten" stays whole, typing is refused, and
        // Backspace still works.
        line.setText(c.text);
        int changes = 0;
        // Adds 1 for a signal that carries the widget's own id, 7, and 0 for another id, so a
        // wrong id shows up as a missing change.
        line.sig_change.add([&](int id) { changes += id == 7; });
        showWindow(line, [&] {
            for (const int key : c.keys) {
                press(key);
            }
            EXPECT_TRUE(isUpToDate());
        });
        EXPECT_EQ(describe(line), c.result);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(InputLineTest, OptionsFilterWhatIsTyped)
{
    const struct {
        uint32_t options;
        const char* result;
    } cases[] = {{0, "a1 Äß€Ж"}, {il_GameCharset, "a1 Äß"}, {il_Below128, "a1 "}, {il_DigitsOnly, "1"}};
    for (const auto& c : cases) {
        // The limit of 7 is exactly the number of characters typed, so whatever is lacking in the
        // result was dropped by the option and not by the length.
        UIInputLine line(7, 0, c.options, 0);
        showWindow(line, [&] { type("a1 Äß€Ж"); });
        EXPECT_EQ(line.getText(), c.result);
    }
}

TEST_F(InputLineTest, InsertsAsMuchAsFits)
{
    // Of the limit of 4, two characters are taken, so "ß" and "ü" fit and "x" is dropped. The
    // result has 8 bytes, which shows that the limit counts characters. The cursor ends behind the
    // inserted part.
    UIInputLine line(4, 0, 0, 0);
    line.setText("äö");
    line.setCursor(1);
    line.insertText("ßüx");
    EXPECT_EQ(describe(line), "äßü|ö");
}

TEST_F(InputLineTest, ScrollsOnlyWhileFocusedAndFollowsTheMouse)
{
    UIDialog dialog("Two lines");
    UIInputLine& name = dialog.getContent().addNew<UIInputLine>(80, 10, km_Alt | 'n', il_Framed, 1);
    UIInputLine& secret = dialog.getContent().addNew<UIInputLine>(80, 10, 0, il_Password, 2);
    secret.setText("WWWW");
    showWindow(dialog, [&] {
        // Goes to the first line, which has the focus when the dialog opens. The text is wider
        // than the field, so the focused line shows its end, and its start again once the focus
        // has left.
        type("Start of a text that runs on to its énd");
        EXPECT_TRUE(readArea(name.getExtent()).ends_with("énd"));
        EXPECT_EQ(readArea(secret.getExtent()), "****");

        // Measured in stars, because these are drawn in place of the letters. One pixel past the
        // second star is inside the third, and the cursor goes behind that one.
        click(secret.getExtent().getPosition() + GfxPoint(textWidth("**") + 1, 5));
        EXPECT_EQ(describe(secret), "WWW|W");
        EXPECT_TRUE(readArea(name.getExtent()).starts_with("Start"));

        // A disabled line must not take the focus from the click, so "new" still goes to the first
        // line. There it replaces the long text, since coming back by Alt-N selects everything
        // again.
        secret.setState(st_Disabled, true);
        press(km_Alt | 'n');
        click(secret);
        type("new");
        EXPECT_EQ(name.getText(), "new");
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(InputLineTest, DialogChangesTheTextOnlyForOk)
{
    simple_string text = "Sjöstjärna";
    // Works on the local text by reference, so both runs show whether the dialog has written to
    // it.
    const auto ask = [&] { return UIInputLine::doStandardDialog(text, 20, "Set Ship Name", "Name:", 500, 0); };
    EXPECT_FALSE(play(ask, [&] {
        EXPECT_TRUE(shows("Sjöstjärna"));
        EXPECT_TRUE(ui_root->getExtent().contains(ui_root->getFirstChild()->getExtent()));
        snapshot("input-dialog");
        type("x");
        press(key_Escape);
    }));
    EXPECT_EQ(text, "Sjöstjärna");

    EXPECT_TRUE(play(ask, [&] {
        // Takes away "ärna", four characters but five bytes, and leaves "Sjöstj" for the typing to
        // complete. Backspace does not clear the whole text here as Delete would.
        press(key_Backspace, 4);
        type("ärnan Ø");
        click("OK");
    }));
    EXPECT_EQ(text, "Sjöstjärnan Ø");
}

TEST_F(NumberSelectorTest, Keys)
{
    // '+' and Right add a step, Shift makes it 1 and Ctrl-'+' ten steps: 25 - 1 + 100 = 124. A
    // step of 0 counts as 1. Ctrl-Right and the Alt keys go to the end of the range. The first
    // digit replaces the number, later ones are appended, and a digit that would leave the range
    // is refused: with a maximum of 60, '3', '7', '9' stop at 37. Near INT_MAX and INT_MIN the
    // value must stop at the limit instead of overflowing.
    const struct {
        int minimum, maximum, step, value;
        std::vector<int> keys;
        int result;
    } cases[] = {
        {0, 500, 10, 25, {'+', key_Right, '-'}, 35},
        {0, 500, 0, 25, {'+'}, 26},
        {0, 500, 10, 25, {km_Shift | key_Left, km_Ctrl | '+'}, 124},
        {0, 50, 1, 10, {km_Ctrl | key_Right}, 50},
        {3, 50, 1, 10, {km_Alt | key_Left}, 3},
        {3, 50, 1, 10, {km_Alt | '+', km_Ctrl | km_Alt | '-'}, 50},
        {0, INT_MAX, 10, INT_MAX - 1, {'+', '9', km_Ctrl | 't'}, INT_MAX},
        {INT_MIN, 0, 10, INT_MIN + 1, {'-'}, INT_MIN},
        {0, 60, 1, 25, {'3', '7', '9'}, 37},
        {0, 60, 1, 25, {'6', '0'}, 60},
        {0, 60, 1, 25, {'6', '1'}, 6},
        {10, 99, 1, 15, {'5'}, 15},
        {5, 99, 1, 15, {'5'}, 5},
        {10, 99, 1, 15, {key_Backspace}, 10},
        {1, 99, 1, 7, {key_Backspace, '4'}, 4},
        {0, 999, 1, 25, {key_Backspace, '4'}, 24},
        {0, 999, 1, 25, {key_Delete}, 0},
        {0, 999, 1, 25, {'4', key_Delete}, 4},
        {0, 999, 1, 25, {'4', km_Ctrl | 'y'}, 0},
        {0, 999, 1, 25, {km_Ctrl | 'u', '4'}, 254},
        {0, 999, 1, 25, {'+', '4'}, 264},
        {0, 999, 1, 123, {km_Ctrl | 't'}, 132},
        {0, 999, 1, 5, {km_Ctrl | 't'}, 50},
    };
    for (const auto& c : cases) {
        const auto ask = [&] { return askNumber("Title", "Number:", c.value, c.minimum, c.maximum, c.step); };
        const std::optional<int> answer = play(ask, [&] {
            for (const int key : c.keys) {
                press(key);
            }
            EXPECT_TRUE(isUpToDate());
            press(key_Enter);
        });
        // The result is optional, so a dialog that was not confirmed fails here too. The pointer
        // difference is the row's index; it needs c to be a reference into the table.
        EXPECT_EQ(answer, c.result) << "case " << &c - cases;
    }
}

TEST_F(NumberSelectorTest, SignalsOnlyChanges)
{
    UIDecimalSelector selector(9, 0, 50, 1);
    std::vector<int> values;
    // Records -1 for a foreign id, which cannot be mistaken for a value from the range.
    selector.sig_change.add([&](int id) { values.push_back(id == 9 ? selector.getValue() : -1); });
    // No signal, as the selector starts at 0. Then 70 is cut to 50 and signalled, and 60 is cut to
    // the same 50 and stays silent.
    selector.setValue(0);
    selector.setValue(70);
    selector.setValue(60);
    // With the minimum above the maximum, the maximum wins: 50 becomes 20, with one signal.
    selector.setRange(30, 20);
    EXPECT_EQ(values, (std::vector{50, 20}));
}

TEST_F(NumberSelectorTest, DialogByMouse)
{
    UIDecimalSelector selector(0, 0, 250, 10);
    selector.setState(ds_ShowMaximum, true);
    selector.setValue(7);
    const auto ask = [&] { return selector.doStandardDialog("Set Number of Fighters", "Fighters:"); };
    EXPECT_FALSE(play(ask, [&] {
        snapshot("number-dialog");
        EXPECT_EQ(readArea(selector.getExtent()), "7 _ (max. 250)");
        // Leaves no digit on the screen, not even a 0, but counts as 0: Ctrl with "+" then adds
        // ten steps of 10 and "-" takes one off, which makes 90.
        press(key_Backspace);
        EXPECT_EQ(readArea(selector.getExtent()), "_ (max. 250)");
        click("+", mb_Left | km_Ctrl);
        click("-");
        click("Cancel");
    }));
    // The dialog works on the selector itself, so Cancel changes the return value but does not
    // bring back the 7.
    EXPECT_EQ(selector.getValue(), 90);

    // The selector outlives its dialog and can be shown again.
    EXPECT_TRUE(play(ask, [&] { click("OK"); }));
    EXPECT_EQ(play([] { return askNumber("Title", "Number:", 1, 0, 9, 1); }, [&] { press(key_Escape); }), std::nullopt);
}

TEST_F(NumberSelectorTest, ComboBoxInAForm)
{
    StringList weapons;
    weapons.add(0, "No weapon");
    weapons.add(1, "Spark lance");
    // Key 2 is left out although the range includes it; the box then shows the bare number.
    weapons.add(3, "Ion thrower");
    UIComboBox type(1, 0, 3, weapons);
    UIDialog dialog("Weapons");
    type.addWithButtons(dialog, dialog.holder);
    UIDecimalSelector& count = dialog.getContent().addNew<UIDecimalSelector>(2, 0, 20, 1);
    count.setState(ds_RightAligned, true);
    // Links the widgets with ids 1 and 2, so that Down moves from the box to the number.
    dialog.getContent().addNew<UIFocusIterator>(1, 2, fi_Vertical);

    showWindow(dialog, [&] {
        press(key_Right);
        EXPECT_EQ(readArea(type.getExtent()), "Spark lance");
        snapshot("combo-box");
        click("+");
        EXPECT_EQ(readArea(type.getExtent()), "2");

        // Opens the list of names below the box; the ticks give it time to unroll before a name is
        // clicked.
        press(key_Tab);
        tick(5);
        snapshot("combo-popup");
        click("Ion thrower");
        EXPECT_EQ(type.getValue(), 3);
        press(key_Tab);
        // Moves inside the open list alone: Escape drops that choice and the value stays 3.
        press(key_Home);
        press(key_Escape);
        EXPECT_EQ(type.getValue(), 3);

        press(key_Down);
        press('+');
        EXPECT_EQ(count.getValue(), 1);
        EXPECT_GT(locate("1").x, count.getExtent().getRight() - 30);
        EXPECT_TRUE(isUpToDate());

        click(type);
        press('-');
        EXPECT_EQ(type.getValue(), 2);
        EXPECT_EQ(count.getValue(), 1);
        EXPECT_TRUE(isUpToDate());
    });
}
