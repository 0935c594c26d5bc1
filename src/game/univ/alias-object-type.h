#pragma once

#include "game/univ/object-type.h"

/// Shows the members of another set, with a current index of its own. It follows the other set's universe; the other
/// set must outlive it.
class GAliasObjectType : public GObjectType {
public:
    /// Starts at the other set's current index.
    explicit GAliasObjectType(GObjectType& aliased_type);

    bool isExistant(int index) const override;
    GObject* getObjectByIndex(int index) const override;

protected:
    void connectUniverse() override {}
    int getNextIndex(int index) const override;
    int getPreviousIndex(int index) const override;

private:
    void onAliasedChange();

    GObjectType& aliased_type;
    SignalConnection conn_aliased_change;
};
