/*
 * Loads the component files into lists where a component's index is its id minus one, and looks
 * components up in them. The hulls take three steps that build on each other: the records give the
 * number of hulls, the build table is checked against that number, and the functions are then
 * attached to the hulls. The getters assert that an id is good, while the finders answer null.
 * Since a load can fail halfway, lookups compare with the real size of a list and not just with
 * its fixed count.
 */
#include "game/ship-list.h"

#include "game/component-layouts.h"
#include "game/directories.h"
#include "game/hull-function-assignment-reader.h"
#include "game/hull-function-definitions.h"
#include "game/racial-abilities.h"
#include "game/short-names.h"
#include "io/exceptions.h"
#include "tolvek/assert.h"
#include "util/translate.h"

#include <algorithm>

OwningPtrVector<GBeam> beam_spec;
OwningPtrVector<GTorpLauncher> torp_spec;
OwningPtrVector<GEngine> engine_spec;
OwningPtrVector<GHull> hull_spec;
GTruehullRecord truehull;

const ModuleHook ship_list_hooks[] = {
    {hook_Reset | hook_LoadSpecs, loadShipList},
    {},
};

namespace {

constexpr int MIN_HULLS = 10;

template <typename Component>
Component* findComponent(OwningPtrVector<Component>& list, int id)
{
    // The test for a positive id comes first, as a negative one would turn into a huge size_t in
    // the cast.
    return id > 0 && static_cast<size_t>(id) <= list.size() ? list[id - 1] : nullptr;
}

/// A load that failed can leave a list shorter than its fixed count.
template <typename Component>
Component& getLoadedComponent(OwningPtrVector<Component>& list, int id)
{
    // The callers have already ruled out ids below 1, so only the upper end is left to check.
    ASSERT(unsigned(id) <= list.size());
    return *list[id - 1];
}

template <typename Record, typename Component>
void readComponents(Stream& file, OwningPtrVector<Component>& list, int count)
{
    // Ids follow the order of the records in the file. If a read throws, the components added so
    // far remain and the list is short.
    for (int id = 1; id <= count; ++id) {
        Record record{};
        readRecord(file, record);
        list.pushBackNew(new Component(id, record));
    }
}

template <typename Record, typename Component>
void loadComponents(const char* file_name, OwningPtrVector<Component>& list, int count)
{
    // Opened before the list is cleared, so a missing file leaves the former components in place.
    const Ptr<Stream> file = spec_directory->openFile(file_name, om_Read);
    list.clear();
    readComponents<Record>(*file, list, count);
}

void loadHullRecords()
{
    const Ptr<Stream> file = spec_directory->openFile("hullspec.dat", om_Read);
    hull_spec.clear();
    // The racial abilities were taken out of the hulls that have just been deleted, and the next
    // extraction appends to this list.
    clearRacialAbilities();

    // A file whose size cannot be told has more records than are used, and its reading tells what is wrong with it.
    const std::int32_t size = file->getSize();
    // The division drops an incomplete record at the end: a file of ten and a half records gives
    // 10 hulls, which is just enough. Records beyond MAX_HULLS are not read.
    const int count = size < 0 ? MAX_HULLS : size / PACKED_SIZE<GHullRecord>;
    if (count < MIN_HULLS) {
        throw FileTooShortException(*file);
    }
    readComponents<GHullRecord>(*file, hull_spec, std::min(count, MAX_HULLS));
}

void loadTruehull()
{
    const Ptr<Stream> file = spec_directory->openFile("truehull.dat", om_Read);
    // This reads straight into the global table, so a table that fails the check below is still
    // there afterwards.
    readRecord(*file, truehull);
    for (const auto& slots : truehull) {
        for (const int hull_id : slots) {
            // 0 is valid and marks an empty slot. With 50 hulls, an entry of 51 is rejected.
            if (hull_id < 0 || hull_id > getNumHulls()) {
                throw FileFormatException(*file, translate("File is invalid"));
            }
        }
    }
}

void loadHullFunctions()
{
    // The order matters: the definitions and default assignments come first, the file's
    // assignments are applied after them, and the extraction must see the final result.
    // "hullfunc.txt" is only looked for when there is no "shiplist.txt".
    hullfunc_definitions.load();
    hullfunc_definitions.applyDefaultAssignments(hull_spec);
    if (const Ptr<Stream> combined = spec_directory->openFileFor(fr_GameOptional, "shiplist.txt")) {
        loadHullfuncAssignments(*combined, false);
    } else if (const Ptr<Stream> separate = spec_directory->openFileFor(fr_GameOptional, "hullfunc.txt")) {
        loadHullfuncAssignments(*separate, true);
    }
    extractRacialAbilities();
}

} // namespace

int getNumHulls()
{
    return static_cast<int>(hull_spec.size());
}

GBeam& getBeam(int bid)
{
    ASSERT(bid > 0 && bid <= NUM_BEAMS);
    return getLoadedComponent(beam_spec, bid);
}

GTorpLauncher& getTorpLauncher(int tid)
{
    ASSERT(tid > 0 && tid <= NUM_TORPS);
    return getLoadedComponent(torp_spec, tid);
}

GEngine& getEngine(int eid)
{
    ASSERT(eid > 0 && eid <= NUM_ENGINES);
    return getLoadedComponent(engine_spec, eid);
}

GHull& getHull(int hid)
{
    ASSERT(hid > 0 && unsigned(hid) <= hull_spec.size());
    return *hull_spec[hid - 1];
}

const GBeam* findBeam(int bid)
{
    return findComponent(beam_spec, bid);
}

const GTorpLauncher* findTorpLauncher(int tid)
{
    return findComponent(torp_spec, tid);
}

const GEngine* findEngine(int eid)
{
    return findComponent(engine_spec, eid);
}

const GHull* findHull(int hid)
{
    return findComponent(hull_spec, hid);
}

int getTruehull(int pid, int slot)
{
    ASSERT(pid > 0 && pid <= NUM_PLAYERS);
    ASSERT(slot > 0 && slot <= NUM_HULLS_PER_PLAYER);

    // After a load that failed, the table can be a rejected one or that of the game before.
    const int hull_id = truehull[pid - 1][slot - 1];
    // Checking against the list turns an id without a hull into an empty slot, so callers can pass
    // any result other than 0 to getHull.
    return findHull(hull_id) != nullptr ? hull_id : 0;
}

int getTruehullSlot(int pid, int hid)
{
    for (int slot = 1; slot <= NUM_HULLS_PER_PLAYER; ++slot) {
        // As empty slots read as 0, a search for hull 0 finds the first empty slot.
        if (getTruehull(pid, slot) == hid) {
            return slot;
        }
    }
    return 0;
}

void resetHullFunctions()
{
    for (GHull* hull : hull_spec) {
        hull->resetFunctions();
    }
}

void loadShipList()
{
    // An exception ends the sequence: the lists before the failing one are then new, and those
    // after it are still the former ones.
    loadShortNames();
    loadTorpedoes();
    loadBeams();
    loadEngines();
    loadHulls();
}

void loadBeams()
{
    loadComponents<GBeamRecord>("beamspec.dat", beam_spec, NUM_BEAMS);
}

void loadTorpedoes()
{
    loadComponents<GTorpedoRecord>("torpspec.dat", torp_spec, NUM_TORPS);
}

void loadEngines()
{
    loadComponents<GEngineRecord>("engspec.dat", engine_spec, NUM_ENGINES);
}

void loadHulls()
{
    loadHullRecords();
    loadTruehull();
    loadHullFunctions();
}
