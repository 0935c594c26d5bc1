#pragma once

#include "game/univ/point.h"
#include "tolvek/signal.h"

class GObject;
class GUniverse;

/// The one way to walk over the objects of one kind in a universe, by positive indices; 0 is none. It keeps a current
/// index. It does not own the universe, and does not notice members that vanish, except where a set says so.
class GObjectType {
public:
    GObjectType() = default;
    GObjectType(const GObjectType&) = delete;
    GObjectType& operator=(const GObjectType&) = delete;
    virtual ~GObjectType() = default;

    /// Null disconnects. The current index stays if it is still a member, else becomes the first member. Raises
    /// sig_current_change in any case.
    void setUniverse(GUniverse* new_universe);
    GUniverse* getUniverse() const { return universe; }

    /// Null when there is no current member.
    GObject* getCurrentObject() const;

    int getCurrentIndex() const { return current_index; }

    /// 0 changes nothing. Anything else must be a member.
    void setCurrentIndex(int index);

    /// Only for a set that has no member.
    void clearCurrentIndex();

    /// The next existing member after the index, optionally only marked ones; 0 when there is none.
    int getNextNoWrap(int index, bool marked) const;
    int getPreviousNoWrap(int index, bool marked) const;

    /// The same, going on from the other end.
    int getNextWrap(int index, bool marked) const;
    int getPreviousWrap(int index, bool marked) const;

    /// The current member is the only one.
    bool isCurrentUnique() const;

    int countObjects() const;

    /// The nearest member with a place on the map, or one whose circle holds the point. Of equal ones, the first.
    int findNearestIndex(GPoint point) const;

    /// Whether the index is that of a member; never for 0, nor without a universe.
    virtual bool isExistant(int index) const = 0;

    /// Only for an index that isExistant accepts.
    virtual GObject* getObjectByIndex(int index) const = 0;

    /// With the current index.
    Signal1<int> sig_current_change;

protected:
    /// Runs when the universe has been set, or taken away.
    virtual void connectUniverse() = 0;

    /// The raw neighbours in the set's index order, whether or not a member is there. That of 0 is the first or the
    /// last index, and that of the first or the last index is 0.
    virtual int getNextIndex(int index) const = 0;
    virtual int getPreviousIndex(int index) const = 0;

private:
    int current_index = 0;
    GUniverse* universe = nullptr;
};

/// A set whose indices are 1..max_index.
class GIndexedObjectType : public GObjectType {
public:
    explicit GIndexedObjectType(int max_index) : max_index(max_index) {}

protected:
    void connectUniverse() override {}
    int getNextIndex(int index) const override;
    int getPreviousIndex(int index) const override;

    /// Whether the set has a universe and the index is 1..max_index.
    bool isInRange(int index) const;

private:
    int max_index;
};
