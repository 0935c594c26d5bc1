/*
 * Copies objects and announces changes, clearing the dirty flag first so that listeners can set it
 * anew.
 */
#include "game/univ/object.h"

GObject::GObject(const GObject& other)
    : Object(other), is_playable(other.is_playable), is_marked(other.is_marked), is_dirty(true)
{}

simple_string GObject::toString() const
{
    return getLongName();
}

void GObject::notifyIfDirty()
{
    if (is_dirty) {
        is_dirty = false;
        sig_change.raise(getId());
    }
}
