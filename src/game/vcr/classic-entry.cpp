/*
 * Guesses which hulls fought in a classic battle and computes what each side earned by it. The
 * constructor guesses the hulls from the record, and these guesses later supply pictures and
 * masses. Once setResult has stored the outcome, addScore compares the records before and after
 * the battle. For Dravn it condenses them into a Feat, from which build points and experience are
 * computed; for other hosts a simpler formula by mass applies.
 */
#include "game/vcr/classic-entry.h"

#include "game/config.h"
#include "game/host-version.h"
#include "game/ship-list.h"
#include "game/vcr/player.h"

#include <algorithm>

namespace {

/// What every planet weighs in combat before its defenses count.
constexpr int PLANET_BASE_MASS = 100;

/// A product of a damage, a mass and two options needs more than 64 bits when the options are absurd.
using Points = __int128;

/// A whole recording of such battles still fits a VcrScore.
constexpr Points MAX_POINTS_PER_BATTLE = Points{1} << 45;

// The clamp comes before the narrowing to 64 bits. A recording counts its battles in 16 bits, so
// their sum stays below 2^61 either way.
void addPoints(int64_t& total, Points points)
{
    total += static_cast<int64_t>(std::clamp(points, -MAX_POINTS_PER_BATTLE, MAX_POINTS_PER_BATTLE));
}

/// What one side has done to the other.
struct Feat {
    // Needs a battle that has been played, since it takes differences between the two records. The
    // masses are at least 1 because experience is divided by the own mass.
    Feat(const GClassicVcrEntry& entry, int side, int enemy)
        : owner(entry.before.object[side].owner),
          survived(!(entry.result & (getDestroyedFlag(side) | getCapturedFlag(side)))),
          destroyed_enemy(entry.result & getDestroyedFlag(enemy)),
          captured_enemy(entry.result & getCapturedFlag(enemy)),
          enemy_is_planet(entry.before.isPlanet(enemy)),
          damage_done(entry.after.object[enemy].damage - entry.before.object[enemy].damage),
          crew_killed(entry.before.object[enemy].crew - entry.after.object[enemy].crew),
          own_mass(std::max(entry.getScoreMass(side), 1)),
          enemy_mass(std::max(entry.getScoreMass(enemy), 1))
    {}

    int owner;
    bool survived;
    bool destroyed_enemy;
    bool captured_enemy;
    bool enemy_is_planet;
    Points damage_done;
    Points crew_killed;
    Points own_mass;
    Points enemy_mass;
};

/// The build points in one role, that of the aggressor or that of the opponent.
Points getRolePoints(const Feat& feat, const ConfigPlayerOption& for_damage, const ConfigPlayerOption& for_kill)
{
    // The result is in thousandths of a point. Damage 50 to a mass of 200 at a rate of 10 gives
    // 100000, which is 100 points: half the mass is 100 KT, or ten times 10 KT.
    Points points = feat.damage_done * feat.enemy_mass * for_damage(feat.owner);
    if (feat.destroyed_enemy) {
        points += feat.enemy_mass * for_kill(feat.owner) * 100;
    } else if (feat.captured_enemy && !feat.enemy_is_planet) {
        // Killing 30 of the crew at a rate of 5 gives 15000, or 15 points. Destruction takes
        // precedence over capture, and a captured planet earns nothing extra.
        points += feat.crew_killed * config.PALShipCapturePer10Crew(feat.owner) * 100;
    }
    return points;
}

void addDravnBuildPoints(VcrScore& score, const Feat& feat)
{
    const Points as_aggressor =
        getRolePoints(feat, config.PALAggressorPointsPer10KT, config.PALAggressorKillPointsPer10KT);
    const Points as_opponent =
        getRolePoints(feat, config.PALOpponentPointsPer10KT, config.PALOpponentKillPointsPer10KT);
    // The scalings are percentages that matter for planets only. With 8000 as aggressor, 5000 as
    // opponent and scalings of 200 and 100, the range is 5000 to 16000.
    const int with_base = feat.enemy_is_planet ? config.PALCombatBaseScaling(feat.owner) : 100;
    const int without_base = feat.enemy_is_planet ? config.PALCombatPlanetScaling(feat.owner) : 100;
    addPoints(score.bp_min, std::min(as_aggressor, as_opponent) * std::min(with_base, without_base) / 100);
    addPoints(score.bp_max, std::max(as_aggressor, as_opponent) * std::max(with_base, without_base) / 100);
}

void addDravnExperience(VcrScore& score, const Feat& feat)
{
    if (!feat.survived || config.NumExperienceLevels() <= 0) {
        return;
    }
    // Damage counts by the ratio of the masses. Damage 50 to a mass of 200 by a mass of 100, with
    // a scaling of 20, gives 20; a kill adds another 40. Each division drops its own fraction.
    Points points = feat.damage_done * feat.enemy_mass * config.EPCombatDamageScaling() / (feat.own_mass * 100);
    if (feat.destroyed_enemy) {
        points += feat.enemy_mass * config.EPCombatKillScaling() / feat.own_mass;
    }
    addPoints(score.experience, points);
}

} // namespace

GClassicVcrEntry::GClassicVcrEntry(const VcrRecord& record) : before(record)
{
    hull[0] = guessHull(0);
    hull[1] = guessHull(1);
}

int GClassicVcrEntry::guessHull(int side) const
{
    if (before.isPlanet(side)) {
        return 0;
    }
    int found = 0;
    for (int hull_id = 1; hull_id <= getNumHulls(); ++hull_id) {
        if (isPossibleHull(side, hull_id)) {
            // A second candidate makes the guess ambiguous, which counts as no guess.
            if (found != 0) {
                return 0;
            }
            found = hull_id;
        }
    }
    return found;
}

bool GClassicVcrEntry::isPossibleHull(int side, int hull_id) const
{
    const VcrObject& unit = before.object[side];
    if (unit.hull != 0) {
        return unit.hull == hull_id;
    }
    const GHull& candidate = getHull(hull_id);
    // The unit may carry fewer weapons than the hull has room for, so the counts are upper limits.
    // Of the bays it matters only whether the hull has some.
    return unit.picture == candidate.getPictureNumber() && unit.beam_count <= candidate.getMaxBeams()
           && before.launchers[side] <= candidate.getMaxLaunchers() && (unit.bays == 0 || candidate.getNumBays() != 0);
}

int GClassicVcrEntry::getPicture(int side) const
{
    if (before.isPlanet(side)) {
        return 0;
    }
    const GHull* guessed = findHull(hull[side]);
    return guessed ? guessed->getPictureNumber() : before.object[side].picture;
}

int GClassicVcrEntry::getScoreMass(int side) const
{
    if (before.isPlanet(side)) {
        return before.mass[side] - PLANET_BASE_MASS;
    }
    // The recorded mass includes the bonus that the engines give to the shields.
    const bool includes_bonus = host_version.kind == hk_Dravn && config.PALIncludesESB(before.object[side].owner) != 0;
    const GHull* guessed = findHull(hull[side]);
    return guessed && !includes_bonus ? guessed->getMass() : before.mass[side];
}

void GClassicVcrEntry::setResult(VcrPlayer& player)
{
    // The battle must be ended before its result is read.
    player.doneBattle(after);
    result = VcrPlayer::getResult();
}

void GClassicVcrEntry::setResult(int flags, const VcrRecord& outcome)
{
    result = flags;
    after = outcome;
}

void GClassicVcrEntry::addScore(VcrScore& score, int side) const
{
    // Without a valid outcome the record after the battle cannot be compared.
    if (result == vcrres_Unknown || result == vcrres_Invalid) {
        return;
    }
    const int enemy = getOtherSide(side);
    const Feat feat(*this, side, enemy);
    if (host_version.kind == hk_Dravn) {
        addDravnBuildPoints(score, feat);
        addDravnExperience(score, feat);
    } else if (feat.destroyed_enemy && !before.isPlanetBattle()) {
        // Every full 100 KT adds a point to the first one: a mass of 250 gives 3000 thousandths.
        // Nothing here depends on who attacked, so both ends of the range grow alike.
        const int points = (getScoreMass(enemy) / 100 + 1) * 1000;
        score.bp_min += points;
        score.bp_max += points;
    }
    if (feat.destroyed_enemy) {
        // This is the recorded mass, not the score mass, and a destroyed planet counts too.
        score.tons_sunk += before.mass[enemy];
    }
}
