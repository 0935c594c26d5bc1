/*
 * Plays single fights between two units and writes the results back to them. Each fight builds a
 * record from the units, balances it, plays it through and applies the state after the battle,
 * then the change of owner. One player object serves all fights, so whatever is needed from it
 * must be taken before the next fight starts. The battles collect in a database that the run info
 * also refers to.
 */
#include "game/sim/classic-fights.h"

#include "game/sim/attack-rules.h"
#include "game/sim/balancing.h"
#include "game/sim/classic-planet.h"
#include "game/sim/classic-ship.h"
#include "game/sim/options.h"
#include "game/sim/run-info.h"
#include "game/sim/state.h"
#include "util/random.h"

namespace {

void capture(GSimObject& loser, const GSimObject& winner)
{
    if (GSimShip* const ship = loser.asShip()) {
        ship->captureBy(winner.getOwner());
    } else {
        loser.asPlanet()->captureBy(winner.getOwner());
    }
}

void applyOutcome(int result, GSimObject& left, GSimObject& right)
{
    switch (result) {
    case vcrres_LeftDestroyed:
        // Owner 0 marks the unit as destroyed, and the attack rules then keep it out of later
        // fights.
        left.setOwner(0);
        break;
    case vcrres_RightDestroyed:
        right.setOwner(0);
        break;
    case vcrres_LeftCaptured:
        capture(left, right);
        break;
    case vcrres_RightCaptured:
        capture(right, left);
        break;
    case vcrres_Timeout:
    case vcrres_Stalemate:
        break;
    // Any other result costs both units their owner.
    default:
        left.setOwner(0);
        right.setOwner(0);
    }
}

void loadStatistic(int side, const GSimObject& unit)
{
    // The player's statistics are kept by side and not by unit, so they are copied in before a
    // fight and back out after it.
    VcrPlayer::getStatistic(side) = {unit.stat_min_fighters, unit.stat_torpedo_hits, unit.stat_fights};
}

void storeStatistic(int side, GSimObject& unit)
{
    const VcrStatistic& statistic = VcrPlayer::getStatistic(side);
    unit.stat_min_fighters = statistic.min_fighters;
    unit.stat_torpedo_hits = statistic.torpedo_hits;
    // Counts the fight that has just been played.
    unit.stat_fights = statistic.fights + 1;
}

} // namespace

GSimClassicFights::GSimClassicFights(const GSimState& state, const GSimOptions& options, GSimRunInfo& info,
                                     VcrType type)
    : options(options),
      info(info),
      levels(computeCommanderLevels(state, options)),
      database(new GClassicVcrDatabase(type)),
      player(database->createPlayer())
{
    info.battles = database;
    player->setVisualizer(new VcrNullVisualizer);
}

void GSimClassicFights::playClassicFight(GSimShip& a, GSimShip& b)
{
    // isFightPossible does not look at weapons, so two unarmed ships have to be turned away here.
    // One armed ship is enough.
    if (!(hasWeapons(a) || hasWeapons(b)) || !isFightPossible(a, b, options)) {
        return;
    }
    // Settled before the sides are built, because balancing favours the right one. From here on
    // the code uses left and right only, so that results reach the proper ship after a swap.
    const bool swapped = chooseToSwapSides();
    GSimShip& left = swapped ? b : a;
    GSimShip& right = swapped ? a : b;

    VcrRecord record = startRecord(false);
    setUpShipSide(record, 0, left);
    setUpShipSide(record, 1, right);
    balanceSides(record, info, options);

    const GClassicVcrEntry& battle = play(record, left, right);
    applyShipSide(battle.after, 0, left);
    applyShipSide(battle.after, 1, right);
    applyOutcome(battle.result, left, right);
}

void GSimClassicFights::playClassicPlanetFight(GSimShip& ship, GSimPlanet& planet)
{
    if (!isPlanetFight(ship, planet, options)) {
        return;
    }
    VcrRecord record = startRecord(true);
    setUpShipSide(record, 0, ship);
    // The planet is always the right side, so no side is drawn for this fight.
    buildPlanetSide(record, planet, options.mode);
    balanceSides(record, info, options);
    // Comes after balancing, so the bonus is worked out from the planet's values without its
    // commander. A ship's levels are already passed in by setUpShipSide.
    applyCommander(record.object[1], levels);

    const GClassicVcrEntry& battle = play(record, ship, planet);
    applyShipSide(battle.after, 0, ship);
    applyPlanetSide(battle.after, planet, battle.before, options);
    applyOutcome(battle.result, ship, planet);
}

bool GSimClassicFights::chooseToSwapSides()
{
    // Returns before anything is drawn, so a fixed order uses up no random decision.
    if (!options.random_left_right) {
        return false;
    }
    return (options.seed_control ? info.getSeriesChoice(2) : random_generator.next(2)) == 0;
}

int GSimClassicFights::getBattleSeed() const
{
    if (options.seed_control) {
        // Runs through 1 to NUM_SEEDS and starts over: index 0 gives seed 1, and so does index
        // NUM_SEEDS.
        return info.series_index % GSimRunInfo::NUM_SEEDS + 1;
    }
    return isHostLikeMode(options.mode) ? random_generator.next(GSimRunInfo::NUM_SEEDS) + 1 : random_generator.next();
}

VcrRecord GSimClassicFights::startRecord(bool against_planet) const
{
    VcrRecord record;
    // The seed field has 16 bits, so a larger number from the generator is cut down to fit.
    record.seed = static_cast<int16_t>(getBattleSeed());
    record.battle_type = against_planet ? 1 : 0;
    return record;
}

void GSimClassicFights::setUpShipSide(VcrRecord& record, int side, const GSimShip& ship) const
{
    buildShipSide(record, side, ship);
    adjustShipSide(record, side, ship, options, levels);
}

const GClassicVcrEntry& GSimClassicFights::play(VcrRecord& record, GSimObject& left, GSimObject& right)
{
    // Runs before the record is stored, so the database entry and the player both start from the
    // record as this call leaves it.
    player->checkRecord(record);
    GClassicVcrEntry& battle = database->addBattle(record);

    player->initBattle(record);
    loadStatistic(0, left);
    loadStatistic(1, right);
    player->playFastForward();
    // playCycle does the work and also tells whether to go on, so the body stays empty.
    while (player->playCycle()) {
    }
    // Must read the player now, as the next initBattle reuses it.
    battle.setResult(*player);
    storeStatistic(0, left);
    storeStatistic(1, right);
    return battle;
}
