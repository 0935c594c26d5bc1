/*
 * Writes the state of a battle as text: the tick and seed, then the fleets, the units, and the
 * players with their objects in flight. It changes nothing and draws no random number, so a dump
 * between two ticks does not alter the battle. Fleets and units are listed by index, but targets
 * and owners by id, so a ship and a planet with the same id look alike there.
 */
#include "vusk/battle.h"

#include <ostream>
#include <string>

namespace {

// Charges of later weapons are not shown, so two dumps can agree although those differ. Each
// charge array must hold at least this many values, as first() requires it.
constexpr size_t CHARGES_SHOWN = 5;

const char* formatFlag(bool flag)
{
    return flag ? "TRUE" : "FALSE";
}

std::string formatShip(const VuskShip* ship)
{
    return ship != nullptr ? '#' + std::to_string(ship->data.id) : "none";
}

void dumpCharges(std::ostream& out, const char* label, std::span<const int32_t> charges)
{
    out << label;
    for (const int32_t charge : charges.first(CHARGES_SHOWN)) {
        out << charge << ' ';
    }
}

void dumpShip(std::ostream& out, size_t index, const VuskShipStatus& status)
{
    out << "ship " << index << ": crew=" << status.crew << " damage=" << status.damage << " shield=" << status.shield
        << " alive=" << formatFlag(status.alive);
    dumpCharges(out, " bs=", status.beam_charge);
    dumpCharges(out, "ts=", status.launcher_charge);
    dumpCharges(out, "fs=", status.bay_charge);
    out << "ftrs_out=" << status.ftrs_out << " ftrs_in=" << status.ftrs_in << " cdn=" << status.cdn
        << " torps=" << status.torps << '\n';
}

void dumpPlayer(std::ostream& out, const VuskPlayer& player)
{
    out << "player " << player.number << ": num_live_ships=" << player.num_live_ships << '\n';
    for (const VuskObject& object : player.objects) {
        // The kind is printed as a number: 0 for a fighter, 1 for a torpedo, 2 for a dead object.
        out << "  " << object.kind << " at " << object.x << ',' << object.y << " ene=" << formatShip(object.ene)
            << " owner=" << formatShip(object.owner) << " kill=" << object.kill << " expl=" << object.expl
            << " speed=" << object.speed << " strikes=" << object.strikes
            << " can_change=" << formatFlag(object.can_change) << '\n';
    }
}

} // namespace

void VuskBattle::dump(std::ostream& out) const
{
    out << "=== " << time << " (seed=" << seed << ") ===\n";
    for (size_t i = 0; i < fleets.size(); ++i) {
        const VuskFleet& fleet = *fleets[i];
        out << "fleet " << i << ": pos=" << fleet.pos.x << ',' << fleet.pos.y << " alive=" << formatFlag(fleet.alive)
            << " enemy=" << formatShip(fleet.enemy) << '\n';
    }
    for (size_t i = 0; i < ships.size(); ++i) {
        dumpShip(out, i, ships[i]->status);
    }
    // An owner numbered above NUM_PLAYERS gets no line here, though its units are in the list
    // above.
    for (const VuskPlayer& player : std::span(players).first(NUM_PLAYERS)) {
        dumpPlayer(out, player);
    }
}
