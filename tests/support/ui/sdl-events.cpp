/*
 * Turns keys and pointer actions into raw SDL events. A key is sorted into quit, wheel or
 * keyboard, and the narrower functions fill in the event; all of them end in pushSdlEvent, the one
 * place that touches the queue and detects a failure.
 */
#include "support/ui/sdl-events.h"

#include "ui/keys.h"

#include <SDL.h>

#include <cstdint>
#include <stdexcept>

int toSdlModifiers(int key)
{
    return (key & km_Shift ? KMOD_LSHIFT : 0) | (key & km_Ctrl ? KMOD_LCTRL : 0) | (key & km_Alt ? KMOD_LALT : 0)
           | (key & km_Meta ? KMOD_LMETA : 0);
}

void pushSdlEvent(const SDL_Event& event)
{
    // SDL_PushEvent takes a pointer to a non-const event.
    SDL_Event copy = event;
    if (SDL_PushEvent(&copy) != 0) {
        throw std::runtime_error("SDL's event queue is full");
    }
}

void pushSdlKey(int key, GfxPoint pointer)
{
    const int code = key & ~km_All;
    // Delete lies within the range of characters but types none.
    const bool is_character = code >= key_Space && code <= UINT8_MAX && code != key_Delete;
    if (code == key_Quit) {
        pushSdlEvent({.type = SDL_QUIT});
    } else if (code == key_WheelUp || code == key_WheelDown) {
        // One step of the wheel is a press and a release of its button.
        for (const bool down : {true, false}) {
            pushSdlButton(pointer, code == key_WheelUp ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN, down);
        }
    } else {
        // Ctrl suppresses the character but not the code: 'A' sends 65 as both, `km_Ctrl | 'A'`
        // sends code 65 with character 0.
        pushSdlKeyDown(code, key, is_character && (key & km_Ctrl) == 0 ? code : 0);
    }
}

void pushSdlKeyDown(int code, int modifiers, int character)
{
    // The braces zero the fields that are not set below.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = static_cast<SDLKey>(code);
    event.key.keysym.mod = static_cast<SDLMod>(toSdlModifiers(modifiers));
    event.key.keysym.unicode = static_cast<uint16_t>(character);
    pushSdlEvent(event);
}

void pushSdlCharacter(int character)
{
    // 'a' is sent as 97 in both places, while 228 lies above key_Delete and arrives as a character
    // with an unknown key.
    pushSdlKeyDown(character <= key_Delete ? character : SDLK_UNKNOWN, 0, character);
}

void pushSdlButton(GfxPoint point, int sdl_button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = static_cast<uint8_t>(sdl_button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<uint16_t>(point.x);
    event.button.y = static_cast<uint16_t>(point.y);
    pushSdlEvent(event);
}

void pushSdlMotion(GfxPoint point, int buttons)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = static_cast<uint8_t>(buttons);
    event.motion.x = static_cast<uint16_t>(point.x);
    event.motion.y = static_cast<uint16_t>(point.y);
    pushSdlEvent(event);
}

void dropSdlEvents()
{
    // SDL_PollEvent returns 0 once nothing is left, which ends the loop.
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
}
