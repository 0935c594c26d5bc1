/*
 * Loads the pictures and sounds of one side and works out where its weapons sit on the unit's
 * picture. The unit's picture comes first, because its colour key and pixels give the outline from
 * which the beam and launcher points are picked. Side 0 faces right and side 1 faces left
 * throughout.
 */
#include "client/vcr/unit-art.h"

#include <algorithm>

#include "client/widgets/checked-names.h"
#include "game/vcr/classic-entry.h"
#include "resmgr/manager.h"
#include "util/log.h"
#include "util/translate.h"

namespace {

/// Pictures without a side in their name face right.
Ptr<GfxPixmap> loadFacingEnemyOf(int side, const ResId& id)
{
    // The flip is done on a copy, so the pixmap from the manager keeps its direction.
    // loadFighterPictures() relies on this: it asks for the same id twice and wants one picture
    // each way.
    Ptr<GfxPixmap> picture = res_manager.loadPixmap(id);
    if (side == 1) {
        picture = picture->clone();
        picture->flipHorizontal();
    }
    return picture;
}

// A planet's top left pixel becomes its colour key, which traceOutline() later takes as blank.
// Ships have a picture for each direction and need no flip; the general ship picture steps in when
// there is none.
Ptr<GfxPixmap> loadUnitPicture(const GClassicVcrEntry& entry, int side)
{
    if (entry.before.isPlanet(side)) {
        const Ptr<GfxPixmap> planet = res_manager.loadPixmap(ResId("vcr.planet"));
        planet->setColorKey(planet->getPixel({0, 0}));
        return planet;
    }
    const Ptr<GfxPixmap> ship = res_manager.getPixmap(ResId(side == 0 ? "rship" : "lship", entry.getPicture(side)));
    return ship ? ship : loadFacingEnemyOf(side, ResId("vcr.ship"));
}

VcrFighterPictures loadFighterPictures(int owner, int side)
{
    const ResId id("vcr.ftr", getShownOwner(owner));
    return {loadFacingEnemyOf(side, id), loadFacingEnemyOf(getOtherSide(side), id)};
}

SoundHandle getWeaponSound(const char* name, int type)
{
    return type > 0 ? res_manager.getSound(ResId(name, type)) : SoundHandle();
}

} // namespace

// An empty outline gets the picture's centre as its one point, as pickOutlinePoints() needs at
// least one; all weapons then sit there.
VcrUnitArt::VcrUnitArt(const GClassicVcrEntry& entry, int side)
    : unit(loadUnitPicture(entry, side)),
      fighter(loadFighterPictures(entry.before.object[side].owner, side)),
      torpedo(loadFacingEnemyOf(side, ResId("vcr.torpedo"))),
      beam_sound(getWeaponSound("vcr.beam", entry.before.object[side].beam_type)),
      launcher_sound(getWeaponSound("vcr.tlaun", entry.before.object[side].torpedo_type))
{
    std::vector<GfxPoint> outline = traceOutline(*unit, side);
    if (outline.empty()) {
        logWarning(translate("VCR: object pixmap is empty?"));
        outline.push_back(GfxRect(*unit).getCenter());
    }
    beam_points = pickOutlinePoints(outline, entry.before.object[side].beam_count);
    launcher_points = pickOutlinePoints(outline, entry.before.launchers[side]);
}

// Scans each row from the enemy's side and stops at the first visible pixel. For side 0 the point
// lies just beyond that pixel: if the rightmost one is at x = 6, the point is at 7. Blank rows are
// left out, so an index into the outline is not a row number.
std::vector<GfxPoint> traceOutline(const GfxPixmap& picture, int side)
{
    const GfxPoint size = picture.getSize();
    const uint32_t key = picture.getColorKey();
    std::vector<GfxPoint> outline;
    for (int y = 0; y < size.y; ++y) {
        for (int depth = 0; depth < size.x; ++depth) {
            const int x = side == 0 ? size.x - 1 - depth : depth;
            if (picture.getPixel({x, y}) != key) {
                outline.emplace_back(side == 0 ? x + 1 : x, y);
                break;
            }
        }
    }
    return outline;
}

// With 41 points and 4 weapons, `last` is 40, the slices end at 10, 20, 30 and 40, and the indexes
// are 5, 15, 25 and 35. More weapons than points share points, and a count of 0 or less gives
// none.
std::vector<GfxPoint> pickOutlinePoints(std::span<const GfxPoint> outline, int count)
{
    const int last = static_cast<int>(outline.size()) - 1;
    std::vector<GfxPoint> points;
    points.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        points.push_back(outline[(i * last / count + (i + 1) * last / count) / 2]);
    }
    return points;
}
