/*
 * Both widgets measure their text for the layout and draw it into the extent that they are given.
 * The label measures anew on each request, whereas the wrapped text keeps a line count that has to
 * be renewed with the text.
 */
#include "ui/widgets/static-text.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/skin.h"

namespace {

// Indexed by UITextStyle, so the rows must keep the order of its values.
constexpr struct {
    UIFont font;
    UISkinColor color;
} TEXT_STYLES[] = {
    {font_Big, skin_Text},
    {font_Normal, skin_Text},
    {font_Big, skin_White},
    {font_Normal, skin_White},
};

} // namespace

UIStaticText::UIStaticText(const simple_string& text, UITextStyle style, GfxAlignment align)
    : text(text), style(style), align(align)
{
    setState(st_Disabled, true);
}

void UIStaticText::setText(const simple_string& new_text)
{
    text = new_text;
    requestRedraw();
}

void UIStaticText::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[TEXT_STYLES[style].font]).setColor(TEXT_STYLES[style].color);
    ::drawBackground(ctx, extent);
    // The alignment serves as a factor: 0 adds none of the spare width on the left, 1 half of it
    // and 2 all of it. A text of 40 pixels in 100 starts at 0, 30 or 60. The font must be set by
    // now, as it does the measuring.
    const int offset = (extent.w - ctx.font->getTextWidth(text)) * align / 2;
    outTextFitted(ctx, extent.x + offset, extent.y, extent.w - offset, text);
    canvas.update(extent);
}

void UIStaticText::getLayoutInfo(UILayoutInfo& info) const
{
    const UIFont font = TEXT_STYLES[style].font;
    info.setSize(font_table[font]->getTextWidth(text), font_line_height[font]);
}

UIMultilineStatic::UIMultilineStatic(UIFont font, const simple_string& text, int width, int id)
    : UIWidget(id), font(font), text(text), width(width), lines(countWrappedLines(*font_table[font], width, text))
{
    setState(st_Disabled, true);
}

void UIMultilineStatic::setText(const simple_string& new_text)
{
    if (new_text != text) {
        text = new_text;
        lines = countWrappedLines(*font_table[font], width, text);
        // Never cleared again: from the first change on, each redraw fills the background, or the
        // old letters would show between the new ones.
        opaque = true;
        requestRedraw();
    }
}

void UIMultilineStatic::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font]).setColor(skin_Text);
    if (opaque) {
        ::drawBackground(ctx, extent);
    }
    outWrappedText(ctx, extent.x, extent.y, extent.w, text);
    canvas.update(extent);
}

void UIMultilineStatic::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(width, lines * font_line_height[font]);
}
