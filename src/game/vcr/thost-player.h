/*
 * Offers the Host combat rules through the general player interface. A caller passes a record to
 * initBattle, repeats playCycle until it returns false, and ends with doneBattle. The object has
 * no fields of its own: the battle is shared by all instances, so two battles cannot be played
 * side by side.
 */
#pragma once

#include "game/vcr/player.h"

/// Plays the battles of Host and NuHost, which differ only in how they round a half. It knows no capabilities.
class VcrPlayerTHost final : public VcrPlayer {
public:
    // Writes the rounding rule into the shared battle, where it stays for later battles until
    // another player is constructed or a token is restored.
    explicit VcrPlayerTHost(bool nuhost);

    bool checkRecord(VcrRecord& record) override;
    void initBattle(const VcrRecord& record) override;
    void doneBattle(VcrRecord& outcome) override;
    // Accepts only 0, the empty set.
    bool setCapabilities(uint16_t capabilities) override;
    bool playCycle() override;
    void playFastForward() override;

    int getBeamStatus(int side, int beam) const override;
    int getLauncherStatus(int side, int launcher) const override;
    int getNumTorpedoes(int side) const override;
    int getNumFighters(int side) const override;
    int getShield(int side) const override;
    int getDamage(int side) const override;
    int getCrew(int side) const override;
    int getFighterX(int side, int track) const override;
    VcrFighterStatus getFighterStatus(int side, int track) const override;
    int getObjectX(int side) const override;
    int getDistance() const override;

    std::unique_ptr<VcrStatus> createStatusToken() const override;
    void restoreStatus(const VcrStatus& token) override;

private:
    class StatusToken;

    // Can be static because the state that it tests belongs to no single instance.
    static bool isOver();
};
