#pragma once

#include "game/vcr/player.h"

/// The versions differ only in the odds of a dogfight. What Dravn 4 adds comes with the capabilities.
enum DravnVersion { dv_Dravn2, dv_Dravn3And4 };

/// Plays the battles of Dravn, whose rules come from the host configuration and the units' experience.
class VcrPlayerDravn final : public VcrPlayer {
public:
    /// Clears the capabilities, which all Dravn players share.
    explicit VcrPlayerDravn(DravnVersion version);

    bool checkRecord(VcrRecord& record) override;
    void initBattle(const VcrRecord& record) override;
    void doneBattle(VcrRecord& outcome) override;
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

    DravnVersion version;
};
