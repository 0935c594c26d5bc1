/*
 * Calls the getters for each hull, player slot, beam, torpedo launcher and engine and throws the
 * answers away, since what counts is that the calls survive a strange ship list. A ship list must
 * be loaded before. Ids, players and slots count from 1, and their upper bounds are included.
 */
#include "support/ship-list-survey.h"

#include "game/hull-function-definitions.h"
#include "game/hull-function-list.h"
#include "game/hull.h"
#include "game/ship-list.h"

namespace {

// Takes the pointer as the find functions return it, and passes over null.
void surveyComponent(const GComponent* component)
{
    if (component != nullptr) {
        (void)component->getName();
        (void)component->getShortName();
        (void)component->getCost();
    }
}

void surveyHull(const GHull& hull)
{
    surveyComponent(&hull);
    GHullFunctionList functions;
    hull.getFunctions(functions, HULLFUNC_ALL_PLAYERS, ALL_LEVELS, true, true);
    functions.simplify();
    functions.sortForPlayers(HULLFUNC_ALL_PLAYERS);
    for (const GHullFunction& function : functions) {
        // A ship list can give a function whose basic id has no definition; the lookup then yields
        // null and there is no text to ask for.
        if (const GBasicHullFunction* basic =
                hullfunc_definitions.getBasicFunctionById(function.getBasicFunctionId())) {
            (void)basic->getDescription();
            (void)basic->getExplanation();
        }
    }
    for (int pid = 1; pid <= NUM_PLAYERS; ++pid) {
        (void)getTruehullSlot(pid, hull.getId());
    }
}

} // namespace

void surveyShipList()
{
    for (int hid = 1; hid <= getNumHulls(); ++hid) {
        surveyHull(getHull(hid));
    }
    for (int pid = 1; pid <= NUM_PLAYERS; ++pid) {
        for (int slot = 1; slot <= NUM_HULLS_PER_PLAYER; ++slot) {
            // A slot of 0 is empty. Any other value is looked up, so that the hull ids in the
            // slots are tried as well as those of the count above.
            if (const int hid = getTruehull(pid, slot); hid != 0) {
                (void)getHull(hid);
            }
        }
    }
    for (int id = 1; id <= NUM_BEAMS; ++id) {
        surveyComponent(findBeam(id));
    }
    for (int id = 1; id <= NUM_TORPS; ++id) {
        surveyComponent(findTorpLauncher(id));
    }
    for (int id = 1; id <= NUM_ENGINES; ++id) {
        surveyComponent(findEngine(id));
    }
}
