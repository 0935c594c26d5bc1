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

#include <array>
#include <optional>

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

/// What the last load found, which decides where a save writes and what it may replace.
struct LoadedPreferences {
    /// The place whose file is this session's to rewrite: the last load read it, or a save since wrote it. Where there
    /// is none, any file in a place is the user's, whether the load could not read it or it came later, from another
    /// session, a backup or a share mounted late: this session's values would be put over it, or a new file in the
    /// first place would hide it from every later load. So then a save creates the first only where no place holds one.
    std::optional<PreferencesLocation> preferences_location;

    /// Why the last load could not read the file of each place; empty where it met none.
    std::array<simple_string, std::size(SEARCH_ORDER)> unread_file_problems;
};

LoadedPreferences loaded;

/// Set by a save that leaves the file as it is, until one writes it or the defaults come back. The session's values
/// are then newer than the file's.
bool has_failed_to_save = false;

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

/// False, after a console error, if a place holds a file that the last load did not read, or one that cannot be
/// looked at now: a save would replace it, or hide it.
bool isEveryPlaceEmpty()
{
    for (const PreferencesLocation location : SEARCH_ORDER) {
        const simple_string name = getPreferencesFileName(location);
        const simple_string& load_problem = loaded.unread_file_problems[location];
        simple_string problem;
        try {
            if (!openIfPresent(name)) {
                continue;
            }
            problem = strFormat(translate("%s appeared while the program ran"), toHostName(name));
        } catch (const FileProblemException& look_problem) {
            problem = describeException(look_problem);
        }
        reportNotSaved(load_problem.empty() ? problem
                                            : strFormat(translate("%s when the settings were loaded"), load_problem));
        return false;
    }
    return true;
}

/// The new content of the file: the old one's, where it is this session's own, updated. False, after a console
/// error, if that one cannot be read now, or there is a file that a save must leave.
bool makeUpdatedText(simple_string& text)
{
    MemoryStream output;
    ConfigFileUpdater updater(getUserPreferences(), output);
    if (!loaded.preferences_location) {
        if (!isEveryPlaceEmpty()) {
            return false;
        }
    } else {
        try {
            if (const Ptr<Stream> old_file = openIfPresent(getPreferencesFileName(*loaded.preferences_location))) {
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
    setDefaults();
}

void UserPreferences::setDefaults()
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
    // No value that a save failed to write is left.
    has_failed_to_save = false;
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
    // What a save could not write would give way to the file's values, and the next save that succeeds would pass
    // for having saved it.
    if (has_failed_to_save) {
        return;
    }
    loaded = {};
    for (const PreferencesLocation location : SEARCH_ORDER) {
        // A failing drive must not end the program, nor a file in the first place that cannot be read keep the
        // second from being read.
        try {
            const Ptr<Stream> file = openIfPresent(getPreferencesFileName(location));
            if (!file) {
                continue;
            }
            // Read before the values change, a file that fails on the way changes none of them, and none reaches the
            // file that the search goes on to.
            const Ptr<Stream> content = readIntoMemory(*file);
            ConfigFileParser parser(getUserPreferences(), true, src_User);
            parsePreferences(parser, *content);
            loaded.preferences_location = location;
            return;
        } catch (const FileProblemException& problem) {
            logError(describeException(problem));
            loaded.unread_file_problems[location] = describeException(problem);
        }
    }
}

void saveUserPreferences()
{
    has_failed_to_save = true;
    simple_string text;
    if (!makeUpdatedText(text)) {
        return;
    }
    const PreferencesLocation location = loaded.preferences_location.value_or(SEARCH_ORDER[0]);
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
        has_failed_to_save = false;
        // What is there now is this session's own, as if a load had read it.
        loaded.preferences_location = location;
    } catch (const FileOpenException& problem) {
        report_unable(problem.what());
    } catch (const FileProblemException& problem) {
        reportNotSaved(describeException(problem));
    }
}

bool hasFailedToSavePreferences()
{
    return has_failed_to_save;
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
