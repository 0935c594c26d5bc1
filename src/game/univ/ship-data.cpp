/*
 * Adds up a ship's mass from its record and the ship list, and tells a default ship name from a
 * given one.
 */
#include "game/univ/ship-data.h"

#include "game/ship-list.h"
#include "tolvek/format.h"
#include "util/packed-string.h"

int computeShipMass(const GShipData& data)
{
    // Engines weigh nothing to the host, and neither does money.
    int mass = 0;
    if (const GHull* hull = findHull(data.hull_type)) {
        mass += hull->getMass();
    }
    // Each unit counts as one, so 10 ammo, 50 neutronium and 40 colonists add 100. Money stays
    // out.
    mass +=
        data.ammo + data.neutronium + data.tritanium + data.duranium + data.molybdenum + data.colonists + data.supplies;
    if (data.num_launchers != 0) {
        if (const GTorpLauncher* launcher = findTorpLauncher(data.torpedo_type)) {
            mass += data.num_launchers * launcher->getMass();
        }
    }
    if (data.num_beams != 0) {
        if (const GBeam* beam = findBeam(data.beam_type)) {
            mass += data.num_beams * beam->getMass();
        }
    }
    return mass;
}

// The number must be the ship's own: "Ship 12" is a default name for id 12 but a given one for id
// 13.
bool isDefaultShipName(const char (&name)[SHIP_NAME_LENGTH], int id)
{
    return getFixedString(name) == strFormat("Ship %d", id);
}
