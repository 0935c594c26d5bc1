#pragma once

#include "game/limits.h"
#include "tolvek/string.h"
#include "vusk/geometry.h"
#include "vusk/record.h"
#include "vusk/ship.h"

#include <array>
#include <cstdint>
#include <forward_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

class VuskVisualizer;

/// Units of one player that move together and share one target.
struct VuskFleet {
    explicit VuskFleet(const VuskFleetRecord& record);

    /// Puts it at its starting position, alive and without a target.
    void init();

    VuskFleetRecord data;
    VuskShip* enemy = nullptr; ///< The target.
    bool alive = true;         ///< One of its units is.
    VuskPoint pos;
    VuskPoint new_pos; ///< Where this tick's movement takes it.
};

enum VuskObjectKind : int32_t {
    vo_Fighter,
    vo_Torpedo,
    vo_Dead ///< Gone, and deleted at the end of the tick.
};

/// A fighter or a torpedo in flight, at its position.
struct VuskObject : VuskPoint {
    VuskObjectKind kind = vo_Fighter;
    bool can_change = false;   ///< A fighter may take a new target until its first strike.
    VuskShip* ene = nullptr;   ///< The target.
    VuskShip* owner = nullptr; ///< The unit that launched it, or a fighter's new base.
    int32_t strikes = 0;       ///< A fighter's strikes left. For a torpedo, 1 if it will hit.
    int32_t kill = 0;
    int32_t expl = 0;
    int32_t damage_power = 0;
    int32_t speed = 0;
    int handle = -1; ///< Belongs to the visualizer; the engine only copies it with the object.
};

/// Moves the object one tick's way towards `target`. Gives the whole map units left, so 0 when it has arrived.
int moveTowards(VuskObject& object, const VuskPoint& target);

/// One side of a battle.
struct VuskPlayer {
    int16_t number = 0;
    int32_t num_live_ships = 0;
    int32_t compensation = 0;              ///< The sum over its living units.
    std::forward_list<VuskObject> objects; ///< Newest first.
    bool has_fighters = false;             ///< It has launched one in this battle.
};

/// One fleet battle: its start, from which it can be played any number of times, and its present state.
///
/// Build it with addFleet, addShip, addAttackListEntry and setSeed, or with load. Register a VuskVisualizer, call init,
/// then playCycle until that returns true. Screens read the fields directly.
class VuskBattle {
public:
    class StatusToken;

    /// A battle ends after this many ticks in a row that changed no shield, damage or crew.
    static constexpr int32_t STALEMATE_TICKS = 100000;

    VuskBattle();

    /// The copy has the same state but no visualizer, and refers to nothing in `other`.
    VuskBattle(const VuskBattle& other);
    VuskBattle& operator=(const VuskBattle&) = delete;
    ~VuskBattle();

    // Building, only before the first tick. Each of the first three returns the index of what it added.

    /// The player is 1..NUM_OWNERS. The caller sets the fleet's attack range once the entries exist.
    int addFleet(int player);

    /// Adds a unit to the last fleet, whose player it must have. It must be playable (VuskShipRecord::isPlayable).
    int addShip(const VuskShipRecord& ship);

    /// A rating beyond 16 bits saturates.
    int addAttackListEntry(int ship_index, int64_t rating);

    void setSeed(uint32_t new_seed);

    /// Fills an empty battle from a record, and gives that record's header. The game's ship list must be loaded.
    /// Throws FileFormatException.
    void load(std::span<const uint8_t> record, VuskRecordHeader& header);

    /// Appends the record of a battle that was played to its end. `x` and `y` are its place on the map.
    void save(GrowableBuffer<uint8_t>& buffer, int16_t x, int16_t y, int32_t reserved) const;

    // Playing.

    /// Starts the battle, or starts it over. It needs a visualizer, and must have a unit to be played.
    void init();

    /// Plays one tick. True when the battle is over.
    bool playCycle();

    /// The next number 0..n-1 of the battle's own sequence.
    int random(uint32_t n) { return static_cast<int>((advanceSeed() >> 16) * n >> 16); }

    /// Applies one hit and reports it. A damage power of 0 marks a weapon that passes shields and only kills crew.
    void hitUnit(VuskShip& target, VuskShip& attacker, int damage, int kill, int damage_power);

    VuskVisualizer* getVisualizer() const { return vis; }

    /// Makes room for another visualizer while the present one still exists.
    void detachVisualizer() { vis = nullptr; }

    // Looking at it.

    /// The first ship, or planet, with that id; null when there is none.
    VuskShip* findShip(int id, bool planet) const;

    std::span<const std::unique_ptr<VuskShip>> getShips(const VuskFleet& fleet) const
    {
        return std::span(ships).subspan(fleet.data.first_ship, fleet.data.num_ships);
    }

    int getNumAttackListEntries() const { return static_cast<int>(attack_list.size() / 2); }
    VuskAttackRecord getAttackListEntry(int entry) const;

    /// The whole state as text, for debugging.
    void dump(std::ostream& out) const;

    /// How often each notable event happened since any battle was last started, a line each, for debugging.
    static simple_string getEventCounters();

    std::vector<int16_t> attack_list; ///< Two values for each entry: a unit's index and a rating.
    std::vector<std::unique_ptr<VuskFleet>> fleets;
    std::vector<std::unique_ptr<VuskShip>> ships;   ///< Events and attack lists name a unit by its index here.
    std::array<VuskPlayer, NUM_OWNERS> players;     ///< Player 1 comes first.
    std::array<int32_t, NUM_OWNERS> live_players{}; ///< Those who had units at the start, in ascending order.
    int32_t num_live_players = 0;
    uint32_t seed = 0;
    int32_t time = 0; ///< Ticks played.
    uint32_t initial_seed = 0;
    bool is_terminated = false;
    int32_t quiet_ticks = 0; ///< Ticks since a shield, damage or crew last changed.

private:
    friend class VuskVisualizer;

    uint32_t advanceSeed() { return seed = seed * 134775813U + 1; }
    bool rollPercent(int64_t odds) { return random(100) < odds; }
    VuskPlayer& getOwner(const VuskShip& ship) { return players[ship.data.player - 1]; }

    void resetPlayers();

    // tick.cpp
    void enlistShips(const VuskFleet& fleet);
    void chooseTargets();
    void fireWeapons();
    void flyObjects();
    void interceptAllFighters();
    void clearLosses();
    void moveFleets();
    void chooseTarget(VuskFleet& fleet);
    void removeLosses(VuskFleet& fleet);
    void moveFleet(VuskFleet& fleet);
    bool isTerminated() const;

    // weapons.cpp
    void launchFighters(const VuskFleet& fleet);
    void fireTorpedoes(const VuskFleet& fleet);
    void launchObject(const VuskObject& object);
    void fireBeams(const VuskFleet& fleet);
    void fireBeamAtFighter(VuskShip& ship, VuskObject& fighter);
    void fireBeamAtShip(VuskShip& ship, VuskShip& target, int32_t charge);

    // objects.cpp
    void fighterStrikes(VuskPlayer& player);
    void interceptFighters(VuskPlayer& a, VuskPlayer& b);
    bool fighterDuel(VuskObject& x, VuskObject& y);
    void shootDown(VuskObject& fighter);
    void removeObject(VuskObject& object, bool explode);
    void moveObjects(VuskPlayer& player);
    void moveTorpedo(VuskObject& torpedo);
    void moveFighter(const VuskPlayer& player, VuskObject& fighter);
    void retargetFighter(const VuskPlayer& player, VuskObject& fighter);
    void returnFighter(const VuskPlayer& player, VuskObject& fighter);
    void pickNewBase(const VuskPlayer& player, VuskObject& fighter);

    VuskVisualizer* vis = nullptr;
};
