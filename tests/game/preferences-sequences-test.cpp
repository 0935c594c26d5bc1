#include "game/preferences.h"
#include "support/base/console-capture.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"
#include "support/host-faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Sessions made of what each place holds at the start and one event at each of the program's save points, run
// through the hooks as the program raises them. A model of the places, which knows nothing of the code's rules but
// what the next start reads, is the judge.

namespace {

namespace fs = std::filesystem;

/// The places in the order in which a start searches them.
enum Place { p_First, p_Second, NUM_PLACES };
constexpr const char* PLACE_FILES[] = {"home/settings/Orvex2/orvex2.ini", "home/settings/orvex2.ini"};
constexpr const char* PLACE_NAMES[] = {"first", "second"};

enum class Start { none, file, cannot_be_opened, read_fails };
constexpr const char* START_NAMES[] = {"none", "a file", "a file that cannot be opened", "a file whose read fails"};
constexpr int NUM_STARTS = 4;

enum class Event {
    none,
    first_appears,
    second_appears,
    first_goes,
    second_goes,
    first_turns, ///< Its file becomes unreadable, or readable again.
    second_turns,
    rename_fails,
    flush_fails,
    disk_full,
    user_edits, ///< The session's own file.
};
constexpr const char* EVENT_NAMES[] = {
    "none",
    "a file appears in the first",
    "a file appears in the second",
    "the first's file goes",
    "the second's file goes",
    "the first's turns",
    "the second's turns",
    "the save's rename fails",
    "the save's flush fails",
    "the disk is full",
    "the user edits the session's own file",
};
constexpr int NUM_EVENTS = 11;

/// The save points, in an order in which a session meets them: View VCRs, F back to the list, F4, the end.
enum Point { pt_View, pt_Back, pt_Simulator, pt_End, NUM_POINTS };
constexpr const char* POINT_NAMES[] = {"before View VCRs", "at F", "before F4", "at the end"};

/// The phases that the program raises at each point: the save, and the load that follows it.
constexpr int SAVE_PHASES[] = {hook_SaveUserConfig, hook_ForgetGame | hook_SaveUserConfig, hook_SaveUserConfig,
                               hook_SaveUserConfig};
constexpr int LOAD_PHASES[] = {hook_LoadSpecs | hook_LoadConfig, hook_Reset, hook_LoadSpecs | hook_LoadConfig, 0};
/// F4 comes back to the list through these, after the simulator.
constexpr int SIMULATOR_END_PHASES[] = {hook_ForgetGame | hook_SaveUserConfig, hook_Reset};

struct Sequence {
    const char* name; ///< Of a loss that was found, or null.
    std::array<Start, NUM_PLACES> start;
    std::array<Event, NUM_POINTS> events;
};

std::string describe(const Sequence& sequence)
{
    std::string text = sequence.name ? std::string(sequence.name) + ": " : "";
    text += std::string("start ") + START_NAMES[int(sequence.start[0])] + " / " + START_NAMES[int(sequence.start[1])];
    for (int point = 0; point < NUM_POINTS; ++point) {
        if (sequence.events[point] != Event::none) {
            text += std::string("; ") + POINT_NAMES[point] + ": " + EVENT_NAMES[int(sequence.events[point])];
        }
    }
    return text;
}

/// The values in the files: the user's speed at each point, in a file that appears, at the start, after an edit.
constexpr int START_SPEEDS[] = {51, 52};
constexpr int NEWCOMER_SPEEDS[] = {61, 62};
constexpr int EDITED_SPEED = 77;
constexpr int SIMULATOR_SPEED = 30;
constexpr int DEFAULT_SPEED = 2;
int userSpeed(int point)
{
    return 20 + point;
}

/// A read that fails gives this much first.
constexpr long GOOD_BYTES = 4;

std::optional<int> speedIn(const std::string& text)
{
    constexpr std::string_view SPEED_KEY = "VCR.Speed = ";
    const std::size_t at = text.find(SPEED_KEY);
    return at == std::string::npos ? std::nullopt : std::optional(std::stoi(text.substr(at + SPEED_KEY.size())));
}

/// What the model knows of a place.
struct PlaceModel {
    enum Fault { readable, open_fails, read_fails };
    Fault fault = readable;
    std::optional<std::string> put;     ///< What the test put there and no save has written over since.
    bool is_foreign = false;            ///< The user's, which the session did not read: it must stay as it was put.
    bool is_unread_since_start = false; ///< There since the start, which could not read it.
    bool was_hidden_when_put = false;   ///< A place before it held a file then.
};

class Session {
public:
    Session(const TempDir& folder, ConsoleCapture& capture, const Sequence& sequence)
        : folder(folder), capture(capture), sequence(sequence)
    {}

    /// What broke; empty where the promise held. Null where an event found nothing to act on, which makes the
    /// sequence one with no event there.
    std::optional<std::string> run();

    /// The faults of single calls that hit.
    std::set<Event> hit_faults;

private:
    std::string host(int place) const { return folder.hostName(PLACE_FILES[place]); }
    bool exists(int place) const { return fs::exists(fs::symlink_status(host(place))); }
    std::string read(int place) const { return folder.read(PLACE_FILES[place]); }
    void put(int place, const std::string& text);
    void setFault(int place, PlaceModel::Fault fault);
    void rearm();
    int nextStartPlace() const;
    int nextStartPlaceOnceFaultsPass() const;
    bool apply(Event event);
    bool isSingleFault(Event event) const;
    void save(int phases, std::string& broken);
    void load(int phases, std::vector<int> allowed, std::optional<int> required, std::string& broken);
    void checkPlaces(const char* when, std::string& broken);

    const TempDir& folder;
    ConsoleCapture& capture;
    const Sequence& sequence;
    UserPreferences& preferences = getUserPreferences();
    std::optional<HostFaults> faults;
    std::array<PlaceModel, NUM_PLACES> places;
    int own_place = p_First;   ///< Where the session's values belong: the start's file, or the first place.
    bool has_own_file = false; ///< The start read a file, or a save wrote one in the own place.
    bool has_made_own_folder = false;
};

void Session::put(int place, const std::string& text)
{
    places[place].was_hidden_when_put = place == p_Second && exists(p_First);
    folder.write(PLACE_FILES[place], text);
    places[place].put = text;
    has_made_own_folder |= place == p_First;
}

void Session::setFault(int place, PlaceModel::Fault fault)
{
    places[place].fault = fault;
    faults->stopFailingAt(host(place));
    if (fault == PlaceModel::open_fails) {
        faults->failOpensAt(host(place));
    } else if (fault == PlaceModel::read_fails) {
        faults->failReadsAt(host(place), GOOD_BYTES);
    }
}

/// Lets a fault of a single call go that did not hit.
void Session::rearm()
{
    faults.reset();
    faults.emplace();
    for (int place = 0; place < NUM_PLACES; ++place) {
        setFault(place, places[place].fault);
    }
}

/// The model's own start: the first place whose file is there and can be read.
int Session::nextStartPlace() const
{
    for (int place = 0; place < NUM_PLACES; ++place) {
        if (exists(place) && places[place].fault == PlaceModel::readable) {
            return place;
        }
    }
    return NUM_PLACES;
}

/// The same once every fault has passed, but that of a file that the start could not read either and still cannot
/// be: a file that could not be seen is there, and a later start may read it.
int Session::nextStartPlaceOnceFaultsPass() const
{
    for (int place = 0; place < NUM_PLACES; ++place) {
        const PlaceModel& model = places[place];
        const bool stays_unreadable = model.is_unread_since_start && model.fault != PlaceModel::readable;
        if (exists(place) && !stays_unreadable) {
            return place;
        }
    }
    return NUM_PLACES;
}

bool Session::isSingleFault(Event event) const
{
    return event == Event::rename_fails || event == Event::flush_fails || event == Event::disk_full;
}

/// False where the event finds nothing to act on.
bool Session::apply(Event event)
{
    const auto place_of = [](Event first, Event e) { return e == first ? p_First : p_Second; };
    switch (event) {
    case Event::none:
        return true;
    case Event::first_appears:
    case Event::second_appears: {
        const int place = place_of(Event::first_appears, event);
        if (exists(place)) {
            return false;
        }
        put(place, "# from elsewhere\nVCR.Speed = " + std::to_string(NEWCOMER_SPEEDS[place]) + "\n");
        places[place].is_foreign = !(place == own_place && has_own_file);
        return true;
    }
    case Event::first_goes:
    case Event::second_goes: {
        const int place = place_of(Event::first_goes, event);
        if (!exists(place)) {
            return false;
        }
        fs::remove(host(place));
        setFault(place, PlaceModel::readable);
        places[place] = {};
        return true;
    }
    case Event::first_turns:
    case Event::second_turns: {
        const int place = place_of(Event::first_turns, event);
        if (!exists(place)) {
            return false;
        }
        const bool is_readable = places[place].fault == PlaceModel::readable;
        setFault(place, is_readable ? PlaceModel::open_fails : PlaceModel::readable);
        return true;
    }
    case Event::rename_fails:
        faults->failNextRename();
        return true;
    case Event::flush_fails:
        faults->failNextFlush();
        return true;
    case Event::disk_full:
        faults->failNextFileWrite();
        return true;
    case Event::user_edits:
        if (!has_own_file || !exists(own_place)) {
            return false;
        }
        put(own_place, "# edited\nVCR.Speed = " + std::to_string(EDITED_SPEED) + "\n");
        return true;
    }
    return false;
}

/// Files that the session did not read stay as they were put and are not hidden by one that it made, nothing is made
/// in a place that is not its own, our folder only where a file goes there, and nothing is left beside them.
void Session::checkPlaces(const char* when, std::string& broken)
{
    for (int place = 0; place < NUM_PLACES; ++place) {
        const PlaceModel& model = places[place];
        if (model.is_foreign && (!exists(place) || read(place) != *model.put)) {
            broken += std::string(when) + ": the " + PLACE_NAMES[place] + " place's file of the user's changed. ";
        }
        if (place != own_place && !model.put && exists(place)) {
            broken += std::string(when) + ": a file was made in the " + PLACE_NAMES[place] + " place. ";
        }
        for (int before = 0; before < place; ++before) {
            if (model.is_foreign && !model.was_hidden_when_put && exists(place) && exists(before)
                && !places[before].put) {
                broken += std::string(when) + ": a file that was made hides the " + PLACE_NAMES[place] + " place's. ";
            }
        }
    }
    if (own_place != p_First && !has_made_own_folder && folder.exists("home/settings/Orvex2")) {
        broken += std::string(when) + ": our folder was made. ";
    }
    for (const char* listed : {"home/settings", "home/settings/Orvex2"}) {
        if (folder.exists(listed)) {
            for (const std::string& name : folder.list(listed)) {
                if (name != "orvex2.ini" && name != "Orvex2") {
                    broken += std::string(when) + ": " + name + " was left. ";
                }
            }
        }
    }
}

void Session::save(int phases, std::string& broken)
{
    callHookTable(phases, preferences_hooks);
    checkPlaces("after a save", broken);
    // What the save wrote in its own place is the session's from now on.
    PlaceModel& own = places[own_place];
    if (exists(own_place) && !own.is_foreign && (!own.put || read(own_place) != *own.put)) {
        has_own_file = true;
        own.put.reset();
        own.is_unread_since_start = false;
    }
}

/// `allowed`: the speeds that the session may hold after the load; `required`, one that it must.
void Session::load(int phases, std::vector<int> allowed, std::optional<int> required, std::string& broken)
{
    callHookTable(phases, preferences_hooks);
    const int speed = preferences.vcr_speed();
    if (std::ranges::find(allowed, speed) == allowed.end() || (required && speed != *required)) {
        broken += "a load gave speed " + std::to_string(speed) + ". ";
    }
}

std::optional<std::string> Session::run()
{
    std::string broken;
    fs::remove_all(folder.hostName("home"));
    folder.makeFolder("home/settings");
    faults.emplace();
    for (int place = 0; place < NUM_PLACES; ++place) {
        const Start start = sequence.start[place];
        if (start != Start::none) {
            put(place, "# from the start\nVCR.Speed = " + std::to_string(START_SPEEDS[place]) + "\n");
            setFault(place, start == Start::cannot_be_opened ? PlaceModel::open_fails
                            : start == Start::read_fails     ? PlaceModel::read_fails
                                                             : PlaceModel::readable);
        }
    }
    const int start_place = nextStartPlace();
    has_own_file = start_place < NUM_PLACES;
    own_place = has_own_file ? start_place : p_First;
    for (int place = 0; place < NUM_PLACES; ++place) {
        places[place].is_foreign = exists(place) && place != start_place;
        places[place].is_unread_since_start = exists(place) && places[place].fault != PlaceModel::readable;
    }

    // The program's start, then the list.
    preferences.setDefaults();
    const int start_speed = has_own_file ? START_SPEEDS[start_place] : DEFAULT_SPEED;
    loadUserPreferences();
    load(hook_Reset, {start_speed}, std::nullopt, broken);

    bool has_own_file_at_the_end = false;
    for (int point = 0; point < NUM_POINTS; ++point) {
        const Event event = sequence.events[point];
        // The user changes a setting in the list, or in the game before F.
        preferences.vcr_speed.setValue(userSpeed(point));
        // A file of the user's is met by the save first before View VCRs and at the end, by the game's load or the
        // list's otherwise.
        const bool is_met_by_the_save = isSingleFault(event) || point == pt_View || point == pt_End;
        const bool is_edit = event == Event::user_edits;
        if (is_met_by_the_save && !(is_edit && point != pt_End) && !apply(event)) {
            return std::nullopt;
        }
        if (point == pt_End) {
            has_own_file_at_the_end = has_own_file && exists(own_place);
            capture.clear();
        }
        save(SAVE_PHASES[point], broken);
        if (isSingleFault(event)) {
            if (faults->hasWaitingFault()) {
                rearm();
            } else {
                hit_faults.insert(event);
            }
        }
        if (point == pt_End) {
            break;
        }
        const bool has_saved = !hasFailedToSavePreferences();
        if ((!is_met_by_the_save || is_edit) && !apply(event)) {
            return std::nullopt;
        }
        // An edit of the session's own file since a save that wrote it is read.
        const bool is_edit_read = is_edit && has_saved && places[own_place].fault == PlaceModel::readable;
        load(LOAD_PHASES[point], {userSpeed(point), is_edit ? EDITED_SPEED : userSpeed(point)},
             is_edit_read ? std::optional(EDITED_SPEED) : std::nullopt, broken);
        if (point == pt_Simulator) {
            preferences.vcr_speed.setValue(SIMULATOR_SPEED);
            save(SIMULATOR_END_PHASES[0], broken);
            load(SIMULATOR_END_PHASES[1], {SIMULATOR_SPEED}, std::nullopt, broken);
        }
    }

    const int session_speed = preferences.vcr_speed();
    if (!hasFailedToSavePreferences()) {
        for (const int next : {nextStartPlace(), nextStartPlaceOnceFaultsPass()}) {
            if (next == NUM_PLACES || speedIn(read(next)) != session_speed) {
                broken += "the next start does not read the session's values, and the end said nothing. ";
                break;
            }
        }
    } else {
        const ConsoleCapture::Lines errors = capture.getLines(lvl_Error);
        const std::string suffix = " -- settings not saved";
        if (std::ranges::none_of(errors, [&](const std::string& line) {
                return line.ends_with(suffix) && line.size() > suffix.size();
            })) {
            broken += "the end failed without saying why. ";
        }
        // A refusal needs a reason: a fault of the save, the session's own file unreadable, or a file of the user's
        // that a save would replace or hide.
        const bool is_creating = !has_own_file_at_the_end;
        bool has_reason = isSingleFault(sequence.events[pt_End])
                          || (exists(own_place) && places[own_place].fault != PlaceModel::readable);
        for (int place = 0; place < NUM_PLACES; ++place) {
            const PlaceModel& model = places[place];
            const bool is_passed_by = model.is_unread_since_start && model.fault != PlaceModel::readable;
            has_reason |= model.is_foreign && exists(place) && (is_creating || (place < own_place && !is_passed_by));
        }
        if (!has_reason) {
            broken += "the end refused without a reason. ";
        }
    }
    checkPlaces("at the end", broken);
    faults.reset();
    return broken;
}

/// Sequences with events at three or four points, drawn the same way every run, for each start of the first place.
constexpr int SAMPLED = 100;
constexpr unsigned SAMPLE_SEED = 27;

/// Every loss that was found, each as one sequence.
constexpr Sequence KNOWN_LOSSES[] = {
    {"defaults over a file that the start could not read",
     {Start::read_fails, Start::none},
     {Event::none, Event::none, Event::none, Event::none}},
    {"defaults over a file that the start could not read, once it can be",
     {Start::read_fails, Start::none},
     {Event::first_turns, Event::none, Event::none, Event::none}},
    {"defaults over a file that the start could not open",
     {Start::cannot_be_opened, Start::none},
     {Event::none, Event::first_turns, Event::none, Event::none}},
    {"a file that appears in the first place",
     {Start::none, Start::none},
     {Event::first_appears, Event::none, Event::none, Event::none}},
    {"a file that appears in the second place",
     {Start::none, Start::none},
     {Event::second_appears, Event::none, Event::none, Event::none}},
    {"the first place created over the second",
     {Start::none, Start::cannot_be_opened},
     {Event::none, Event::none, Event::none, Event::none}},
    {"the first place created over the second once it could be read",
     {Start::none, Start::read_fails},
     {Event::none, Event::second_turns, Event::none, Event::none}},
    {"a failed save that a later success hid",
     {Start::file, Start::none},
     {Event::flush_fails, Event::none, Event::none, Event::none}},
    {"(a) a file in the first place before View VCRs",
     {Start::none, Start::file},
     {Event::first_appears, Event::none, Event::none, Event::none}},
    {"(a) at F", {Start::none, Start::file}, {Event::none, Event::first_appears, Event::none, Event::none}},
    {"(a) before F4", {Start::none, Start::file}, {Event::none, Event::none, Event::first_appears, Event::none}},
    {"(b) the first readable before View VCRs",
     {Start::cannot_be_opened, Start::file},
     {Event::first_turns, Event::none, Event::none, Event::none}},
    {"(c) the game's load fails once to open the first",
     {Start::file, Start::file},
     {Event::none, Event::first_turns, Event::first_turns, Event::none}},
};

/// For one start of the first place: the known losses; every sequence with one event; every pair of events at two
/// points, each pair with one start of the second place, so that the four starts of the first share the pairs out;
/// and a sample of sequences with more events. Every pair for every start would take minutes with the sanitizers.
std::vector<Sequence> makeSequences(Start first_start)
{
    std::vector<Sequence> sequences;
    std::set<std::vector<int>> made;
    const auto add = [&](const Sequence& sequence) {
        std::vector<int> key = {int(sequence.start[0]), int(sequence.start[1])};
        for (const Event event : sequence.events) {
            key.push_back(int(event));
        }
        if (sequence.start[0] == first_start && made.insert(key).second) {
            sequences.push_back(sequence);
        }
    };
    for (const Sequence& loss : KNOWN_LOSSES) {
        add(loss);
    }
    for (int second_start = 0; second_start < NUM_STARTS; ++second_start) {
        for (int point = 0; point < NUM_POINTS; ++point) {
            for (int event = 0; event < NUM_EVENTS; ++event) {
                Sequence sequence{nullptr, {first_start, Start(second_start)}, {}};
                sequence.events[point] = Event(event);
                add(sequence);
            }
        }
    }
    int pair = 0;
    for (int one = 0; one < NUM_POINTS; ++one) {
        for (int two = one + 1; two < NUM_POINTS; ++two) {
            for (int one_event = 1; one_event < NUM_EVENTS; ++one_event) {
                for (int two_event = 1; two_event < NUM_EVENTS; ++two_event, ++pair) {
                    Sequence sequence{nullptr, {Start(pair % NUM_STARTS), Start(pair / NUM_STARTS % NUM_STARTS)}, {}};
                    sequence.events[one] = Event(one_event);
                    sequence.events[two] = Event(two_event);
                    add(sequence);
                }
            }
        }
    }
    std::mt19937 random(SAMPLE_SEED + unsigned(first_start));
    const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
    for (int count = 0; count < SAMPLED; ++count) {
        add({nullptr,
             {first_start, Start(pick(NUM_STARTS))},
             {Event(pick(NUM_EVENTS)), Event(pick(NUM_EVENTS)), Event(pick(NUM_EVENTS)), Event(pick(NUM_EVENTS))}});
    }
    return sequences;
}

class PreferencesSequences : public testing::TestWithParam<Start> {};

void PrintTo(Start start, std::ostream* stream)
{
    *stream << START_NAMES[int(start)];
}

std::string nameOfStart(const testing::TestParamInfo<Start>& info)
{
    constexpr const char* NAMES[] = {"none", "file", "cannot_be_opened", "read_fails"};
    return NAMES[int(info.param)];
}

} // namespace

TEST_P(PreferencesSequences, KeepTheSessionsValuesOrSayThatTheyWereNotSaved)
{
    TempDir folder;
    const ScopedVariable settings_home{"XDG_CONFIG_HOME", folder.hostName("home/settings")};
    ConsoleCapture capture;
    std::vector<std::string> broken;
    std::set<Event> hit_faults;
    int count = 0;
    for (const Sequence& sequence : makeSequences(GetParam())) {
        Session session(folder, capture, sequence);
        const std::optional<std::string> result = session.run();
        hit_faults.insert(session.hit_faults.begin(), session.hit_faults.end());
        if (!result) {
            // The same as a sequence with no event where this one's found nothing.
            EXPECT_EQ(sequence.name, nullptr) << describe(sequence);
            continue;
        }
        ++count;
        if (!result->empty()) {
            broken.push_back(describe(sequence) + " -- " + *result);
        }
    }
    getUserPreferences().setDefaults();

    constexpr std::size_t SHOWN = 30;
    std::string shown;
    for (std::size_t index = 0; index < std::min(broken.size(), SHOWN); ++index) {
        shown += broken[index] + "\n";
    }
    EXPECT_TRUE(broken.empty()) << broken.size() << " of " << count << " sequences broke the promise:\n" << shown;
    EXPECT_EQ(hit_faults, (std::set<Event>{Event::rename_fails, Event::flush_fails, Event::disk_full}));
}

INSTANTIATE_TEST_SUITE_P(ForEachStartOfTheFirstPlace, PreferencesSequences,
                         testing::Values(Start::none, Start::file, Start::cannot_be_opened, Start::read_fails),
                         nameOfStart);
