/*
 * Plays one battle at a time on a single shared battle object and lets a display read its state.
 * initBattle checks a copy of the record and either starts the battle or marks it invalid. After
 * that, playCycle moves it on tick by tick until isOver stops it, and doneBattle settles the
 * result and hands the record back. The getters read the same object, so they show the state after
 * the latest tick.
 */
#include "game/vcr/thost-player.h"

#include "game/vcr/thost-battle.h"
#include "tolvek/assert.h"

namespace {

constexpr int MAX_TIME = 2000;
constexpr int DISTANCE_PER_PIXEL = 100;

constinit THostBattle battle;

} // namespace

// Holds the whole battle by value, including the record, the position in the random tables and the
// rounding rule. Playing on from a restored token therefore repeats the same draws.
class VcrPlayerTHost::StatusToken : public VcrStatus {
public:
    StatusToken() : VcrStatus(getTime()) {}

    const THostBattle saved_battle = battle;
    const int saved_result = getResult();
};

VcrPlayerTHost::VcrPlayerTHost(bool nuhost)
{
    battle.nuhost = nuhost;
}

bool VcrPlayerTHost::checkRecord(VcrRecord& record)
{
    // The repair comes first and its answer is kept, so a record with a good seed but other
    // repairs still counts as changed.
    bool changed = repairRecord(record, THostBattle::MAX_BEAMS, THostBattle::MAX_LAUNCHERS);
    // A negative seed would give a negative table index. Both 0 and PERIOD are accepted and start
    // at the same table entry.
    if (record.seed < 0 || record.seed > THostRandom::PERIOD) {
        record.seed = 1;
        changed = true;
    }
    return changed;
}

void VcrPlayerTHost::initBattle(const VcrRecord& record)
{
    battle.record = record;
    // Any repair, even of the seed alone, refuses the battle. The early return leaves the battle
    // unstarted, and the result makes isOver true, so playCycle does nothing.
    if (checkRecord(battle.record)) {
        result = vcrres_Invalid;
        return;
    }
    result = vcrres_Unknown;
    time = 0;
    battle.start();
    initStatistics();
    getVisualizer()->startBattle();
}

void VcrPlayerTHost::doneBattle(VcrRecord& outcome)
{
    // An invalid record never reached battle.start, so there is nothing to finish. Otherwise
    // finish must run before the copy below, because it recalls the fighters.
    if (result != vcrres_Invalid) {
        announceResult(battle.finish());
    }
    outcome = battle.record;
}

bool VcrPlayerTHost::setCapabilities(uint16_t capabilities)
{
    return capabilities == 0;
}

bool VcrPlayerTHost::playCycle()
{
    if (isOver()) {
        return false;
    }
    ++time;
    battle.playTick();
    return true;
}

void VcrPlayerTHost::playFastForward()
{
    // Skipping is only possible before the first tick. The skipped ticks go into the clock, so
    // they count towards MAX_TIME.
    if (time == 0 && !isOver()) {
        time = battle.skipApproach();
    }
}

bool VcrPlayerTHost::isOver()
{
    return result != vcrres_Unknown || time >= MAX_TIME || battle.isDecided();
}

int VcrPlayerTHost::getBeamStatus(int side, int beam) const
{
    return battle.sides[side].beam_charge[beam];
}

// Multiplying before dividing keeps the precision: a load of 1 gives 2, and the highest load, 41,
// gives 102, slightly above 100.
int VcrPlayerTHost::getLauncherStatus(int side, int launcher) const
{
    // A load of 40 is 100 percent.
    return battle.sides[side].launcher_load[launcher] * 5 / 2;
}

// Torpedoes without a launcher are shown as 0, while the record keeps their number.
int VcrPlayerTHost::getNumTorpedoes(int side) const
{
    return battle.record.launchers[side] != 0 ? battle.record.torpedoes[side] : 0;
}

int VcrPlayerTHost::getNumFighters(int side) const
{
    return battle.record.object[side].bays != 0 ? battle.record.fighters[side] : 0;
}

int VcrPlayerTHost::getShield(int side) const
{
    return battle.record.shield[side];
}

int VcrPlayerTHost::getDamage(int side) const
{
    return battle.record.object[side].damage;
}

int VcrPlayerTHost::getCrew(int side) const
{
    return battle.record.object[side].crew;
}

int VcrPlayerTHost::getFighterX(int side, int track) const
{
    return battle.sides[side].fighter_x[track];
}

VcrFighterStatus VcrPlayerTHost::getFighterStatus(int side, int track) const
{
    return battle.sides[side].fighter_status[track];
}

int VcrPlayerTHost::getObjectX(int side) const
{
    return battle.sides[side].object_x;
}

int VcrPlayerTHost::getDistance() const
{
    return battle.getDistance() * DISTANCE_PER_PIXEL;
}

std::unique_ptr<VcrStatus> VcrPlayerTHost::createStatusToken() const
{
    return std::make_unique<StatusToken>();
}

// The token must come from createStatusToken of this class. Battle, result and time are restored
// together, since isOver looks at all three.
void VcrPlayerTHost::restoreStatus(const VcrStatus& token)
{
    const StatusToken* snapshot = checkedCast<const StatusToken>(&token);
    battle = snapshot->saved_battle;
    result = snapshot->saved_result;
    time = snapshot->time;
}
