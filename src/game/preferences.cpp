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

const ModuleHook preferences_hooks[] = {
    {hook_Reset | hook_LoadSpecs, loadUserPreferences},
    {hook_SaveUserConfig, saveUserPreferences},
    {},
};

namespace {

constexpr char DEFAULT_EXPORT_FIELDS[] = "Id@5,Name@20";

constinit const ValueEnumParser sim_mode_parser("Host,Dravn2,Dravn3,Dravn4,Vusk,NuHost");

/// Where the saves write: where the last load read the file, else where it met one that it could not read, else
/// where a new one goes.
PreferencesLocation preferences_location = loc_SettingsFolder;

/// Whether the last load read the file at preferences_location, or a save since wrote it. Only then may a save replace
/// a file there: one that the load did not read is the user's, whether it could not be read or came later, from
/// another session, a backup or a share mounted late, and this session's values would be put over it.
bool has_read_file = false;

/// Why the last load could not read the file at preferences_location; empty if it read one, or met none.
simple_string unread_file_problem;

bool has_failed_to_save = false;

Ptr<DirectoryEntry> getEntry(const simple_string& path)
{
    return openDirectory(getDirectoryPart(path))->getDirectoryEntryByName(getFileNamePart(path));
}

/// Null only if the file is not there; one that cannot be opened throws.
Ptr<Stream> openIfPresent(const simple_string& path)
{
    return openDirectory(getDirectoryPart(path))->openFileIfPresent(getFileNamePart(path));
}

void createDirectories(const simple_string& path)
{
    const bool is_root = getFileNamePart(path).empty();
    if (!is_root && getEntry(path)->getFileType() != ft_Directory) {
        createDirectories(getDirectoryPart(path));
        getEntry(path)->createAsDirectory();
    }
}

void createPreferencesDirectory()
{
    ensureDirectory(getSettingsDirectory(loc_SettingsFolder));
}

void parsePreferences(FileParser& parser, Stream& file)
{
    parser.setUtf8();
    parser.parseFile(file);
}

/// The file's content under its name. Read before the values change, a file that fails on the way changes none of
/// them, and none reaches the file that the search goes on to.
Ptr<Stream> readWhole(Stream& file)
{
    GrowableBuffer<std::uint8_t> bytes;
    file.readAll(bytes);
    const Ptr<MemoryStream> content = new MemoryStream(bytes);
    content->setName(file.getName());
    return content;
}

/// The console error of a save that finds a file that the last load did not read.
void reportUnreadFile(const simple_string& name)
{
    if (unread_file_problem.empty()) {
        logError(strFormat(translate("%s appeared while the program ran -- settings not saved"), toHostName(name)));
    } else {
        logError(strFormat(translate("%s when the settings were loaded -- settings not saved"), unread_file_problem));
    }
}

/// False, after a console error, if there is an old file that the last load did not read or that cannot be read now:
/// its content would be lost.
bool makeUpdatedText(const simple_string& name, simple_string& text)
{
    MemoryStream output;
    ConfigFileUpdater updater(getUserPreferences(), output);
    try {
        if (const Ptr<Stream> old_file = openIfPresent(name)) {
            if (!has_read_file) {
                reportUnreadFile(name);
                return false;
            }
            parsePreferences(updater, *old_file);
        }
    } catch (const FileProblemException& problem) {
        if (!has_read_file) {
            reportUnreadFile(name);
        } else {
            logError(describeException(problem));
        }
        return false;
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
    preferences_location = loc_SettingsFolder;
    has_read_file = false;
    unread_file_problem.clear();
    for (const PreferencesLocation location : {loc_SettingsFolder, loc_DataFolder}) {
        // A failing drive must not end the program, nor a file in the first place that cannot be read keep the
        // second from being read.
        try {
            const Ptr<Stream> file = openIfPresent(getPreferencesFileName(location));
            if (!file) {
                continue;
            }
            const Ptr<Stream> content = readWhole(*file);
            ConfigFileParser parser(getUserPreferences(), true, src_User);
            parsePreferences(parser, *content);
            preferences_location = location;
            has_read_file = true;
            unread_file_problem.clear();
            return;
        } catch (const FileProblemException& problem) {
            logError(describeException(problem));
            if (unread_file_problem.empty()) {
                preferences_location = location;
                unread_file_problem = describeException(problem);
            }
        }
    }
}

void saveUserPreferences()
{
    const simple_string name = getPreferencesFileName(preferences_location);
    simple_string text;
    has_failed_to_save = true;
    if (!makeUpdatedText(name, text)) {
        return;
    }
    if (preferences_location == loc_SettingsFolder) {
        createPreferencesDirectory();
    }
    // A full disk or a failing drive must not end the program; the old file stays whole.
    try {
        saveFile(name, [&text](Stream& file) { file.fullWrite(text.data(), text.size()); });
        has_failed_to_save = false;
        // What is there now is this session's own, as if a load had read it.
        has_read_file = true;
        unread_file_problem.clear();
    } catch (const FileOpenException&) {
        logError(strFormat(translate("Unable to create configuration file \"%s\""), toHostName(name)));
    } catch (const FileProblemException& problem) {
        logError(describeException(problem));
    }
}

bool hasFailedToSavePreferences()
{
    return has_failed_to_save;
}

void ensureDirectory(const simple_string& path)
{
    try {
        createDirectories(getAbsolutePathName(path));
    } catch (const FileProblemException& problem) {
        logError(describeException(problem));
    }
}
