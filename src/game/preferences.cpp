#include "game/preferences.h"

#include "arch/win32/environment.h"
#include "game/config-file.h"
#include "io/directory.h"
#include "io/exceptions.h"
#include "io/host-name.h"
#include "io/memory-stream.h"
#include "io/path-name.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

const ModuleHook preferences_hooks[] = {
    {hook_Reset | hook_LoadSpecs, loadUserPreferences},
    {hook_SaveUserConfig, saveUserPreferences},
    {},
};

namespace {

constexpr char DEFAULT_EXPORT_FIELDS[] = "Id@5,Name@20";

constinit const ValueEnumParser sim_mode_parser("Host,Dravn2,Dravn3,Dravn4,Vusk,NuHost");

/// The places that a load searches, in its order. A new file goes to the first.
constexpr PreferencesLocation SEARCH_ORDER[] = {loc_SettingsFolder, loc_DataFolder};

/// Where the session's values stand against the files in the places: the one record that the load, each save and
/// the end read.
struct SettingsFile {
    enum class State {
        /// No file is the session's own: the loads met none that they could read, and no save has written one. A load
        /// searches the places, as at the start.
        no_file_read,
        /// The file of `place` is the session's own: the last load read it or the last save wrote it, and a load reads
        /// it alone, so that an edit of it since is read.
        read_from_place,
        /// The session holds values that no file has: a save left the file as it was, or a load could not read the
        /// session's own, or found it gone. No load reads over them; `place`, where there is one, is still the
        /// session's own, where the next save writes them.
        values_no_file_has,
    };

    State state = State::no_file_read;
    std::optional<PreferencesLocation> place;

    /// Why the last search could not read the file of each place; empty where it met none. Such a file is the user's,
    /// and holds what the next start may read.
    std::array<simple_string, std::size(SEARCH_ORDER)> unread_file_problems;
};

constinit SettingsFile settings_file;

Ptr<DirectoryEntry> getEntry(const simple_string& path)
{
    return openDirectory(getDirectoryPart(path))->getDirectoryEntryByName(getFileNamePart(path));
}

/// As fr_Settings says: null only if the file is not there; one that cannot be opened throws.
Ptr<Stream> openIfPresent(const simple_string& path)
{
    return openDirectory(getDirectoryPart(path))->openFileFor(fr_Settings, getFileNamePart(path));
}

void createDirectories(const simple_string& path)
{
    const bool is_root = getFileNamePart(path).empty();
    if (!is_root && getEntry(path)->getFileType() != ft_Directory) {
        createDirectories(getDirectoryPart(path));
        getEntry(path)->createAsDirectory();
    }
}

std::optional<simple_string> createPreferencesDirectory()
{
    return ensureDirectory(getSettingsDirectory(loc_SettingsFolder));
}

void parsePreferences(FileParser& parser, Stream& file)
{
    parser.setUtf8();
    parser.parseFile(file);
}

/// The console error of a save that leaves the file as it is, after what it met.
void reportNotSaved(const simple_string& problem)
{
    logError(strFormat(translate("%s -- settings not saved"), problem));
}

/// The places that a save must find without a file of the user's: where the session has a file of its own, those that
/// the next start searches before it, since a file there would hide the saved values; where it has none, every place,
/// since the new file would go over one there or hide it.
std::span<const PreferencesLocation> getPlacesToLeave(std::optional<PreferencesLocation> own)
{
    return {std::begin(SEARCH_ORDER), own ? std::ranges::find(SEARCH_ORDER, *own) : std::end(SEARCH_ORDER)};
}

/// Reads the file over the current values; false where it is not there. One that cannot be opened or read throws before
/// any value changes.
bool readPreferences(PreferencesLocation location)
{
    const Ptr<Stream> file = openIfPresent(getPreferencesFileName(location));
    if (!file) {
        return false;
    }
    // A file that fails on the way changes no value, and none reaches the file that the search goes on to.
    const Ptr<Stream> content = readIntoMemory(*file);
    ConfigFileParser parser(getUserPreferences(), true, src_User);
    parsePreferences(parser, *content);
    return true;
}

/// False, after a console error, if a place that the save must leave holds a file that the session did not read, or
/// one that cannot be looked at now.
bool leavesTheUsersFiles(std::optional<PreferencesLocation> own)
{
    for (const PreferencesLocation location : getPlacesToLeave(own)) {
        const simple_string name = getPreferencesFileName(location);
        const simple_string& load_problem = settings_file.unread_file_problems[location];
        const simple_string since_the_load = strFormat(translate("%s when the settings were loaded"), load_problem);
        simple_string problem;
        try {
            const Ptr<Stream> file = openIfPresent(name);
            if (!file) {
                continue;
            }
            readIntoMemory(*file);
            problem = load_problem.empty() ? strFormat(translate("%s appeared while the program ran"), toHostName(name))
                                           : since_the_load;
        } catch (const FileProblemException& look_problem) {
            // The next start passes it by, as the search did, and reads the session's own.
            if (own && !load_problem.empty()) {
                continue;
            }
            problem = load_problem.empty() ? describeException(look_problem) : since_the_load;
        }
        reportNotSaved(problem);
        return false;
    }
    return true;
}

/// The new content of the file: the old one's, where it is this session's own, updated. False, after a console
/// error, if that one cannot be read now, or there is a file that a save must leave.
bool makeUpdatedText(std::optional<PreferencesLocation> own, simple_string& text)
{
    if (!leavesTheUsersFiles(own)) {
        return false;
    }
    MemoryStream output;
    ConfigFileUpdater updater(getUserPreferences(), output);
    if (own) {
        try {
            if (const Ptr<Stream> old_file = openIfPresent(getPreferencesFileName(*own))) {
                parsePreferences(updater, *old_file);
            }
        } catch (const FileProblemException& problem) {
            reportNotSaved(describeException(problem));
            return false;
        }
    }
    updater.writeMissing();
    text = output.getContent();
    return true;
}

/// The load at the start, and until the session has a file of its own.
void searchPlaces()
{
    settings_file = {};
    for (const PreferencesLocation location : SEARCH_ORDER) {
        // A failing drive must not end the program, nor a file in the first place that cannot be read keep the
        // second from being read.
        try {
            if (readPreferences(location)) {
                settings_file.state = SettingsFile::State::read_from_place;
                settings_file.place = location;
                return;
            }
        } catch (const FileProblemException& problem) {
            logError(describeException(problem));
            settings_file.unread_file_problems[location] = describeException(problem);
        }
    }
}

/// The load once the session has a file of its own: another file would put its values over those that the user set.
void readOwnFile()
{
    try {
        // A file that is gone holds no values, but its place stays the session's, as the start found it.
        if (readPreferences(*settings_file.place)) {
            return;
        }
    } catch (const FileProblemException& problem) {
        logError(describeException(problem));
    }
    settings_file.state = SettingsFile::State::values_no_file_has;
}

} // namespace

UserPreferences::UserPreferences()
    : messages_collapse_old(*this, "Messages.CollapseOld", bool_value_parser),
      vcr_instant_result(*this, "VCR.InstantResult", int_value_parser),
      sound_16_bits(*this, "Sound.16Bits", bool_value_parser),
      sound_enabled(*this, "Sound.Enabled", bool_value_parser),
      sound_frequency(*this, "Sound.Frequency", int_value_parser),
      sound_headphone(*this, "Sound.Headphone", bool_value_parser),
      sound_reverse(*this, "Sound.Reverse", bool_value_parser),
      sound_stereo(*this, "Sound.Stereo", bool_value_parser),
      chart_anim_threshold(*this, "Chart.AnimThreshold", int_value_parser),
      chart_mouse_stickiness(*this, "Chart.MouseStickiness", int_value_parser),
      export_ship_fields(*this, "Export.ShipFields"),
      export_planet_fields(*this, "Export.PlanetFields"),
      vcr_speed(*this, "VCR.Speed", int_value_parser),
      sim_default_mode(*this, "Sim.DefaultMode", sim_mode_parser)
{
    // The store is built on first use, which may be in the middle of the start's search, whose findings must stay.
    assignDefaults();
}

void UserPreferences::setDefaults()
{
    assignDefaults();
    // No value that a save failed to write is left, and no file is the session's.
    settings_file = {};
}

void UserPreferences::assignDefaults()
{
    messages_collapse_old.setValue(0);
    vcr_instant_result.setValue(1);
    sound_16_bits.setValue(1);
    sound_enabled.setValue(1);
    sound_frequency.setValue(22050);
    sound_headphone.setValue(0);
    sound_reverse.setValue(0);
    sound_stereo.setValue(1);
    chart_anim_threshold.setValue(11);
    chart_mouse_stickiness.setValue(5);
    export_ship_fields.set(DEFAULT_EXPORT_FIELDS);
    export_planet_fields.set(DEFAULT_EXPORT_FIELDS);
    vcr_speed.setValue(2);
    sim_default_mode.setValue(0);
}

UserPreferences& getUserPreferences()
{
    static UserPreferences user_preferences;
    return user_preferences;
}

simple_string getPreferencesFileName(PreferencesLocation location)
{
    return makePathName(getSettingsDirectory(location), "orvex2.ini");
}

void loadUserPreferences()
{
    switch (settings_file.state) {
    case SettingsFile::State::no_file_read:
        searchPlaces();
        return;
    case SettingsFile::State::read_from_place:
        readOwnFile();
        return;
    case SettingsFile::State::values_no_file_has:
        // They would give way to a file's, and the next save that succeeds would pass for having saved them.
        return;
    }
}

void saveUserPreferences()
{
    const std::optional<PreferencesLocation> own = settings_file.place;
    settings_file.state = SettingsFile::State::values_no_file_has;
    simple_string text;
    if (!makeUpdatedText(own, text)) {
        return;
    }
    const PreferencesLocation location = own.value_or(SEARCH_ORDER[0]);
    const simple_string name = getPreferencesFileName(location);
    const auto report_unable = [&name](const simple_string& reason) {
        reportNotSaved(strFormat(translate("Unable to create configuration file \"%s\""), toHostName(name)) + ": "
                       + reason);
    };
    if (location == loc_SettingsFolder) {
        // Without its folder the file cannot be made, and a reason of its own would hide the folder's.
        if (const std::optional<simple_string> reason = createPreferencesDirectory()) {
            report_unable(*reason);
            return;
        }
    }
    // A full disk or a failing drive must not end the program; the old file stays whole.
    try {
        saveFile(name, [&text](Stream& file) { file.fullWrite(text.data(), text.size()); });
        // What is there now is this session's own, as if a load had read it.
        settings_file.state = SettingsFile::State::read_from_place;
        settings_file.place = location;
    } catch (const FileOpenException& problem) {
        report_unable(problem.what());
    } catch (const FileProblemException& problem) {
        reportNotSaved(describeException(problem));
    }
}

bool hasFailedToSavePreferences()
{
    return settings_file.state == SettingsFile::State::values_no_file_has;
}

std::optional<simple_string> ensureDirectory(const simple_string& path)
{
    try {
        createDirectories(getAbsolutePathName(path));
        return std::nullopt;
    } catch (const FileProblemException& problem) {
        logError(describeException(problem));
        return problem.what();
    }
}
