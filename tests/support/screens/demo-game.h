#pragma once

#include "game/vcr/classic-database.h"
#include "game/vcr/player.h"
#include "support/screens/screen-test.h"

#include <string>

/// The demo game that comes with the program, its recordings, and what a test needs to look at a battle.
class DemoGameTest : public ScreenTest {
protected:
    /// Loads the demo game and reads "vcr1.dat" (Host) or "vcr8.dat" (Dravn 4).
    Ptr<GClassicVcrDatabase> loadDemoRecording(const char* name = "vcr1.dat");

    /// The first battle in which a side has fighter bays; -1 if there is none.
    static int findBattleWithFighters(GClassicVcrDatabase& database);
    /// The first battle against a planet; -1 if there is none.
    static int findPlanetBattle(GClassicVcrDatabase& database);
};

/// All that the combat player tells about the battle in progress, in one line, for comparing two moments.
std::string describeBattleState(const VcrPlayer& player);

/// For the looks at the screen, which take standard strings.
inline std::string toStdString(const simple_string& text)
{
    return std::string(text.view());
}
