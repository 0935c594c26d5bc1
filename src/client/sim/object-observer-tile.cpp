/*
 * Asks for a redraw once on construction and again whenever the observed object is reported
 * changed.
 */
#include "client/sim/object-observer-tile.h"

WObjectTypeObserverTile::WObjectTypeObserverTile(int content_width, int content_height, GObjectType& type)
    : WTile(content_width, content_height), GObjectTypeObserver(type)
{
    onObjectChanged();
}

void WObjectTypeObserverTile::onObjectChanged()
{
    requestRedraw();
}
