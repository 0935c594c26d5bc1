/*
 * Edits a planet and its starbase by single keys. handleEvent takes the help keys first, then
 * offers the key to runCommand, and passes the rest to UIDialog. A command usually asks for its
 * value in a dialog of its own and stores an accepted one in the planet at once, after which both
 * tiles are updated. Some values hang together: the name follows the id, the owner limits the
 * starbase's fighters and defense, and a population is turned into defense posts.
 */
#include "client/sim/planet-editor.h"

#include "client/dialogs/help-dialog.h"
#include "client/sim/choosers.h"
#include "client/sim/fcode-window.h"
#include "client/sim/planet-tiles.h"
#include "client/sim/unit-texts.h"
#include "client/widgets/label.h"
#include "game/config.h"
#include "game/ship-list.h"
#include "game/sim/game-interface.h"
#include "game/sim/planet.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/root.h"
#include "ui/widgets/decimal-selector.h"
#include "ui/widgets/input-line.h"
#include "ui/widgets/standard-listbox.h"
#include "ui/widgets/static-text.h"
#include "util/math.h"
#include "util/string-table.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr int MAX_PLANET_ID = 500;
constexpr int MAX_DEFENSE_POSTS = 600;
constexpr int STEP = 10;
constexpr int NAME_LIST_LINES = 20;
constexpr int NAME_LIST_WIDTH = 20; // In "m"s.

// Up to this many clans support a post each; beyond, the posts grow with the square root.
constexpr int FREE_POSTS = 50;
constexpr int EXAMPLE_POSTS = 60;
constexpr int MIN_EXAMPLE_POSTS = 10;
constexpr int POPULATION_LENGTH = 6;
constexpr int POPULATION_WIDTH = 10;

// Here `value` serves both ways: it goes in as the current choice and comes back as the new one.
// If the list is cancelled, `store` is not called and the planet keeps its value.
void chooseAndStore(const char* title, const StringList& items, int value, const std::function<void(int)>& store)
{
    const int width = getMaxTextWidth(*font_table[font_Normal], items) + UIStandardListbox::DEFAULT_MARGIN;
    if (chooseFromList(translate(title), items, items.size(), width, value)) {
        store(value);
    }
}

template <class Component>
StringList listTechLevels(Component& (*get)(int))
{
    StringList items;
    // Levels start at 1, and each item's id is the level itself, so the id chosen can be stored
    // without conversion. A caller that needs a level 0 adds it.
    for (int tech = 1; tech <= GSimPlanet::MAX_TECH; ++tech) {
        items.add(tech, formatTranslatedNumberedItem(tech, get(tech).getName()));
    }
    return items;
}

int getClansForPosts(int posts)
{
    // The reverse of getPostsForClans, used for the example text. 60 posts need 10 * 10 + 50 = 150
    // clans; at 50 posts both formulas give 50, so there is no jump.
    return posts < FREE_POSTS ? posts : (posts - FREE_POSTS) * (posts - FREE_POSTS) + FREE_POSTS;
}

/// The most posts that the clans support, within what a set-up file can hold.
int getPostsForClans(int clans)
{
    // 150 clans give 50 + sqrt(100) = 60 posts. The root is rounded to the nearest number, so 53
    // clans give 52 posts, since sqrt(3) is about 1.7.
    const int posts = clans <= FREE_POSTS ? clans : FREE_POSTS + roundToInt(std::sqrt(clans - FREE_POSTS));
    return std::min(posts, GSimPlanet::MAX_DEFENSE);
}

/// Gives nothing for Cancel, and for a text that is no number.
std::optional<int> askPopulation(int defense)
{
    // The example uses the planet's own defense unless that is too small to show the square-root
    // rule. A defense of 80 reads "950 clans support up to 80", while a defense of 5 falls back to
    // 150 clans and 60 posts.
    const int posts = defense < MIN_EXAMPLE_POSTS ? EXAMPLE_POSTS : defense;
    UIDialog dialog(translate("Edit Population"));
    const UIBuilder content = dialog.getContent();
    content.addNew<UIMultilineStatic>(font_Normal,
                                      strFormat(translate("Enter population of the planet. Orvex2 will then compute "
                                                          "the maximum possible number of defense posts supported by "
                                                          "that population. For example, %d clans support up to %d "
                                                          "defense posts."),
                                                getClansForPosts(posts), posts),
                                      ui_root->getExtent().w / 2);
    const UIBuilder input_row = content.addRow();
    UIInputLine& input =
        input_row.addNew<UIInputLine>(POPULATION_LENGTH, POPULATION_WIDTH, 0, il_DigitsOnly | il_Framed, 0);
    addLabel(input_row, "clans");
    content.addRow().addOkCancel().addSpacer();

    int clans = 0;
    if (dialog.runModal() != cm_OK || !strToInteger(input.getText(), clans)) {
        return std::nullopt;
    }
    return clans;
}

} // namespace

// The tiles are added while the members are initialized, in declared order, so the planet's tile
// comes before the starbase's and both before the buttons. pack() comes last, when all the content
// is there.
WSimPlanetEditor::WSimPlanetEditor(GSimPlanet& planet)
    : UIDialog(translate("Edit Planet")),
      planet(planet),
      planet_tile(getContent().addNew<WSimPlanetPlanetTile>(planet)),
      base_tile(getContent().addNew<WSimPlanetBaseTile>(planet))
{
    getContent()
        .addRow()
        .addOkCancel()
        .addStopButton(translate("Del - No Planet"), cm_NoPlanet, key_Delete)
        .addSpacer()
        .addKeyButton("H", 'h');
    pack();
}

bool WSimPlanetEditor::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.isKey('h') || event.isKey(key_F1) || event.isKey(km_Alt | 'h')) {
        doHelpDialog("orvex2:simplanet");
        return true;
    }
    if (event.type == ev_Key && runCommand(event.key)) {
        // This runs for every key that is a command, even if its dialog was cancelled, which costs
        // just a redraw. Commands therefore need not report whether they changed something.
        notifyChange();
        return true;
    }
    return UIDialog::handleEvent(event, second_pass);
}

bool WSimPlanetEditor::runCommand(int key)
{
    // needs_base must agree with needsStarbase in planet-tiles.cpp, which disables the buttons for
    // the same keys. 'b' needs no starbase because its list includes the choice between having
    // none and having one.
    static constexpr struct {
        int key;
        void (WSimPlanetEditor::*run)();
        bool needs_base;
    } COMMANDS[] = {
        {'n', &WSimPlanetEditor::editName, false},         {'o', &WSimPlanetEditor::editOwner, false},
        {'i', &WSimPlanetEditor::editId, false},           {'f', &WSimPlanetEditor::editFriendlyCode, false},
        {'d', &WSimPlanetEditor::editDefense, false},      {'p', &WSimPlanetEditor::editPopulation, false},
        {'b', &WSimPlanetEditor::editBaseBeamTech, false}, {'g', &WSimPlanetEditor::editBaseFighters, true},
        {'s', &WSimPlanetEditor::editBaseDefense, true},   {'t', &WSimPlanetEditor::editBaseTorpedoTech, true},
        {'w', &WSimPlanetEditor::editBaseTorpedoes, true},
    };
    // Handled outside the table because it calls a free function with the planet, not a member of
    // the editor.
    if (key == 'l') {
        chooseExperienceLevel(planet);
        return true;
    }
    for (const auto& command : COMMANDS) {
        if (command.key == key) {
            // Without a starbase the command is skipped, but the key still counts as handled and
            // does not go on to UIDialog.
            if (!command.needs_base || planet.hasBase()) {
                (this->*command.run)();
            }
            return true;
        }
    }
    return false;
}

void WSimPlanetEditor::notifyChange()
{
    planet_tile.update();
    base_tile.update();
}

void WSimPlanetEditor::editName()
{
    // The planet is one of the game's, so its name comes with its id.
    if (!sim_game_interface) {
        return;
    }
    StringList names;
    for (int id = 1; id <= MAX_PLANET_ID; ++id) {
        names.add(id, sim_game_interface->getPlanetName(id));
    }
    // After sorting, an entry's position says nothing about the planet; the id stored with it
    // does, and `id` carries that in and out of the list.
    names.sortAlphabetically();

    int id = planet.getId();
    if (chooseFromList(translate("Set Planet Name"), names, NAME_LIST_LINES, em(NAME_LIST_WIDTH), id)) {
        // The id must be set first, because the name is then looked up for the planet as it
        // stands.
        planet.setId(id);
        setPlanetNameFromGame(planet);
    }
}

void WSimPlanetEditor::editOwner()
{
    if (chooseOwner(planet) && planet.hasBase()) {
        // The limits depend on the owner, so they are read after the change. Values are only
        // lowered: 80 fighters become 60 under a limit of 60, but 40 stay 40.
        planet.setBaseFighters(std::min(planet.getBaseFighters(), config.MaximumFightersOnBase(planet.getOwner())));
        planet.setBaseDefense(std::min(planet.getBaseDefense(), config.MaximumDefenseOnBase(planet.getOwner())));
    }
}

void WSimPlanetEditor::editId()
{
    editNumber("Set Id", "Id:", planet.getId(), 1, MAX_PLANET_ID, STEP, [&](int id) {
        planet.setId(id);
        setPlanetNameFromGame(planet);
    });
}

void WSimPlanetEditor::editFriendlyCode()
{
    // The chooser works on a copy, so a cancelled choice leaves the planet's code alone.
    simple_string code = planet.getFriendlyCode();
    if (chooseFriendlyCode(getPlanetFriendlyCodes(), code)) {
        planet.setFriendlyCode(code);
    }
}

void WSimPlanetEditor::editDefense()
{
    editNumber("Set Defense", "Defense:", planet.getDefense(), 0, MAX_DEFENSE_POSTS, STEP,
               [&](int defense) { planet.setDefense(defense); });
}

void WSimPlanetEditor::editPopulation()
{
    if (const std::optional<int> clans = askPopulation(planet.getDefense())) {
        // The population itself is not kept; only the posts derived from it are. 950 clans, for
        // instance, set the defense to 50 + 30 = 80.
        planet.setDefense(getPostsForClans(*clans));
    }
}

void WSimPlanetEditor::editBaseBeamTech()
{
    StringList items = listTechLevels(getBeam);
    // The tech list starts at 1, so the entry for no starbase is put in front with id 0, and that
    // 0 is stored as the beam tech like any other level.
    items.addFront(0, translate("0 - No base"));
    chooseAndStore("Set Starbase Beam Tech", items, planet.getBaseBeamTech(),
                   [&](int tech) { planet.setBaseBeamTech(tech); });
}

void WSimPlanetEditor::editBaseFighters()
{
    // The upper limit is that of the current owner, the same one editOwner applies when the owner
    // changes.
    editNumber("Set Base Fighters", "Fighters:", planet.getBaseFighters(), 0,
               config.MaximumFightersOnBase(planet.getOwner()), STEP,
               [&](int fighters) { planet.setBaseFighters(fighters); });
}

void WSimPlanetEditor::editBaseDefense()
{
    editNumber("Set Base Defense", "Defense:", planet.getBaseDefense(), 0,
               config.MaximumDefenseOnBase(planet.getOwner()), STEP,
               [&](int defense) { planet.setBaseDefense(defense); });
}

void WSimPlanetEditor::editBaseTorpedoTech()
{
    chooseAndStore("Set Starbase Torp Tech", listTechLevels(getTorpLauncher), planet.getBaseTorpedoTech(),
                   [&](int tech) { planet.setBaseTorpedoTech(tech); });
}
