#pragma once

#include "game/vcr/player.h"

#include <initializer_list>
#include <string>
#include <vector>

/// "Left" of player 1 against "Right" of player 3: two ships of 200 kt with full shields, 300 crew, four beams of
/// type 5 and two launchers with 20 torpedoes of type 4. Every host accepts it.
VcrRecord makeDuel();

/// The content of a recording file.
std::string packRecording(const std::vector<VcrFileRecord>& records);

/// Plays the battle in progress to its end. Gives "result=-1", or result, time and each side's damage, crew, shield,
/// torpedoes and fighters: "result=2 time=213 left=0,46,67,0,0 right=100,73,0,0,0".
std::string playToEnd(VcrPlayer& player);

/// Writes down each event but the changes of charge, as a line with the time and the arguments: "96 fireTorpedo 1 10
/// 0".
class EventLog : public VcrVisualizer {
public:
    void startFighter(int side, int track) override { add("startFighter", {side, track}); }
    void landFighter(int side, int track) override { add("landFighter", {side, track}); }
    void killFighter(int side, int track) override { add("killFighter", {side, track}); }
    void fireBeam(int side, int source, int target, int hit, int damage, int kill) override;
    void fireTorpedo(int side, int hit, int launcher) override { add("fireTorpedo", {side, hit, launcher}); }
    void updateBeam(int, int) override {}
    void updateLauncher(int, int) override {}
    void killObject(int side) override { add("killObject", {side}); }
    void reservedEvent() override { add("reservedEvent", {}); }
    void startBattle() override { add("startBattle", {}); }

    VcrPlayer* getPlayer() const { return player; }

    std::string text;

private:
    void add(const char* event, std::initializer_list<int> arguments);
};
