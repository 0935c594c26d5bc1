#pragma once

#include "game/univ/point.h"
#include "tolvek/object.h"
#include "tolvek/signal.h"

/// Anything that the universe holds. Setters only mark an object dirty; its listeners hear of that when the universe
/// calls notifyIfDirty.
class GObject : public Object {
public:
    GObject& operator=(const GObject&) = delete;

    /// The long name.
    simple_string toString() const override;

    /// The plain name, as lists show it.
    virtual simple_string getName() const = 0;

    /// The name with the object's kind and number.
    virtual simple_string getLongName() const = 0;

    /// The number within its kind.
    virtual int getId() const = 0;

    /// 0 for none or unknown.
    virtual int getOwner() const = 0;

    /// Whether it exists in the loaded turn and may be shown.
    virtual bool isVisible() const = 0;

    /// Whether it belongs to a player whose turn is loaded, and may be edited. The universe decides that.
    bool isPlayable() const { return is_playable; }
    void setPlayable(bool flag) { is_playable = flag; }

    /// The user's mark.
    bool isMarked() const { return is_marked; }
    void setMarked(bool flag) { is_marked = flag; }

    /// Whether it has changed since the last notification.
    bool isDirty() const { return is_dirty; }
    void setDirty(bool flag = true) { is_dirty = flag; }

    /// Makes a dirty object clean and raises sig_change.
    void notifyIfDirty();

    /// Raised with the object's id.
    Signal1<int> sig_change;

protected:
    GObject() = default;

    /// A copy has no listeners, and is dirty.
    GObject(const GObject& other);

    /// Stores a value and marks the object dirty.
    template <class T, class Value>
    void store(T& field, Value value)
    {
        field = static_cast<T>(value);
        setDirty();
    }

    /// The same, unless the field holds that value already.
    template <class T, class Value>
    void storeIfChanged(T& field, Value value)
    {
        if (field != static_cast<T>(value)) {
            store(field, value);
        }
    }

private:
    bool is_playable = false;
    bool is_marked = false;
    bool is_dirty = false;
};

/// An object with a place on the star map.
class GMapObject : public GObject {
public:
    virtual GPoint getPosition() const = 0;
};

/// A map object that covers a circle around its position.
class GCircularObject : public GMapObject {
public:
    /// In light years.
    virtual int getRadius() const = 0;

    /// A point is inside when its squared distance from the centre is at most this.
    virtual int getRadiusSquared() const = 0;
};
