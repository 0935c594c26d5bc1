#pragma once

#include "client/vcr/snapshots.h"
#include "client/vcr/unit-art.h"
#include "client/vcr/unit-panel.h"
#include "gfx/sprite-container.h"
#include "tolvek/signal.h"

/// The preference, within its range: the timer ticks from one combat cycle to the next, or 0 for no wait at all.
int getVcrSpeed();

/// Shows one classic battle with sprites and sounds, and keeps the clock of its playback.
///
/// Install it, start the battle, and call tick() regularly. It draws straight on the screen, so no window may cover it
/// while it plays or seeks.
class VcrSpriteVisualizer : public VcrVisualizer {
public:
    /// Adds the status widgets to the window. The player must accept the entry's record, and all three must outlive the
    /// visualizer. Throws FileOpenException when a picture is missing.
    VcrSpriteVisualizer(const GClassicVcrEntry& entry, UIBaseWidget& window, const VcrPlayer& battle_player);

    // The playback, which runs at first.

    /// One frame, and one combat cycle if it is due and no shot is on its way. While paused, only with `force`.
    void tick(bool force = false);
    /// As many frames as it takes to play one cycle or, after the last, to let the explosions burn out.
    void step();
    /// A battle that is over starts again.
    void play();
    void pause() { setPlaying(false); }
    /// Changes the preference; a positive number is faster.
    void changeSpeed(int delta);
    /// Jumps to a battle time, or as near as the battle goes, and pauses there unless it is to `resume`. Nothing
    /// happens if it stands there already.
    void setTime(int time, bool resume = false);
    /// Jumps to the end, and plays the last explosions.
    void goToEnd();

    bool isPlaying() const { return playing; }
    /// Whether the battle has ended, and every shot and explosion with it.
    bool isOver() const;

    /// Paints the whole arena. The caller locks and updates.
    void redraw(GfxCanvas& canvas) { sprites.redraw(canvas); }

    /// Raised when the playback has started or stopped, or the speed has changed.
    Signal0 sig_state_change;

    void startFighter(int side, int track) override;
    void landFighter(int side, int track) override;
    void killFighter(int side, int track) override;
    void fireBeam(int side, int source, int target, int hit, int damage, int kill) override;
    void fireTorpedo(int side, int hit, int launcher) override;
    void updateBeam(int side, int beam) override;
    void updateLauncher(int side, int launcher) override;
    void killObject(int side) override;
    void reservedEvent() override {}
    void startBattle() override;

private:
    struct Side {
        VcrUnitArt art;
        VcrUnitPanel panel;
        Ptr<GfxSprite3D> unit{};                          ///< Null when the ship has been destroyed.
        Ptr<VcrFighterSprite> fighters[VCR_MAX_TRACKS]{}; ///< Null for an empty track.
    };

    // In sprite-visualizer.cpp: the arena.
    void createScenery(const VcrPlayer& battle_player);
    void createUnitSprites();
    void positionUnits();
    template <class Start>
    void createFighter(const Start& start, int side, int track);
    Ptr<VcrFighterSprite> takeFighter(int side, int track);
    GfxPoint getCenter(int side, int track) const;
    void updateAmmunition(int side);
    void playEffect(SoundHandle sound, int x, uint8_t volume) const;
    void saveStatus();
    void restoreStatus(const VcrPlaybackSnapshot& snapshot);

    // In sprite-visualizer-playback.cpp: the clock.
    void setPlaying(bool flag);
    void playCycle();
    void replayTo(int time);
    void refreshAll();

    const VcrRecord& record;
    Side sides[NUM_VCR_SIDES];
    const SoundHandle fighter_launch_sound;
    const SoundHandle fighter_beam_sound;
    const SoundHandle fighter_explosion_sound;
    const SoundHandle unit_explosion_sound;
    const SoundHandle torpedo_hit_sound;

    bool playing = true;
    bool finished = false; ///< The player has ended the battle.
    bool silent = false;   ///< During a seek: no shots, no sounds, and nothing is drawn.
    int countdown;         ///< The frames to wait before the next cycle.
    VcrSnapshotList snapshots;
    GfxSprite3DContainer sprites;
};
