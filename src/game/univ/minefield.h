#pragma once

#include "game/univ/object-type.h"
#include "game/univ/object.h"

#include <map>

class GUniverse;

/// A circle of mines of one player. It is reported with the mine units of the turn in which it was seen, and
/// updateToTurn decays them to the universe's turn; the units stand for the squared radius.
class GMinefield final : public GCircularObject {
public:
    /// The highest report kind that named it is kept.
    GMinefield(int id, int report_kind);

    simple_string getName() const override;
    simple_string getLongName() const override { return getName(); }
    int getId() const override { return id; }
    int getOwner() const override { return owner; }
    bool isVisible() const override { return units != 0; }
    GPoint getPosition() const override { return position; }
    int getRadius() const override { return radius; }
    int getRadiusSquared() const override { return units; }

    /// A sighting. One in a later turn at the same place remembers the one before as the previous sighting. One of
    /// impossible units changes nothing.
    void setData(int x, int y, int new_owner, int new_units, int turn);
    void setData(int x, int y, int new_owner, int new_units, int turn, bool web);

    /// Whether a sighting of so many units can be believed.
    static bool isPossibleUnits(int units) { return units >= 0; }

    /// Decays the units of the last sighting to the universe's turn.
    void updateToTurn(const GUniverse& universe);

    /// One turn of decay of a count of mines of this field's owner and kind; never below 0.
    int decayUnits(int count) const;

    /// What the host reports for the field next turn.
    int getUnitsForNextTurn() const;

    /// The chance that a ship of the player crosses that many light years of the field without a hit.
    double getSurvivalProbability(double distance, bool cloaked, int player) const;

    bool isWeb() const { return is_web; }
    int getUnits() const { return units; }
    int getScanUnits() const { return scan_units; }
    int getScanTurn() const { return scan_turn; }
    int getReportKind() const { return report_kind; }
    void raiseReportKind(int kind);
    int getPreviousUnits() const { return previous_units; }
    int getPreviousTurn() const { return previous_turn; }

private:
    int id;
    GPoint position;
    int owner = 0;
    bool is_web = false;
    int scan_units = 0;
    int scan_turn = 0;
    int report_kind;
    int previous_units = 0;
    int previous_turn = 0;
    int radius = 0;
    int units = 0;
};

/// The minefields of a universe by id. It announces every one that leaves.
class GMinefieldContainer {
public:
    using Map = std::map<int, GMinefield*>;
    using iterator = Map::iterator;

    GMinefieldContainer() = default;
    GMinefieldContainer(const GMinefieldContainer&) = delete;
    GMinefieldContainer& operator=(const GMinefieldContainer&) = delete;
    ~GMinefieldContainer();

    /// The one with the id, made when need be; the report kind only rises.
    GMinefield* getOrCreate(int id, int report_kind);

    /// Null when there is none.
    GMinefield* find(int id) const;

    /// Deletes it, then raises sig_erase. Gives the next one.
    iterator erase(iterator it);
    void erase(int id);

    /// In ascending ids.
    void clear();

    iterator begin() { return minefields.begin(); }
    iterator end() { return minefields.end(); }
    bool empty() const { return minefields.empty(); }
    size_t size() const { return minefields.size(); }

    /// With the id of one that has left; the container is without it already.
    Signal1<int> sig_erase;

private:
    Map minefields;
};

/// The minefields by id. When the current one is erased, the next one becomes current.
class GMinefieldType final : public GIndexedObjectType {
public:
    /// Minefield ids run to this.
    static constexpr int MAX_MINEFIELD_ID = 10000;

    GMinefieldType();

    bool isExistant(int index) const override;
    GObject* getObjectByIndex(int index) const override;

protected:
    void connectUniverse() override;

private:
    void onMinefieldErase(int id);

    SignalConnection conn_universe_erase;
};
