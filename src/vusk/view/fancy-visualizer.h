#pragma once

#include "gfx/sprite-container.h"
#include "ui/event.h"
#include "vusk/status-token.h"
#include "vusk/view/handle-table.h"
#include "vusk/visualizer.h"

#include <memory>
#include <vector>

class VuskBoxSprite;

/// Sort ids of the sprites of the fleet-combat views. At equal depth a higher id lies behind.
enum VuskSpriteId {
    vsi_Display = 0, ///< Clock, distance, information boxes, and the flat view's grid.
    vsi_Box = 1,
    vsi_Torpedo = 2,
    vsi_Beam = 3,
    vsi_Explosion = 4,
    vsi_Fighter = 5,
    vsi_Unit = 6, ///< A fleet in the flat view, a unit in the isometric one.
    vsi_Background = 7,
};

/// Where a battle position lands on the screen. A larger depth lies behind.
struct VuskProjection {
    int x;
    int y;
    int depth;
};

/// Turns a running fleet battle into sprites, and moves it to any time. The views supply the projection and the
/// sprites of the units.
///
/// It registers with the battle, which must have no visualizer then, and must outlive it.
class VuskFancyVisualizer : public VuskVisualizer {
public:
    /// The sprites fill `area`. The caller starts with reset().
    VuskFancyVisualizer(VuskBattle& battle, const GfxRect& area);
    ~VuskFancyVisualizer() override;

    VuskBattle& getBattle() const { return the_battle; }
    GfxSprite3DContainer& getSprites() { return sprites; }
    const GfxRect& getArea() const { return sprites.getArea(); }

    /// One frame of playback: a combat cycle unless shots are still in flight, and the changes drawn on the canvas.
    void tick(GfxCanvas& canvas);

    /// Moves the battle to that time, or to its end if that comes first. It draws nothing; afterwards the caller
    /// redraws the whole view.
    void setTime(int new_time);

    /// Rebuilds the sprites for the battle's present state, after starting it anew if `start`.
    void reset(bool start);

    /// Shows or hides the marker of a unit. A lost unit gets none.
    void setShipBox(int ship, bool show);
    bool hasShipBox(int ship) const { return static_cast<bool>(ship_boxes[ship]); }

    /// Hands the saved states over to another view of the same battle, and takes its own.
    void swapStatus(VuskFancyVisualizer& other);

    /// True while the battle advances. Shots age and explosions burn only then.
    bool isInCycle() const { return in_cycle; }
    int getNumBeams() const { return num_beams; }
    int getNumExplosions() const { return num_explosions; }
    /// The interval of the saved states, in battle ticks.
    int getStatusInterval() const { return status_time_div; }

    /// Whether the battle is over and its last explosion has burnt out.
    bool isFinished() const { return the_battle.is_terminated && num_explosions == 0; }

    // For the views.

    virtual VuskProjection project(int x, int y, int z) const = 0;
    VuskProjection project(const VuskPoint& pt) const { return project(pt.x, pt.y, pt.z); }

    /// The sprite that stands for a unit; null if there is none.
    virtual Ptr<GfxSprite3D> getShipSprite(int ship) const = 0;

    /// The unit under a screen position, or -1.
    virtual int hitTest(int x, int y) const = 0;

    enum ViewKeyResult { vk_NotTaken = 0, vk_Redraw = 1, vk_Taken = 2 };
    virtual ViewKeyResult handleViewKey(const UIEvent& event) = 0;

    /// Gives the object its sprite, or with null takes it away. Unless `creating`, the old sprite is removed.
    void setObjectSprite(VuskObject& object, const Ptr<GfxSprite3D>& sprite, bool creating);

    // Counting the shots and explosions; only their sprites call these.

    void countBeam(int delta) { num_beams += delta; }
    void countExplosion(int delta) { num_explosions += delta; }

    void killObject(VuskObject& object, bool explode) override;
    void killShip(int ship) override;
    void fireBeamFighterFighter(VuskObject& shooter, VuskObject& victim) override;
    void fireBeamFighterShip(VuskObject& fighter, int target) override;
    void fireBeamShipFighter(int ship, VuskObject& fighter, bool hit) override;
    void fireBeamShipShip(int ship, int target, bool hit) override;
    void hitShip(int target, int damage, int kill, int damage_power) override;

protected:
    /// Before each combat cycle.
    virtual void preCycle() = 0;

    /// Makes the sprites of the units, after fitting the view to the battle if `fit`, and those of the objects in
    /// flight.
    virtual void rebuild(bool fit) = 0;

    /// Calls createObject() for every object in flight, in player order.
    void createObjectSprites();

private:
    // The counters come before the sprites, whose destructors change them.
    int num_beams = 0;
    int num_explosions = 0;
    GfxSprite3DContainer sprites;
    HandleTable<GfxSprite3D*> handles;
    bool in_cycle = false;
    std::vector<Ptr<VuskBoxSprite>> ship_boxes;
    std::vector<std::unique_ptr<VuskBattle::StatusToken>> status_tokens; ///< Slot n: the state at n x the interval.
    int status_time_div;

    void playCycle();
    void saveStatus();
    void addBeam(const VuskPoint& from, const VuskPoint& to);
    void addExplosion(const VuskPoint& at, int count);
    void dropRemovedSprites();
};
