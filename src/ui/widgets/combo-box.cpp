/*
 * Draws the value of a number selector as text looked up in a list, and offers a row of buttons
 * and a popup as further ways to change it. The value stays in the base class: the popup starts
 * from getValue() and ends in setValue(), and drawContent looks the text up again on each paint.
 */
#include "ui/widgets/combo-box.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/builder.h"
#include "ui/fonts.h"
#include "ui/widgets/button.h"
#include "ui/widgets/focus-group.h"
#include "ui/widgets/standard-listbox.h"
#include "util/string-table.h"
#include "util/string-utils.h"

namespace {

constexpr UIFont FONT = font_Big;
constexpr char LIST_SYMBOL[] = "\uE140";
constexpr int ROW_PAD = 5;
constexpr int POPUP_MARGIN = 30;

} // namespace

UIComboBox::UIComboBox(int id, int minimum, int maximum, const StringList& list)
    : UINumberSelector(id, minimum, maximum, 1), list(list)
{}

UIComboBox& UIComboBox::addWithButtons(UIBaseWidget& container, ObjectHolder& holder)
{
    const UIBuilder row = UIBuilder(container, holder).addGroup<UIFocusGroup>(hbox_layout_5, 0, ROW_PAD);

    // The box goes in first, so that it has the focus within the row.
    row.add(*this);
    row.addNew<UIButton>(LIST_SYMBOL, 0, key_Tab).addFireHandler(this, &UIComboBox::showPopup);
    row.addNew<UIButton>("+", 0, '+').addFireHandler(this, &UIComboBox::increment);
    // This button also has to wait until the box is in the row. The holder takes it, since
    // addChild gets a mere reference.
    UIButton& minus = *holder.add(new UIButton("-", 0, '-'));
    row.getContainer().addChild(minus.addFireHandler(this, &UIComboBox::decrement), nullptr);
    return *this;
}

void UIComboBox::showPopup()
{
    // Goes in as the item to start from and comes out as the choice, which counts only if
    // chooseInMenu returns true.
    int key = getValue();
    if (UIStandardListbox(list, POPUP_MARGIN).chooseInMenu(*this, key)) {
        setValue(key);
    }
}

void UIComboBox::drawContent(GfxCanvas& canvas)
{
    const StringList::iterator item = list.findKey(getValue());
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setFont(*font_table[FONT]).setColor(getFocusState() != fs_None ? color_Blue : color_Black);
    drawSolidBar(ctx, extent, color_LightGray);
    outTextFitted(ctx, extent.x, extent.y, extent.w, item != list.end() ? item->text : formatNumber(getValue()));
    canvas.update(extent);
}

void UIComboBox::onStateChange(uint32_t changed, bool set)
{
    // The text colour depends on the focus, so gaining or losing it needs a repaint.
    if (changed & st_Focused) {
        requestRedraw();
    }
    UINumberSelector::onStateChange(changed, set);
}

void UIComboBox::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(getMaxTextWidth(*font_table[FONT], list), font_line_height[FONT], li_GrowH);
}
