#pragma once

#include "gfx/geometry.h"

union SDL_Event;

// Events put into SDL's queue as a keyboard and a mouse would put them there. A full queue throws.

/// SDL's modifier bits for the km_ bits of a key.
int toSdlModifiers(int key);

void pushSdlEvent(const SDL_Event& event);

/// A key as widgets see it, such as 'A', `km_Alt | 'f'`, key_WheelUp (turned at `pointer`) or key_Quit. Its modifier
/// bits go only into the event: whoever wants them held while the program reads it sets SDL's state as well.
void pushSdlKey(int key, GfxPoint pointer);

/// A key press with the character it types, or 0.
void pushSdlKeyDown(int code, int modifiers, int character);

/// A typed character, as the keyboard's driver reports it: with a key code only where the character has one of its own.
void pushSdlCharacter(int character);

void pushSdlButton(GfxPoint point, int sdl_button, bool down);
void pushSdlMotion(GfxPoint point, int buttons);

/// Empties SDL's queue.
void dropSdlEvents();
