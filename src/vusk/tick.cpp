// The start of a battle, the order of a tick, and what fleets decide. A recording holds only the start, so every step
// and every random draw must come in the host's order.

#include "vusk/battle.h"

#include "tolvek/assert.h"
#include "vusk/event-counters.h"
#include "vusk/formulas.h"
#include "vusk/visualizer.h"

#include <algorithm>

namespace {

constexpr int RETARGET_INTERVAL = 30;
constexpr int32_t SHIP_SPACING = 100;

// Target choice.
constexpr int64_t NO_SCORE = INT32_MAX;
// Keeps the mismatch above zero, so that distance and appeal still count when the ratings are
// equal.
constexpr int64_t BASE_MISMATCH = 100;
constexpr int64_t STRONGER_TARGET_APPEAL = 100;
constexpr int64_t WEAKER_TARGET_APPEAL = 250;
constexpr int64_t PRESENT_TARGET_APPEAL = 150;
constexpr int64_t SHIELD_PER_APPEAL = 5;
constexpr int STANDING_FLEET_PACE = 100;
// Targets nearer than this many ticks of flight count as equally near. It also keeps the divisor
// in scoreTarget's overflow test above zero.
constexpr int64_t MIN_STEPS = 50;

/// A unit with fewer torpedoes is not counted on to do its share.
constexpr int32_t SHARER_TORPEDOES = 10;

// Crowding. A fleet is too near within that fraction of the standoff distance, unless it is on the very same spot.
constexpr int OWN_FLEET_FRACTION = 4;
constexpr int FOREIGN_FLEET_FRACTION = 2;
constexpr int SAME_SPOT = 10;
constexpr long double EVASION_SPEED = 0.75L;

using Ships = std::span<const std::unique_ptr<VuskShip>>;

/// Visits all elements once, from number `first` round to the one before it.
template <typename Container, typename Function>
void forEachFrom(Container& container, size_t first, Function function)
{
    // With five elements and first = 2 the order is 2, 3, 4, 0, 1.
    std::for_each(container.begin() + first, container.end(), function);
    std::for_each(container.begin(), container.begin() + first, function);
}

/// The total rating of the units that would take part in a fight with the target.
int64_t getOpposingRating(Ships ships, const VuskShip& target)
{
    int64_t sum = 0;
    for (const auto& ship : ships) {
        // One direction is enough: a unit that can't attack the target still counts if the target
        // can attack it.
        if (ship->status.alive && (canAttack(*ship, target) || canAttack(target, *ship))) {
            sum += ship->data.rating;
        }
    }
    return sum;
}

/// Lower is better: a target that is an even match, near, wanted, weakened, and already being attacked.
int64_t scoreTarget(const VuskFleet& fleet, int64_t own_rating, const VuskShip& target, int wanted)
{
    // An example for the whole score: ratings of 500 against 300 give a mismatch of 300. An
    // undamaged target with full shield and wanted = 0 has an appeal of 250. At a distance of
    // 10000 and a pace of 100 it is 100 steps away, so the score is 300 * 100 / 250 = 120. As the
    // present target it would have an appeal of 400 and score 75.
    const int64_t mismatch = std::abs(own_rating - target.data.rating) + BASE_MISMATCH;

    int64_t appeal = wanted + (own_rating < target.data.rating ? STRONGER_TARGET_APPEAL : WEAKER_TARGET_APPEAL);
    if (&target == fleet.enemy) {
        appeal += PRESENT_TARGET_APPEAL;
    }
    appeal += std::max(0, static_cast<int>(target.status.damage));
    // Adds 20 for a target without shield and nothing at 100 percent. A shield above 100 percent
    // lowers the appeal.
    appeal += (100 - static_cast<int>(target.status.shield)) / SHIELD_PER_APPEAL;

    const int pace = fleet.data.speed > 0 ? fleet.data.speed : STANDING_FLEET_PACE;
    const int64_t steps =
        std::max(MIN_STEPS, static_cast<int64_t>(computeDistance(fleet.pos, target.fleet->pos) / pace));

    // Dividing first tells whether the product would overflow. If so, the effort stays at the
    // largest value, which makes the target a very poor choice.
    const int64_t effort = mismatch <= INT64_MAX / steps ? mismatch * steps : INT64_MAX;
    return effort / (appeal != 0 ? appeal : 1);
}

// Counts the living units that have launchers and enough torpedoes, then gives that one number to
// setLaunchersToFire for every unit of the fleet, including those that were not counted.
void shareTorpedoes(Ships ships, const VuskShip& target)
{
    const auto sharers = std::count_if(ships.begin(), ships.end(), [](const auto& ship) {
        return ship->status.alive && ship->data.num_launchers != 0 && ship->status.torps >= SHARER_TORPEDOES;
    });
    for (const auto& ship : ships) {
        setLaunchersToFire(*ship, target, static_cast<int>(sharers));
    }
}

bool isLost(const VuskShip& ship, int damage_limit)
{
    // Damage exactly at the limit is survived. Crew matters for ships only, so a planet is lost
    // through damage alone.
    return ship.status.damage > damage_limit || (!ship.data.isPlanet() && ship.status.crew < VUSK_MIN_CREW);
}

/// Hands the torpedoes of a fleet's lost units on to those that fire the same type.
class Salvage {
public:
    void collect(const VuskShip& ship)
    {
        if (hasTorpedoType(ship)) {
            // Torpedo types count from 1 and the array from 0. hasTorpedoType keeps the index in
            // range, here and in distribute.
            torpedoes[ship.data.torpedo_type - 1] += ship.status.torps;
        }
    }

    /// Every unit that the fleet ever had counts as a taker, so most of the salvage is lost.
    void distribute(Ships ships) const
    {
        for (const auto& ship : ships) {
            if (ship->status.alive && hasTorpedoType(*ship)) {
                ship->status.torps_pending += torpedoes[ship->data.torpedo_type - 1] / static_cast<int>(ships.size());
            }
        }
    }

private:
    static bool hasTorpedoType(const VuskShip& ship)
    {
        return ship.data.torpedo_type > 0 && ship.data.torpedo_type <= NUM_TORPS;
    }

    std::array<int32_t, NUM_TORPS> torpedoes{};
};

// Moves up to one tick's speed towards the enemy, but not nearer than the standoff distance. At
// distance 10200 with speed 300 and standoff 10000, the remaining distance is 10000 and the fleet
// covers only 200. A fleet that is already within the standoff distance stays where it is and does
// not back off.
void closeIn(VuskFleet& fleet, int32_t standoff)
{
    const VuskPoint& target = fleet.enemy->fleet->pos;
    const long double distance = computeDistance(fleet.pos, target);
    const long double remaining = std::max<long double>(distance - fleet.data.speed, standoff);
    if (distance > 0 && distance > remaining) {
        fleet.new_pos = approachPoint(fleet.pos, target, distance, remaining);
        fleet.new_pos.z = 0;
    }
}

// Pushes the fleet's planned position away from near neighbours, which are taken at their
// positions of the last tick. It therefore has to run after closeIn has set new_pos.
void avoidCrowding(VuskFleet& fleet, int32_t standoff, const std::vector<std::unique_ptr<VuskFleet>>& fleets)
{
    VuskPoint& pos = fleet.new_pos;
    int64_t push_x = 0;
    int64_t push_y = 0;
    long double sum = 0;
    for (const auto& other : fleets) {
        // The test in whole numbers only spares us the root for the many fleets that are far away.
        if (other.get() == &fleet || !other->alive || !isInRange(other->pos, pos, standoff)) {
            continue;
        }
        const long double distance = computeDistance(other->pos, pos);
        const int fraction = other->data.player == fleet.data.player ? OWN_FLEET_FRACTION : FOREIGN_FLEET_FRACTION;
        // With a standoff of 10000, a fleet of the same player is too near below 2500 and one of
        // another player below 5000.
        if (distance > SAME_SPOT && standoff > fraction * distance) {
            push_x += int64_t{pos.x} - other->pos.x;
            push_y += int64_t{pos.y} - other->pos.y;
            sum += distance;
        }
    }
    // Pushes from opposite sides can cancel out, and then the fleet keeps its planned position. If
    // any push is left, at least one distance was added, so sum is not zero.
    if (push_x != 0 || push_y != 0) {
        // Dividing by the summed distances limits the shift to 0.75 of the speed, however many
        // neighbours there are. One neighbour 300 away along x and a speed of 100 give 300 * 0.75
        // * 100 / 300 = 75.
        pos.x = roundCoordinate(pos.x + push_x * EVASION_SPEED * fleet.data.speed / sum);
        pos.y = roundCoordinate(pos.y + push_y * EVASION_SPEED * fleet.data.speed / sum);
    }
}

} // namespace

void VuskBattle::init()
{
    ASSERT(vis);
    time = 0;
    // Starting again from the initial seed makes each replay draw the same random numbers.
    seed = initial_seed;
    is_terminated = false;
    quiet_ticks = 0;
    clearVuskEventCounters();

    resetPlayers();
    // The units must come before enlistShips, because their init sets the whole status and would
    // wipe out the heights given there. Likewise resetPlayers must come first, as enlistShips adds
    // to the players' totals.
    for (size_t i = 0; i < ships.size(); ++i) {
        ships[i]->init(static_cast<int>(i));
    }
    for (const auto& fleet : fleets) {
        fleet->init();
        enlistShips(*fleet);
    }
    num_live_players = 0;
    // Packs the numbers of the players that start with units at the front of live_players, so that
    // flyObjects can draw one of them directly.
    for (const VuskPlayer& player : players) {
        if (player.num_live_ships != 0) {
            live_players[num_live_players++] = player.number;
        }
    }
    chooseTargets();
}

void VuskBattle::enlistShips(const VuskFleet& fleet)
{
    // Centres the stack on the fleet's own height: three units get -100, 0 and 100, two get -50
    // and 50.
    int32_t height = (1 - fleet.data.num_ships) * SHIP_SPACING / 2;
    for (const auto& ship : getShips(fleet)) {
        ship->status.z_offset = height;
        height += SHIP_SPACING;
        VuskPlayer& owner = getOwner(*ship);
        ++owner.num_live_ships;
        owner.compensation += ship->data.compensation;
    }
}

// Plays one tick and returns true when the battle is over. Losses are cleared after all weapons
// and objects have acted, and before fleets move, so that moveFleet sees which enemies are gone.
bool VuskBattle::playCycle()
{
    ASSERT(num_live_players > 0);
    ++quiet_ticks;
    for (const auto& ship : ships) {
        ship->recharge();
    }
    // At time 0 the targets chosen by init still hold. The next general choice comes at 30, then
    // at 60.
    if (time != 0 && time % RETARGET_INTERVAL == 0) {
        chooseTargets();
    }
    fireWeapons();
    flyObjects();
    clearLosses();
    moveFleets();
    ++time;
    is_terminated = isTerminated();
    return is_terminated;
}

void VuskBattle::chooseTargets()
{
    for (const auto& fleet : fleets) {
        chooseTarget(*fleet);
    }
}

void VuskBattle::fireWeapons()
{
    for (const auto& fleet : fleets) {
        launchFighters(*fleet);
    }
    for (const auto& fleet : fleets) {
        fireTorpedoes(*fleet);
    }
    // Only the beams start at a random fleet. Fighters and torpedoes go in list order and are
    // finished for all fleets before the first beam is fired.
    const int first_fleet = random(static_cast<uint32_t>(fleets.size()));
    forEachFrom(fleets, first_fleet, [this](const auto& fleet) { fireBeams(*fleet); });
}

void VuskBattle::flyObjects()
{
    // Player numbers count from 1, slots from 0. The one draw serves both the strikes and the
    // movement, so both begin with the same player.
    const int first_slot = live_players[random(num_live_players)] - 1;
    forEachFrom(players, first_slot, [this](VuskPlayer& player) { fighterStrikes(player); });
    interceptAllFighters();
    forEachFrom(players, first_slot, [this](VuskPlayer& player) { moveObjects(player); });
}

void VuskBattle::interceptAllFighters()
{
    for (auto a = players.begin(); a != players.end(); ++a) {
        // has_fighters of the first player is tested before each pair, so once the flag is
        // cleared, that player meets no further opponents.
        for (auto b = a + 1; a->has_fighters && b != players.end(); ++b) {
            if (!b->has_fighters) {
                continue;
            }
            // The sign bit decides which side is passed first. A number is drawn only for pairs
            // where both have fighters; a draw for other pairs would shift all later random
            // numbers.
            if (static_cast<int32_t>(advanceSeed()) >= 0) {
                interceptFighters(*a, *b);
            } else {
                interceptFighters(*b, *a);
            }
        }
    }
}

void VuskBattle::clearLosses()
{
    for (const auto& fleet : fleets) {
        removeLosses(*fleet);
    }
    for (VuskPlayer& player : players) {
        player.objects.remove_if([](const VuskObject& object) { return object.kind == vo_Dead; });
    }
}

void VuskBattle::moveFleets()
{
    // All fleets steer by the positions of the last tick.
    for (const auto& fleet : fleets) {
        moveFleet(*fleet);
    }
    // Lost fleets are copied too, but moveFleet has set their new_pos to pos, so they stay in
    // place.
    for (const auto& fleet : fleets) {
        fleet->pos = fleet->new_pos;
    }
}

void VuskBattle::chooseTarget(VuskFleet& fleet)
{
    if (!fleet.alive) {
        return;
    }
    VuskShip* best = nullptr;
    int64_t best_score = NO_SCORE;
    for (int32_t i = 0; i < fleet.data.num_attacks; ++i) {
        const VuskAttackRecord entry = getAttackListEntry(fleet.data.first_attack + i);
        VuskShip& target = *ships[entry.ship];
        if (target.data.player == fleet.data.player || !target.status.alive) {
            continue;
        }
        // The rating depends on the target, as only units that could take part in that fight
        // count. With none, the target gets NO_SCORE and can't be chosen.
        const int64_t own_rating = getOpposingRating(getShips(fleet), target);
        const int64_t score = own_rating != 0 ? scoreTarget(fleet, own_rating, target, entry.rating) : NO_SCORE;
        // On equal scores the earlier entry of the attack list wins. If nothing scores below
        // NO_SCORE, the fleet ends up without an enemy.
        if (score < best_score) {
            best = &target;
            best_score = score;
        }
    }

    // Finding a first target or losing the last one does not count as a change.
    if (best != nullptr && fleet.enemy != nullptr && best != fleet.enemy) {
        countVuskEvent(ve_TargetChange);
    }
    fleet.enemy = best;
    if (best != nullptr) {
        shareTorpedoes(getShips(fleet), *best);
    }
}

void VuskBattle::removeLosses(VuskFleet& fleet)
{
    if (!fleet.alive) {
        return;
    }
    const int damage_limit = getDamageLimit(fleet.data.player);
    Salvage salvage;
    bool any_left = false;
    for (const auto& ship : getShips(fleet)) {
        if (ship->status.alive && isLost(*ship, damage_limit)) {
            vis->killShip(ship->status.index);
            ship->status.alive = false;
            VuskPlayer& owner = getOwner(*ship);
            --owner.num_live_ships;
            owner.compensation -= ship->data.compensation;
            salvage.collect(*ship);
        }
        any_left |= ship->status.alive;
    }
    fleet.alive = any_left;
    // Must wait until the loop has marked all losses: lost units then get nothing, and survivors
    // early in the list still share in what later ones left.
    salvage.distribute(getShips(fleet));
}

void VuskBattle::moveFleet(VuskFleet& fleet)
{
    fleet.new_pos = fleet.pos;
    if (!fleet.alive) {
        return;
    }
    // Replaces an enemy that was lost since the last general choice, without waiting for the next
    // one. This may leave none, and then the fleet only avoids crowding.
    if (fleet.enemy != nullptr && !fleet.enemy->status.alive) {
        chooseTarget(fleet);
    }
    // The first unit's standoff distance holds for the whole fleet, even after that unit is lost.
    const int32_t standoff = ships[fleet.data.first_ship]->status.standoff_distance;
    if (fleet.enemy != nullptr) {
        closeIn(fleet, standoff);
    }
    avoidCrowding(fleet, standoff, fleets);
}

bool VuskBattle::isTerminated() const
{
    const auto has_objects = [](const VuskPlayer& player) { return !player.objects.empty(); };
    const auto is_fighting = [](const auto& fleet) { return fleet->alive && fleet->enemy != nullptr; };
    // Too many quiet ticks end the battle in any case. Otherwise it goes on while an object is in
    // flight or a living fleet has an enemy.
    return quiet_ticks >= STALEMATE_TICKS
           || (std::none_of(players.begin(), players.end(), has_objects)
               && std::none_of(fleets.begin(), fleets.end(), is_fighting));
}
