#pragma once

// The sound settings live in the user's preferences as "Sound.Frequency", "Sound.Stereo", "Sound.16Bits",
// "Sound.Enabled", "Sound.Headphone" and "Sound.Reverse".

/// Opens, reopens or closes the sound output as the preferences say.
void applySoundPreferences();

/// Copies the current sound settings into the preferences; the file follows when the preferences are saved.
void storeSoundPreferences();
