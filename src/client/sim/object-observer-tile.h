#pragma once

#include "client/sim/tile.h"
#include "game/univ/object-type-observer.h"

/// A tile that shows the current object of a set of the universe, and redraws itself whenever that object is
/// replaced or reports a change. The set must outlive the tile.
///
/// A subclass draws data of getCurrentObject(), which is null while the set has no current member.
class WObjectTypeObserverTile : public WTile, public GObjectTypeObserver {
public:
    WObjectTypeObserverTile(int content_width, int content_height, GObjectType& type);

protected:
    void onObjectChanged() override;
};
