/*
 * Walks the members of a set and keeps one of them current. The searches step through raw
 * neighbours and filter them with isExistant; index 0 serves both as the start of a walk and as
 * its end. Listeners learn of a new current index through sig_current_change.
 */
#include "game/univ/object-type.h"

#include "game/univ/map-geometry.h"
#include "game/univ/object.h"
#include "tolvek/assert.h"

#include <cstdint>

void GObjectType::setUniverse(GUniverse* new_universe)
{
    universe = new_universe;
    connectUniverse();
    if (!universe) {
        current_index = 0;
    } else if (!isExistant(current_index)) {
        current_index = getNextNoWrap(0, false);
    }
    // Raised even for an unchanged index, because the same number now means an object of another
    // universe.
    sig_current_change.raise(current_index);
}

GObject* GObjectType::getCurrentObject() const
{
    return universe && isExistant(current_index) ? getObjectByIndex(current_index) : nullptr;
}

void GObjectType::setCurrentIndex(int index)
{
    // Lets callers pass on the result of a search that found nothing.
    if (index == 0) {
        return;
    }
    ASSERT(isExistant(index));
    if (index != current_index) {
        current_index = index;
        sig_current_change.raise(index);
    }
}

void GObjectType::clearCurrentIndex()
{
    ASSERT(getNextNoWrap(0, false) == 0);
    if (current_index != 0) {
        current_index = 0;
        sig_current_change.raise(0);
    }
}

int GObjectType::getNextNoWrap(int index, bool marked) const
{
    while ((index = getNextIndex(index)) != 0) {
        // The mark is tested last, since getObjectByIndex accepts only members.
        if (isExistant(index) && (!marked || getObjectByIndex(index)->isMarked())) {
            return index;
        }
    }
    return 0;
}

int GObjectType::getPreviousNoWrap(int index, bool marked) const
{
    while ((index = getPreviousIndex(index)) != 0) {
        if (isExistant(index) && (!marked || getObjectByIndex(index)->isMarked())) {
            return index;
        }
    }
    return 0;
}

int GObjectType::getNextWrap(int index, bool marked) const
{
    const int next = getNextNoWrap(index, marked);
    // The second search can arrive at the starting index again when no other member fits, which
    // isCurrentUnique relies on.
    return next != 0 ? next : getNextNoWrap(0, marked);
}

int GObjectType::getPreviousWrap(int index, bool marked) const
{
    const int previous = getPreviousNoWrap(index, marked);
    return previous != 0 ? previous : getPreviousNoWrap(0, marked);
}

bool GObjectType::isCurrentUnique() const
{
    return current_index != 0 && getNextWrap(current_index, false) == current_index;
}

int GObjectType::countObjects() const
{
    int count = 0;
    for (int index = getNextNoWrap(0, false); index != 0; index = getNextNoWrap(index, false)) {
        ++count;
    }
    return count;
}

int GObjectType::findNearestIndex(GPoint point) const
{
    int best_index = 0;
    int64_t best_distance = 0;
    bool best_contains = false;
    for (int index = getNextNoWrap(0, false); index != 0; index = getNextNoWrap(index, false)) {
        const auto* object = dynamic_cast<const GMapObject*>(getObjectByIndex(index));
        if (!object) {
            continue;
        }
        const int64_t distance = getWrappedSquaredDistance(object->getPosition(), point);
        const auto* circle = dynamic_cast<const GCircularObject*>(object);
        // Both sides are squared, so a circle with 100 as its squared radius still holds a point
        // at squared distance 100.
        const bool contains = circle && circle->getRadiusSquared() >= distance;
        // A circle that holds the point displaces an earlier, nearer member that does not. The
        // strict comparison keeps the first of equals.
        if (best_index == 0 || distance < best_distance || (contains && !best_contains)) {
            best_index = index;
            best_distance = distance;
            best_contains = contains;
        }
    }
    return best_index;
}

int GIndexedObjectType::getNextIndex(int index) const
{
    return index + 1 <= max_index ? index + 1 : 0;
}

int GIndexedObjectType::getPreviousIndex(int index) const
{
    // Going back from 0 enters at the last index, and going back from 1 gives 0, which ends the
    // walk.
    return index == 0 ? max_index : index - 1;
}

bool GIndexedObjectType::isInRange(int index) const
{
    return getUniverse() && index > 0 && index <= max_index;
}
