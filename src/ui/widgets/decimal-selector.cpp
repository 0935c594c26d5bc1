/*
 * Adds typing to a number selector. The edit mode decides whether the next digit replaces or
 * extends the value, and how the number is painted. With the focus, keys go to handleEditingKey
 * first; what it declines goes to the base class, and if that changes the value, typing goes on at
 * the end of the new number. Gaining the focus selects the number, and losing it returns to
 * appending.
 */
#include "ui/widgets/decimal-selector.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "util/math.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr UIFont FONT = font_Big;

// In "m" widths.
constexpr int WIDTH = 5;
constexpr int WIDTH_WITH_MAXIMUM = 10;

// 1234 gives 1200 + 40 + 3 = 1243, and 5 gives 50. The result can exceed an int, as when
// 2147483629 becomes 2147483692, so it is computed in 64 bits and saturated.
int swapLastDigits(int64_t number)
{
    return saturate<int>(number / 100 * 100 + number % 10 * 10 + number / 10 % 10);
}

} // namespace

void UIDecimalSelector::setEditMode(EditMode mode)
{
    if (mode != edit_mode) {
        edit_mode = mode;
        requestRedraw();
    }
}

simple_string UIDecimalSelector::formatValue() const
{
    return formatNumber(getValue());
}

void UIDecimalSelector::drawContent(GfxCanvas& canvas)
{
    const GfxFont& font = *font_table[FONT];
    const simple_string number = edit_mode == em_Cleared ? simple_string() : formatValue();
    const simple_string suffix = getSuffix();
    // The number gets its room first, and the suffix has to fit into the rest: of 100 pixels, a
    // number 80 wide leaves it 20.
    const int number_width = std::min<int>(font.getTextWidth(number), extent.w);
    const int suffix_width = std::min(font.getTextWidth(suffix), extent.w - number_width);
    const int x = hasState(ds_RightAligned) ? extent.getRight() - number_width - suffix_width : extent.x;

    GfxContext ctx(canvas, *skin);
    ctx.setFont(font);
    ::drawBackground(ctx, extent);
    if (edit_mode == em_Selected) {
        drawSolidBar(ctx, GfxRect(x, extent.y, number_width, extent.h), skin_Input);
        ctx.setColor(skin_Background);
    } else {
        ctx.setColor(getFocusState() != fs_None ? skin_Input : skin_Text);
    }
    outTextFitted(ctx, x, extent.y, number_width, number);
    outTextFitted(ctx.setColor(skin_Text), x + number_width, extent.y, suffix_width, suffix);
    canvas.update(extent);
}

bool UIDecimalSelector::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Key && hasState(st_Focused) && handleEditingKey(event.key)) {
        requestSelect();
        return true;
    }
    // The result of the base class does not tell whether the value changed, so it is compared.
    const int old_value = getValue();
    const bool is_handled = UINumberSelector::handleEvent(event, second_pass);
    if (getValue() != old_value) {
        setEditMode(em_Append);
    }
    return is_handled;
}

void UIDecimalSelector::onStateChange(uint32_t changed, bool set)
{
    if (changed & st_Focused) {
        setSelected(set);
        // setSelected redraws only if the mode changes, but the colour and the "_" depend on the
        // focus too.
        requestRedraw();
    }
    UINumberSelector::onStateChange(changed, set);
}

void UIDecimalSelector::getLayoutInfo(UILayoutInfo& info) const
{
    const int width = hasState(ds_ShowMaximum) ? WIDTH_WITH_MAXIMUM : WIDTH;
    info.setSize(width * font_m_width[FONT], font_line_height[FONT], li_GrowH);
}

bool UIDecimalSelector::handleEditingKey(int key)
{
    if (key >= '0' && key <= '9') {
        typeDigit(key - '0');
        return true;
    }
    switch (key) {
    case key_Backspace:
        // Has to precede setValue, as it looks at the old value: 12 leaves a digit to append to,
        // while 7 leaves none, and the field goes blank instead of showing 0.
        setEditMode(getValue() > 9 ? em_Append : em_Cleared);
        setValue(getValue() / 10);
        return true;
    case key_Delete:
        if (edit_mode == em_Selected) {
            clear();
        }
        // Delete counts as handled even without a selection, so the base class does not get it.
        return true;
    case km_Ctrl | key_Delete:
    case km_Ctrl | 'y':
        clear();
        return true;
    case km_Ctrl | 'u':
        setEditMode(em_Append);
        return true;
    case km_Ctrl | 't':
        setEditMode(em_Append);
        setValue(swapLastDigits(getValue()));
        return true;
    default:
        return false;
    }
}

void UIDecimalSelector::typeDigit(int digit)
{
    // Widened before the multiplication, because ten times a large int would overflow. A digit
    // that leads out of the range is ignored: with a maximum of 50, a 7 typed after 5 would make
    // 57, so 5 stays.
    const int64_t number = edit_mode == em_Append ? int64_t{getValue()} * 10 + digit : digit;
    if (number >= getMinimum() && number <= getMaximum()) {
        setValue(static_cast<int>(number));
        setEditMode(em_Append);
    }
}

void UIDecimalSelector::clear()
{
    setValue(0);
    // The mode is needed besides the value, since a plain 0 would be drawn as a digit.
    setEditMode(em_Cleared);
}

simple_string UIDecimalSelector::getSuffix() const
{
    simple_string suffix = getFocusState() != fs_None ? "_" : "";
    if (hasState(ds_ShowMaximum)) {
        suffix += strFormat(translate(" (max. %d)"), getMaximum());
    }
    return suffix;
}

std::optional<int> askNumber(const simple_string& title, const simple_string& prompt, int value, int minimum,
                             int maximum, int step)
{
    UIDecimalSelector selector(0, minimum, maximum, step);
    selector.setValue(value);
    if (!selector.doStandardDialog(title, prompt)) {
        return std::nullopt;
    }
    return selector.getValue();
}
