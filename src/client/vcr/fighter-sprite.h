#pragma once

#include "game/vcr/player.h"
#include "gfx/pixmap.h"
#include "gfx/sprite.h"

/// The pictures of one side's fighters.
struct VcrFighterPictures {
    Ptr<GfxPixmap> attack; ///< Faces the enemy.
    Ptr<GfxPixmap> other;  ///< Faces home.
};

/// All that is needed to make a fighter's sprite again.
struct VcrFighterState {
    VcrFighterStatus status = fs_Idle; ///< Idle for an empty track.
    GfxPoint position;
    GfxPoint target;
};

/// The height at which the fighter of a track flies. The tracks fan out from the middle of the arena.
int fighterTrackY(int track);

/// A fighter. It follows the player's fighter of that side and track, one step for each tick of the battle.
class VcrFighterSprite : public GfxSprite3D {
public:
    /// One that is launched at `center`. The player must outlive it.
    VcrFighterSprite(const GfxPoint& center, int z, int side, int track, const VcrPlayer& player,
                     const VcrFighterPictures& pictures);
    /// One as saveState() found it at the battle's present time.
    VcrFighterSprite(const VcrFighterState& state, int z, int side, int track, const VcrPlayer& player,
                     const VcrFighterPictures& pictures);

    void tick() override;
    void draw(GfxCanvas& canvas) override;

    /// Leaves the container, and a burning wreck in it.
    void explode();
    VcrFighterState saveState() const { return {status, getExtent().getPosition(), target}; }

private:
    int side;
    int track;
    const VcrPlayer& player;
    VcrFighterPictures pictures;
    GfxPoint target; ///< Where the top left corner heads.
    VcrFighterStatus status;
    int last_time; ///< The battle time of the last step.
};
