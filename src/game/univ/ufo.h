#pragma once

#include "game/univ/object-type.h"
#include "game/univ/object.h"

#include <cstdint>
#include <list>
#include <vector>

class GUniverse;

// The records from which loaders fill ufos. Texts are 20 bytes of game text.

/// This turn's data of a ufo.
struct GUfoRecord {
    int16_t color_code;
    char name[20];
    char info1[20];
    char info2[20];
    int16_t x, y;
    int16_t speed;
    int16_t heading;
    int16_t planet_range;
    int16_t ship_range;
    int16_t radius;
    int16_t type_code;
};

/// This turn's data of a ufo, in the second layout, without ranges.
struct GUfoTurnRecord {
    int16_t oid;
    int16_t x, y;
    int16_t color_code;
    int16_t radius;
    int16_t speed;
    int16_t heading;
    char name[20];
    char info1[20];
    char info2[20];
    int16_t type_code;
};

/// What a ufo was in earlier turns.
struct GUfoHistoryRecord {
    int16_t id;
    GUfoRecord ufo;
    int32_t real_id;
    int16_t last_turn;
    int16_t last_x, last_y;
    int16_t movement_x, movement_y;
};

/// One end of a wormhole.
struct GWormholeRecord {
    int16_t x, y;
    int16_t mass;
    int16_t stability_code;
    int16_t wormhole_id;
    int16_t reserved1;
    int16_t direction_code; ///< 0 enter only, 1 both ways.
    int16_t reserved2;
};

/// A foreign object on the star map, or one end of a wormhole. One that is not seen this turn moves on as it moved
/// before.
class GUfo final : public GCircularObject {
public:
    explicit GUfo(int id);

    /// Without the other end, and with the object state and listeners of a new object; the ufo's own fields, its flags
    /// among them, are copied.
    GUfo(const GUfo& other);

    /// Leaves its other end and keeps its object state; copies the ufo's own fields.
    GUfo& operator=(const GUfo& other);

    ~GUfo() override;

    simple_string getName() const override { return name; }
    simple_string getLongName() const override;
    int getId() const override { return id; }
    int getOwner() const override { return 0; }
    bool isVisible() const override { return color_code != 0; }
    GPoint getPosition() const override { return position; }
    int getRadius() const override { return radius; }
    int getRadiusSquared() const override { return radius * radius; }

    /// Copies every field of the record.
    void assign(const GUfoRecord& record);

    // Of this turn's records the first one of the full layout wins; a history record adds what it alone knows.
    void addUfoRecord(const GUfoRecord& record);
    void addTurnRecord(const GUfoTurnRecord& obj);
    void addHistoryRecord(const GUfoHistoryRecord& data);

    /// `is_new` says that the ufo was made for the record, which then names it.
    void addWormholeRecord(const GWormholeRecord& record, bool is_new, int turn);

    void storeHistoryRecord(GUfoHistoryRecord& out) const;

    /// Moves a ufo that was not seen this turn to where it should be, or remembers where a seen one is.
    void extrapolate(int turn);

    bool isSeenThisTurn() const { return (flags & SEEN_THIS_TURN) != 0; }
    bool isStoredInHistory() const { return (flags & STORED_IN_HISTORY) != 0; }
    void setIsStoredInHistory(bool flag);

    /// Makes the two ufos the ends of one wormhole.
    void connect(GUfo& other);

    /// Gives the former other end.
    GUfo* disconnect();

    /// Only for a ufo with another end.
    GPoint getOtherEndPosition() const;

    /// The display colour of the host's colour code.
    uint8_t getColor() const;

    int getColorCode() const { return color_code; }
    int getSpeed() const { return speed; }
    int getHeading() const { return heading; }
    int getPlanetRange() const { return planet_range; }
    int getShipRange() const { return ship_range; }
    int getTypeCode() const { return type_code; }
    const simple_string& getInfo1() const { return info1; }
    const simple_string& getInfo2() const { return info2; }
    int getRealId() const { return real_id; }
    int getLastTurn() const { return last_turn; }
    GPoint getLastPosition() const { return last_position; }
    GPoint getMovement() const { return movement; }
    GUfo* getOtherEnd() const { return other_end; }

private:
    static constexpr int SEEN_THIS_TURN = 1;
    static constexpr int STORED_IN_HISTORY = 2;

    void copyData(const GUfo& other);

    int16_t id;
    int16_t color_code = 0;
    GPoint position;
    int16_t speed = 0;
    int16_t heading = -1;
    int16_t planet_range = 0;
    int16_t ship_range = 0;
    int16_t radius = 0;
    int16_t type_code = 0;
    simple_string name;
    simple_string info1;
    simple_string info2;
    int real_id = 0;
    int16_t last_turn = 0;
    GPoint last_position;
    GPoint movement;
    int flags = 0;
    GUfo* other_end = nullptr;
};

/// The ufos of a universe in ascending ids, and the wormhole records that wait to be merged into them.
class GUfoContainer {
public:
    using List = std::list<GUfo>;
    using iterator = List::iterator;

    GUfoContainer() = default;
    GUfoContainer(const GUfoContainer&) = delete;
    GUfoContainer& operator=(const GUfoContainer&) = delete;
    ~GUfoContainer();

    /// The id must fit in 16 bits.
    GUfo& getOrCreate(int id);

    /// The first ufo whose id is at least this.
    iterator findFirstFrom(int id);

    void addUfoRecord(int id, const GUfoRecord& record);
    void addTurnRecord(const GUfoTurnRecord& record);
    void addHistoryRecord(const GUfoHistoryRecord& record);

    /// Keeps it until postprocess, which drops it with a warning when its ufo id would not fit in 16 bits.
    void addWormholeRecord(const GWormholeRecord& record);

    /// Merges the wormhole records, moves the ufos to the universe's turn and links wormhole ends.
    void postprocess(const GUniverse& universe);

    int getNumUfos() const { return num_ufos; }

    /// The ufo at position 1..getNumUfos().
    GUfo& getUfoByPosition(int position);

    iterator begin() { return ufo_list.begin(); }
    iterator end() { return ufo_list.end(); }

private:
    void mergeWormholes(int first_id, int turn);
    void linkWormholeEnds(int first_id);

    List ufo_list;
    int num_ufos = 0;
    std::vector<GWormholeRecord> wormhole_records;
};

/// The ufos by their position in the universe's list, not by id. Every listed ufo is a member, seen or not.
class GUfoType final : public GObjectType {
public:
    bool isExistant(int index) const override;
    GObject* getObjectByIndex(int index) const override;

protected:
    void connectUniverse() override {}
    int getNextIndex(int index) const override;
    int getPreviousIndex(int index) const override;

private:
    int getNumUfos() const;
};
