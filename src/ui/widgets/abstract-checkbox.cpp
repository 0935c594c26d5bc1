/*
 * Draws a picture box with a label to its right and brings all input to onClick(), which
 * subclasses define. Clicks and the button's key get there through sig_fire. Space calls it
 * directly, so other handlers of sig_fire do not run for it.
 */
#include "ui/widgets/abstract-checkbox.h"

#include "gfx/draw.h"
#include "gfx/pixmap.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/skin.h"

namespace {

constexpr int BOX_SIZE = 24;
constexpr int LABEL_PAD = 2;

} // namespace

UIAbstractCheckbox::UIAbstractCheckbox(int id, const simple_string& label, int key)
    : UIAbstractButton(id, key), label(label)
{
    // The pointer names a virtual method, so firing reaches the subclass's override.
    addFireHandler(this, &UIAbstractCheckbox::onClick);
}

void UIAbstractCheckbox::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);

    // Pictures have holes and letters have soft edges, so neither may be drawn over its predecessor.
    ::drawBackground(ctx, extent);

    const GfxRect box(extent.getPosition(), BOX_SIZE, BOX_SIZE);
    if (const Ptr<GfxPixmap> image = getImage()) {
        const GfxPoint size = image->getSize();
        // A picture larger than the box hangs over evenly: one 30 pixels wide starts 3 pixels left
        // of it.
        image->blitTo(canvas, box.getCenter().x - size.x / 2, box.getCenter().y - size.y / 2);
    }

    ctx.setFont(*font_table[font_Big]).setColor(hasState(st_Disabled) ? skin_Faded : skin_Text);
    outTextFitted(ctx, box.getRight(), box.y + LABEL_PAD, extent.w - BOX_SIZE, label);

    ctx.setColor(getFocusState() == fs_None ? skin_Background : skin_Text);
    drawRectangle(ctx, box);
    canvas.update(extent);
}

bool UIAbstractCheckbox::handleEvent(const UIEvent& event, bool second_pass)
{
    // Without the focus, Space goes on to the button code, where it may still match the key.
    if (event.isKey(key_Space) && hasState(st_Focused) && !hasState(st_Disabled)) {
        requestSelect();
        onClick(0);
        return true;
    }
    return UIAbstractButton::handleEvent(event, second_pass);
}

void UIAbstractCheckbox::onStateChange(uint32_t changed, bool set)
{
    UIAbstractButton::onStateChange(changed, set);
    // The base class does not redraw for st_Focused, on which the frame around the box depends.
    if (changed & st_Focused) {
        requestRedraw();
    }
}

void UIAbstractCheckbox::getLayoutInfo(UILayoutInfo& info) const
{
    // A label 50 pixels wide gives 24 + 50 + 2 = 76; an empty one leaves just the box.
    const int label_width = label.empty() ? 0 : font_table[font_Big]->getTextWidth(label) + LABEL_PAD;
    info.setSize(BOX_SIZE + label_width, BOX_SIZE, li_GrowH);
}
