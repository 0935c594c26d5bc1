/*
 * Carries the sound settings between the user's preferences and the sound device, one function for
 * each direction. Both must name the same six settings, or one of them would be lost on the way.
 */
#include "client/sound-preferences.h"

#include "game/preferences.h"
#include "sound/device.h"

void applySoundPreferences()
{
    const UserPreferences& preferences = getUserPreferences();
    // A copy, so that the device gets all changes together in setSoundSettings(). The switches are
    // numbers in the preferences, and any value but 0 means on.
    SoundSettings settings = getSoundSettings();
    settings.frequency = preferences.sound_frequency();
    settings.stereo = preferences.sound_stereo() != 0;
    settings.bits16 = preferences.sound_16_bits() != 0;
    settings.enabled = preferences.sound_enabled() != 0;
    settings.headphone = preferences.sound_headphone() != 0;
    settings.reverse = preferences.sound_reverse() != 0;
    setSoundSettings(settings);
}

void storeSoundPreferences()
{
    UserPreferences& preferences = getUserPreferences();
    const SoundSettings& settings = getSoundSettings();
    preferences.sound_frequency.setValue(settings.frequency);
    preferences.sound_stereo.setValue(settings.stereo);
    preferences.sound_16_bits.setValue(settings.bits16);
    preferences.sound_enabled.setValue(settings.enabled);
    preferences.sound_headphone.setValue(settings.headphone);
    preferences.sound_reverse.setValue(settings.reverse);
}
