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

    /// Leaves the sources alone. What a failed save could not write is gone with it, so a load reads the file again.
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
};

UserPreferences& getUserPreferences();

/// The places where the file is looked for.
enum PreferencesLocation {
    loc_DataFolder = 0,     ///< Directly in the user's application-data folder.
    loc_SettingsFolder = 1, ///< In our own folder below that one, where a new file goes.
};

simple_string getPreferencesFileName(PreferencesLocation location);

/// Reads the file over the current values, from the first place that holds one that can be read. A missing file is no
/// error, a bad line a console warning. A file that is there but cannot be opened or read is a console error, and the
/// search goes on. After a save that failed it reads nothing: the values that it could not write are the newest, and
/// stay for the next save.
void loadUserPreferences();

/// Rewrites the file that the last load read, keeping comments and foreign keys. Where that load read none, it creates
/// the file in our own folder, but only where no place that the load searches holds one by then: that one is the
/// user's, and this session's values would replace it, or a new file would hide it from every later load. A save that
/// leaves the file as it is, for that or because it cannot be created or written, is a console error that says that
/// the settings were not saved, and why; nothing throws.
void saveUserPreferences();

/// Whether the last saveUserPreferences left the file as it was, after its console error. Since no load reads the file
/// over what it could not write, a save that succeeds later writes that too.
bool hasFailedToSavePreferences();

/// Creates the folder and its missing parents. A failure is a console error, and its reason, without the name, the
/// result.
std::optional<simple_string> ensureDirectory(const simple_string& path);

extern const ModuleHook preferences_hooks[];
