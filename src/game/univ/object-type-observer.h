#pragma once

#include "tolvek/signal.h"

class GObject;
class GObjectType;

/// Follows the current object of a set: onObjectChanged runs at construction, whenever the set raises its signal,
/// and whenever the current object reports a change. The set must outlive the observer.
///
/// A derived class hears nothing from the base's constructor; it calls onObjectChanged from its own.
class GObjectTypeObserver {
public:
    explicit GObjectTypeObserver(GObjectType& observed_type);
    GObjectTypeObserver(const GObjectTypeObserver&) = delete;
    GObjectTypeObserver& operator=(const GObjectTypeObserver&) = delete;
    virtual ~GObjectTypeObserver();

    /// Null when the set has no current member.
    GObject* getCurrentObject() const;

    GObjectType& getObservedType() const { return observed_type; }

protected:
    virtual void onObjectChanged() {}

private:
    void attach();

    GObjectType& observed_type;
    SignalConnection conn_type_change;
    SignalConnection conn_object_change;
};
