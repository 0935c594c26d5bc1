// What units do in a tick: launch fighters, fire torpedoes and beams, and take hits.

#include "vusk/battle.h"

#include "game/config.h"
#include "game/ship-list.h"
#include "game/vcr/common-rules.h"
#include "vusk/formulas.h"
#include "vusk/visualizer.h"

#include <algorithm>

namespace {

constexpr int32_t TORPEDO_SPEED = 1000;

/// Added to both sides' compensation before they are compared, so that small sums make little difference.
constexpr int64_t BASE_COMPENSATION = 1000;

// The enemy of a fleet is a single unit, not a fleet; that unit's own fleet is enemy->fleet.
bool hasLivingTarget(const VuskFleet& fleet)
{
    return fleet.alive && fleet.enemy != nullptr && fleet.enemy->status.alive;
}

/// The charge of the first of `count` weapons that has at least `needed`, or null.
int32_t* findCharged(std::span<int32_t> charges, int count, int32_t needed)
{
    // Returns a pointer into the unit's charges, so that the caller can set the one it uses to 0.
    // The count must not exceed the size of the span.
    for (int i = 0; i < count; ++i) {
        if (charges[i] >= needed) {
            return &charges[i];
        }
    }
    return nullptr;
}

/// An object that leaves the unit for its fleet's target.
VuskObject makeObject(VuskObjectKind kind, VuskShip& ship)
{
    VuskObject object{ship.getPosition()};
    object.kind = kind;
    object.ene = ship.fleet->enemy;
    object.owner = &ship;
    return object;
}

VuskObject makeFighter(VuskShip& ship)
{
    VuskObject fighter = makeObject(vo_Fighter, ship);
    // Strikes, strengths and speed are copied from the unit's status at launch. The damage power
    // is 1 because 0 would mark a weapon that only kills crew.
    fighter.can_change = true;
    fighter.strikes = ship.status.strikes_per_fighter;
    fighter.kill = ship.status.fighter_beam_kill;
    fighter.expl = ship.status.fighter_beam_explosive;
    fighter.damage_power = 1;
    fighter.speed = ship.status.fighter_movement_speed;
    return fighter;
}

VuskObject makeTorpedo(VuskShip& ship, bool will_hit)
{
    const GTorpLauncher& launcher = getTorpLauncher(ship.data.torpedo_type);
    VuskObject torpedo = makeObject(vo_Torpedo, ship);
    // The hit was rolled before launch, and the torpedo carries the result as its number of
    // strikes.
    torpedo.strikes = will_hit ? 1 : 0;
    torpedo.kill = getTorpedoStrength(launcher.getKillPower());
    torpedo.expl = getTorpedoStrength(launcher.getDamagePower());
    // The plain power goes here, while expl above holds the strength computed from it.
    torpedo.damage_power = launcher.getDamagePower();
    torpedo.speed = TORPEDO_SPEED;
    return torpedo;
}

/// The fighters at which a fleet with a target may fire: those that attack it, and those of its target's fleet.
class FighterTargets {
public:
    // The fleet must have an enemy, as isCandidate follows that pointer without a check.
    FighterTargets(VuskBattle& battle, const VuskFleet& fleet) : battle(battle), fleet(fleet) {}

    /// The best one within that range, or null.
    VuskObject* choose(int32_t range);

private:
    // Units fire from their fleet's position, so one distance per fighter serves them all.
    struct Candidate {
        VuskObject* fighter;
        long double distance;
    };

    void gather();
    bool isCandidate(const VuskObject& object) const;
    static bool isBetter(const Candidate& candidate, const Candidate& choice);

    VuskBattle& battle;
    const VuskFleet& fleet;

    /// Gathered when first needed, and good for all the fleet's units: nothing moves while beams fire.
    std::vector<Candidate> candidates;
    bool is_gathered = false;
};

VuskObject* FighterTargets::choose(int32_t range)
{
    if (!is_gathered) {
        gather();
    }
    const Candidate* choice = nullptr;
    for (const Candidate& candidate : candidates) {
        // The kind is tested again here because an earlier unit of the fleet may have shot the
        // fighter down since it was gathered. The range is tested here and not in gather(), as it
        // differs from unit to unit.
        if (candidate.fighter->kind == vo_Fighter && candidate.distance <= range
            && (choice == nullptr || isBetter(candidate, *choice))) {
            choice = &candidate;
        }
    }
    return choice != nullptr ? choice->fighter : nullptr;
}

void FighterTargets::gather()
{
    is_gathered = true;
    for (VuskPlayer& player : battle.players) {
        if (player.number == fleet.data.player) {
            continue;
        }
        for (VuskObject& object : player.objects) {
            if (isCandidate(object)) {
                // Points into the player's own list, so the objects must stay in it for as long as
                // the candidates are used.
                candidates.push_back({&object, computeDistance(fleet.pos, object)});
            }
        }
    }
}

bool FighterTargets::isCandidate(const VuskObject& object) const
{
    // A fighter without a target is left out, even one of the enemy fleet. Otherwise it qualifies
    // by attacking any unit of this fleet, or by coming from the target's fleet, whatever it
    // attacks itself.
    return object.kind == vo_Fighter && object.ene != nullptr
           && (object.ene->fleet == &fleet || object.owner->fleet == fleet.enemy->fleet);
}

bool FighterTargets::isBetter(const Candidate& candidate, const Candidate& choice)
{
    const bool attacks = candidate.fighter->strikes > 0;
    // With the option on, a fighter with strikes left at distance 900 beats one without any at
    // 200. Distance decides only between two of the same sort.
    if (config.FireOnAttackFighters() != 0 && attacks != (choice.fighter->strikes > 0)) {
        return attacks;
    }
    // On equal distances the candidate gathered later wins; a plain < would pick another fighter.
    return candidate.distance <= choice.distance;
}

/// An attacker who is behind in both numbers and compensation hits as if the target were lighter, by up to half.
int getEffectiveMass(int mass, const VuskPlayer& attacker, const VuskPlayer& defender)
{
    if (attacker.num_live_ships >= defender.num_live_ships || attacker.compensation >= defender.compensation) {
        return mass;
    }
    const int64_t weak = attacker.compensation + BASE_COMPENSATION;
    const int64_t strong = defender.compensation + BASE_COMPENSATION;
    // With a mass of 300, compensations of 500 against 2000 become 1500 and 3000, giving 300 *
    // 1500 / 3000 = 150. With 0 against 3000, twice 1000 is less than 4000, so the limit of one
    // half applies and gives 150 too. The 64-bit operands keep the product from overflowing.
    return 2 * weak < strong ? mass / 2 : static_cast<int>(mass * weak / strong);
}

} // namespace

void VuskBattle::launchFighters(const VuskFleet& fleet)
{
    if (!hasLivingTarget(fleet)) {
        return;
    }
    for (const auto& ship : getShips(fleet)) {
        VuskShipStatus& status = ship->status;
        // After a launch, cdn holds the interval to wait, and the unit launches again only once it
        // is back at 0. Each unit launches at most one fighter per call, however many bays are
        // charged.
        if (!status.alive || status.ftrs_in == 0 || status.cdn != 0
            || status.ftrs_out >= ship->data.max_fighters_launched) {
            continue;
        }
        if (int32_t* const charge = findCharged(status.bay_charge, ship->data.num_bays, VUSK_FULL_CHARGE)) {
            *charge = 0;
            --status.ftrs_in;
            ++status.ftrs_out;
            status.cdn = status.bay_launch_interval;
            status.min_ftrs_in = std::min(status.min_ftrs_in, status.ftrs_in);
            getOwner(*ship).has_fighters = true;
            // Comes last, because the visualizer may read the battle when it hears of the fighter,
            // and the unit's counts must be up to date by then.
            launchObject(makeFighter(*ship));
        }
    }
}

void VuskBattle::fireTorpedoes(const VuskFleet& fleet)
{
    if (!hasLivingTarget(fleet)) {
        return;
    }
    for (const auto& ship : getShips(fleet)) {
        VuskShipStatus& status = ship->status;
        // Range is measured from fleet to fleet, so units of one fleet differ only in their own
        // firing range.
        if (!status.alive || status.torps == 0
            || !isInRange(fleet.pos, fleet.enemy->fleet->pos, status.torp_firing_range)) {
            continue;
        }
        if (int32_t* const charge = findCharged(status.launcher_charge, status.launchers_to_fire, VUSK_FULL_CHARGE)) {
            *charge = 0;
            --status.torps;
            const bool will_hit = rollPercent(status.torp_hit_odds);
            launchObject(makeTorpedo(*ship, will_hit));
        }
    }
}

void VuskBattle::launchObject(const VuskObject& object)
{
    // The visualizer gets the copy in the list, not the argument: it may store a handle in the
    // object, which would be lost with the temporary.
    VuskObject& launched = getOwner(*object.owner).objects.emplace_front(object);
    vis->createObject(launched, object.owner->status.index);
}

void VuskBattle::fireBeams(const VuskFleet& fleet)
{
    // Unlike the launches, this goes on when the target is dead, since the fleet may still fire at
    // fighters. The target's state is tested for each unit below, as an earlier unit's beam may
    // have destroyed it.
    if (!fleet.alive || fleet.enemy == nullptr) {
        return;
    }
    const long double distance = computeDistance(fleet.pos, fleet.enemy->fleet->pos);
    FighterTargets fighters(*this, fleet);
    for (const auto& ship : getShips(fleet)) {
        VuskShipStatus& status = ship->status;
        if (!status.alive) {
            continue;
        }
        // Fighters come first. A unit that fires at one is done for this call; without a fighter
        // in range, it may still fire at the target, for which another charge is needed and so
        // perhaps another beam.
        if (int32_t* const charge =
                findCharged(status.beam_charge, ship->data.num_beams, status.beam_hit_fighter_charge)) {
            if (VuskObject* const fighter = fighters.choose(status.beam_firing_range)) {
                fireBeamAtFighter(*ship, *fighter);
                *charge = 0;
                continue;
            }
        }
        if (fleet.enemy->status.alive && distance <= status.beam_firing_range) {
            if (int32_t* const charge =
                    findCharged(status.beam_charge, ship->data.num_beams, status.beam_hit_ship_charge)) {
                // The charge sets the strength of the hit, so it is reset only after the shot. It
                // is spent on a miss as well.
                fireBeamAtShip(*ship, *fleet.enemy, *charge);
                *charge = 0;
            }
        }
    }
}

void VuskBattle::fireBeamAtFighter(VuskShip& ship, VuskObject& fighter)
{
    const bool hit = rollPercent(ship.status.beam_hit_odds);
    vis->fireBeamShipFighter(ship.status.index, fighter, hit);
    if (hit) {
        shootDown(fighter);
    }
}

void VuskBattle::fireBeamAtShip(VuskShip& ship, VuskShip& target, int32_t charge)
{
    const bool hit = rollPercent(ship.status.beam_hit_odds);
    vis->fireBeamShipShip(ship.status.index, target.status.index, hit);
    if (hit) {
        const GBeam& beam = getBeam(ship.data.beam_type);
        const int damage = beam.getDamagePower();
        const int kill =
            beam.getKillPower() * (getPlayerRace(ship.data.player) == RACE_WITH_DEADLY_BEAMS ? DEADLY_BEAM_FACTOR : 1);
        // Scales a power by the charge: 40 at half of the full charge gives 20. The damage power
        // is passed on unscaled, because a power of 1 would round down to 0 and pass for a weapon
        // that only kills crew.
        const auto charged = [charge](int64_t power) { return static_cast<int>(power * charge / VUSK_FULL_CHARGE); };
        hitUnit(target, ship, charged(damage), charged(kill), damage);
    }
}

void VuskBattle::hitUnit(VuskShip& target, VuskShip& attacker, int damage, int kill, int damage_power)
{
    // A weak beam's strength can round down to 0; each hit counts for at least 1 of both, and the
    // visualizer is told these raised values.
    damage = std::max(damage, 1);
    kill = std::max(kill, 1);
    const int mass = getEffectiveMass(target.data.mass, getOwner(attacker), getOwner(target));
    if (applyHit(target, damage, kill, damage_power, mass)) {
        quiet_ticks = 0;
    }
    vis->hitShip(target.status.index, damage, kill, damage_power);
    // A unit lost to this hit keeps the attacker recorded before it.
    if (target.status.alive) {
        target.status.last_hit_by = &attacker;
    }
}
