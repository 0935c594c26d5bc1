/*
 * Loads the demo game, picks battles out of a recording by the state in which they begin, and
 * flattens a running battle into one line of text. The searches look only at the record from
 * before each battle, so nothing has to be played to find one.
 */
#include "support/screens/demo-game.h"

#include "game/directories.h"
#include "game/game-hooks.h"
#include "io/file.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"

#include <sstream>

Ptr<GClassicVcrDatabase> DemoGameTest::loadDemoRecording(const char* name)
{
    // Comes before the use of `game_directory`, through which the recording is then opened by its
    // name.
    loadGame(internalNameOf(shippedPath("demo")), internalNameOf(shippedPath("specs")), game.tables);
    return new GClassicVcrDatabase(*game_directory->openFile(name, om_Read));
}

int DemoGameTest::findBattleWithFighters(GClassicVcrDatabase& database)
{
    for (int i = 0; i < database.getNumBattles(); ++i) {
        const VcrRecord& record = database.getBattle(i).before;
        // Both sides must have bays; a battle with a carrier on one side only is passed over.
        if (record.object[0].bays > 0 && record.object[1].bays > 0) {
            return i;
        }
    }
    return -1;
}

int DemoGameTest::findPlanetBattle(GClassicVcrDatabase& database)
{
    for (int i = 0; i < database.getNumBattles(); ++i) {
        if (database.getBattle(i).before.isPlanetBattle()) {
            return i;
        }
    }
    return -1;
}

std::string describeBattleState(const VcrPlayer& player)
{
    std::ostringstream out;
    // Time and result are static in VcrPlayer, so they do not depend on the player that is passed
    // in.
    out << "time=" << VcrPlayer::getTime() << " result=" << VcrPlayer::getResult()
        << " distance=" << player.getDistance();
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        out << " | x=" << player.getObjectX(side) << " shield=" << player.getShield(side)
            << " damage=" << player.getDamage(side) << " crew=" << player.getCrew(side)
            << " torps=" << player.getNumTorpedoes(side) << " fighters=" << player.getNumFighters(side) << " beams=";
        // Runs over every possible slot, fitted or not, so that an entry has the same place in
        // each description.
        for (int beam = 0; beam < VCR_MAX_BEAMS; ++beam) {
            out << player.getBeamStatus(side, beam) << ',';
        }
        out << " launchers=";
        for (int launcher = 0; launcher < VCR_MAX_LAUNCHERS; ++launcher) {
            out << player.getLauncherStatus(side, launcher) << ',';
        }
        out << " tracks=";
        for (int track = 0; track < VCR_MAX_TRACKS; ++track) {
            // Idle tracks are left out, so each entry names its track: status 1 on track 3 at
            // position 250 reads "3:1@250,".
            if (player.getFighterStatus(side, track) != fs_Idle) {
                out << track << ':' << int{player.getFighterStatus(side, track)} << '@'
                    << player.getFighterX(side, track) << ',';
            }
        }
    }
    return out.str();
}
