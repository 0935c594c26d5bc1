/*
 * Checks at compile time that key constants match SDL's, and sorts keys into classes.
 */
#include "ui/keys.h"

#include <SDL_keysym.h>

static_assert(key_Keypad5 == SDLK_KP5 && key_Up == SDLK_UP && key_PageDown == SDLK_PAGEDOWN && key_F10 == SDLK_F10
              && key_Menu == SDLK_MENU && key_WheelUp == SDLK_LAST);

UIKeyClass getKeyClass(int key)
{
    if (key >= SDLK_NUMLOCK && key <= SDLK_COMPOSE) {
        return kc_Modifier;
    }
    // Modifier bits start at 0x10000, so Ctrl-S lies far above key_WheelUp and is virtual.
    return key < key_WheelUp || key == key_Unmapped ? kc_Ordinary : kc_Virtual;
}
