/*
 * Shows the ships of a set-up, and optionally its planet, as lines of a listbox. Ship and planet
 * signals just request a redraw. A structure signal first recounts the lines, which can move the
 * cursor and so raise sig_change for the widgets that follow this list.
 */
#include "client/sim/unit-list.h"

#include "client/sim/unit-texts.h"
#include "game/sim/state.h"
#include "gfx/text.h"

namespace {

constexpr int LIST_LINES = 20;
constexpr int LIST_WIDTH = 235;

} // namespace

WSimList::WSimList(GSimState& setup, bool with_planet)
    : UIListbox(0, LIST_LINES, LIST_WIDTH, 0),
      setup(setup),
      with_planet(with_planet),
      conn_ship(setup.sig_ship_change.add(this, &WSimList::requestRedraw)),
      conn_planet(setup.sig_planet_change.add(this, &WSimList::requestRedraw)),
      conn_structure(setup.sig_structure_change.add(this, &WSimList::onStructureChange))
{
    updateSize();
}

GSimShip* WSimList::getCurrentShip() const
{
    return current < setup.getNumShips() ? &setup.getShip(current) : nullptr;
}

bool WSimList::hasPlanetLine() const
{
    return with_planet && setup.hasPlanet();
}

void WSimList::updateSize()
{
    // With 3 ships and a planet the size is 4, and the planet has index 3, one past the last ship.
    size = setup.getNumShips() + (hasPlanetLine() ? 1 : 0);

    // normalize() may move the cursor, so the old line is kept to signal real moves only.
    const int old_current = current;
    normalize();
    if (current != old_current) {
        sig_change.raise(getId());
    }
}

void WSimList::onStructureChange()
{
    updateSize();
    requestRedraw();
}

void WSimList::drawItems(GfxCanvas& canvas, int from, int to)
{
    GfxContext ctx(canvas);
    for (int line = from; line < to; ++line) {
        const GfxRect rect = prepareItem(ctx, look_Menu, line);
        const auto drawUnit = [&](const GSimObject& unit, const simple_string& text) {
            setUnitColor(ctx, unit);
            outTextFitted(ctx, rect.x, rect.y, rect.w, text);
        };

        const int index = top + line;
        if (index < setup.getNumShips()) {
            drawUnit(setup.getShip(index), describeShip(setup.getShip(index)));
        } else if (index == setup.getNumShips() && hasPlanetLine()) {
            drawUnit(setup.getPlanet(), " " + describePlanet(setup));
        }
    }
}
