/*
 * Builds units, fleets and whole battles with repeatable values, plays them, and turns them into
 * text or file content to compare. Units are plain values: each with...() function changes a copy
 * and returns it, so calls can be nested. A battle needs its fleets first, then declareWar(), then
 * the finishing of the setup, as setUpMelee() does it.
 */
#include "support/vusk/battles.h"

#include "tolvek/growable-buffer.h"
#include "util/packed-string.h"
#include "vusk/generator.h"

#include <cstdlib>
#include <sstream>

namespace {

std::string formatUnit(int index)
{
    return " unit" + std::to_string(index);
}

std::string formatFlag(bool flag)
{
    return flag ? " True" : " False";
}

/// A dead object shows, since no event may name one.
std::string formatObject(const VuskObject& object)
{
    return object.kind != vo_Dead ? " object" : " dead";
}

// Derives a varied but repeatable ship from its number. Variant 4 gets 6 beams of type 7, 5
// launchers of type 8 with 50 torpedoes, and a mass and crew of 390. Variant 0 is divisible by 3,
// so it gets 2 bays and 40 fighters instead of torpedoes.
VuskShipRecord makeWarship(int player, int variant)
{
    VuskShipRecord ship = withBeams(makeVuskShip(player), 2 + variant % 7, 3 + variant % 8);
    ship = variant % 3 == 0 ? withFighters(ship, 2 + variant % 8, 40)
                            : withTorpedoes(ship, 1 + variant % 6, 4 + variant % 7, 50);
    ship.mass = static_cast<int16_t>(150 + variant % 11 * 60);
    ship.crew = ship.mass;
    // Comes after the arms, mass and crew, so that it works on their final values.
    completeRecord(ship);
    return ship;
}

} // namespace

VuskShipRecord makeVuskShip(int player)
{
    VuskShipRecord ship;
    setFixedString(ship.name, "Test Ship");
    ship.player = static_cast<int16_t>(player);
    ship.shield = 100;
    ship.crew = 100;
    ship.mass = 99;
    ship.rating = 100;
    return ship;
}

VuskShipRecord makeVuskPlanet(int player)
{
    VuskShipRecord planet = makeVuskShip(player);
    planet.crew = 0;
    planet.flags = vsf_Planet;
    return planet;
}

VuskShipRecord withBeams(VuskShipRecord unit, int count, int type)
{
    unit.num_beams = static_cast<int16_t>(count);
    unit.beam_type = static_cast<int16_t>(type);
    return unit;
}

VuskShipRecord withTorpedoes(VuskShipRecord unit, int launchers, int type, int torpedoes)
{
    unit.num_launchers = static_cast<int16_t>(launchers);
    unit.torpedo_type = static_cast<int16_t>(type);
    unit.num_torpedoes = static_cast<int16_t>(torpedoes);
    return unit;
}

VuskShipRecord withFighters(VuskShipRecord unit, int bays, int fighters)
{
    unit.num_bays = static_cast<int16_t>(bays);
    unit.num_fighters = static_cast<int16_t>(fighters);
    unit.max_fighters_launched = unit.num_fighters;
    return unit;
}

VuskFleet& addVuskFleet(VuskBattle& battle, int32_t x, const std::vector<VuskShipRecord>& units)
{
    // The first unit's player owns the fleet, so `units` must not be empty.
    VuskFleet& fleet = *battle.fleets[battle.addFleet(units.front().player)];
    fleet.data.x = x;
    for (VuskShipRecord unit : units) {
        // Ids run on through the battle: after a first fleet of five units, the next one starts at
        // 6.
        unit.id = static_cast<int16_t>(battle.ships.size() + 1);
        battle.addShip(unit);
    }
    return fleet;
}

// Call it once, when all fleets are there, since it lists only the ships that it finds.
void declareWar(VuskBattle& battle)
{
    for (const auto& fleet : battle.fleets) {
        // The fleets share one list, and each owns a connected stretch of it. With fleets of 2 and
        // 3 units of different players and an empty list, the first starts at 0 with 3 entries,
        // the second at 3 with 2.
        fleet->data.first_attack = battle.getNumAttackListEntries();
        for (size_t i = 0; i < battle.ships.size(); ++i) {
            if (battle.ships[i]->data.player != fleet->data.player) {
                battle.addAttackListEntry(static_cast<int>(i), 10);
                ++fleet->data.num_attacks;
            }
        }
    }
}

void setUpMelee(VuskBattle& battle, int num_units)
{
    constexpr int NUM_SIDES = 4;
    constexpr size_t FLEET_SIZE = 5;
    std::vector<VuskShipRecord> fleet;
    // Splits the units into runs of nearly equal length: ten units go to players 1, 1, 1, 2, 2, 3,
    // 3, 3, 4, 4.
    const auto getPlayer = [num_units](int unit) { return 1 + unit * NUM_SIDES / num_units; };
    for (int i = 0; i < num_units; ++i) {
        fleet.push_back(makeWarship(getPlayer(i), i));
        // For the last unit, getPlayer(i + 1) gives 5, which no unit has, so the last fleet is
        // always added.
        if (fleet.size() == FLEET_SIZE || getPlayer(i + 1) != getPlayer(i)) {
            addVuskFleet(battle, 0, fleet);
            fleet.clear();
        }
    }
    declareWar(battle);
    // The C library's generator is fixed before the setup is finished and the battle's own seed
    // after it, so that each run gives the same battle.
    std::srand(1);
    finishSetup(battle);
    battle.setSeed(4711);
}

void playTicks(VuskBattle& battle, int ticks)
{
    for (; ticks > 0 && !battle.is_terminated; --ticks) {
        battle.playCycle();
    }
}

std::string dumpBattle(const VuskBattle& battle)
{
    std::ostringstream out;
    // 17 significant digits tell any two different doubles apart.
    out.precision(17);
    battle.dump(out);
    return out.str();
}

std::string packVuskRecording(const VuskBattle& battle)
{
    GrowableBuffer<uint8_t> buffer;
    // The header, here for one battle, must precede the battle's data.
    appendRecord(buffer, makeVuskFileHeader(1));
    battle.save(buffer, 1200, 2300, 0);
    return {buffer.getData(), buffer.getData() + buffer.getSize()};
}

void VuskEventLog::createObject(VuskObject& object, int ship)
{
    text += "createObject" + formatObject(object) + formatUnit(ship) + '\n';
}

void VuskEventLog::killObject(VuskObject& object, bool explode)
{
    text += "killObject" + formatObject(object) + formatFlag(explode) + '\n';
}

void VuskEventLog::killShip(int ship)
{
    text += "killShip" + formatUnit(ship) + '\n';
}

void VuskEventLog::fireBeamFighterFighter(VuskObject& shooter, VuskObject& victim)
{
    text += "fireBeamFighterFighter" + formatObject(shooter) + formatObject(victim) + '\n';
}

void VuskEventLog::fireBeamFighterShip(VuskObject& fighter, int target)
{
    text += "fireBeamFighterShip" + formatObject(fighter) + formatUnit(target) + '\n';
}

void VuskEventLog::fireBeamShipFighter(int ship, VuskObject& fighter, bool hit)
{
    text += "fireBeamShipFighter" + formatUnit(ship) + formatObject(fighter) + formatFlag(hit) + '\n';
}

void VuskEventLog::fireBeamShipShip(int ship, int target, bool hit)
{
    text += "fireBeamShipShip" + formatUnit(ship) + formatUnit(target) + formatFlag(hit) + '\n';
}

void VuskEventLog::hitShip(int target, int damage, int kill, int damage_power)
{
    text += "hitShip" + formatUnit(target);
    // The order is part of the log's format: damage, kill, then damage power.
    for (const int value : {damage, kill, damage_power}) {
        text += ' ' + std::to_string(value);
    }
    text += '\n';
}
