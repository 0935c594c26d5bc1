#pragma once

#include "resmgr/manager.h"
#include "sound/device.h"

/// Adds the folder bin/resource/ to `res_manager`, as the program does at its start.
void installShippedResources();

/// Does setSoundSettings on SDL's dummy driver, which needs no hardware.
void openTestSound(const SoundSettings& settings = {});

/// Leaves `res_manager` empty and the sound output closed, both at its start and at its end. Let it end before SDL
/// quits.
class ScopedMedia {
public:
    ScopedMedia() { res_manager.shutDown(); }
    ScopedMedia(const ScopedMedia&) = delete;
    ScopedMedia& operator=(const ScopedMedia&) = delete;
    ~ScopedMedia() { res_manager.shutDown(); }
};
