/*
 * Turns SDL's events into UIEvents and keeps a queue of posted ones, which go first. getEvent()
 * takes the front of that queue, else polls SDL, asks the input hook, and then waits or reports
 * idleness. convertEvent() does the translation, for checkForBreak() too. It tracks the buttons
 * and the position in `mouse` as it goes, so events must be converted in the order in which they
 * arrive. initEvents() comes first, and doneEvents() takes back the timer and the filter.
 */
#include "ui/event.h"

#include "gfx/geometry.h"
#include "tolvek/assert.h"
#include "ui/ticks.h"
#include "ui/timer.h"
#include "util/charset.h"

#include <SDL.h>

#include <cstdlib>
#include <deque>
#include <memory>

namespace {

constexpr int KEY_REPEAT_DELAY = 500;
constexpr int KEY_REPEAT_INTERVAL = 30;
// The second click must follow in fewer ticks than this: 15 still make a pair, 16 do not.
constexpr int DOUBLE_CLICK_TICKS = 16;
// Applies to each axis alone, limit included: 4 right and 4 down still pairs, 5 right does not.
constexpr int DOUBLE_CLICK_DISTANCE = 4;

/// The keypad's digits without NumLock.
constexpr int keypad_keys[] = {key_Insert,  key_End,   key_Down, key_PageDown, key_Left,
                               key_Keypad5, key_Right, key_Home, key_Up,       key_PageUp};

/// The mouse as the events so far have told it. SDL's own state is that of the present: a click that is queued whole
/// would look like two releases.
struct MouseHistory {
    GfxPoint position;
    int buttons = 0;
    int last_buttons = 0;    ///< After the last press or release; motions do not count.
    int last_click_time = 0; ///< 0 if the next click cannot be a second one.
    GfxPoint last_click;
};

std::deque<UIEvent> pending_events;
MouseHistory mouse;
std::unique_ptr<UITimer> global_timer_id;
bool no_mouse_grab = false;
bool mouse_grabbed = false;
bool (*input_hook)(bool poll) = nullptr;

int eventFilter(const SDL_Event* event)
{
    // SDL closes the window when a quit event passes the filter. Whether to leave is for our windows to decide.
    if (event->type == SDL_QUIT) {
        // The copy goes straight into the queue without passing the filter again, so this does not
        // loop, and 0 drops the original.
        SDL_Event copy = *event;
        SDL_PushEvent(&copy);
        return 0;
    }
    return 1;
}

int convertModifiers(int sdl_modifiers)
{
    return (sdl_modifiers & KMOD_SHIFT ? km_Shift : 0) | (sdl_modifiers & KMOD_CTRL ? km_Ctrl : 0)
           | (sdl_modifiers & KMOD_ALT ? km_Alt : 0) | (sdl_modifiers & KMOD_META ? km_Meta : 0);
}

int convertSymbol(const SDL_keysym& keysym)
{
    const bool num_lock = (keysym.mod & KMOD_NUM) != 0;
    if (keysym.sym >= SDLK_KP0 && keysym.sym <= SDLK_KP9) {
        const int digit = keysym.sym - SDLK_KP0;
        return num_lock ? '0' + digit : keypad_keys[digit];
    }
    if (keysym.sym == SDLK_KP_PERIOD) {
        return num_lock ? '.' : key_Delete;
    }
    return keysym.sym == SDLK_KP_ENTER ? key_Enter : keysym.sym;
}

int convertCharacter(uint16_t character)
{
    const int byte = unicodeToCharset(getGameCharset(), character);
    return byte != 0 ? byte : key_Unmapped;
}

bool convertKey(const SDL_keysym& keysym, UIEvent& event)
{
    int sdl_modifiers = keysym.mod;
    // Windows reports AltGr as left Ctrl with right Alt, so both bits go; otherwise AltGr+Q on a
    // German keyboard would arrive as Ctrl+Alt+@.
    if (keysym.unicode != 0 && (sdl_modifiers & KMOD_RALT) != 0) {
        // AltGr has made the character; it is no modifier of it.
        sdl_modifiers &= ~(KMOD_LCTRL | KMOD_RALT);
    }
    int modifiers = convertModifiers(sdl_modifiers);

    // Ctrl+A carries the control character 1, which is no character here, so convertSymbol()
    // supplies 'a' and km_Ctrl is added below.
    const bool is_character = keysym.unicode >= key_Space && keysym.unicode != key_Delete;
    const int code = is_character ? convertCharacter(keysym.unicode) : convertSymbol(keysym);
    const bool is_keypad = keysym.sym >= SDLK_KP0 && keysym.sym <= SDLK_KP_EQUALS;
    // A typed character already contains its Shift: Shift+1 on a US keyboard arrives as plain '!'.
    // The space, the keypad and combinations with other modifiers keep the bit.
    if (modifiers == km_Shift && code > key_Space && code <= UINT8_MAX && !is_keypad) {
        modifiers = 0;
    }

    event = {ev_Key, SDL_KEYDOWN, 0, code | modifiers, is_character ? keysym.unicode : 0};
    return code != 0;
}

UIEvent makeMouseEvent(UIMouseAction action, GfxPoint position)
{
    return {ev_Mouse, action, position.x, position.y, mouse.buttons != 0 ? mouse.buttons | getKeyModifiers() : 0};
}

bool takeNextMotion(SDL_Event& next)
{
    // Looks at the front event of any type before taking a motion. Taking motions by mask alone
    // would pull one out from behind a press and change their order.
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0 && next.type == SDL_MOUSEMOTION
           && SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) > 0;
}

UIEvent convertMotion(const SDL_MouseMotionEvent& motion, bool relative)
{
    mouse.buttons = motion.state & mb_Buttons;
    mouse.position = {motion.x, motion.y};
    GfxPoint distance(motion.xrel, motion.yrel);
    // Motions of (3, 0) and (2, 1) in a row become one event with the distance (5, 1) or, for
    // positions, the last position.
    for (SDL_Event next; takeNextMotion(next);) {
        mouse.position = {next.motion.x, next.motion.y};
        distance = distance + GfxPoint(next.motion.xrel, next.motion.yrel);
    }
    return makeMouseEvent(ma_Motion, relative ? distance : mouse.position);
}

/// Notes a click that has ended, and tells whether it was the second of a pair.
bool countClick(GfxPoint position)
{
    const int now = getTickCounter();
    const GfxPoint distance = position - mouse.last_click;
    const bool is_second = mouse.last_click_time > 0 && now - mouse.last_click_time < DOUBLE_CLICK_TICKS
                           && std::abs(distance.x) <= DOUBLE_CLICK_DISTANCE
                           && std::abs(distance.y) <= DOUBLE_CLICK_DISTANCE;
    // A completed pair is forgotten, so of clicks at ticks 100, 110 and 120 the second is a double
    // click and the third starts a new pair.
    mouse.last_click_time = is_second ? 0 : now;
    mouse.last_click = position;
    return is_second;
}

UIEvent convertButton(const SDL_MouseButtonEvent& button, bool relative)
{
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    const bool is_real = button.button >= SDL_BUTTON_LEFT && button.button <= SDL_BUTTON_RIGHT;
    // SDL_BUTTON() gives 1, 2 and 4, which match mb_Left, mb_Middle and mb_Right. A wheel's
    // release also comes here; its bit of 0 leaves the buttons as they are.
    const int bit = is_real ? SDL_BUTTON(button.button) : 0;
    mouse.buttons = down ? mouse.buttons | bit : mouse.buttons & ~bit;
    mouse.position = {button.x, button.y};

    const GfxPoint position = relative ? GfxPoint() : mouse.position;
    UIEvent event = makeMouseEvent(down ? ma_Press : ma_Release, position);
    // A click ends when the last held button goes up, so left and right pressed together count
    // once. A wheel's release with no button held is no click.
    if (mouse.buttons == 0 && mouse.last_buttons != 0 && countClick(position)) {
        event.unicode |= mb_DoubleClick;
    }
    mouse.last_buttons = mouse.buttons;
    return event;
}

bool convertMouse(const SDL_Event& sdl_event, UIEvent& event, bool relative)
{
    const int pressed = sdl_event.type == SDL_MOUSEBUTTONDOWN ? sdl_event.button.button : 0;
    if (pressed == SDL_BUTTON_WHEELUP || pressed == SDL_BUTTON_WHEELDOWN) {
        makeKeyEvent(event, getKeyModifiers() | (pressed == SDL_BUTTON_WHEELUP ? key_WheelUp : key_WheelDown));
        return true;
    }
    if (relative && no_mouse_grab) {
        return false;
    }
    event = sdl_event.type == SDL_MOUSEMOTION ? convertMotion(sdl_event.motion, relative)
                                              : convertButton(sdl_event.button, relative);
    return true;
}

bool isBreakKey(const SDL_Event& event)
{
    return event.type == SDL_KEYDOWN && (event.key.keysym.mod & KMOD_CTRL) != 0
           && (event.key.keysym.sym == SDLK_PAUSE || event.key.keysym.sym == SDLK_c);
}

} // namespace

void initEvents()
{
    ASSERT(!global_timer_id);
    // Ticks come from a timer of our own, without SDL's timer subsystem (see UITimer).
    global_timer_id = startTimer(TICK_MILLISECONDS, tickTimerCallback, nullptr);

    SDL_SetEventFilter(eventFilter);
    // Without this SDL leaves keysym.unicode at 0, and convertKey() would see symbols instead of
    // characters.
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(KEY_REPEAT_DELAY, KEY_REPEAT_INTERVAL);
    for (const SDL_EventType type :
         {SDL_USEREVENT, SDL_KEYDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION}) {
        SDL_EventState(type, SDL_ENABLE);
    }
    mouse_grabbed = false;
}

void doneEvents()
{
    if (global_timer_id) {
        global_timer_id.reset();
        SDL_SetEventFilter(nullptr);
    }
}

void resetEvents()
{
    pending_events.clear();
    mouse = {};
}

void getEvent(UIEvent& event, bool poll, bool grab)
{
    setMouseGrab(grab);
    // An SDL event that convertEvent() turns down starts another round, so even with `poll` the
    // loop ends only with an event to hand out.
    while (pending_events.empty()) {
        SDL_Event sdl_event{};
        if (!SDL_PollEvent(&sdl_event)) {
            if (input_hook && input_hook(poll)) {
                continue;
            }
            // SDL_NOEVENT, also used when waiting fails, becomes the idle event, for which
            // convertEvent() returns true and so ends the loop.
            if (poll || !SDL_WaitEvent(&sdl_event)) {
                sdl_event.type = SDL_NOEVENT;
            }
        }
        if (convertEvent(sdl_event, event, grab)) {
            return;
        }
    }
    event = pending_events.front();
    pending_events.pop_front();
}

void setInputHook(bool (*hook)(bool poll))
{
    input_hook = hook;
}

void postEvent(const UIEvent& event)
{
    pending_events.push_back(event);
}

void postKey(int key, int argument)
{
    UIEvent event;
    makeKeyEvent(event, key);
    // makeKeyEvent() overwrites the whole event, so the argument must be stored after it.
    event.x = argument;
    postEvent(event);
}

void putBackEvent(const UIEvent& event)
{
    pending_events.push_front(event);
}

bool hasPendingEvents()
{
    return !pending_events.empty();
}

void postMouseState()
{
    postEvent({ev_Mouse, 0, mouse.position.x, mouse.position.y, mouse.buttons});
}

void makeKeyEvent(UIEvent& event, int key)
{
    // Modifiers other than Shift stay, so km_Ctrl | km_Shift | 'a' becomes km_Ctrl | 'A'.
    const int code = key & ~km_All;
    if ((key & km_Shift) != 0 && code >= 'a' && code <= 'z') {
        key = (key & ~km_Shift) - 'a' + 'A';
    }
    event = {ev_Key, 0, 0, key, key >= key_Space && key < key_Delete ? key : 0};
}

bool convertEvent(const SDL_Event& sdl_event, UIEvent& event, bool relative)
{
    switch (sdl_event.type) {
    case SDL_NOEVENT:
        event = {};
        return true;
    case SDL_KEYDOWN:
        return convertKey(sdl_event.key.keysym, event);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return convertMouse(sdl_event, event, relative);
    case SDL_QUIT:
        makeKeyEvent(event, key_Quit);
        return true;
    case SDL_USEREVENT:
        event = {ev_Tick, takeElapsedTicks()};
        return true;
    default:
        return false;
    }
}

bool checkForBreak()
{
    for (SDL_Event sdl_event; SDL_PollEvent(&sdl_event);) {
        if (isBreakKey(sdl_event)) {
            // Drops what this loop has posted so far too. Events behind the break key stay in
            // SDL's queue.
            pending_events.clear();
            return true;
        }
        UIEvent event;
        if (convertEvent(sdl_event, event, mouse_grabbed)) {
            postEvent(event);
        }
    }
    return false;
}

int getKeyModifiers()
{
    return convertModifiers(SDL_GetModState());
}

void disableMouseGrab(bool flag)
{
    no_mouse_grab = flag;
}

void setMouseGrab(bool want)
{
    // getEvent() calls this each time it runs, so SDL is told only of changes.
    if (want != mouse_grabbed && !no_mouse_grab) {
        mouse_grabbed = want;
        SDL_ShowCursor(want ? SDL_DISABLE : SDL_ENABLE);
        SDL_WM_GrabInput(want ? SDL_GRAB_ON : SDL_GRAB_OFF);
    }
}
