// vantrel-monkey: a random user who presses keys and clicks through the whole program, under the sanitizers.
//
//     vantrel-monkey [--seed=N] [--actions=N] [--life-actions=N] [--jobs=N] [--life=K] [--patience=SECONDS] [--verbose]
//
// The program is started again and again, each time ("a life") in a fresh process with a fresh copy of the demo game,
// a home of its own and a different command line, until the actions are spent. Every life is fenced so that it
// changes no file outside its own temporary folder, whatever the file chooser lets it reach. A life that crashes,
// fails an assertion, leaks, hangs or cannot be left is a finding: it is told with its seed, and `--life=K` with the
// same seed replays it alone; `--verbose` shows what each life has written. The exit status is 0 without findings, 1
// with, and 77 where writes cannot be fenced.

#include "monkey/life.h"
#include "monkey/weighted-choice.h"
#include "support/base/child-process.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

namespace {

constexpr int DEFAULT_LIFE_ACTIONS = 2000;
constexpr int DEFAULT_PATIENCE_SECONDS = 30;
constexpr int REPORTED_LINES = 40;
constexpr int FAILURE_STATUS = 1;
constexpr int MAX_FINDINGS = 10; ///< More would most likely be the same again.
constexpr std::chrono::milliseconds POLL_INTERVAL(20);

/// How a life starts, relative to the others: the start window most often, then each mode on its own.
const struct {
    std::vector<std::string> arguments;
    int weight;
} STARTS[] = {
    {{}, 8}, {{"-sim"}, 4}, {{"vcr1.dat"}, 2}, {{"vcr8.dat"}, 1}, {{"vusk9.dat"}, 2}, {{"siege.zvb"}, 2},
};

/// Screens of other depths and sizes than the usual one.
const struct {
    std::vector<std::string> options;
    int weight;
} DISPLAYS[] = {
    {{}, 6},
    {{"-bpp=8"}, 1},
    {{"-bpp=32"}, 1},
    {{"-size=800"}, 1},
};

struct Settings {
    uint64_t seed = static_cast<uint64_t>(std::time(nullptr));
    long long actions = 500000;
    int life_actions = DEFAULT_LIFE_ACTIONS;
    int jobs = 1;
    std::optional<int> only_life;
    int patience_seconds = DEFAULT_PATIENCE_SECONDS;
    bool verbose = false;
};

[[noreturn]] void failUsage(std::string_view word)
{
    std::cerr << "vantrel-monkey: unknown or invalid argument `" << word << "'\n";
    std::exit(2);
}

Settings parseArguments(char** argv)
{
    Settings settings;
    for (char** word = argv + 1; *word; ++word) {
        const std::string_view text = *word;
        if (text == "--verbose") {
            settings.verbose = true;
            continue;
        }
        const size_t equals = text.find('=');
        const std::string_view name = text.substr(0, equals);
        const std::string value(equals == text.npos ? "" : text.substr(equals + 1));
        char* end = nullptr;
        const long long number = std::strtoll(value.c_str(), &end, 10);
        if (value.empty() || *end != 0 || number < 0) {
            failUsage(text);
        }
        if (name == "--seed") {
            settings.seed = static_cast<uint64_t>(number);
        } else if (name == "--actions") {
            settings.actions = number;
        } else if (name == "--life-actions" && number > 0) {
            settings.life_actions = static_cast<int>(number);
        } else if (name == "--jobs" && number > 0) {
            settings.jobs = static_cast<int>(number);
        } else if (name == "--life") {
            settings.only_life = static_cast<int>(number);
        } else if (name == "--patience" && number > 0) {
            settings.patience_seconds = static_cast<int>(number);
        } else {
            failUsage(text);
        }
    }
    return settings;
}

/// A good mix of the run's seed and the life's number, so that neighbouring lives differ.
uint64_t mixSeed(uint64_t seed, int life)
{
    uint64_t mixed = seed + 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(life + 1);
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

Life planLife(const Settings& settings, int number)
{
    Life life;
    life.seed = mixSeed(settings.seed, number);
    life.actions = settings.life_actions;
    life.patience_seconds = settings.patience_seconds;
    life.arguments = {"vantrel"};
    for (const std::string& option : pickWeighted(DISPLAYS, life.seed >> 8).options) {
        life.arguments.push_back(option);
    }
    for (const std::string& argument : pickWeighted(STARTS, life.seed >> 16).arguments) {
        life.arguments.push_back(argument);
    }
    return life;
}

std::string describe(const Life& life)
{
    std::string text;
    for (const std::string& word : life.arguments) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

std::string lastLines(const std::string& text, int count)
{
    size_t start = text.size();
    for (int lines = 0; start > 0 && lines <= count;) {
        if (text[--start] == '\n') {
            ++lines;
        }
    }
    return text.substr(start);
}

/// A life on its way: its folder, with the game and the home in it, and its process.
struct RunningLife {
    int number = 0;
    Life life;
    std::unique_ptr<TempDir> folder;
    std::unique_ptr<ChildProcess> process;
    std::chrono::steady_clock::time_point start;
};

std::unique_ptr<RunningLife> startLife(const Settings& settings, int number)
{
    auto running = std::make_unique<RunningLife>();
    running->number = number;
    running->life = planLife(settings, number);
    running->folder = std::make_unique<TempDir>("life");
    const TempDir& folder = *running->folder;
    std::filesystem::copy(shippedPath("demo"), folder.hostName("game"), std::filesystem::copy_options::recursive);
    folder.makeFolder("home/.config");

    ChildOptions options;
    options.variables = {
        {"HOME", folder.hostName("home")}, {"XDG_CONFIG_HOME", folder.hostName("home/.config")},
        {"TMPDIR", folder.hostName()},     {"SDL_VIDEODRIVER", "dummy"},
        {"SDL_AUDIODRIVER", "dummy"},
    };
    options.working_directory = folder.hostName("game");
    running->start = std::chrono::steady_clock::now();
    const Life& life = running->life;
    const std::string inside = folder.hostName();
    running->process = std::make_unique<ChildProcess>(
        [&life, inside] {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            return live(life, inside);
        },
        options);
    return running;
}

struct Totals {
    long long actions = 0;
    long long ticks = 0;
    int lives = 0;
    int findings = 0;
    int unfenced = 0;
    std::set<std::string> screens;
};

void finishLife(RunningLife& running, int status, const Settings& settings, Totals& totals)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - running.start).count();
    long long actions = 0;
    long long ticks = 0;
    const std::string output = running.process->standardOutput();
    std::sscanf(output.c_str(), "actions=%lld ticks=%lld", &actions, &ticks);
    std::istringstream lines(output);
    constexpr std::string_view SCREEN = "screen=";
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(SCREEN)) {
            totals.screens.insert(line.substr(SCREEN.size()));
        }
    }
    totals.actions += actions;
    totals.ticks += ticks;
    ++totals.lives;

    std::printf("life %d (%s): %lld actions, %lld ticks, %.1f s, status %d\n", running.number,
                describe(running.life).c_str(), actions, ticks, seconds, status);
    if (settings.verbose) {
        std::printf("%s", running.process->standardError().c_str());
    }
    if (status == UNFENCED_STATUS) {
        ++totals.unfenced;
    } else if (status != 0) {
        ++totals.findings;
        std::printf("FINDING in life %d; replay it with --seed=%llu --life=%d --life-actions=%d\n%s\n", running.number,
                    static_cast<unsigned long long>(settings.seed), running.number, settings.life_actions,
                    lastLines(running.process->standardError(), REPORTED_LINES).c_str());
    }
    std::fflush(stdout);
}

} // namespace

int main(int, char** argv)
{
    const Settings settings = parseArguments(argv);
    std::printf("vantrel-monkey --seed=%llu --actions=%lld --life-actions=%d\n",
                static_cast<unsigned long long>(settings.seed), settings.actions, settings.life_actions);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();

    Totals totals;
    std::vector<std::unique_ptr<RunningLife>> running;
    int next = settings.only_life.value_or(0);
    // Lives that end early leave actions over for more lives.
    const auto wantsMore = [&] {
        if (settings.only_life) {
            return next == *settings.only_life;
        }
        return totals.unfenced == 0 && totals.findings < MAX_FINDINGS
               && totals.actions + static_cast<long long>(running.size()) * settings.life_actions < settings.actions;
    };
    while (true) {
        while (static_cast<int>(running.size()) < settings.jobs && wantsMore()) {
            running.push_back(startLife(settings, next++));
        }
        if (running.empty()) {
            break;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
        for (auto life = running.begin(); life != running.end();) {
            if (const std::optional<int> status = (*life)->process->wait(std::chrono::milliseconds(0))) {
                finishLife(**life, *status, settings, totals);
                life = running.erase(life);
            } else {
                ++life;
            }
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld actions and %lld ticks in %d lives, %.0f s: %d findings\n", totals.actions, totals.ticks,
                totals.lives, seconds, totals.findings);
    std::printf("Windows met on top:\n");
    for (const std::string& screen : totals.screens) {
        std::printf("    %s\n", screen.c_str());
    }
    if (totals.unfenced > 0) {
        std::printf("Skipped: writes cannot be fenced on this system\n");
        return UNFENCED_STATUS;
    }
    return totals.findings == 0 ? 0 : FAILURE_STATUS;
}
