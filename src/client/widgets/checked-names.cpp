/*
 * Looks names up so that a number without an entry gives a translated general word instead of a
 * null access, and maps stray owners to a valid slot.
 */
#include "client/widgets/checked-names.h"

#include "game/limits.h"
#include "game/ship-list.h"
#include "util/translate.h"

namespace {

simple_string getNameOrUnknown(const GComponent* component)
{
    return component != nullptr ? component->getName() : simple_string(translate("unknown"));
}

simple_string getHullNameOrStarship(const GHull* hull, bool short_name)
{
    if (hull == nullptr) {
        return translate("starship");
    }
    return short_name ? hull->getShortName() : hull->getName();
}

} // namespace

int getShownOwner(int owner)
{
    // NUM_OWNERS is itself a slot: -1 and NUM_OWNERS + 1 both end there, so the result can index
    // an array of NUM_OWNERS + 1 entries.
    return owner >= 0 && owner <= NUM_OWNERS ? owner : NUM_OWNERS;
}

simple_string getBeamName(int type)
{
    return getNameOrUnknown(findBeam(type));
}

simple_string getLauncherName(int type)
{
    return getNameOrUnknown(findTorpLauncher(type));
}

simple_string getHullName(int hull)
{
    return getHullNameOrStarship(findHull(hull), false);
}

simple_string getHullShortName(int hull)
{
    return getHullNameOrStarship(findHull(hull), true);
}
