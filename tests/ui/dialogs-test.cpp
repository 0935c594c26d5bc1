/*
 * Drives real dialogs with simulated keys and mouse actions and checks their results, focus and
 * pixels. Showcase builds a dialog from many widget types, and two scripts, one by keyboard and
 * one by mouse, must reach the same choices. These tests run at two colour depths. The sound
 * dialog tests edit one settings object held by their fixture and compare it after OK or Cancel.
 */
#include "resmgr/manager.h"
#include "sound/device.h"
#include "support/gfx/canvases.h"
#include "support/ui/ui-test.h"
#include "ui/dialog.h"
#include "ui/sound-dialog.h"
#include "ui/widgets/aligned-widget.h"
#include "ui/widgets/button.h"
#include "ui/widgets/card-group-tab.h"
#include "ui/widgets/card-group.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/console-view.h"
#include "ui/widgets/focus-group.h"
#include "ui/widgets/focus-iterator.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/image-panel.h"
#include "ui/widgets/image-widget.h"
#include "ui/widgets/key-translator.h"
#include "ui/widgets/message-box.h"
#include "ui/widgets/radio-button.h"
#include "ui/widgets/scrollbar.h"
#include "ui/widgets/standard-listbox.h"
#include "ui/widgets/static-text.h"
#include "util/console.h"
#include "util/string-table.h"

namespace {

// The order matters: the focus iterator gets the range from ID_LIST to ID_GROUP, so a control that
// the arrow keys should reach belongs between them.
enum { ID_LIST = 1, ID_CLOAK, ID_SLOW, ID_FAST, ID_VEILED, ID_GROUP, ID_CARD_LOG = 10, ID_CARD_NOTES };

StringList makeList(std::initializer_list<const char*> texts)
{
    StringList list;
    for (const char* text : texts) {
        // The size before the addition serves as the key, so keys run from 0 and match the
        // positions: "Miner" is 7.
        list.add(list.size(), text);
    }
    return list;
}

/// A dialog with one widget of each basic kind, over a picture.
struct Showcase {
    Showcase()
    {
        // The backdrop belongs to the root and not to the dialog, so it stays visible after the
        // dialog closes.
        backdrop.setExtent(ui_root->getExtent());
        ui_root->addWindow(backdrop);
        log.addLine(lvl_Info, "Fleet log", con_Center | con_Bold);
        log.addLine(lvl_Info, "Ships: \t7", con_Center);
        log.addLine(lvl_Error, "The tender is late.");

        const UIBuilder top = dialog.getContent().addRow();
        top.addColumn().add(heading).add(wrapWithScrollbar(dialog.holder, list));
        addOptions(top.addColumn());
        top.addNew<UIAlignedWidget>(picture, align_Center, align_Top);
        addCards(dialog.getContent().addGroup(vbox_layout_0));
        addButtons(dialog.getContent().addRow());
        // Left and right step through these ids and wrap at the ends.
        dialog.getContent().addNew<UIFocusIterator>(ID_LIST, ID_GROUP, fi_Horizontal | fi_Wrap);
        dialog.getKeys().add(key_F10, cm_Cancel, true);
    }

    void addOptions(UIBuilder column)
    {
        column.add(cloak);
        // Both radio buttons share speed, which holds the number of the chosen one, 1 or 2.
        column.addNew<UIRadioButton>(ID_SLOW, "Slow", 0, speed, 1);
        column.addNew<UIRadioButton>(ID_FAST, "Fast", 0, speed, 2);
        const UIBuilder veiled = column.addGroup<UIFocusGroup>(hbox_layout_5, ID_VEILED, 3);
        veiled.addNew<UICheckbox>(0, "Veiled", 0).setValue(1);
        // The state is set on the group, not on the checkbox. The arrow keys must then pass over
        // the whole group.
        veiled.getContainer().setState(st_Disabled, true);
        column.addGroup<UIFocusGroup>(hbox_layout_5, ID_GROUP, 3).add(escort);
    }

    void addCards(UIBuilder column)
    {
        column.add(tabs).add(cards);
        const UIBuilder deck(cards, dialog.holder);
        deck.addGroup(vbox_layout_0, ID_CARD_LOG).addNew<WConsoleView>(log, 3);
        deck.addGroup(vbox_layout_0, ID_CARD_NOTES)
            .addNew<UIMultilineStatic>(
                font_Normal, "The convoy leaves at dawn. Ships that are late follow by the northern route.", 200);
        // A tab finds its card by this id, so it must equal the id given to the group in the deck.
        tabs.addPage(ID_CARD_LOG, "Log");
        tabs.addPage(ID_CARD_NOTES, "Notes");
    }

    void addButtons(UIBuilder row)
    {
        row.addOkCancel().addSpacer();
        row.addNew<UIMinimalButton>(0, "flat", 0, true);
        row.addNew<UIButton>("Count", 0, 'u').sig_fire.add([this] { ++count; });
        row.addNew<UIButton>("Off", 0, 0).setState(st_Disabled, true);
        row.addNew<UIButton>("?", 0, '?').sig_fire.add([] { showMessageBox("Pick a ship.", "Hint"); });
        UIButton& order_button = row.addNew<UIButton>("Order", 0, 'o');
        // The temporary listbox lives until the end of this statement, which covers the whole time
        // the menu is open. The choice goes into order.
        order_button.sig_fire.add([&] { UIStandardListbox(orders).chooseInMenu(order_button, order); });
    }

    /// What the user can change.
    std::vector<int> getChoices() const
    {
        // Keep this sequence in step with the numbers in expectSameOutcome.
        return {
            list.getCurrent(), cloak.getValue(), speed.get(), escort.getValue(), tabs.getCurrentIndex(), order, count};
    }

    // Members are initialised in the order of their declaration: the lists, the log and speed must
    // precede the widgets that use them, and cards must precede tabs.
    const StringList ships =
        makeList({"Barge", "Carrier", "Cutter", "Freighter", "Gunboat", "Hauler", "Ketch", "Miner", "Scout", "Tender"});
    const StringList orders = makeList({"Attack", "Hold", "Withdraw"});
    Console log;
    ObservableInt speed{1};
    int order = 0;
    int count = 0;

    WImagePanel backdrop{"Showcase", res_manager.getPixmap(ResId("bg.vcr"))};
    UIDialog dialog{"Fleet Orders"};
    UIStaticText heading{"Ship:"};
    UIStandardListbox list{ID_LIST, 6, 130, ships};
    UICheckbox cloak{ID_CLOAK, "Cloak", 0};
    UICheckbox escort{0, "Escort", 0};
    UIImageWidget picture{105, 93, res_manager.getPixmap(ResId("ship", 21))};
    UICardGroup cards;
    UICardGroupTab tabs{cards};
};

class ShowcaseTest : public UITest, public testing::WithParamInterface<int> {
protected:
    // The screen has to be open before a test builds its Showcase, which asks ui_root for its
    // size.
    ShowcaseTest() { openScreen(640, 480, GetParam()); }

    /// Both users make the same choices and leave with OK.
    void expectSameOutcome(Showcase& showcase, const std::function<void()>& script)
    {
        // The picture is taken before the dialog opens. Equal pixels afterwards show that closing
        // it restored what lay below.
        const Ptr<GfxPixmap> before = capture();
        EXPECT_EQ(playWindow(showcase.dialog, script), cm_OK);
        // In turn: Miner, cloaked, Fast, escort, the Notes page, Withdraw and three counts.
        EXPECT_EQ(showcase.getChoices(), (std::vector{7, 1, 2, 1, 1, 2, 3}));
        EXPECT_TRUE(haveSamePixels(*capture(), *before));
    }

    // The depth becomes part of the name, so that the two runs keep separate pictures.
    void save(const std::string& name) { snapshot(name + "-" + std::to_string(GetParam())); }
};

class SoundDialogTest : public UITest {
protected:
    // Returns what editSoundSettings returns: true after OK and false after Cancel.
    bool edit(const std::function<void()>& script)
    {
        return play([&] { return editSoundSettings(settings); }, script);
    }

    SoundSettings settings;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Depths, ShowcaseTest, testing::Values(8, 32), testing::PrintToStringParamName());

TEST_P(ShowcaseTest, ByKeysAlone)
{
    Showcase showcase;
    expectSameOutcome(showcase, [&] {
        save("showcase");
        EXPECT_FALSE(isPolling());
        // Five steps lead round the ring and back to the list, without a stop at the disabled
        // ID_VEILED. The sixth moves on to the cloak, which is why a step to the left follows.
        for (const int id : {ID_LIST, ID_CLOAK, ID_SLOW, ID_FAST, ID_GROUP, ID_LIST}) {
            EXPECT_TRUE(showcase.dialog.findById(id)->hasState(st_Focused)) << id;
            EXPECT_TRUE(isUpToDate()) << id;
            press(key_Right);
        }
        press(key_Left);
        press('m');
        // The four stops are Cloak, Slow, Fast and Escort. Slow is chosen on the way and then
        // replaced by Fast.
        for (int i = 0; i < 4; ++i) {
            press(key_Right);
            press(key_Space);
        }
        // Nothing else in this script turns the page, so the expected Notes page comes from this
        // key.
        press(key_Tab);
        // Three times 'u' counts to 3, and '?' opens the message box that Escape closes.
        type("uuu?");
        save("showcase-message");
        press(key_Escape);
        press('o');
        tick(3);
        // End moves to the last entry, Withdraw. The first Enter picks it and the second one
        // confirms the dialog.
        press(key_End);
        press(key_Enter);
        EXPECT_TRUE(isUpToDate());
        press(key_Enter);
    });
}

TEST_P(ShowcaseTest, ByMouseAlone)
{
    Showcase showcase;
    expectSameOutcome(showcase, [&] {
        // The list shows six of its ten lines, so "Miner" at position 7 has to be scrolled into
        // view before it can be clicked. Holding the button down must repeat the step.
        mouseDown(locate("↓"));
        tick(4);
        mouseUp(locate("↓"));
        // "Off" is disabled, and clicking it must leave the screen intact.
        for (const char* text : {"Miner", "Cloak", "Fast", "Notes", "Escort", "Off"}) {
            click(text);
            EXPECT_TRUE(isUpToDate()) << text;
        }
        tap(locate("Count"));
        EXPECT_EQ(showcase.count, 1);
        // Both clicks of a double click must count, which brings the total from 1 to 3.
        doubleClick("Count");
        click("Order");
        tick(3);
        // Pointing at an entry must not choose it: the result is the entry clicked later.
        moveMouse(locate("Hold"));
        save("showcase-menu");
        click("Withdraw");
        EXPECT_TRUE(isUpToDate());
        click("OK");
    });
}

TEST_F(SoundDialogTest, RoundsTheFrequency)
{
    // The limits are 44000 and 22000: 43999 already falls to 22050, and 16000 goes down to 11025
    // although 22050 is not far off.
    const std::pair<int, int> cases[] = {
        {48000, 44100}, {44000, 44100}, {43999, 22050}, {22000, 22050}, {16000, 11025}};
    for (const auto& [given, stored] : cases) {
        settings.frequency = given;
        EXPECT_TRUE(edit([&] { press(key_Enter); }));
        EXPECT_EQ(settings, SoundSettings{.frequency = stored});
    }
}

TEST_F(SoundDialogTest, EachKeyChangesItsOwnSetting)
{
    const std::pair<int, bool SoundSettings::*> cases[] = {
        {'e', &SoundSettings::enabled}, {'b', &SoundSettings::bits16},    {'s', &SoundSettings::stereo},
        {'r', &SoundSettings::reverse}, {'h', &SoundSettings::headphone},
    };
    for (const auto& c : cases) {
        // The settings carry over from one case to the next, so each key must also leave the
        // earlier changes alone.
        SoundSettings expected = settings;
        expected.*c.second = !(settings.*c.second);
        edit([&] {
            press(c.first);
            press(key_Enter);
        });
        EXPECT_EQ(settings, expected) << static_cast<char>(c.first);
    }
}

TEST_F(SoundDialogTest, FocusMovesInAndBetweenTheColumns)
{
    EXPECT_TRUE(edit([&] {
        snapshot("sound-setup");
        // Space is pressed twice, and two settings differ from the defaults at the end: the
        // frequency and stereo.
        for (const int key : {key_Down, key_Tab, key_Down, key_Space, key_Left, key_Space, key_Enter}) {
            press(key);
        }
    }));
    EXPECT_EQ(settings, (SoundSettings{.frequency = 11025, .stereo = false}));
}

TEST_F(SoundDialogTest, CancelChangesNothing)
{
    EXPECT_FALSE(edit([&] {
        // Settings are changed first, so that Cancel has something to discard.
        type("e4h");
        click("Cancel");
    }));
    EXPECT_EQ(settings, SoundSettings());
}
