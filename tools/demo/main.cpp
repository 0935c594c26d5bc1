// Makes the demo game: the simulator fights out the encounters of battles.txt, and the battles are written as a host
// would write them. The target folder holds the game's configuration and lies beside specs/.

#include "common/generator.h"
#include "demo/encounter.h"
#include "game/directories.h"
#include "game/game-hooks.h"
#include "game/sim/run.h"
#include "game/sim/setup-file.h"
#include "game/vcr/classic-database.h"
#include "game/vcr/player.h"
#include "io/host-name.h"
#include "tolvek/growable-buffer.h"
#include "util/module-hook.h"
#include "util/random.h"
#include "vusk/config.h"
#include "vusk/database.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

using Encounters = std::vector<Encounter>;

Ptr<GVcrDatabase> fight(const Encounter& encounter, GSimMode mode)
{
    // Both generators restart from the encounter's own seed, so what was drawn for earlier
    // encounters has no influence on this one.
    random_generator = RandomNumberGenerator(encounter.seed);
    std::srand(encounter.seed);

    // The simulation runs on a copy, and the encounter keeps the setup as it was read.
    GSimState state(encounter.setup);
    GSimOptions options;
    options.initFromConfig(mode);
    GSimRunInfo info;
    info.init(0);
    BattleProgressSignal progress;
    runSimulation(state, options, info, progress);
    // Without this check the encounter would be silently absent from a classic recording, and
    // writeFleetRecording would ask for a battle 0 that does not exist.
    if (info.battles->getNumBattles() == 0) {
        throw std::runtime_error("nobody fights in an encounter of " + encounter.file);
    }
    return info.battles;
}

// `battle` is a copy, so the launcher fields rewritten below do not reach the database.
VcrFileRecord makeFileRecord(VcrRecord battle, GSimMode mode)
{
    // The simulator spells out only the working form's counts, but the conversion goes by the file form's launcher
    // field. Any value but 0 says that the side carries torpedoes; the conversion writes the field anew.
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        battle.object[side].launchers = battle.launchers[side] != 0 || battle.torpedoes[side] != 0;
    }
    VcrFileRecord record;
    if (!denormalizeVcrRecord(battle, record)) {
        throw std::runtime_error("a battle does not fit into a recording");
    }
    if (mode == sm_Dravn4) {
        // Signature and seed add up to DRAVN_MARK in 16-bit arithmetic. This has to follow the
        // conversion, which fills in the seed.
        record.signature = static_cast<int16_t>(DRAVN_MARK - record.seed);
        record.flags = HAS_CAPABILITIES | vcrcap_All;
    }
    return record;
}

void writeClassicRecording(Stream& file, const Encounters& encounters, GSimMode mode)
{
    // The file begins with the number of records, and one encounter can yield several battles, so
    // all are fought before anything is written.
    std::vector<VcrFileRecord> records;
    for (const Encounter& encounter : encounters) {
        const Ptr<GVcrDatabase> battles = fight(encounter, mode);
        // Throws std::bad_cast if the mode led to another kind of database. `battles` keeps the
        // object alive while the reference is in use.
        auto& database = dynamic_cast<GClassicVcrDatabase&>(*battles);
        for (int n = 0; n < database.getNumBattles(); ++n) {
            records.push_back(makeFileRecord(database.getBattle(n).before, mode));
        }
    }
    writeRecord(file, static_cast<uint16_t>(records.size()));
    for (const VcrFileRecord& record : records) {
        writeRecord(file, record);
    }
}

int16_t drawMapCoordinate()
{
    constexpr int MAP_START = 1000;
    constexpr int MAP_SIZE = 2000;
    return static_cast<int16_t>(MAP_START + random_generator.next(MAP_SIZE));
}

void writeFleetRecording(Stream& file, const Encounters& encounters)
{
    GrowableBuffer<uint8_t> records;
    for (const Encounter& encounter : encounters) {
        const Ptr<GVcrDatabase> battles = fight(encounter, sm_Vusk);
        // Two statements fix the order of the draws, which two arguments of one call would not.
        // They go on with the sequence that `fight` seeded, so the place also follows from the
        // encounter's seed.
        const int16_t x = drawMapCoordinate();
        const int16_t y = drawMapCoordinate();
        // One battle is saved for each encounter, which is why the header can give the number of
        // encounters as its count.
        dynamic_cast<GVuskVcrDatabase&>(*battles).getBattle(0).battle.save(records, x, y, 0);
    }
    writeRecord(file, makeVuskFileHeader(static_cast<int16_t>(encounters.size())));
    file.fullWrite(records.getData(), records.getSize());
}

void writeFile(Stream& file, const std::string& name, const Encounters& encounters)
{
    if (name == "vcr1.dat") {
        writeClassicRecording(file, encounters, sm_Host);
    } else if (name == "vcr8.dat") {
        writeClassicRecording(file, encounters, sm_Dravn4);
    } else if (name == "vusk9.dat") {
        // This format holds a single setup that has not been fought, so two encounters that name
        // the same .zvb file end in the exception below.
        writeFleetRecording(file, encounters);
    } else if (name.ends_with(".zvb") && encounters.size() == 1) {
        saveSimulation(encounters.front().setup, file);
    } else {
        throw std::runtime_error("cannot make " + name);
    }
}

void makeDemo(const std::string& source, const std::string& target)
{
    const GameHookTables tables(nullptr, vusk_config_hooks);
    tables.raise(hook_Start);
    // Has to come before the rest: readEncounters needs the ship list, `fight` takes its options
    // from the configuration, and the files are saved through game_directory.
    loadGame(fromHostName(target.c_str()), fromHostName((target + "/../specs").c_str()), tables);

    // Sections that name the same file are joined in their order in battles.txt: three for
    // vcr1.dat become one recording with at least three battles.
    std::map<std::string, Encounters> files;
    for (const Encounter& encounter : readEncounters(source + "/battles.txt")) {
        files[encounter.file].push_back(encounter);
    }
    for (const auto& entry : files) {
        game_directory->saveFile(entry.first.c_str(),
                                 [&](Stream& file) { writeFile(file, entry.first, entry.second); });
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runGenerator(argc, argv, makeDemo);
}
