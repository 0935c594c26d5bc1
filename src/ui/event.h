#pragma once

#include "ui/keys.h"

union SDL_Event;

enum UIEventType {
    ev_None = 0, ///< The idle event: nothing has happened, and somebody polls.
    ev_Key = 2,
    ev_Mouse = 4,
    ev_Tick = 24,
};

constexpr int mb_Left = 1;
constexpr int mb_Middle = 2;
constexpr int mb_Right = 4;
constexpr int mb_Buttons = mb_Left | mb_Middle | mb_Right;
constexpr int mb_DoubleClick = 0x8000; ///< On the release that completes a double click.

/// What `info` says of a mouse event. It is 0 for one that the program has posted.
enum UIMouseAction { ma_Motion = 4, ma_Press = 5, ma_Release = 6 };

struct UIEvent {
    UIEventType type = ev_None;
    int info = 0;    ///< Tick: the ticks since the last tick event. Mouse: a UIMouseAction. Key: 0 unless typed.
    int x = 0;       ///< Mouse: the pointer's x. Key: the argument of postKey().
    int key = 0;     ///< Key: the code with modifier bits. Mouse: the pointer's y.
    int unicode = 0; ///< Key: the character, or 0. Mouse: the mb_ bits, and modifier bits while a button is down.

    bool isKey(int wanted) const { return type == ev_Key && key == wanted; }

    // For mouse events.
    int getY() const { return key; }
    int getButtons() const { return unicode & mb_Buttons; }
    bool isButtonDown() const { return getButtons() != 0; }
    bool isDoubleClick() const { return (unicode & mb_DoubleClick) != 0; }
};

/// Starts the tick timer and sets SDL's keyboard up. Call it after the video mode is set. Throws InitException.
void initEvents();

/// Undoes initEvents(), if that has run.
void doneEvents();

/// Forgets the posted events, the buttons held and the last click.
void resetEvents();

/// The next event: a posted one, else one of SDL's. If there is none it waits, or with `poll` gives an idle event.
/// With `grab` the mouse is grabbed, and its events carry distances instead of positions.
void getEvent(UIEvent& event, bool poll, bool grab = false);

/// Lets something other than the user supply the input. getEvent() calls the hook whenever it finds no event; true
/// makes it look again, false lets it wait or report idleness as usual. Null removes the hook.
void setInputHook(bool (*hook)(bool poll));

void postEvent(const UIEvent& event);
void postKey(int key, int argument = 0);

/// Makes it the next event.
void putBackEvent(const UIEvent& event);

bool hasPendingEvents();

/// Posts the pointer's position and buttons, so that widgets notice what has moved under it.
void postMouseState();

/// Shift with a small letter becomes the capital, as when it is typed.
void makeKeyEvent(UIEvent& event, int key);

/// False for an event of SDL's that means nothing to us. A motion swallows the motions queued right behind it.
bool convertEvent(const SDL_Event& sdl_event, UIEvent& event, bool relative);

/// Moves SDL's events to the posted ones. At Ctrl+C or Ctrl+Pause it drops all posted events and returns true.
bool checkForBreak();

/// The km_ bits of the keys that are held now.
int getKeyModifiers();

void disableMouseGrab(bool flag = true);
void setMouseGrab(bool want);
