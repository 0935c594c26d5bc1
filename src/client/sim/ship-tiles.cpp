/*
 * Draws the current ship of a list in several tiles, and sets beside the values the buttons that
 * type the keys for editing them. The tiles keep no copy of the ship: each drawing fetches it from
 * the list again, so a redraw is all that a change requires. The common base class connects to the
 * list and its set-up and requests these redraws. Tables are filled column by column, so every
 * column must supply its cells in the order of the labels. Without a current ship the tables show
 * their labels alone, and the picture tile shows a hint.
 */
#include "client/sim/ship-tiles.h"

#include "client/sim/choosers.h"
#include "client/sim/ship-button.h"
#include "client/sim/unit-list.h"
#include "client/sim/unit-texts.h"
#include "client/widgets/checked-names.h"
#include "game/config.h"
#include "game/race-names.h"
#include "game/ship-list.h"
#include "game/sim/state.h"
#include "gfx/draw.h"
#include "gfx/frame.h"
#include "gfx/pixmap.h"
#include "gfx/text.h"
#include "resmgr/manager.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/table-writer.h"
#include "util/string-utils.h"
#include "util/translate.h"
#include "util/utf8.h"

namespace {

constexpr GfxPoint IMAGE_TILE_SIZE(107, 95);
constexpr int CUSTOM_SHIP_PICTURE = 200;

constexpr int RANDOM_BUTTON_GAP = 2;
constexpr int FRIENDLY_CODE_LINE = 4;
constexpr int NUMBER_COLUMN_WIDTH = 5; // In "m"s.

/// By GSimAbility.
constexpr const char* ABILITY_NAMES[] = {"Planet Immunity", "Full Weaponry", "Commander"};

/// Character by character, to mark those that are random.
void drawFriendlyCode(GfxContext& ctx, GfxPoint pt, const GSimShip& ship)
{
    const simple_string code = ship.getFriendlyCode();
    for (size_t i = 0; i < FRIENDLY_CODE_LENGTH; ++i) {
        // Counts in characters, not bytes, so that a code with non-ASCII characters is not cut
        // inside one.
        const simple_string character = utf8Substr(code, i, 1);
        outText(ctx.setColor(ship.isRandomCharacter(i) ? skin_Yellow : skin_Green), pt.x, pt.y, character);
        // Moves on by the width of the character just drawn, so the pieces join up into one word.
        pt.x += ctx.font->getTextWidth(character);
    }
}

// Adds three cells in every case: one for the beams and two for the secondary weapon. The engine
// and the rows after it would slip out of line with their labels if a branch added fewer.
void addWeaponCells(UITableWriter& table, const GSimShip& ship)
{
    const int beams = ship.getNumBeams();
    addValueCell(table, beams > 0 ? strFormat(translate("%d × %s"), beams, getBeamName(ship.getBeamType()))
                                  : translate("none"));

    // Launchers go before bays: a ship with both is described by its launchers, and its ammunition
    // is counted as torpedoes.
    if (ship.getNumLaunchers() > 0) {
        addValueCell(table, strFormat(translate("%d %s launcher%!1{s%}"), ship.getNumLaunchers(),
                                      getLauncherName(ship.getTorpedoType())));
        addValueCell(table, strFormat(translate("%d torpedo%!1{es%}"), ship.getAmmo()));
    } else if (ship.getNumBays() > 0) {
        addValueCell(table, strFormat(translate("%d fighter bay%!1{s%}"), ship.getNumBays()));
        addValueCell(table, strFormat(translate("%d fighter%!1{s%}"), ship.getAmmo()));
    } else {
        addValueCell(table, translate("none"));
        addValueCell(table, "");
    }
}

// Whatever is neither a kill mission, an owner's number nor "no fuel" is described as passive.
simple_string describeAggressiveness(int aggressiveness)
{
    if (aggressiveness == agg_Kill) {
        return translate("Kill");
    }
    if (aggressiveness >= 1 && aggressiveness <= NUM_OWNERS) {
        return strFormat("Enemy %s", race_names.getShortName(aggressiveness));
    }
    return aggressiveness == agg_NoFuel ? translate("No fuel") : translate("Passive");
}

void addAbilitiesCell(UITableWriter& table, const GSimShip& ship)
{
    simple_string names;
    bool overridden = false;
    for (const GSimAbility ability : {ab_PlanetImmunity, ab_FullWeaponry, ab_Commander}) {
        // One ability with its set_flag is enough to colour the whole cell, even if the ship lacks
        // that ability and the cell reads "none".
        overridden = overridden || ship.hasFlag(SIM_ABILITIES[ability].set_flag);
        if (ship.hasAbility(ability)) {
            names += names.empty() ? "" : ", ";
            // Indexed by the enum value, so the table of names must keep the order of GSimAbility.
            names += translate(ABILITY_NAMES[ability]);
        }
    }
    addValueCell(table, names.empty() ? translate("none") : names, overridden ? skin_Yellow : skin_Green);
}

simple_string describeInterceptTarget(const GSimState& setup, int id)
{
    if (id == 0) {
        return translate("none");
    }
    const GSimShip* target = setup.findShipById(id);
    // A target outside the set-up has no name to show: id 12 then gives "Ship #12" instead of its
    // name followed by "(#12)".
    return target ? strFormat("%s (#%d)", target->getName(), id) : strFormat(translate("Ship #%d"), id);
}

// A ship without a hull gets the common picture for custom ships. The caller must be ready for a
// null result.
Ptr<GfxPixmap> getShipPicture(const GSimShip& ship)
{
    const GHull* hull = ship.getHull();
    return res_manager.getPixmap(hull ? ResId("ship", hull->getPictureNumber(), ship.getHullType())
                                      : ResId("ship", CUSTOM_SHIP_PICTURE));
}

} // namespace

WSimShipTile::WSimShipTile(WSimList& list, const GfxPoint& content_size)
    : WTile(content_size),
      list(list),
      conn_list(list.sig_change.add(this, &WSimShipTile::requestRedraw)),
      conn_ship(list.getSetup().sig_ship_change.add(this, &WSimShipTile::onShipChange)),
      conn_structure(list.getSetup().sig_structure_change.add(this, &WSimShipTile::requestRedraw))
{
    // Right edge, no margin, below the title. This is only stored here, and takes effect when the
    // tile gets its extent.
    setContentPlacement(true, 0, true);
}

void WSimShipTile::addShipButtons(std::initializer_list<LetterButtonPlace> letters, int indent)
{
    addLetterButtons<WSimShipButton>(letters, indent, list);
}

void WSimShipTile::onShipChange(int index)
{
    // A change to another ship does not alter what is shown. The other two signals carry no such
    // test: after them the current ship may be a different one.
    if (index == list.getCurrent()) {
        requestRedraw();
    }
}

WSimShipTypeTile::WSimShipTypeTile(WSimList& list) : WSimShipTile(list, getTileSize(15, 6))
{
    // Created with an empty area, because its width is known only after it has been measured.
    WSimShipButton& random_button = addNewContent<WSimShipButton>(GfxRect(), list, translate("Random#"), 'r');
    // Must be set before the measuring below, so that the small size is what gets measured.
    random_button.setState(bs_Small, true);

    GfxRect area = getLetterButtonArea(0, FRIENDLY_CODE_LINE);
    // Keeps the position and height of a letter button on the friendly code's line, and widens it
    // to fit the text.
    area.w = random_button.measure().pref_width;
    random_button.setExtent(area);

    addShipButtons({{'N', 0, 0}, {'T', 0, 1}, {'O', 0, 2}, {'I', 0, 3}, {'F', 0, FRIENDLY_CODE_LINE}},
                   area.w + RANDOM_BUTTON_GAP);
}

void WSimShipTypeTile::drawTileContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    UITableWriter table(ctx, getContentArea(0, getButtonColumnsWidth(1)), font_Normal);
    table.addLeftColumn(0);
    addLabelCells(table, {"Name:", "Type:", "Owner:", "ID:", "FCode:"});

    if (const GSimShip* ship = list.getCurrentShip()) {
        table.addLeftColumnUntil(extent.w);
        addValueCell(table, ship->getName());
        addValueCell(table, describeHull(*ship));
        addValueCell(table, race_names.getShortName(ship->getOwner()));
        addValueCell(table, intToString(ship->getId()));

        // Taken before the empty cell is added, since that moves the end position on. The cell
        // fills the background of the row, and the code is then drawn over it.
        const GfxPoint code_position = table.getEndPosition();
        addValueCell(table, "");
        drawFriendlyCode(ctx, code_position, *ship);
    }
    table.finish();
}

void WSimShipTypeTile::getLayoutInfo(UILayoutInfo& info) const
{
    WSimShipTile::getLayoutInfo(info);
    info.flags |= li_GrowH;
}

WSimShipDamageTile::WSimShipDamageTile(WSimList& list) : WSimShipTile(list, getTileSize(20, 3))
{
    addShipButtons({{'D', 1, 0}, {'L', 0, 1}, {'C', 1, 1}, {'M', 0, 2}, {'S', 1, 2}});
}

void WSimShipDamageTile::drawTileContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    UITableWriter table(ctx, getContentArea(0, getButtonColumnsWidth(2)), font_Normal);
    table.addLeftColumn(0);
    addLabelCells(table, {"Damage:", "Crew:", "Shield:"});

    if (const GSimShip* ship = list.getCurrentShip()) {
        // The numbers are right-aligned in a column of their own, and the units follow in the next
        // one, which keeps the digits in line.
        table.addRightColumn(em(NUMBER_COLUMN_WIDTH));
        for (const int value : {ship->getDamage(), ship->getCrew(), ship->getShield()}) {
            addValueCell(table, intToString(value));
        }

        table.addLeftColumn(0);
        for (const char* unit : {"%", "", "%"}) {
            addValueCell(table, unit);
        }

        table.addLeftColumn(0);
        // The damage row has nothing in this column; the empty cell pushes the level to the crew
        // row and the mass to the shield row.
        addValueCell(table, "");
        addValueCell(table, hasExperienceLevels() ? getExperienceLevelName(ship->getExperienceLevel()) : "");
        // This is the effective mass, while the mass dialog edits the value of getMass().
        addValueCell(table, strFormat(translate("%d kt"), ship->getEffectiveMass()));
    }
    table.finish();
}

WSimShipWeaponTile::WSimShipWeaponTile(WSimList& list) : WSimShipTile(list, getTileSize(25, 7))
{
    addShipButtons({{'1', 1, 0}, {'2', 1, 1}, {'E', 1, 3}, {'A', 1, 4}, {'V', 0, 4}, {'B', 1, 5}, {'X', 1, 6}});
}

void WSimShipWeaponTile::drawTileContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    UITableWriter table(ctx, getContentArea(0, getButtonColumnsWidth(2)), font_Normal);
    table.addLeftColumn(0);
    // The empty label leaves room for the ammunition, the third cell of addWeaponCells().
    addLabelCells(table, {"Primary:", "Secondary:", "", "Engine:", "Aggressive:", "Abilities:", "Intercept-Att.:"});

    if (const GSimShip* ship = list.getCurrentShip()) {
        table.addLeftColumn(0);
        addWeaponCells(table, *ship);
        addValueCell(table, getEngine(ship->getEngineType()).getName());
        addValueCell(table, describeAggressiveness(ship->getAggressiveness())
                                + (ship->hasFlag(sim_Cloaked) ? translate(", cloaked") : ""));
        addAbilitiesCell(table, *ship);
        addValueCell(table, describeInterceptTarget(list.getSetup(), ship->getInterceptId()));
    }
    table.finish();
}

WSimShipImageTile::WSimShipImageTile(WSimList& list) : WSimShipTile(list, IMAGE_TILE_SIZE) {}

void WSimShipImageTile::drawTileContent(GfxCanvas& canvas)
{
    const GfxRect area = getContentArea(0, 0);
    GfxContext ctx(canvas, standard_color_scheme);
    drawSolidBar(ctx, area, color_Black);
    drawLoweredFrame(canvas, area);

    const GSimShip* ship = list.getCurrentShip();
    if (!ship) {
        ctx.setFont(*font_table[font_Small]).setColor(color_White).setTextAlign(align_Center, align_Middle);
        // The hint has two lines, so it starts half a line above the centre.
        outWrappedText(ctx, area.getCenter().x, area.getCenter().y - font_line_height[font_Small] / 2, area.w,
                       translate("Press [Ins] to\nadd a ship"));
    } else if (const Ptr<GfxPixmap> picture = getShipPicture(*ship)) {
        // Leaves one pixel for the frame on each side: at 107 × 95 the picture is cut to 105 × 93.
        // If there is no picture, the box stays black.
        canvas.blit({1, 1}, *picture, GfxRect(*picture).getIntersection(GfxRect(0, 0, area.w - 2, area.h - 2)));
    }
}
