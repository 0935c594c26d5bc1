/*
 * Runs a Dravn battle tick by tick and answers questions about its state, while the combat itself
 * is left to DravnBattle. The battle, the stalemate detector, the done flag and the capabilities
 * are file-level variables, so Dravn players share them and one battle runs at a time.
 * Capabilities must be set before initBattle, which checks the record against them and passes them
 * on to the battle. After that playFastForward may skip the approach, playCycle is called until it
 * returns false, and doneBattle gives the outcome.
 */
#include "game/vcr/dravn-player.h"

#include "game/config.h"
#include "game/vcr/dravn-battle.h"
#include "game/vcr/dravn-stalemate.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int DISTANCE_PER_PIXEL = 128;
constexpr int SCREEN_CENTER_X = 320;
constexpr int CHARGE_PER_PERCENT = DravnBattle::FULL_CHARGE / 100;

constinit DravnBattle battle;
constinit StalemateDetector stalemate_detector(0);
bool done = true;
uint16_t enabled_capabilities = 0;

int saturate(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int toScreenX(int64_t position)
{
    // Position 12800 gives 100 + 320 = 420. The division rounds towards zero, so -127 to 127 all
    // land on 320.
    return saturate(position / DISTANCE_PER_PIXEL + SCREEN_CENTER_X);
}

int getMaxExperienceLevel()
{
    const bool has_experience = enabled_capabilities & vcrcap_Experience;
    return has_experience ? std::clamp(config.NumExperienceLevels(), 0, MAX_EXPERIENCE_LEVEL) : 0;
}

} // namespace

class VcrPlayerDravn::StatusToken : public VcrStatus {
public:
    StatusToken() : VcrStatus(getTime()) {}

    const DravnBattle saved_battle = battle;
    const int saved_result = getResult();
    const bool saved_done = done;
};

VcrPlayerDravn::VcrPlayerDravn(DravnVersion version) : version(version)
{
    enabled_capabilities = 0;
}

bool VcrPlayerDravn::checkRecord(VcrRecord& record)
{
    bool changed = repairRecord(record, VCR_MAX_BEAMS, VCR_MAX_LAUNCHERS);
    for (VcrObject& unit : record.object) {
        if (unit.bays > VCR_MAX_BAYS) {
            unit.bays = VCR_MAX_BAYS;
            changed = true;
        }
        // A level that is too high drops to 0, not to the maximum. Without vcrcap_Experience the
        // maximum is 0, so DravnRules can assert that an experienced unit comes with the
        // capability.
        if (unit.experience_level > getMaxExperienceLevel()) {
            unit.experience_level = 0;
            changed = true;
        }
    }
    return changed;
}

void VcrPlayerDravn::initBattle(const VcrRecord& record)
{
    battle.record = record;
    // The check works on the battle's own copy. A record that needed a repair is not played: the
    // battle counts as done at once, with an invalid result.
    done = checkRecord(battle.record);
    if (done) {
        result = vcrres_Invalid;
        return;
    }
    result = vcrres_Unknown;
    time = 0;
    battle.start(version, enabled_capabilities);
    stalemate_detector = StalemateDetector(time);
    initStatistics();
    getVisualizer()->startBattle();
}

void VcrPlayerDravn::doneBattle(VcrRecord& outcome)
{
    ASSERT(done);
    // An invalid record has never reached battle.start, so there is nothing to finish and the
    // repaired copy is handed back as it is.
    if (result != vcrres_Invalid) {
        announceResult(battle.finish());
    }
    outcome = battle.record;
}

bool VcrPlayerDravn::setCapabilities(uint16_t capabilities)
{
    if (capabilities & ~vcrcap_All) {
        return false;
    }
    enabled_capabilities = capabilities;
    return true;
}

bool VcrPlayerDravn::playCycle()
{
    // The detector comes last because asking it can change its state. The tick that decides the
    // battle still returns true; the next call returns false.
    done = done || !battle.canAnyoneFight() || stalemate_detector.isStalemate(battle, time);
    if (done) {
        return false;
    }
    ++time;
    done = battle.playTick();
    return true;
}

void VcrPlayerDravn::playFastForward()
{
    if (time == 0 && !done && battle.canAnyoneFight()) {
        // The new detector rounds its first check up to a multiple of 100, as ticking through the
        // approach would have: a skip to 250 puts it at 300.
        time = battle.skipApproach();
        stalemate_detector = StalemateDetector(time);
    }
}

int VcrPlayerDravn::getBeamStatus(int side, int beam) const
{
    // This can exceed 100, because the last recharge may overshoot: 995 plus a draw of 20 is 1015,
    // which gives 101.
    return battle.status[side].r.beam_charge[beam] / CHARGE_PER_PERCENT;
}

int VcrPlayerDravn::getLauncherStatus(int side, int launcher) const
{
    return battle.status[side].r.launcher_charge[launcher] / CHARGE_PER_PERCENT;
}

int VcrPlayerDravn::getNumTorpedoes(int side) const
{
    return battle.record.torpedoes[side];
}

int VcrPlayerDravn::getNumFighters(int side) const
{
    return battle.record.fighters[side];
}

int VcrPlayerDravn::getShield(int side) const
{
    return battle.status[side].getShield();
}

int VcrPlayerDravn::getDamage(int side) const
{
    return battle.status[side].getDamage();
}

int VcrPlayerDravn::getCrew(int side) const
{
    return battle.status[side].getCrew();
}

int VcrPlayerDravn::getFighterX(int side, int track) const
{
    return toScreenX(battle.status[side].r.fighter_position[track]);
}

VcrFighterStatus VcrPlayerDravn::getFighterStatus(int side, int track) const
{
    return battle.status[side].r.fighter_status[track];
}

int VcrPlayerDravn::getObjectX(int side) const
{
    return toScreenX(battle.status[side].r.position);
}

int VcrPlayerDravn::getDistance() const
{
    return saturate(battle.getDistance());
}

std::unique_ptr<VcrStatus> VcrPlayerDravn::createStatusToken() const
{
    return std::make_unique<StatusToken>();
}

void VcrPlayerDravn::restoreStatus(const VcrStatus& token)
{
    const StatusToken* snapshot = checkedCast<const StatusToken>(&token);
    battle = snapshot->saved_battle;
    result = snapshot->saved_result;
    done = snapshot->saved_done;
    time = snapshot->time;
}
