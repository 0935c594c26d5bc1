/*
 * Forwards lookups and steps through the members to the aliased set, while the current index is
 * kept here.
 */
#include "game/univ/alias-object-type.h"

GAliasObjectType::GAliasObjectType(GObjectType& aliased_type) : aliased_type(aliased_type)
{
    conn_aliased_change = aliased_type.sig_current_change.add(this, &GAliasObjectType::onAliasedChange);
    // The index is taken over just once. Later signals from the other set only refresh the
    // universe, so the two selections can drift apart.
    setCurrentIndex(aliased_type.getCurrentIndex());
    onAliasedChange();
}

bool GAliasObjectType::isExistant(int index) const
{
    return aliased_type.isExistant(index);
}

GObject* GAliasObjectType::getObjectByIndex(int index) const
{
    return aliased_type.getObjectByIndex(index);
}

int GAliasObjectType::getNextIndex(int index) const
{
    return aliased_type.getNextNoWrap(index, false);
}

int GAliasObjectType::getPreviousIndex(int index) const
{
    return aliased_type.getPreviousNoWrap(index, false);
}

void GAliasObjectType::onAliasedChange()
{
    setUniverse(aliased_type.getUniverse());
}
