#pragma once

#include "sound/format.h"

// The one sound output. It is closed until the first setSoundSettings. Nothing here throws: a problem is a line on the
// console, and the program goes on in silence.

/// How the user wants the output.
struct SoundSettings {
    int frequency = DEFAULT_SOUND_FREQUENCY;
    bool stereo = true;
    bool bits16 = true;
    bool enabled = true;
    bool headphone = false; ///< Narrows the panorama.
    bool reverse = false;   ///< Exchanges left and right.

    bool operator==(const SoundSettings&) const = default;
};

const SoundSettings& getSoundSettings();

/// Opens, reopens or closes the output as needed, which silences all earlier SoundHandles. A change of `headphone` or
/// `reverse` alone interrupts nothing. A frequency that is not valid stands for the default.
void setSoundSettings(const SoundSettings& settings);

bool isSoundOpen();

/// What SDL granted when the output was last opened, which need not be what the settings asked for.
const SoundFormat& getSoundFormat();

/// For the mixer: the output rests from its opening until there is something to play.
void resumeSound();

/// Closes the output, stops SDL's audio and goes back to the default settings. It may be called at any time and any
/// number of times; setSoundSettings starts afresh.
void shutDownSound();
