/*
 * Turns a text description of battles into simulator states, one Encounter for each section.
 * readEncounters takes the target file and the seed from the section's head and passes each row
 * below it to readUnit, whose first word picks ship or planet. The readers consume a Row strictly
 * from left to right, so the order of the take calls is the syntax of the file. A unit is judged
 * only after its whole row has been applied, and a bad one is reported with the place of that row.
 */
#include "demo/encounter.h"

#include "common/table.h"

namespace {

int takeCount(Row& row)
{
    // Types, levels and seeds go through here too, so -1 or 32768 is a fault for them as well.
    return row.takeInteger(0, INT16_MAX);
}

void readCustomHull(Row& row, GSimShip& ship)
{
    ship.setMass(takeCount(row));
    ship.setCrew(takeCount(row));
    ship.setNumBeams(takeCount(row));
    ship.setNumLaunchers(takeCount(row));
}

void readShip(Row& row, GSimShip& ship)
{
    ship.setId(row.takeInteger(1, GSimState::MAX_SHIP_ID));
    ship.setOwner(row.takeInteger(1, NUM_PLAYERS));
    ship.setHullType(takeCount(row));
    ship.setName(row.takeText().c_str());
    ship.setAggressiveness(agg_Kill);
    while (!row.isDone()) {
        if (row.accept("beams")) {
            ship.setBeamType(takeCount(row));
        } else if (row.accept("torpedoes")) {
            ship.setTorpedoType(takeCount(row));
        } else if (row.accept("ammo")) {
            ship.setAmmo(takeCount(row));
        } else if (row.accept("damage")) {
            ship.setDamage(takeCount(row));
            ship.setShield(ship.getMaxShield());
        } else if (row.accept("level")) {
            ship.setExperienceLevel(takeCount(row));
        } else if (row.accept("passive")) {
            ship.setAggressiveness(agg_Passive);
        } else if (row.accept("custom")) {
            readCustomHull(row, ship);
        } else {
            // A field is left that is no known option, so this has to throw; the loop would never
            // end if it returned.
            row.expectEnd();
        }
    }
    if (ship.repair() || !ship.isMatchingShipList()) {
        row.fail("no such ship can be built");
    }
}

void readPlanet(Row& row, GSimPlanet& planet)
{
    planet.setId(takeCount(row));
    planet.setOwner(row.takeInteger(1, NUM_PLAYERS));
    planet.setName(row.takeText().c_str());
    planet.setDefense(takeCount(row));
    planet.setFriendlyCode("ATT");
    if (row.accept("base")) {
        planet.setBaseBeamTech(takeCount(row));
        planet.setBaseDefense(takeCount(row));
        planet.setBaseFighters(takeCount(row));
    }
    // Asked after `base`, so a row with `level` first leaves `base` over, and expectEnd rejects
    // it.
    if (row.accept("level")) {
        planet.setExperienceLevel(takeCount(row));
    }
    row.expectEnd();
    if (planet.repair()) {
        row.fail("no such planet can exist");
    }
}

void readUnit(Row& row, GSimState& setup)
{
    if (row.accept("ship")) {
        readShip(row, setup.getShip(setup.addShip()));
    } else if (row.accept("planet")) {
        setup.addPlanet();
        readPlanet(row, setup.getPlanet());
    } else {
        row.fail("expected a ship or a planet");
    }
}

} // namespace

std::vector<Encounter> readEncounters(const std::string& path)
{
    std::vector<Encounter> encounters;
    for (Section& section : readSections(path, "encounter")) {
        // The reference holds only until the next emplace_back, which may move the elements.
        Encounter& encounter = encounters.emplace_back();
        encounter.file = section.head.takeText();
        encounter.seed = takeCount(section.head);
        section.head.expectEnd();
        for (Row& row : section.rows) {
            readUnit(row, encounter.setup);
        }
    }
    return encounters;
}
