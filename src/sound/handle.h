#pragma once

class SfxSampleData;

/// A sound that ResManager::getSound found, for playSound. It is safe to keep for ever, but falls silent when the
/// output is closed or opened again.
struct SoundHandle {
    const SfxSampleData* sample = nullptr; ///< Null if there is no such sound, or no output.
    int generation = 0;                    ///< `sound_generation` when the handle was made.
};
