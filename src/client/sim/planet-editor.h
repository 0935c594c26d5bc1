#pragma once

#include "ui/dialog.h"

class GSimPlanet;

/// The user wants a set-up without a planet.
inline constexpr int cm_NoPlanet = -997;

/// Edits a planet and its starbase. Every command changes the planet at once, so give it a copy.
/// Run modally it gives cm_OK, cm_Cancel or cm_NoPlanet.
class WSimPlanetEditor : public UIDialog {
public:
    explicit WSimPlanetEditor(GSimPlanet& planet);
};
