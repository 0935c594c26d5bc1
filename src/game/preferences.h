#pragma once

#include "game/config-option.h"
#include "util/module-hook.h"

#include <optional>

/// The user's own settings. Read one as `getUserPreferences().vcr_speed()` and change it with `setValue`; the file
/// follows with the next saveUserPreferences. A file can hold any number, so check the range of what you read.
///
/// A new file lists the keys in the order of these members.
class UserPreferences : public ConfigStore {
public:
    UserPreferences();

    /// Leaves the sources alone. What a failed save could not write is gone with it, and no file is the session's own,
    /// so the next load searches the places as at the start.
    void setDefaults();

    ConfigIntOption messages_collapse_old;

    /// Whether the list of battles shows a result before the battle was watched.
    ConfigIntOption vcr_instant_result;

    ConfigIntOption sound_16_bits;
    ConfigIntOption sound_enabled;
    ConfigIntOption sound_frequency;
    ConfigIntOption sound_headphone;
    ConfigIntOption sound_reverse;
    ConfigIntOption sound_stereo;

    ConfigIntOption chart_anim_threshold;
    ConfigIntOption chart_mouse_stickiness;

    ConfigStringOption export_ship_fields;
    ConfigStringOption export_planet_fields;

    /// Timer ticks from one combat cycle to the next; 0 plays as fast as possible.
    ConfigIntOption vcr_speed;

    /// The simulator mode that was used last, 0..5: Host, Dravn2, Dravn3, Dravn4, Vusk, NuHost.
    ConfigIntOption sim_default_mode;

private:
    void assignDefaults();
};

UserPreferences& getUserPreferences();

/// The places where the file is looked for.
enum PreferencesLocation {
    loc_DataFolder = 0,     ///< Directly in the user's application-data folder.
    loc_SettingsFolder = 1, ///< In our own folder below that one, where a new file goes.
};

simple_string getPreferencesFileName(PreferencesLocation location);

// The promise of the load and the save, whatever the files in the places do meanwhile: when the program ends, either
// the file that the next start reads holds the session's values, or the last save said on the console that the
// settings were not saved, and why, and hasFailedToSavePreferences is true. And no value that the user set gives way to
// a file other than the session's own: the one that the last load read or the last save wrote.

/// Reads the file over the current values. At the start, and until the session has a file of its own, from the first
/// place that holds one that can be read; a missing file is no error, a bad line a console warning, and a file that is
/// there but cannot be opened or read a console error, after which the search goes on. Once the session has a file of
/// its own, it reads that one alone; where it cannot, the values stay as after a failed save, and the console says why.
/// After a failed save it reads nothing: the values that it could not write are the newest, and stay for the next save.
void loadUserPreferences();

/// Rewrites the session's own file, keeping comments and foreign keys. Where the session has none, it creates the file
/// in our own folder, but only where no place that the load searches holds one by then: that one is the user's, and
/// this session's values would replace it, or a new file would hide it from every later start. Where it has one, a
/// file that the session did not read in a place that the next start searches first would hide it, and the save leaves
/// everything as it is; but one that could not be read at the start and still cannot is passed by, as the next start
/// passes it by. A save that leaves the file as it is, for that or because it cannot be created or written, is a
/// console error that says that the settings were not saved, and why; nothing throws.
void saveUserPreferences();

/// Whether the session holds values that no file has: the last save left the file as it was, after its console error,
/// or a load since could not read the session's own or found it gone. A save that succeeds later writes them.
bool hasFailedToSavePreferences();

/// Creates the folder and its missing parents. A failure is a console error, and its reason, without the name, the
/// result.
std::optional<simple_string> ensureDirectory(const simple_string& path);

extern const ModuleHook preferences_hooks[];
