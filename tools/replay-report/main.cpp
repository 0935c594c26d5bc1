// replay-report [--fast-forward] GAMEDIR FILE: plays every battle of a recording in a game's folder, and prints how
// each one ends. With --fast-forward, classic battles skip their approach; the lines must stay the same.

#include "arch/win32/environment.h"
#include "game/directories.h"
#include "game/vcr/classic-database.h"
#include "game/vcr/player.h"
#include "io/file.h"
#include "io/host-name.h"
#include "report/report.h"
#include "util/math.h"
#include "vusk/database.h"
#include "vusk/visualizer.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The values are damage, crew, shield, torpedoes and fighters, in the same order as in printUnit.
// `side` is 0 for left and 1 for right.
void printSide(const char* label, const VcrRecord& record, int side)
{
    printReport(" %s=%d,%d,%d,%d,%d", label, record.object[side].damage, record.object[side].crew, record.shield[side],
                record.torpedoes[side], record.fighters[side]);
}

/// The bit patterns show a wrong precision long before the rounded values do.
void printUnit(const VuskShip& unit)
{
    const VuskShipStatus& status = unit.status;
    printReport("  unit=%d damage=%d crew=%d shield=%d torpedoes=%d fighters=%d fleet_at=%d,%d", unit.data.id,
                roundToInt(status.damage), roundToInt(status.crew), roundToInt(status.shield), status.torps,
                status.ftrs_in, unit.fleet->pos.x, unit.fleet->pos.y);
    // Each value is printed as 16 hexadecimal digits, so 1.0 appears as 3ff0000000000000.
    // std::bit_cast compiles only while these fields are 8 bytes wide.
    printReport(" bits=%016" PRIx64 ",%016" PRIx64 ",%016" PRIx64 "\n", std::bit_cast<uint64_t>(status.damage),
                std::bit_cast<uint64_t>(status.crew), std::bit_cast<uint64_t>(status.shield));
}

// Holds the two ways to replay a recording; the database's `accept` picks the one for its kind.
class Reporter : public GVcrDatabaseVisitor {
public:
    explicit Reporter(bool fast_forward) : fast_forward(fast_forward) {}

    void visitClassic(GClassicVcrDatabase& database) override;
    void visitVusk(GVuskVcrDatabase& database) override;

private:
    // Read by visitClassic alone; fleet battles are played in full either way.
    bool fast_forward;
};

void Reporter::visitClassic(GClassicVcrDatabase& database)
{
    printReport("type=%d capabilities=%d battles=%d\n", database.getType(), database.getCapabilities(),
                database.getNumBattles());
    // One player serves all battles, and initBattle sets it up anew for each.
    const Ptr<VcrPlayer> player = database.createPlayer();
    player->setVisualizer(new VcrNullVisualizer);
    for (int n = 0; n < database.getNumBattles(); ++n) {
        GClassicVcrEntry& entry = database.getBattle(n);
        player->initBattle(entry.before);
        if (fast_forward) {
            player->playFastForward();
        }
        // playCycle does the work and returns false at the end of the battle. The loop also
        // follows a fast forward, which covers only the approach.
        while (player->playCycle()) {
        }
        // Has to wait for the end of the loop, since it takes the outcome from the player; the
        // lines below print what it stores in the entry.
        entry.setResult(*player);

        printReport("battle=%d result=%d", n + 1, entry.result);
        if (entry.result != vcrres_Invalid) {
            // getTime is static and belongs to no entry, so it is read before the next battle
            // starts.
            printReport(" time=%d", VcrPlayer::getTime());
            printSide("left", entry.after, 0);
            printSide("right", entry.after, 1);
        }
        // Printed apart from the details, so an invalid battle also gets a line of its own, with
        // nothing but its number and result.
        printReport("\n");
    }
}

void Reporter::visitVusk(GVuskVcrDatabase& database)
{
    printReport("type=fleet battles=%d\n", database.getNumBattles());
    for (int n = 0; n < database.getNumBattles(); ++n) {
        VuskBattle& battle = database.getBattle(n).battle;
        // Plays the battle in place. The time and the units printed below are those at its end, so
        // nothing may be printed earlier.
        playUnwatched(battle);
        printReport("battle=%d time=%d seed=%u\n", n + 1, battle.time, battle.seed);
        for (const auto& unit : battle.ships) {
            printUnit(*unit);
        }
    }
}

void report(const char* folder, const char* file_name, bool fast_forward)
{
    // Comes first because the recording is opened through game_directory, which belongs to the
    // loaded game.
    loadReportGame(folder);
    Reporter reporter(fast_forward);
    // The opened file is a temporary that lives to the end of this statement, so it stays open
    // while the reporter plays the battles.
    openVcrDatabase(*game_directory->openFile(fromHostName(file_name), om_Read))->accept(reporter);
}

} // namespace

int main(int argc, char** argv)
{
    reserveStandardStreams();
    // The option counts only as the first of three arguments. With two, even `--fast-forward` is
    // taken for a folder name.
    const bool fast_forward = argc == 4 && std::strcmp(argv[1], "--fast-forward") == 0;
    if (argc != 3 && !fast_forward) {
        std::fputs("usage: replay-report [--fast-forward] GAMEDIR FILE\n", stderr);
        return EXIT_FAILURE;
    }
    // Counting from the end finds folder and file with or without the option. Exceptions thrown by
    // `report` become a message and a failing exit code in runReport.
    return runReport("replay-report", [&] { report(argv[argc - 2], argv[argc - 1], fast_forward); });
}
