/*
 * Draws the planet and its starbase as two tables of labels and values, with letter buttons to the
 * left that type the editor's keys. Each tile reads the planet anew when drawn, while its buttons
 * are enabled or disabled when update() is called. The buttons' line numbers and the order of the
 * table cells are given separately and have to match, or a button would stand beside the wrong
 * value.
 */
#include "client/sim/planet-tiles.h"

#include "client/sim/choosers.h"
#include "game/config.h"
#include "game/race-names.h"
#include "game/sim/game-interface.h"
#include "game/sim/planet.h"
#include "gfx/context.h"
#include "ui/fonts.h"
#include "ui/table-writer.h"
#include "util/string-utils.h"
#include "util/translate.h"

namespace {

constexpr int TILE_WIDTH = 30; // In "m"s.
constexpr int TILE_LINES = 5;
constexpr int LABEL_INSET = 10;

bool needsStarbase(int key)
{
    // 'b' is left out on purpose: choosing a beam tech is possible without a starbase, so its
    // button stays enabled.
    return key == 'g' || key == 's' || key == 't' || key == 'w';
}

} // namespace

WSimPlanetEditButton::WSimPlanetEditButton(const GSimPlanet& planet, const simple_string& label, int key)
    : UIButton(label, key), planet(planet)
{
    // Sets the right state from the start, since the editor calls update() only after a command.
    updateEnabled();
}

void WSimPlanetEditButton::updateEnabled()
{
    setState(st_Disabled, needsStarbase(getKey()) && !planet.hasBase());
}

WSimPlanetTile::WSimPlanetTile(const GSimPlanet& planet, const char* title, int lines)
    : WTile(getTileSize(TILE_WIDTH, lines)), planet(planet)
{
    setTitle(translate(title));
    setTitleMode(tm_TitleAndContent);
    setContentPlacement(true, 0, true);
}

void WSimPlanetTile::update()
{
    requestRedraw();
    for (WSimPlanetEditButton* button : buttons) {
        button->updateEnabled();
    }
}

void WSimPlanetTile::addEditButtons(std::initializer_list<LetterButtonPlace> letters)
{
    // The new buttons are also remembered in `buttons`, so that update() can reach them. They are
    // appended, not assigned, because a tile may add buttons in several calls.
    const std::vector<WSimPlanetEditButton*> added = addLetterButtons<WSimPlanetEditButton>(letters, 0, planet);
    buttons.insert(buttons.end(), added.begin(), added.end());
}

WSimPlanetPlanetTile::WSimPlanetPlanetTile(const GSimPlanet& planet)
    : WSimPlanetTile(planet, "Planet:", hasExperienceLevels() ? TILE_LINES + 1 : TILE_LINES)
{
    // "P" sits beside "D", since the population is another way to give the defense.
    addEditButtons({{'N', 1, 0}, {'O', 1, 1}, {'I', 1, 2}, {'F', 1, 3}, {'D', 1, 4}, {'P', 0, 4}});
    if (hasExperienceLevels()) {
        addEditButtons({{'L', 1, 5}});
    }
}

void WSimPlanetPlanetTile::drawTileContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    // Room is left for two button columns, as 'P' stands in column 0 and the other letters in
    // column 1.
    UITableWriter table(ctx, getContentArea(LABEL_INSET, getButtonColumnsWidth(2)), font_Normal);
    table.addLeftColumn(0);
    addLabelCells(table, {"Name:", "Owner:", "ID:", "FCode:", "Defense Posts:"});
    if (hasExperienceLevels()) {
        addLabelCells(table, {"Level:"});
    }

    table.addLeftColumn(0);
    // Names come from the game by id, so without a game interface a dash is shown instead.
    addValueCell(table, sim_game_interface ? sim_game_interface->getPlanetName(planet.getId()) : simple_string("-"));
    addValueCell(table, race_names.getShortName(planet.getOwner()));
    addValueCell(table, intToString(planet.getId()));
    addValueCell(table, planet.getFriendlyCode());
    addValueCell(table, intToString(planet.getDefense()));
    if (hasExperienceLevels()) {
        addValueCell(table, getExperienceLevelName(planet.getExperienceLevel()));
    }
    table.finish();
}

WSimPlanetBaseTile::WSimPlanetBaseTile(const GSimPlanet& planet) : WSimPlanetTile(planet, "Starbase:", TILE_LINES)
{
    addEditButtons({{'B', 0, 0}, {'G', 0, 1}, {'S', 0, 2}, {'T', 0, 3}, {'W', 0, 4}});
}

void WSimPlanetBaseTile::drawTileContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    UITableWriter table(ctx, getContentArea(LABEL_INSET, getButtonColumnsWidth(1)), font_Normal);
    table.addLeftColumn(0);
    addLabelCells(table, {"Beam Tech:", "Fighters:", "SB Defense:", "Torp Tech:", "# Torpedoes:"});

    table.addLeftColumn(0);
    if (planet.hasBase()) {
        // The values are converted to long because a braced list needs a single element type. The
        // last one is the stock of the current torpedo tech only; the other types are not shown
        // here.
        for (const long value :
             {long{planet.getBaseBeamTech()}, long{planet.getBaseFighters()}, long{planet.getBaseDefense()},
              long{planet.getBaseTorpedoTech()}, long{planet.getBaseTorpedoesAsType(planet.getBaseTorpedoTech())}}) {
            addValueCell(table, intToString(value));
        }
    } else {
        addValueCell(table, translate("(no starbase)"));
        // The message takes the first row, and four empty cells fill the rest, so this column has
        // five rows like the labels.
        for (int i = 0; i < TILE_LINES - 1; ++i) {
            addValueCell(table, "");
        }
    }
    table.finish();
}
