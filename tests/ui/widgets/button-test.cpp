/*
 * Runs scripted keys and mouse actions against buttons, a key translator and message boxes, and
 * checks what they fire, draw and return. The fixture puts one button and a probe into a dialog;
 * the button's callback appends its argument to a shared list, which takeFired empties so that a
 * check sees just what came since the previous one. A script runs as a callback while showWindow,
 * playWindow or play keeps the window open, so it can look at the screen between two inputs. The
 * probe stands in for any other widget, since a test decides through its takes callback which
 * events it claims.
 */
#include "ui/widgets/button.h"

#include "support/gfx/canvases.h"
#include "support/ui/probe.h"
#include "support/ui/ui-test.h"
#include "ui/fonts.h"
#include "ui/widgets/key-translator.h"
#include "ui/widgets/message-box.h"

#include <gtest/gtest-spi.h>

namespace {

using Ints = std::vector<int>;
using MessageBox = UITest;
using Scripts = UITest;

/// A button over a probe, in a dialog.
class Buttons : public UITest {
protected:
    Buttons()
    {
        dialog.getContent().add(button).add(probe);
        button.sig_fire.add([this](int arg) { fired.push_back(arg); });
    }

    // Hands over the list and leaves an empty one behind, so two checks in a row never count the
    // same firing twice.
    Ints takeFired() { return std::exchange(fired, {}); }

    UIDialog dialog{"Buttons"};
    UIButton button{"Fire", 3, km_Alt | 'f'};
    Probe probe;
    Ints fired;
};

// The program that the message box tests and the script tests pass to play; its result comes back
// as the result of play.
bool askToProceed()
{
    return UIMessageBox("Proceed?", "Question").doYesNoDialog();
}

} // namespace

TEST_F(Buttons, FireOnTheirKeyAndOnKeysThatNobodyElseWants)
{
    UIButton hash("#", 0, '#');
    dialog.add(hash);
    hash.sig_fire.add([&] { fired.push_back(-1); });
    showWindow(dialog, [&] {
        postKey(km_Alt | 'f', 9);
        type("F\\");
        // The posted Alt-F carries its argument 9, the plain F gives 0, and the backslash reaches
        // the button whose key is '#', which records -1.
        EXPECT_EQ(takeFired(), (Ints{9, 0, -1}));

        // From here on the probe claims whatever it is offered. Plain keys then no longer reach
        // the buttons, but Alt-F still does.
        probe.takes = [](const UIEvent&, bool) { return true; };
        type("f\\");
        EXPECT_EQ(takeFired(), Ints{});
        press(km_Alt | 'f');
        EXPECT_EQ(takeFired(), Ints{0});
    });
}

TEST_F(Buttons, FireOncePerClick)
{
    showWindow(dialog, [&] {
        const GfxPoint inside = locate("Fire");
        const GfxPoint outside = probe.getExtent().getCenter();
        tap(inside);
        EXPECT_EQ(takeFired().size(), 1u);
        tap(inside, 2);
        EXPECT_EQ(takeFired().size(), 2u);
        doubleClick(inside);
        EXPECT_FALSE(button.hasState(bs_Pressed));
        // Moving the pointer after the release must not add to the two firings that the double
        // click has caused.
        moveMouse(inside);
        EXPECT_EQ(takeFired().size(), 2u);

        mouseDown(inside);
        // A pressed button draws its label one pixel further right and down, which is how the
        // press shows on the screen.
        EXPECT_EQ(locate("Fire"), inside + GfxPoint(1, 1));
        moveMouse(outside);
        // A release outside gives the click up for good: coming back to the button afterwards
        // fires nothing.
        mouseUp(outside);
        moveMouse(inside);
        EXPECT_EQ(takeFired(), Ints{});
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(Buttons, MayBeDisabledUnderThePointer)
{
    showWindow(dialog, [&] {
        const GfxPoint inside = locate("Fire");
        mouseDown(inside);
        // Disabling comes between press and release. The release, a fresh click and the key must
        // then fire nothing, and the dialog is left without a selected child.
        button.setState(st_Disabled, true);
        EXPECT_EQ(dialog.getSelectedChild(), nullptr);
        mouseUp(inside);
        click(inside);
        press(km_Alt | 'f');
        EXPECT_EQ(takeFired(), Ints{});
        EXPECT_EQ(findText("Fire").value().pixel, standard_palette_pixels[color_Black]);

        button.setState(st_Disabled, false);
        click(inside);
        EXPECT_EQ(takeFired(), Ints{0});
    });
}

TEST_F(Buttons, KeyPostingOnesTypeForOthers)
{
    dialog.getContent().addKeyButton("Next", key_Down);
    showWindow(dialog, [&] {
        // The probe takes keys in the second pass only, that is, after the first pass has left
        // them unclaimed.
        probe.takes = [](const UIEvent& event, bool second_pass) { return event.type == ev_Key && second_pass; };
        press(key_Down);
        // The modifier of the click is added to the key that the button posts, so Shift with Down
        // arrives at the probe.
        click("Next", mb_Left | km_Shift);
        EXPECT_EQ(probe.takeKeys(), (Ints{key_Down, km_Shift | key_Down}));
    });
}

TEST_F(Buttons, SendCommandsAndServeMenus)
{
    UIButton inner("Inner", 12, 0);
    probe.addAt(inner.sendCommandOnFire(), {10, 20, 30, 40});
    // The id of the button becomes the code of the command and the argument of fire its argument:
    // 12 and 4.
    inner.fire(4);
    // Has to be an ASSERT, because the next line reads the first element.
    ASSERT_EQ(probe.commands.size(), 1u);
    EXPECT_TRUE(probe.commands[0].code == 12 && probe.commands[0].arg == 4);

    int position[2] = {};
    EXPECT_TRUE(inner.handleCommand({cm_GetPopupPosition, 0, position}, probe));
    // The popup belongs at the lower left corner of the button: x is 10, and y is 20 + 40 = 60.
    EXPECT_EQ(GfxPoint(position[0], position[1]), GfxPoint(10, 60));
    inner.handleCommand({cm_SetHighlight}, probe);
    EXPECT_TRUE(inner.hasState(bs_Highlighted));
    inner.handleCommand({cm_ClearHighlight}, probe);
    EXPECT_FALSE(inner.hasState(bs_Highlighted));
}

TEST_F(Buttons, Sizes)
{
    const auto getSize = [](const char* label, uint32_t flags) {
        UIButton sample(label, 0, 0);
        sample.setState(flags, true);
        sample.pack();
        return sample.getExtent().getSize();
    };
    // A label of one character gives a square button. With a longer one the height stays the same
    // and the width is that of the text plus 15, or plus 8 for small buttons, which use the small
    // font.
    EXPECT_EQ(getSize("+", 0), GfxPoint(25, 25));
    EXPECT_EQ(getSize("+", bs_Small), GfxPoint(15, 15));
    EXPECT_EQ(getSize("OK", 0), GfxPoint(font_table[font_Big]->getTextWidth("OK") + 15, 25));
    EXPECT_EQ(getSize("OK", bs_Small), GfxPoint(font_table[font_Small]->getTextWidth("OK") + 8, 15));
    // The last constructor argument decides whether the button grows in width or is left out of
    // the layout.
    EXPECT_EQ(UIMinimalButton(0, "m", 0, true).measure().flags, li_GrowH);
    EXPECT_EQ(UIMinimalButton(0, "m", 0, false).measure().flags, li_Ignore);
}

TEST_F(Buttons, Faces)
{
    // With 8 bits per pixel, getPixel yields palette indexes, which the table can list directly.
    openScreen(640, 480, 8);
    const struct {
        uint32_t flags;
        Ints diagonal;
    } cases[] = {
        {0, {15, 26, 25, 25, 24, 0}},
        {bs_Alternate | st_Selected, {0, 23, 26, 29, 30, 15}},
        {bs_Highlighted, {0, 29, 27, 25, 25, 19}},
        {bs_Pressed | bs_Alternate, {16, 21, 23, 28, 28, 31}},
        {bs_Small | bs_Pressed | st_Selected, {0, 25, 26, 26, 26, 15}},
    };
    for (const auto& c : cases) {
        // The label is empty, so the diagonal from the top left to the bottom right corner crosses
        // nothing but the frame and the face.
        drawButtonFrame(getScreen(), {0, 0, 6, 6}, "", c.flags);
        Ints diagonal;
        for (int i = 0; i < 6; ++i) {
            diagonal.push_back(static_cast<int>(getScreen().getPixel({i, i})));
        }
        EXPECT_EQ(diagonal, c.diagonal) << c.flags;
    }
}

TEST_F(Buttons, EveryStyleIsReadable)
{
    UIDialog styles("Styles", frame_Red);
    const UIBuilder grid = styles.getContent().addGrid(5);
    for (const uint32_t size : {0u, bs_Small}) {
        for (const uint32_t flags : {0u, st_Disabled, bs_Alternate, bs_Highlighted, bs_LeftText}) {
            grid.addNew<UIButton>("Label", 0, 0).setState(size | flags, true);
        }
    }
    styles.getContent().addNew<UIMinimalButton>(1, "Minimal", 0, true).stopOnFire();
    const int result = playWindow(styles, [&] {
        // Two sizes times five flags make 10 labels; the minimal button and the window title bring
        // that to 12.
        EXPECT_EQ(readTexts().size(), 12u);
        // The label turns white while the pointer is over the button.
        moveMouse(locate("Minimal"));
        EXPECT_EQ(findText("Minimal").value().pixel, standard_palette_pixels[color_White]);
        snapshot("button-styles");
        click("Minimal");
    });
    EXPECT_EQ(result, 1);
}

TEST_F(Buttons, KeyTranslatorTakesWhatIsLeft)
{
    // The key 'a' stands here twice. The posted 'a' with argument 8 gives command 3, from the
    // entry marked false, although the one marked true comes first.
    const UIKeyTranslator::Entry table[] = {{'a', 1, true}, {key_Enter, 2, true}, {'a', 3, false}};
    UIKeyTranslator keys(table);
    probe.add(keys);
    // Adding the translator must not move the focus, as it has nothing to show.
    EXPECT_EQ(probe.getFocusedChild(), nullptr);

    Probe editor;
    editor.takes = [](const UIEvent& event, bool) { return event.isKey(key_Enter); };
    dialog.add(editor);
    const int result = playWindow(dialog, [&] {
        postKey('a', 8);
        press(km_Ctrl | 'a');
        press(key_Enter);
        ASSERT_EQ(probe.commands.size(), 1u);
        EXPECT_TRUE(probe.commands[0].code == 3 && probe.commands[0].arg == 8);
        // While the editor is there it claims Enter, so the dialog stays open. Once it is gone,
        // the same key reaches the table and ends the dialog with 2.
        dialog.removeChild(editor);
        press(key_Enter);
    });
    EXPECT_EQ(result, 2);
}

TEST_F(MessageBox, IsAnsweredByKeysOrByMouse)
{
    const std::pair<int, bool> keys[] = {
        {key_Enter, true}, {key_Space, true}, {'Y', true}, {key_Escape, false}, {'n', false}};
    for (const auto& key : keys) {
        const auto script = [&] {
            // Neither of these two keys may close the box. If one did, the answer that follows
            // would find no program running and the script would fail.
            press('x');
            press(key_Quit);
            press(key.first);
        };
        EXPECT_EQ(play(askToProceed, script), key.second) << key.first;
    }
    EXPECT_TRUE(play(askToProceed, [&] { click("Yes"); }));
    EXPECT_FALSE(play(askToProceed, [&] { click("No"); }));
    for (const int key : {key_Enter, key_Space, key_Escape}) {
        play([] { showMessageBox("Done.", "Notice"); }, [&] { press(key); });
    }
}

TEST_F(MessageBox, FitsItsText)
{
    const auto getTextWidth = [](const simple_string& text) {
        return UIMessageBox(text, "").getFirstChild()->measure().pref_width;
    };
    // The sizes below count in whole letters. If em were 13, 33 letters would be 429 pixels wide
    // and stay on one line. With 34 letters the text would need 442, more than 440, and be broken
    // at 400 instead, into lines of at most 30 letters or 390 pixels. Short texts still get 200.
    const int em = font_m_width[font_Big];
    EXPECT_EQ(getTextWidth("m"), 200);
    EXPECT_EQ(getTextWidth(std::string(440 / em, 'm').c_str()), 440 / em * em);
    EXPECT_EQ(getTextWidth(std::string(440 / em + 1, 'm').c_str()), 400 / em * em);
}

TEST_F(MessageBox, LeavesTheScreenAsItFoundIt)
{
    const char* const text = "The file exists already. Overwriting it will lose the fleet that is stored in it. Go on?";
    for (const int depth : {8, 16, 32}) {
        openScreen(640, 480, depth);
        UIDialog below("Fleet", frame_Green, wsk_Dark);
        Probe picture(0, {0, 0, 0, 300, 200});
        UIButton save("Save", 0, 's');
        below.getContent().add(picture).addRow().add(save).addSpacer().addOkCancel();
        // Opens a second modal window from within a callback of the first; the script goes on
        // while that one waits for its answer.
        save.sig_fire.add([&] { UIMessageBox(text, "Save Fleet").doYesNoDialog(); });

        showWindow(below, [&] {
            // Taken before the box opens, to prove that closing it restores each pixel at this
            // colour depth.
            const Ptr<GfxPixmap> before = capture();
            press('s');
            EXPECT_EQ(getTitle(), "Save Fleet");
            EXPECT_TRUE(shows(text));
            EXPECT_EQ(readRightOf("Yes"), "No");
            // The first child of the root is the window on top, here the message box.
            const GfxRect box = ui_root->getFirstChild()->getExtent();
            EXPECT_EQ(box.getCenter().x, 320);
            // The space left of Yes matches the space right of No, so the two buttons are centred
            // as a pair.
            EXPECT_NEAR(findText("Yes")->area.x - box.x, box.getRight() - findText("No")->area.getRight(), 2);
            snapshot("message-box-" + std::to_string(depth));

            click("No");
            EXPECT_EQ(readScreen(), "Fleet Save OK Cancel");
            EXPECT_TRUE(haveSamePixels(*before, getScreen())) << depth;
        });
    }
}

TEST_F(Scripts, FailInsteadOfHanging)
{
    // The key x is no answer, so the script ends while the box still waits. That has to be
    // reported rather than block the test run.
    EXPECT_NONFATAL_FAILURE(play(askToProceed, [&] { press('x'); }), "the program wants more input");
    // This form also catches failures raised on other threads, which the plain macro does not see.
    // The second y comes too late, as the first has already closed the box.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(play(askToProceed, [&] { type("yy"); }), "no program is running");
    // The failure message lists the texts on the screen, which shows what could have been clicked.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(play(askToProceed, [&] { click("Maybe"); }), "Question Proceed? Yes No");
    EXPECT_THROW(play([] { throw std::range_error("passes"); }, [] {}), std::range_error);
    // After the failures and the exception above, play must still work as usual.
    EXPECT_TRUE(play(askToProceed, [&] { press('y'); }));
}
