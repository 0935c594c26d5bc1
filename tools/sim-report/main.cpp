// sim-report GAMEDIR: simulates the cases on standard input in a game's folder, and prints all that each run leaves.
//
// A case is one line of the form
//
//     case NAME file=SETUP mode=0 seed_control=1 ... alliance_settings=1>2,2>1 enemy_settings=- seed=S runs=0,1,2
//
// with any of the fields of GSimOptions. The generator is seeded once for the case; the runs are series indexes.

#include "arch/win32/environment.h"
#include "game/directories.h"
#include "game/sim/run.h"
#include "game/sim/setup-file.h"
#include "game/vcr/classic-database.h"
#include "io/file.h"
#include "io/host-name.h"
#include "report/report.h"
#include "util/random.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Calls `visit(name, field)` for each option, in the order of the report.
template <typename Options, typename Visitor>
void visitOptions(Options& options, Visitor visit)
{
    // These names serve both as the keys that a case line may carry and as the labels of the init
    // lines, so a change here alters the input that is accepted as well as the output.
    visit("mode", options.mode);
    visit("engine_shield_bonus", options.engine_shield_bonus);
    visit("fed_crew_bonus", options.fed_crew_bonus);
    visit("random_left_right", options.random_left_right);
    visit("honor_alliances", options.honor_alliances);
    visit("only_one_battle", options.only_one_battle);
    visit("seed_control", options.seed_control);
    visit("randomize_fcodes_every_time", options.randomize_fcodes_every_time);
    visit("balancing_mode", options.balancing_mode);
    visit("alliance_settings", options.alliance_settings);
    visit("enemy_settings", options.enemy_settings);
}

// Follows std::getline: an empty text gives no parts and a separator at the end adds none, but
// empty parts in between are kept. So "a,,b" gives three parts and "a," gives one.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// Accepts a text only if the whole of it is a number that fits the type. std::from_chars skips no
// blanks and takes no plus sign; "12x" stops at the x, and an empty text or an overflow sets the
// error, so all of these throw.
template <typename Number>
Number parseNumber(const std::string& text)
{
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("bad number: " + text);
    }
    return number;
}

// Reading an int first lets one template fill enumerations and flags as well as numbers; a bool
// would turn true for any number but 0. For a PlayerBitMatrix, overload resolution prefers the
// function below, which is not a template.
template <typename Value>
void parseOption(const std::string& text, Value& value)
{
    value = static_cast<Value>(parseNumber<int>(text));
}

// Reads what operator<< below writes: "1>2,2>1" sets row 1, player 2 and row 2, player 1, while
// "-" sets nothing. Pairs are only added, so bits that the matrix already has stay set.
void parseOption(const std::string& text, PlayerBitMatrix& matrix)
{
    for (const std::string& pair : split(text == "-" ? "" : text, ',')) {
        const std::vector<std::string> players = split(pair, '>');
        // "1>2>3" splits into three parts, and both "1" and "1>" into one, so each of them ends
        // here.
        if (players.size() != 2) {
            throw std::runtime_error("bad pair of players: " + pair);
        }
        matrix.set(parseNumber<int>(players[0]), parseNumber<int>(players[1]), true);
    }
}

struct Case {
    explicit Case(const std::string& line);

    std::string name;
    std::string file;
    GSimOptions options;
    uint32_t seed = 0;
    std::vector<int> runs;
};

Case::Case(const std::string& line)
{
    const std::vector<std::string> words = split(line, ' ');
    if (words.size() < 2 || words[0] != "case") {
        throw std::runtime_error("not a case: " + line);
    }
    std::map<std::string, std::string> fields;
    for (const std::string& word : words) {
        // Only the first equals sign divides a word, so a value may contain more of them. Words
        // without one are passed over, and the last of several equal keys wins. As words end at
        // blanks, no value can hold a blank.
        if (const size_t equals = word.find('='); equals != std::string::npos) {
            fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }

    name = words[1];
    // Looking up a missing key yields an empty text: without a seed parseNumber throws, whereas
    // without runs the case is accepted and simulates nothing.
    file = fields["file"];
    seed = parseNumber<uint32_t>(fields["seed"]);
    for (const std::string& run : split(fields["runs"], ',')) {
        runs.push_back(parseNumber<int>(run));
    }
    visitOptions(options, [&](const char* key, auto& value) {
        // A key that is absent must be skipped, since its empty text would not parse as a number;
        // the option then keeps the value that GSimOptions starts with.
        if (fields.contains(key)) {
            parseOption(fields[key], value);
        }
    });
    // parseOption casts any int to the type of the option, so the range has to be checked
    // afterwards.
    if (options.mode < 0 || options.mode >= NUM_SIM_MODES) {
        throw std::runtime_error("bad mode: " + fields["mode"]);
    }
}

std::ostream& operator<<(std::ostream& out, const PlayerBitMatrix& matrix)
{
    bool empty = true;
    for (int row = 1; row <= NUM_OWNERS; ++row) {
        for (int player = 1; player <= NUM_OWNERS; ++player) {
            if (matrix.get(row, player)) {
                out << (empty ? "" : ",") << row << '>' << player;
                empty = false;
            }
        }
    }
    return out << (empty ? "-" : "");
}

// An empty text marks the first number, which works because std::to_string never returns an empty
// one. An empty list gives an empty text.
std::string join(const std::vector<int>& numbers)
{
    std::string text;
    for (const int number : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(number);
    }
    return text;
}

// The numbers carry no labels, so their position alone tells them apart; inserting one in the
// middle shifts the meaning of all that follow.
std::string formatSide(const VcrRecord& record, int side)
{
    const VcrObject& unit = record.object[side];
    return join({unit.id, unit.owner, record.mass[side], record.shield[side], unit.damage, unit.crew, unit.beam_type,
                 unit.beam_count, unit.torpedo_type, record.launchers[side], record.torpedoes[side], unit.bays,
                 record.fighters[side], unit.experience_level, unit.reserved, unit.picture, unit.hull});
}

void printFights(const std::string& label, GClassicVcrDatabase& database)
{
    for (int n = 0; n < database.getNumBattles(); ++n) {
        const GClassicVcrEntry& fight = database.getBattle(n);
        // The cast shows the seed as an unsigned 16-bit number, so that a stored -1 would appear
        // as 65535.
        std::cout << label << " fight " << n << " battle_type=" << fight.before.battle_type
                  << " seed=" << static_cast<uint16_t>(fight.before.seed) << " left=" << formatSide(fight.before, 0)
                  << " right=" << formatSide(fight.before, 1) << " result=" << fight.result << '\n';
    }
}

// Continues a line that the caller has begun and leaves it open; printStatistics is what ends it,
// so it has to come last.
void printCondition(const GSimObject& unit)
{
    std::cout << " owner=" << unit.getOwner() << " damage=" << unit.getDamage() << " shield=" << unit.getShield();
}

void printStatistics(const GSimObject& unit)
{
    std::cout << " stat_fights=" << unit.stat_fights << " stat_torpedo_hits=" << unit.stat_torpedo_hits
              << " stat_min_fighters=" << unit.stat_min_fighters << '\n';
}

void printShip(const GSimShip& ship)
{
    printCondition(ship);
    std::cout << " crew=" << ship.getCrew() << " ammo=" << ship.getAmmo()
              << " aggressiveness=" << ship.getAggressiveness();
    printStatistics(ship);
}

void printPlanet(const GSimPlanet& planet)
{
    std::vector<int> torpedoes;
    // Torpedo types count from 1, so the first number in the list belongs to type 1.
    for (int type = 1; type <= NUM_TORPS; ++type) {
        torpedoes.push_back(planet.getNumBaseTorpedoes(type));
    }
    printCondition(planet);
    std::cout << " defense=" << planet.getDefense() << " base_defense=" << planet.getBaseDefense()
              << " base_beam_tech=" << planet.getBaseBeamTech() << " base_torpedo_tech=" << planet.getBaseTorpedoTech()
              << " base_fighters=" << planet.getBaseFighters() << " base_torpedoes=" << join(torpedoes);
    printStatistics(planet);
}

// Takes the state by value because the simulation changes it and the end of this function prints
// what is left, while reportCase passes the same setup to every run.
void reportRun(const std::string& label, GSimState state, const GSimOptions& options, int index)
{
    int signals = 0;
    BattleProgressSignal progress;
    progress.add([&signals] { ++signals; });
    GSimRunInfo info;
    info.init(index);
    runSimulation(state, options, info, progress);

    // The generator's seed is read after the run, so the line also shows a difference in how many
    // random numbers the run has drawn.
    std::cout << label << " run fights=" << info.battles->getNumBattles() << " this_weight=" << info.this_weight
              << " total_weight=" << info.total_weight << " series_radix=" << info.series_radix
              << " progress_signals=" << signals << " generator=" << random_generator.getSeed() << '\n';
    // The cast gives null if the mode has filled another kind of database; then the count of
    // fights above is all that is printed about them.
    if (auto* const classic = dynamic_cast<GClassicVcrDatabase*>(info.battles.ptr())) {
        printFights(label, *classic);
    }
    for (int n = 0; n < state.getNumShips(); ++n) {
        std::cout << label << " ship " << n;
        printShip(state.getShip(n));
    }
    if (state.hasPlanet()) {
        std::cout << label << " planet";
        printPlanet(state.getPlanet());
    }
}

void reportCase(const Case& the_case)
{
    GSimState setup;
    loadSimulation(setup, *game_directory->openFile(fromHostName(the_case.file.c_str()), om_Read));
    // Seeding comes after loading, so that nothing done there can shift the sequence, and before
    // the loop, so that each run goes on from where the previous one left the generator. With
    // runs=0,1 the second run may therefore differ from that of runs=1 alone.
    random_generator = RandomNumberGenerator(the_case.seed);
    for (const int index : the_case.runs) {
        reportRun(the_case.name + "." + std::to_string(index), setup, the_case.options, index);
    }
}

void reportInitialOptions()
{
    for (const GSimMode mode : {sm_Host, sm_Dravn2, sm_Dravn3, sm_Dravn4, sm_NuHost}) {
        GSimOptions options;
        options.initFromConfig(mode);
        std::cout << "init";
        visitOptions(options, [](const char* key, const auto& value) { std::cout << ' ' << key << '=' << value; });
        std::cout << '\n';
    }
}

void report(const char* folder)
{
    // The game has to be loaded first, as the initial options come from its configuration and the
    // setup files are opened in its directory.
    loadReportGame(folder);
    reportInitialOptions();
    for (std::string line; readInputLine(line);) {
        // Echoing the line before it is parsed puts a bad case's own text last in the output. The
        // exception leaves the loop, so later cases are not run; an empty line counts as bad too.
        std::cout << line << '\n';
        reportCase(Case(line));
    }
}

} // namespace

int main(int argc, char** argv)
{
    reserveStandardStreams();
    if (argc != 2) {
        std::cerr << "usage: sim-report GAMEDIR < CASES\n";
        return EXIT_FAILURE;
    }
    return runReport("sim-report", [&] { report(argv[1]); });
}
