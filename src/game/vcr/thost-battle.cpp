/*
 * Simulates a battle tick by tick on a line of pixels, with all chance taken from one random
 * sequence seeded by the record. start sets up both sides, playTick moves and fires until
 * isDecided reports an end, and finish recalls the fighters and derives the result flags. The
 * record holds shields, damage, crew and ammunition, while the sides array holds positions,
 * charges and fighters in flight. Because the sequence is shared, the number and order of draws
 * are part of the rules: one draw more or less changes everything after it.
 */
#include "game/vcr/thost-battle.h"

#include "game/ship-list.h"
#include "game/vcr/engine.h"

#include <cstdlib>

namespace {

// Places and distances, in pixels.
constexpr int LEFT_START_X = 30;
constexpr int RIGHT_START_X = 610;
constexpr int PLANET_X = 570;
constexpr int STANDOFF_DISTANCE = 30;
constexpr int BEAM_RANGE = 199;
constexpr int BEAM_FIGHTER_RANGE = 599;
constexpr int TORPEDO_RANGE = 299;
constexpr int FIGHTER_RANGE = 19;
constexpr int FIGHTER_SPEED = 4;
constexpr int FIGHTER_OVERSHOOT = 10;

// A weapon needs more than these.
constexpr int CHARGE_FOR_UNIT = 50;
constexpr int CHARGE_FOR_FIGHTER = 40;
constexpr int LOAD_FOR_EARLY_SHOT = 30;
constexpr int LOAD_FOR_SURE_SHOT = 40;

// The highest or lowest draw with which something happens.
constexpr int MAX_DRAW_TO_FIRE_AT_UNIT = 6;
constexpr int MAX_DRAW_TO_FIRE_AT_FIGHTER = 4;
constexpr int MIN_DRAW_TO_RECHARGE = 51;
constexpr int MIN_DRAW_FOR_TORPEDO_HIT = 35;
constexpr int MIN_DRAW_FOR_LEFT_FIGHTER = 50;

constexpr int FULL_CHARGE = 100;
constexpr int FIGHTER_POWER = 2;
constexpr int HIT_SCALING = 80;
constexpr int STRONG_HULL_DAMAGE_LIMIT = 151;
constexpr int MAX_DAMAGE = 9999;

/// Two ships are still out of torpedo range after this many ticks.
constexpr int APPROACH_TICKS = 138;

} // namespace

void THostBattle::start()
{
    random = THostRandom(record.seed);
    startSide(0);
    startSide(1);
    sides[0].object_x = LEFT_START_X;
    sides[1].object_x = record.isPlanetBattle() ? PLANET_X : RIGHT_START_X;
}

// Damage limits the shield: with 30 damage, a recorded shield of 100 starts at 70. Thus only an
// undamaged unit can have a full shield and get its weapons precharged below.
void THostBattle::startSide(int side)
{
    const VcrObject& unit = record.object[side];
    const int shield = std::min<int>(record.shield[side], FULL_SHIELD - unit.damage);
    record.shield[side] = static_cast<int16_t>(canRaiseShield(side) ? std::max(shield, 0) : 0);

    Side& own = sides[side];
    // Clears what an earlier battle left, so it must come before the fields set below.
    own = Side();
    own.damage_limit = getRace(unit) == RACE_WITH_STRONG_HULLS ? STRONG_HULL_DAMAGE_LIMIT : FULL_DAMAGE;
    if (record.shield[side] == FULL_SHIELD) {
        std::fill_n(own.beam_charge, MAX_BEAMS, FULL_CHARGE);
        // This load is not yet enough to fire, as a shot needs more than 30. The first tick in
        // range only raises it to 31.
        std::fill_n(own.launcher_load, MAX_LAUNCHERS, LOAD_FOR_EARLY_SHOT);
    }
}

// A planet needs some defense left, a ship at least one kind of weapon. Without them the recorded
// shield is dropped.
bool THostBattle::canRaiseShield(int side) const
{
    const VcrObject& unit = record.object[side];
    if (record.isPlanet(side)) {
        return unit.crew > 0;
    }
    return unit.beam_count != 0 || record.launchers[side] != 0 || unit.bays != 0;
}

// In a planet battle a ship without crew fights on until damage ends it, although getFate then
// counts it as lost.
bool THostBattle::isDecided() const
{
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        const VcrObject& unit = record.object[side];
        if (unit.damage >= sides[side].damage_limit || (unit.crew <= 0 && !record.isPlanetBattle())) {
            return true;
        }
    }
    return false;
}

// The order decides outcomes as well as draws. A fighter launched in this tick also flies in it,
// and a beam that has just fired can already regain a point.
void THostBattle::playTick()
{
    if (getDistance() > STANDOFF_DISTANCE) {
        closeIn(1);
    }
    fireBeams();
    if (getDistance() <= TORPEDO_RANGE) {
        fireTorpedoes(0);
        fireTorpedoes(1);
    }
    launchFighter(0);
    launchFighter(1);
    flyFighters();
    rechargeBeams(0);
    rechargeBeams(1);
}

int THostBattle::skipApproach()
{
    // With full shields the beams start fully charged, so their draws change nothing, and a side
    // without bays draws nothing for launches.
    if (record.isPlanetBattle() || !isQuietApproach(record)) {
        return 0;
    }
    // In every tick, each beam draws once to look for fighters and once to recharge.
    closeIn(APPROACH_TICKS);
    // Keeps the sequence where playing the ticks would have left it. With 10 and 8 beams that is 2
    // * 138 * 18 = 4968 draws. The ships, 580 apart at the start, are then 304 apart, still beyond
    // the torpedo range of 299.
    random.skip(2 * APPROACH_TICKS * (record.object[0].beam_count + record.object[1].beam_count));
    return APPROACH_TICKS;
}

int THostBattle::finish()
{
    // Fighters in flight count as aboard again in the final record. Idle tracks are passed over,
    // because landing one would add a fighter that does not exist.
    for (int track = 0; track < NUM_TRACKS; ++track) {
        for (int side = 0; side < NUM_VCR_SIDES; ++side) {
            if (sides[side].fighter_status[track] != fs_Idle) {
                landFighter(side, track);
            }
        }
    }
    // The two sides use different bits, so both fates fit into one result. Only when neither side
    // is lost does the battle count as timed out.
    const int flags = getFate(0) | getFate(1);
    return flags != 0 ? flags : vcrres_Timeout;
}

int THostBattle::getFate(int side) const
{
    const VcrObject& unit = record.object[side];
    if (record.isPlanetBattle()) {
        // Strong hulls fight on for longer here too, but it does not save them.
        const bool is_lost = unit.damage >= FULL_DAMAGE || (unit.crew <= 0 && !record.isPlanet(side));
        return is_lost ? getDestroyedFlag(side) : 0;
    }
    // Damage is tested before crew, so a side is never reported as both destroyed and captured.
    if (unit.damage >= sides[side].damage_limit) {
        return getDestroyedFlag(side);
    }
    // For example, a strong hull with 120 damage and no crew is destroyed if the enemy's limit is
    // 100, but captured if the enemy has strong hulls too. With 90 damage it is captured in either
    // case.
    if (unit.crew <= 0) {
        // A prize survives only as much damage as its new owner's ships do.
        return unit.damage < sides[getOtherSide(side)].damage_limit ? getCapturedFlag(side) : getDestroyedFlag(side);
    }
    return 0;
}

/// The nearest integer, for a positive denominator. Host rounds a half to the even neighbour, NuHost upward.
int THostBattle::divideAndRound(int64_t numerator, int denominator) const
{
    // C++ division truncates towards zero, so a negative remainder is shifted to get the true
    // floor. For -3 / 2 that gives floor -2 and remainder 1, a half, which Host rounds to -2 and
    // NuHost to -1. For 5 / 2 they give 2 and 3.
    int64_t floor = numerator / denominator;
    int64_t remainder = numerator % denominator;
    if (remainder < 0) {
        --floor;
        remainder += denominator;
    }
    const bool is_half = 2 * remainder == denominator;
    const bool rounds_up = is_half ? nuhost || floor % 2 != 0 : 2 * remainder > denominator;
    return static_cast<int>(rounds_up ? floor + 1 : floor);
}

// An effect is 80 * power / (mass + 1), plus one point. At mass 159, power 100 scales to 50, so a
// shield of 100 falls to 49. A shield of 30 breaks with an excess of 21, and that excess, not the
// original power, is scaled again for the hull: 21 becomes 10.5, and damage 0 rises to 12.
void THostBattle::hit(int side, int damage_power, int kill_power)
{
    // The host rounds the whole sum, so where a half goes depends on the offset too.
    const int divisor = record.mass[side] + 1;
    const auto addEffect = [&](int64_t offset, int64_t power) {
        return divideAndRound(offset * divisor + HIT_SCALING * power, divisor);
    };

    const int excess = addEffect(1 - record.shield[side], damage_power);
    // A negative excess is the shield that remains. At exactly 0 the shield is gone but the hull
    // is still untouched.
    record.shield[side] = static_cast<int16_t>(std::max(-excess, 0));
    if (excess <= 0) {
        return;
    }

    VcrObject& unit = record.object[side];
    // The cap keeps the sum within the 16-bit field.
    unit.damage = static_cast<int16_t>(std::min(addEffect(unit.damage + 1, excess), MAX_DAMAGE));
    if (!record.isPlanet(side)) {
        // Crew loss uses the full kill power, not the part that got through the shield. The signs
        // are flipped because addEffect adds: crew 200 with a scaled effect of 25 gives -175,
        // stored as 175.
        unit.crew = static_cast<int16_t>(std::max(-addEffect(-unit.crew, kill_power), 0));
    } else if (damage_power > 1) {
        degradePlanetBeams();
    }
}

// Every full 10 points of damage take one off the best beam type the planet can still use, so
// damage 25 lowers that limit by 2. A planet already using a weaker type keeps it.
void THostBattle::degradePlanetBeams()
{
    VcrObject& planet = record.object[1];
    const int best_type = NUM_BEAMS - planet.damage / 10;
    if (best_type > 0) {
        planet.beam_type = static_cast<int16_t>(std::min<int>(planet.beam_type, best_type));
    } else if (record.object[0].beam_type > 0) {
        // A ruined planet fires its last shots with the attacker's beams. Recordings depend on that.
        planet.beam_type = record.object[0].beam_type;
    }
}

void THostBattle::closeIn(int steps)
{
    sides[0].object_x += steps;
    if (!record.isPlanetBattle()) {
        sides[1].object_x -= steps;
    }
}

// The order favours different targets. A left beam that has fired at the unit is empty when the
// fighters' turn comes, while a right beam tries the fighters first.
void THostBattle::fireBeams()
{
    const bool in_range = getDistance() <= BEAM_RANGE;
    if (in_range) {
        fireBeamsAtUnit(0);
    }
    fireBeamsAtFighters(0);
    fireBeamsAtFighters(1);
    if (in_range) {
        fireBeamsAtUnit(1);
    }
}

void THostBattle::fireBeamsAtUnit(int side)
{
    const VcrObject& unit = record.object[side];
    for (int beam = 0; beam < unit.beam_count; ++beam) {
        // Drawn before the charge is tested, so an uncharged beam uses up a number too.
        const int draw = random.draw20();
        const int64_t charge = sides[side].beam_charge[beam];
        if (charge <= CHARGE_FOR_UNIT || draw > MAX_DRAW_TO_FIRE_AT_UNIT) {
            continue;
        }
        const GBeam& type = getBeam(unit.beam_type);
        // Power shrinks with the charge: at charge 65, a power of 10 gives 6.5, which Host rounds
        // to 6 and NuHost to 7.
        const int damage = divideAndRound(charge * type.getDamagePower(), FULL_CHARGE);
        int kill = divideAndRound(charge * type.getKillPower(), FULL_CHARGE);
        if (getRace(unit) == RACE_WITH_DEADLY_BEAMS) {
            kill *= DEADLY_BEAM_FACTOR;
        }
        hit(getOtherSide(side), damage, kill);
        // The complement marks the source as a beam: beam 0 is sent as -1 and beam 3 as -4,
        // whereas fighters are sent as their track number, 0 or more.
        events().fireBeam(side, ~beam, VcrVisualizer::TARGET_UNIT, VcrVisualizer::BEAM_HIT, damage, kill);
        dischargeBeam(side, beam);
    }
}

void THostBattle::fireBeamsAtFighters(int side)
{
    const int beam_count = record.object[side].beam_count;
    if (sides[getOtherSide(side)].launched_fighters == 0) {
        // Uses up the same number of draws as the loop below would.
        random.skip(beam_count);
        return;
    }
    for (int beam = 0; beam < beam_count; ++beam) {
        const int draw = random.draw20();
        if (sides[side].beam_charge[beam] <= CHARGE_FOR_FIGHTER || draw > MAX_DRAW_TO_FIRE_AT_FIGHTER) {
            continue;
        }
        // With no fighter in range the beam keeps its charge, but its draw is spent.
        if (const int target = findNearestFighter(side); target != NO_TRACK) {
            shootFighter(side, ~beam, target);
            dischargeBeam(side, beam);
        }
    }
}

/// The enemy track that a beam of this side would fire at.
int THostBattle::findNearestFighter(int side) const
{
    const Side& enemy = sides[getOtherSide(side)];
    int nearest = NO_TRACK;
    int nearest_distance = BEAM_FIGHTER_RANGE + 1;
    for (int track = 0; track < NUM_TRACKS; ++track) {
        const int distance = std::abs(enemy.fighter_x[track] - sides[side].object_x);
        // The strict comparison gives a tie to the lowest track. The status test is needed because
        // an idle track keeps its last position.
        if (enemy.fighter_status[track] != fs_Idle && distance < nearest_distance) {
            nearest = track;
            nearest_distance = distance;
        }
    }
    return nearest;
}

void THostBattle::dischargeBeam(int side, int beam)
{
    sides[side].beam_charge[beam] = 0;
    events().updateBeam(side, beam);
}

// A full beam draws as well. After firing, a beam needs 41 successful draws before it can fire at
// fighters again, and 51 before it can fire at the unit.
void THostBattle::rechargeBeams(int side)
{
    const int beam_count = record.object[side].beam_count;
    for (int beam = 0; beam < beam_count; ++beam) {
        const int draw = random.draw100();
        int& charge = sides[side].beam_charge[beam];
        if (charge < FULL_CHARGE && draw >= MIN_DRAW_TO_RECHARGE) {
            ++charge;
            events().updateBeam(side, beam);
        }
    }
}

void THostBattle::fireTorpedoes(int side)
{
    // Once the torpedoes run out, the remaining launchers neither draw nor load, even within the
    // same tick.
    for (int launcher = 0; launcher < record.launchers[side] && record.torpedoes[side] > 0; ++launcher) {
        const int draw = random.draw17();
        int& load = sides[side].launcher_load[launcher];
        // With a load of 31 to 40, a higher torpedo type is likelier to beat the draw and fire
        // early. From 41 on, the launcher fires whatever the draw.
        if (load > LOAD_FOR_SURE_SHOT || (load > LOAD_FOR_EARLY_SHOT && record.object[side].torpedo_type > draw)) {
            fireTorpedo(side, launcher);
        }
        // Also runs after a shot. fireTorpedo has set this same element to 0, so the launcher
        // leaves the tick with a load of 1.
        ++load;
        events().updateLauncher(side, launcher);
    }
}

void THostBattle::fireTorpedo(int side, int launcher)
{
    // The torpedo is spent whether it hits or misses.
    --record.torpedoes[side];
    sides[side].launcher_load[launcher] = 0;
    events().updateLauncher(side, launcher);

    const int draw = random.draw100();
    if (draw < MIN_DRAW_FOR_TORPEDO_HIT) {
        // The sign tells the visualizer the outcome: a draw of 20 is sent as -20, a miss, and 35
        // or more stays positive, a hit.
        events().fireTorpedo(side, -draw, launcher);
        return;
    }
    const GTorpLauncher& type = getTorpLauncher(record.object[side].torpedo_type);
    hit(getOtherSide(side), TORPEDO_POWER_FACTOR * type.getDamagePower(), TORPEDO_POWER_FACTOR * type.getKillPower());
    ++VcrPlayer::getStatistic(side).torpedo_hits;
    events().fireTorpedo(side, draw, launcher);
}

void THostBattle::launchFighter(int side)
{
    const int bays = record.object[side].bays;
    if (bays <= 0) {
        return;
    }
    // A side with bays draws even when it has no fighter left or no free track. One without bays
    // has returned above without a draw.
    const int draw = random.draw20();
    Side& own = sides[side];
    if (record.fighters[side] <= 0 || own.launched_fighters == NUM_TRACKS || draw > bays) {
        return;
    }
    // The test of launched_fighters above guarantees an idle track here.
    const int track = findIdleTrack(own.fighter_status);
    takeFighter(record, side);
    ++own.launched_fighters;
    own.fighter_status[track] = fs_Attacking;
    own.fighter_x[track] = own.object_x;
    events().startFighter(side, track);
}

// Each pass finishes for all tracks before the next begins. A fighter lost in a dogfight has
// therefore already struck in this tick, and dogfights compare positions after both sides have
// moved.
void THostBattle::flyFighters()
{
    if (sides[0].launched_fighters == 0 && sides[1].launched_fighters == 0) {
        return;
    }
    for (int track = 0; track < NUM_TRACKS; ++track) {
        moveFighter(0, track);
        moveFighter(1, track);
    }
    for (int track = 0; track < NUM_TRACKS; ++track) {
        strikeWithFighter(0, track);
        strikeWithFighter(1, track);
    }
    for (int track = 0; track < NUM_TRACKS && sides[1].launched_fighters > 0; ++track) {
        if (sides[0].fighter_status[track] != fs_Idle) {
            fightDogfights(track);
        }
    }
}

inline void THostBattle::moveFighter(int side, int track)
{
    VcrFighterStatus& status = sides[side].fighter_status[track];
    if (status == fs_Idle) {
        return;
    }

    // The host tests the fighter before it moves, so one that turns round already flies back in this tick.
    const int heading = getHeading(side);
    // Multiplying by the heading lets one test serve both directions. A left fighter at 620
    // against a unit at 605 is 15 past it, more than 10, so it turns and ends the tick at 616. On
    // its way back it lands once it is behind its own unit, not when level with it.
    int& x = sides[side].fighter_x[track];
    if (status == fs_Attacking) {
        if ((x - sides[getOtherSide(side)].object_x) * heading > FIGHTER_OVERSHOOT) {
            status = fs_Returning;
        }
    } else if ((x - sides[side].object_x) * heading < 0) {
        landFighter(side, track);
        return;
    }
    x += (status == fs_Attacking ? heading : -heading) * FIGHTER_SPEED;
}

// An attacker strikes in each tick that it is in range. Against a standing unit, one that comes
// within 19 pixels strikes at offsets -19, -15 and so on up to 13, nine times, before it turns
// back.
inline void THostBattle::strikeWithFighter(int side, int track)
{
    const int enemy = getOtherSide(side);
    if (sides[side].fighter_status[track] == fs_Attacking
        && std::abs(sides[side].fighter_x[track] - sides[enemy].object_x) <= FIGHTER_RANGE) {
        hit(enemy, FIGHTER_POWER, FIGHTER_POWER);
        events().fireBeam(side, track, VcrVisualizer::TARGET_UNIT, VcrVisualizer::BEAM_HIT, FIGHTER_POWER,
                          FIGHTER_POWER);
    }
}

/// Sets one left fighter against every right one at the same place.
void THostBattle::fightDogfights(int left)
{
    for (int right = 0; right < NUM_TRACKS; ++right) {
        // Positions must be equal, not just close. Attackers approach each other by 8 pixels a
        // tick, so a pair whose gap is not a multiple of 8 passes without a fight.
        if (sides[1].fighter_x[right] != sides[0].fighter_x[left] || sides[1].fighter_status[right] == fs_Idle) {
            continue;
        }
        const bool left_wins = random.draw100() >= MIN_DRAW_FOR_LEFT_FIGHTER;
        if (sides[0].fighter_status[left] == fs_Idle) {
            // The host does not notice that the left fighter is gone, and lets it go on winning.
            if (left_wins) {
                // No shot is reported, and a lost draw does nothing: clearing the left track a
                // second time would count its fighter off twice.
                killFighter(1, right);
            }
        } else if (left_wins) {
            shootFighter(0, left, right);
        } else {
            shootFighter(1, right, left);
        }
    }
}

void THostBattle::shootFighter(int side, int source, int target)
{
    events().fireBeam(side, source, target, VcrVisualizer::BEAM_HIT, FIGHTER_POWER, FIGHTER_POWER);
    killFighter(getOtherSide(side), target);
}

// The event is raised before the track is cleared, so its listener still finds the fighter in
// flight.
void THostBattle::killFighter(int side, int track)
{
    events().killFighter(side, track);
    clearTrack(side, track);
}

void THostBattle::landFighter(int side, int track)
{
    ++record.fighters[side];
    events().landFighter(side, track);
    clearTrack(side, track);
}

// Must be called only for a busy track, because launched_fighters has to equal the number of
// tracks that are not idle. Launching, beam fire and flyFighters rely on that count instead of
// searching the tracks.
void THostBattle::clearTrack(int side, int track)
{
    sides[side].fighter_status[track] = fs_Idle;
    --sides[side].launched_fighters;
}
