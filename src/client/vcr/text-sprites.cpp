/*
 * Shows the battle's time, distance and result as sprites in the arena. The base class does the
 * comparing and drawing, and each derived class supplies a number and the text for it. tick()
 * compares the current number with the one last drawn and marks the sprite when they differ;
 * draw() then fetches the number afresh and remembers it.
 */
#include "client/vcr/text-sprites.h"

#include "game/vcr/player.h"
#include "gfx/context.h"
#include "gfx/font.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "util/translate.h"

namespace {

constexpr int TICKS_PER_MINUTE = 60;

/// The room for a text like the sample, standing on (x, y) with the end that `align` names.
GfxRect measure(const simple_string& sample, int x, int y, GfxAlignment align)
{
    // `align` counts half widths to the left of x: align_Left is 0 and leaves the box at x,
    // align_Right is 2 and moves it by its full width.
    const GfxFont& font = *font_table[font_Fixed];
    const GfxPoint size(font.getTextWidth(sample), font.getTextHeight(sample));
    return {x - size.x * align / 2, y - size.y, size};
}

} // namespace

VcrTextSprite::VcrTextSprite(const GfxRect& rect, int z, UIFont font, GfxAlignment align)
    : GfxSprite3D(rect, z), font(font), align(align)
{}

// The new value is not stored here, so the sprite keeps asking on each tick until draw() has shown
// it.
void VcrTextSprite::tick()
{
    if (getValue() != shown_value) {
        markChanged();
    }
}

void VcrTextSprite::draw(GfxCanvas& canvas)
{
    // A seek draws without a tick, so the value is read here.
    shown_value = getValue();

    const GfxRect& area = getExtent();
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setFont(*font_table[font]).setColor(color_White).setTextAlign(align, align_Top);
    // The same arithmetic finds the anchor within the box: its left edge, middle or right edge.
    outTextFitted(ctx, area.x + area.w * align / 2, area.y, area.w, getText(shown_value));
}

VcrTimeSprite::VcrTimeSprite(int x, int y, int z)
    : VcrTextSprite(measure(translate("Time: 000:00"), x, y, align_Right), z, font_Fixed, align_Right)
{}

int VcrTimeSprite::getValue() const
{
    return VcrPlayer::getTime();
}

// A time of 125 gives 125 / 60 = 2 and 125 % 60 = 5, shown as 2:05.
simple_string VcrTimeSprite::getText(int value) const
{
    return strFormat(translate("Time: %3d:%02d"), value / TICKS_PER_MINUTE, value % TICKS_PER_MINUTE);
}

// The box begins at x, yet the text is aligned right inside it, so its end stays in place.
VcrDistanceSprite::VcrDistanceSprite(int x, int y, int z, const VcrPlayer& player)
    : VcrTextSprite(measure(translate("Distance: 00000 m"), x, y, align_Left), z, font_Fixed, align_Right),
      player(player)
{}

int VcrDistanceSprite::getValue() const
{
    return player.getDistance();
}

simple_string VcrDistanceSprite::getText(int value) const
{
    return strFormat(translate("Distance: %5d m"), value);
}

VcrResultSprite::VcrResultSprite(const GfxRect& rect, int z, const VcrRecord& record)
    : VcrTextSprite(rect, z, font_Big, align_Center), record(record)
{}

int VcrResultSprite::getValue() const
{
    return VcrPlayer::getResult();
}

// Going back to vcrres_Unknown is a change like any other, so the sprite is then drawn again with
// an empty text.
simple_string VcrResultSprite::getText(int value) const
{
    return value == vcrres_Unknown || value == vcrres_Invalid ? simple_string() : getBattleResultText(value, record);
}
