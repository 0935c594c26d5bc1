/*
 * Keeps a hull list and the picture beside it in step. The constructor places both children and
 * connects the list's change signal; from then on a change of battle, side or hull picks a new
 * image and asks for a repaint, which reads the unit afresh through the list. Battle, side and
 * hull are held by the list alone, so this widget has no copy that could go stale.
 */
#include "client/dialogs/vcr-info-header.h"

#include "client/widgets/checked-names.h"
#include "game/game-text.h"
#include "game/race-names.h"
#include "game/vcr/classic-database.h"
#include "gfx/context.h"
#include "gfx/frame.h"
#include "gfx/text.h"
#include "resmgr/manager.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"

#include <algorithm>

namespace {

constexpr GfxPoint PICTURE_SIZE(105, 93);
constexpr int PICTURE_GAP = 109; ///< Room for the picture and the frames.
constexpr int MIN_HEIGHT = 95;
constexpr int TEXT_SPACE = 5;

} // namespace

WVcrInfoHeader::WVcrInfoHeader(GClassicVcrDatabase& database, int battle, int side)
    : hull_list(database, battle, side), image(PICTURE_SIZE.x, PICTURE_SIZE.y)
{
    placeChildren();
}

void WVcrInfoHeader::getLayoutInfo(UILayoutInfo& info) const
{
    const UILayoutInfo list = hull_list.measure();
    info.setSize(list.pref_width + em(1) + PICTURE_GAP,
                 std::max(MIN_HEIGHT,
                          font_line_height[font_Big] + font_line_height[font_Normal] + list.pref_height + TEXT_SPACE));
}

void WVcrInfoHeader::placeChildren()
{
    const UILayoutInfo list = hull_list.measure();
    const UILayoutInfo own = measure();
    // Bottom left, one pixel from the edges; the picture's bottom one pixel lower than the list's.
    const int list_y = own.pref_height - list.pref_height - 1;
    addAt(hull_list, {1, list_y, list.pref_width, list.pref_height});
    // The sum up to the minus is the widget's own preferred height again, so at a height of 95 the
    // picture starts at 95 - 93 = 2.
    const int picture_y = std::max(0, list_y + list.pref_height + 1 - PICTURE_SIZE.y);
    addAt(image, {1 + list.pref_width + em(1), picture_y, PICTURE_SIZE.x, PICTURE_SIZE.y});
    // Moving and resizing the list raise the signal too, so the picture comes with the first layout.
    hull_list.sig_change.add([this] { updatePicture(); });
}

void WVcrInfoHeader::updatePicture()
{
    const int picture = hull_list.getPicture();
    const int hull = hull_list.getCurrentHull();
    ResId id("ship", picture, hull);
    // Without a picture number the id carries only the type, and the side of the entry decides
    // between planet and ship.
    if (picture == 0) {
        id = ResId(hull_list.getEntry().before.isPlanet(hull_list.getSide()) ? "planet" : "ship");
    }
    image.setImage(res_manager.getPixmap(id));
    requestRedraw();
}

void WVcrInfoHeader::drawContent(GfxCanvas& canvas)
{
    const VcrObject& unit = hull_list.getEntry().before.object[hull_list.getSide()];
    GfxContext ctx(canvas, *skin);
    ctx.setColor(skin_Text);
    // Nothing here clears the area first, so the text brings its own background to cover what
    // stood there.
    ctx.transparent_bg = false;
    ctx.setFont(*font_table[font_Big]);
    outTextFitted(ctx, extent.x, extent.y, extent.w, getGameText(unit.name));
    ctx.setFont(*font_table[font_Normal]);
    outTextFitted(ctx, extent.x, extent.y + font_line_height[font_Big], extent.w,
                  strFormat("(#%d, %s)", unit.id, race_names.getAdjectiveName(getShownOwner(unit.owner))));
    const GfxRect& list = hull_list.getExtent();
    // The frame lies one pixel outside the list, which is why placeChildren keeps the list one
    // pixel off the left and bottom edges.
    drawLoweredFrame(canvas, GfxRect(list.x - 1, list.y - 1, list.w + 2, list.h + 2));
    canvas.update(extent);
}
