/*
 * Builds a two-column dialog on a copy of the settings and writes the copy back only after OK. The
 * checkboxes change the copy directly, while the radio buttons share one number that becomes a
 * frequency at the end.
 */
#include "ui/sound-dialog.h"

#include "sound/device.h"
#include "ui/dialog.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/focus-iterator.h"
#include "ui/widgets/radio-button.h"
#include "util/translate.h"

namespace {

// The focus moves in the order of these ids.
enum { ID_ENABLED = 100, ID_11_KHZ, ID_22_KHZ, ID_44_KHZ };
// Each column's focus iterator is given its first and last id, so a new option belongs between
// them.
enum { ID_16_BIT = 200, ID_STEREO, ID_REVERSE, ID_HEADPHONE };
enum { ID_LEFT_COLUMN = 300, ID_RIGHT_COLUMN };

constexpr int LOWEST_FREQUENCY = 11025;

/// How often LOWEST_FREQUENCY is doubled.
int getFrequencyChoice(int frequency)
{
    // The limits lie a little below the exact rates: 44000 gives 2 and is stored as 44100 after
    // OK, while 8000 gives 0.
    if (frequency >= 44000) {
        return 2;
    }
    return frequency >= 22000 ? 1 : 0;
}

/// The box starts with the option's value and keeps it up to date.
void addOption(UIBuilder column, int id, const char* label, int key, bool& option)
{
    UICheckbox& box = column.addNew<UICheckbox>(id, label, key);
    box.setValue(option);
    box.sig_change.add([&box, &option] { option = box.getValue() != 0; });
}

} // namespace

bool editSoundSettings(SoundSettings& settings)
{
    // The widgets keep references to these two variables, so both are declared before the dialog
    // and outlive it.
    SoundSettings edited = settings;
    ObservableInt frequency_choice(getFrequencyChoice(settings.frequency));

    UIDialog dialog(translate("Sound Setup"));
    const UIBuilder columns = dialog.getContent().addRow();

    const UIBuilder left = columns.addGroup(vbox_layout_0, ID_LEFT_COLUMN);
    addOption(left, ID_ENABLED, translate("Enable sound"), 'e', edited.enabled);
    left.addNew<UIRadioButton>(ID_11_KHZ, translate("11 kHz"), '1', frequency_choice, 0);
    left.addNew<UIRadioButton>(ID_22_KHZ, translate("22 kHz"), '2', frequency_choice, 1);
    left.addNew<UIRadioButton>(ID_44_KHZ, translate("44 kHz"), '4', frequency_choice, 2);

    const UIBuilder right = columns.addGroup(vbox_layout_0, ID_RIGHT_COLUMN);
    addOption(right, ID_16_BIT, translate("16 Bit"), 'b', edited.bits16);
    addOption(right, ID_STEREO, translate("Stereo"), 's', edited.stereo);
    addOption(right, ID_REVERSE, translate("Reverse stereo"), 'r', edited.reverse);
    addOption(right, ID_HEADPHONE, translate("Headphone"), 'h', edited.headphone);

    columns.addNew<UIFocusIterator>(ID_ENABLED, ID_44_KHZ, fi_Vertical);
    columns.addNew<UIFocusIterator>(ID_16_BIT, ID_HEADPHONE, fi_Vertical);
    columns.addNew<UIFocusIterator>(ID_LEFT_COLUMN, ID_RIGHT_COLUMN, fi_Horizontal | fi_Tab);
    dialog.getContent().addRow().addSpacer().addOkCancel();

    if (dialog.runModal() != cm_OK) {
        return false;
    }
    // Choice 0 gives 11025, 1 gives 22050 and 2 gives 44100.
    edited.frequency = LOWEST_FREQUENCY << frequency_choice.get();
    settings = edited;
    return true;
}
