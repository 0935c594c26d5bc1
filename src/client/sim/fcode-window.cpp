/*
 * Keeps a text field and a list of codes in step: typing a listed code moves the cursor, and
 * moving the cursor fills the field. Two signals connected in the constructor drive this, and the
 * field alone holds the answer that getCode gives. chooseFriendlyCode wraps the window in one
 * call, and two filters over friendly_codes make the lists for ships and planets.
 */
#include "client/sim/fcode-window.h"

#include "client/dialogs/help-dialog.h"
#include "client/widgets/label.h"
#include "game/friendly-codes.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/widgets/button.h"
#include "ui/widgets/focus-iterator.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/input-line.h"
#include "ui/widgets/scrollbar.h"
#include "util/translate.h"

namespace {

constexpr int INPUT_ID = 1000;
constexpr int LIST_ID = 1001;
constexpr int LIST_LINES = 10;
constexpr int LIST_WIDTH = 380;
constexpr int INPUT_WIDTH = 10;
constexpr int CODE_COLUMN_WIDTH = 3; // In "m"s.

} // namespace

// The number of lines is taken once, here, so the list of codes must not change its size while
// this widget is in use.
WFCodeListbox::WFCodeListbox(int id, int lines, int width, const GFriendlyCodeList& codes)
    : UIListbox(id, lines, width, static_cast<int>(codes.size())), codes(codes)
{}

void WFCodeListbox::selectCode(const simple_string& code)
{
    // A code may be listed twice. Going back to the first each time would keep the cursor from the second.
    if (getCurrentCode() == code) {
        return;
    }
    const auto it = codes.find(code);
    // A code that is not listed, such as one typed only in part, leaves the cursor where it is.
    if (it != codes.end()) {
        setCurrent(static_cast<int>(it - codes.begin()), +1);
    }
}

simple_string WFCodeListbox::getCurrentCode() const
{
    // Both bounds are checked because an empty list has no valid index, whatever `current` holds.
    return current >= 0 && current < static_cast<int>(codes.size()) ? codes[current].getCode() : simple_string();
}

void WFCodeListbox::drawItems(GfxCanvas& canvas, int from, int to)
{
    GfxContext ctx(canvas);
    ctx.setFont(*font_table[font_Normal]);
    const int code_width = em(CODE_COLUMN_WIDTH);
    for (int line = from; line < to; ++line) {
        const GfxRect rect = prepareItem(ctx, look_Menu, line);
        const int index = top + line;
        if (index < static_cast<int>(codes.size())) {
            outTextFitted(ctx, rect.x, rect.y, code_width, " " + codes[index].getCode());
            outTextFitted(ctx, rect.x + code_width, rect.y, rect.w - code_width, codes[index].getDescription());
        }
    }
}

WFCodeWindow::WFCodeWindow(const simple_string& title, const GFriendlyCodeList& codes)
    : UIDialog(title),
      input(*holder.add(new UIInputLine(FRIENDLY_CODE_LENGTH, INPUT_WIDTH, km_Alt | 'f', il_Below128, INPUT_ID))),
      list(*holder.add(new WFCodeListbox(LIST_ID, LIST_LINES, LIST_WIDTH, codes)))
{
    const UIBuilder content = getContent();
    const UIBuilder code_row = content.addRow();
    addLabel(code_row, "FCode:");
    code_row.add(input);
    content.add(wrapWithScrollbar(holder, list));

    const UIBuilder buttons = content.addRow().addOkCancel();
    // The shortcuts here need Alt, since plain letters are input for the code.
    buttons.addNew<UIButton>(translate("Alt-R - Random"), 0, km_Alt | 'r')
        .addFireHandler(this, &WFCodeWindow::onRandom);
    buttons.addSpacer().addKeyButton(translate("Help"), km_Alt | 'h');
    // The widgets are named by id here, so these must be the ids given to them at construction.
    content.addNew<UIFocusIterator>(INPUT_ID, LIST_ID, fi_Tab);
    content.addNew<WHelpWidget>("orvex2:fcode");
    pack();

    // Connected last, when both widgets exist and are laid out, because each handler reaches for
    // the other widget.
    list.sig_change.add(this, &WFCodeWindow::onListChange);
    input.sig_change.add(this, &WFCodeWindow::onInputChange);
}

void WFCodeWindow::setCode(const simple_string& code)
{
    input.setText(code);
}

const simple_string& WFCodeWindow::getCode() const
{
    return input.getText();
}

void WFCodeWindow::onInputChange()
{
    list.selectCode(input.getText());
}

void WFCodeWindow::onListChange()
{
    // Only the user's moves are copied, not those that follow the typing.
    if (list.hasState(st_Focused)) {
        input.setText(list.getCurrentCode());
    }
}

void WFCodeWindow::onRandom()
{
    input.setText(generateRandomFriendlyCode());
    // With the focus in the field the drawn code can be edited at once, and onListChange no longer
    // copies from the list.
    input.requestFocus();
}

GFriendlyCodeList getShipFriendlyCodes(bool armed)
{
    GFriendlyCodeList result;
    for (const GFriendlyCode& code : friendly_codes) {
        // An armed ship gets every code marked fc_Ship; an unarmed one goes without those also
        // marked fc_CapitalShip.
        if (code.hasFlag(fc_Ship) && (armed || !code.hasFlag(fc_CapitalShip))) {
            result.add(code);
        }
    }
    return result;
}

GFriendlyCodeList getPlanetFriendlyCodes()
{
    GFriendlyCodeList result;
    for (const GFriendlyCode& code : friendly_codes) {
        if (code.hasFlag(fc_Planet)) {
            result.add(code);
        }
    }
    return result;
}

bool chooseFriendlyCode(const GFriendlyCodeList& codes, simple_string& code)
{
    WFCodeWindow window(translate("Set Friendly Code"), codes);
    window.setCode(code);
    if (window.runModal() != cm_OK) {
        return false;
    }
    code = window.getCode();
    return true;
}
