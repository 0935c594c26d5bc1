/*
 * The texts and keys stay in the StringList, while the listbox works with positions in it. The
 * choose methods turn a key into a position, run the dialog or menu, and turn the current position
 * back into a key. Typed characters are tried as initials first, and go to the base class if no
 * item matches.
 */
#include "ui/widgets/standard-listbox.h"

#include "gfx/text.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/widgets/button.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/scrollbar.h"
#include "util/string-table.h"
#include "util/string-utils.h"
#include "util/translate.h"

namespace {

constexpr int TEXT_INDENT = 5;

} // namespace

UIStandardListbox::UIStandardListbox(int id, int lines, int width, const StringList& list)
    : UIListbox(id, lines, width, list.size()), list(list)
{}

UIStandardListbox::UIStandardListbox(const StringList& list, int margin)
    : UIStandardListbox(0, list.size(), getMaxTextWidth(*font_table[font_Normal], list) + margin, list)
{}

void UIStandardListbox::setCurrentKey(int key)
{
    const int index = list.findIndexOfKey(key);
    // An inaccessible item is refused here because setCurrent() would move to a neighbour, which
    // has another key.
    if (index >= 0 && index < size && isAccessible(index)) {
        setCurrent(index, +1);
    }
}

std::optional<int> UIStandardListbox::getCurrentKey() const
{
    const auto item = list.iteratorAt(current);
    return item == list.end() ? std::nullopt : std::optional(item->key);
}

bool UIStandardListbox::storeCurrentKey(int& key) const
{
    const std::optional<int> chosen = getCurrentKey();
    // Without a current item, the caller's key stays as it was.
    key = chosen.value_or(key);
    return chosen.has_value();
}

bool UIStandardListbox::chooseInDialog(const simple_string& title, int& key)
{
    setCurrentKey(key);
    // The key is stored only after OK, so Cancel leaves the caller's variable alone, although the
    // current item may have moved.
    return doStandardDialog(title) && storeCurrentKey(key);
}

bool UIStandardListbox::chooseInMenu(UIBaseWidget& anchor, int& key)
{
    setCurrentKey(key);
    return doMenuFor(anchor) && storeCurrentKey(key);
}

bool UIStandardListbox::doStandardDialog(const simple_string& title, bool with_help)
{
    UIDialog dialog(title);
    dialog.add(size > lines ? wrapWithScrollbar(dialog.holder, *this) : wrapInFrame(dialog.holder, *this));
    const UIBuilder buttons = dialog.getContent().addRow().addOkCancel().addSpacer();
    if (with_help) {
        buttons.addNew<UIButton>(translate("H"), cm_Help, 'H');
    }
    return dialog.runModal() == cm_OK;
}

void UIStandardListbox::drawItems(GfxCanvas& canvas, int from, int to)
{
    GfxContext ctx(canvas);
    for (int line = from; line < to; ++line) {
        const GfxRect rect = prepareItem(ctx, look_Menu, line);
        // Lines count from the top of the view. Those past the last item are prepared like the
        // others but get no text.
        if (top + line < size) {
            outTextFitted(ctx, rect.x + TEXT_INDENT, rect.y, rect.w - TEXT_INDENT, list.get(top + line));
        }
    }
}

bool UIStandardListbox::handleEvent(const UIEvent& event, bool second_pass)
{
    // The range is that of printable ASCII, so the cast to char below loses nothing.
    const bool is_typed = event.type == ev_Key && event.key >= ' ' && event.key <= '~';
    if (is_typed && getFocusState() == fs_Focused && goToInitial(static_cast<char>(event.key))) {
        return true;
    }
    return UIListbox::handleEvent(event, second_pass);
}

bool UIStandardListbox::goToInitial(char initial)
{
    // Starts after the current item and wraps round, so that typing the same letter again walks
    // through its items. With 5 items and item 3 current, the order is 4, 0, 1, 2, 3. An empty
    // list never enters the loop, so there is no division by zero.
    for (int distance = 1; distance <= size; ++distance) {
        const int index = (current + distance) % size;
        const simple_string text = list.get(index);
        if (!text.empty() && toAsciiUpper(text.front()) == toAsciiUpper(initial) && isAccessible(index)) {
            setCurrent(index, +1);
            return true;
        }
    }
    return false;
}
