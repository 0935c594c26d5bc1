#pragma once

class VcrPlayer;

/// Follows a classic battle. It is installed with VcrPlayer::setVisualizer, and may use the player's getters during
/// an event.
class VcrVisualizer {
public:
    /// The target of a shot at the enemy's ship or planet.
    static constexpr int TARGET_UNIT = -1;

    /// The `hit` of fireBeam.
    static constexpr int BEAM_HIT = 1;
    static constexpr int BEAM_MISS = -1;

    virtual ~VcrVisualizer() = default;

    /// The fighter is already on its track.
    virtual void startFighter(int side, int track) = 0;

    /// The fighter already counts as aboard; its track is cleared after the call.
    virtual void landFighter(int side, int track) = 0;

    /// The track is cleared after the call.
    virtual void killFighter(int side, int track) = 0;

    /// A shot of `side`. `source` is a fighter's track, or ~i for beam i; `target` is an enemy track or TARGET_UNIT.
    /// A hit on the unit is already applied.
    virtual void fireBeam(int side, int source, int target, int hit, int damage, int kill) = 0;

    /// `hit` is negative for a miss. A hit is already applied.
    virtual void fireTorpedo(int side, int hit, int launcher) = 0;

    /// The charge has changed.
    virtual void updateBeam(int side, int beam) = 0;
    virtual void updateLauncher(int side, int launcher) = 0;

    /// Raised by doneBattle for each destroyed side.
    virtual void killObject(int side) = 0;

    /// Never raised.
    virtual void reservedEvent() = 0;

    /// The last step of an initBattle that accepts its record.
    virtual void startBattle() = 0;

protected:
    /// Null unless this is the installed visualizer.
    VcrPlayer* player = nullptr;

private:
    friend class VcrPlayer;
};

/// For those who only want the outcome.
class VcrNullVisualizer : public VcrVisualizer {
public:
    void startFighter(int, int) override {}
    void landFighter(int, int) override {}
    void killFighter(int, int) override {}
    void fireBeam(int, int, int, int, int, int) override {}
    void fireTorpedo(int, int, int) override {}
    void updateBeam(int, int) override {}
    void updateLauncher(int, int) override {}
    void killObject(int) override {}
    void reservedEvent() override {}
    void startBattle() override {}
};
