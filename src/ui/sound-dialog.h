#pragma once

struct SoundSettings;

/// Runs the "Sound Setup" dialog. After OK it returns true and `settings` holds the user's choice, with a frequency of
/// 11025, 22050 or 44100. Applying them is left to the caller.
bool editSoundSettings(SoundSettings& settings);
