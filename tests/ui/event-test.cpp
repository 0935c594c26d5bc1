/*
 * Puts hand-made SDL events into SDL's queue, calls the tick callback directly, and checks what
 * getEvent() makes of both. In the Events fixture, queue() and passTicks() supply the input and
 * next() reads one UIEvent without waiting. Whatever a read leaves behind is met by the following
 * one, so the order of the reads is part of what is checked. The last test differs: it runs the
 * real timer between initEvents() and doneEvents().
 */
#include "ui/event.h"

#include "support/ui/ui-test.h"
#include "ui/ticks.h"

#include <SDL.h>

namespace {

SDL_Event makeKey(int symbol, int modifiers = 0, int character = 0)
{
    SDL_Event event{};
    event.key = {SDL_KEYDOWN, 0, SDL_PRESSED, {}};
    event.key.keysym = {0, static_cast<SDLKey>(symbol), static_cast<SDLMod>(modifiers), static_cast<Uint16>(character)};
    return event;
}

SDL_Event makeButton(Uint8 type, Uint8 button, Uint16 x = 0)
{
    return {.button = {type, 0, button, 0, x, 0}};
}

// The relative motion is fixed at (1, 2), so the sum over merged motions shows how many were
// merged.
SDL_Event makeMotion(Uint16 x, Uint16 y, Uint8 buttons = 0)
{
    return {.motion = {SDL_MOUSEMOTION, 0, buttons, x, y, 1, 2}};
}

class Events : public UITest {
protected:
    static void queue(std::initializer_list<SDL_Event> events)
    {
        // SDL_PushEvent() copies the event into the queue, so the address of the loop's own copy
        // will do.
        for (SDL_Event event : events) {
            SDL_PushEvent(&event);
        }
    }

    static UIEvent next(bool grab = false)
    {
        UIEvent event;
        getEvent(event, true, grab);
        return event;
    }

    static void passTicks(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Calling the callback directly makes the number of ticks exact, whatever the speed of
            // the machine.
            tickTimerCallback(TICK_MILLISECONDS, nullptr);
        }
    }
};

} // namespace

TEST_F(Events, Keys)
{
    // A character that already contains the effect of the modifiers replaces them: Shift with 'A'
    // is plain 'A', and left Ctrl with right Alt giving '@' is plain '@'. Control characters are
    // not text, so Ctrl+Shift+S keeps both modifiers and has character 0. With key symbol 0,
    // character 0xC4 itself becomes the key, while 0x416 gives key_Unmapped with Shift kept.
    const struct {
        SDL_Event given;
        int key, character;
    } cases[] = {
        {makeKey('a', KMOD_RSHIFT, 'A'), 'A', 'A'},
        {makeKey('s', KMOD_RCTRL | KMOD_LSHIFT, 19), km_Ctrl | km_Shift | 's', 0},
        {makeKey(' ', KMOD_LSHIFT, ' '), km_Shift | key_Space, ' '},
        {makeKey(SDLK_F1, KMOD_LSHIFT | KMOD_CAPS), km_Shift | key_F1, 0},
        {makeKey('f', KMOD_LALT | KMOD_RMETA, 'f'), km_Alt | km_Meta | 'f', 'f'},
        {makeKey('q', KMOD_LCTRL | KMOD_RALT, '@'), '@', '@'},
        {makeKey(0, KMOD_LSHIFT, 0xC4), 0xC4, 0xC4},
        {makeKey(0, KMOD_LSHIFT, 0x416), km_Shift | key_Unmapped, 0x416},
        {makeKey(SDLK_DELETE, 0, 127), key_Delete, 0},
        {makeKey(SDLK_KP7), key_Home, 0},
        {makeKey(SDLK_KP7, KMOD_NUM), '7', 0},
        {makeKey(SDLK_KP5), key_Keypad5, 0},
        {makeKey(SDLK_KP_PERIOD), key_Delete, 0},
        {makeKey(SDLK_KP_PERIOD, KMOD_NUM), '.', 0},
        {makeKey(SDLK_KP_ENTER, 0, 13), key_Enter, 0},
        {makeKey(SDLK_KP_PLUS, KMOD_LSHIFT, '+'), km_Shift | '+', '+'},
        {{.type = SDL_QUIT}, key_Quit, 0},
    };
    for (const auto& c : cases) {
        // A press without symbol or character and a key release come first; next() has to pass
        // over both to reach the given event.
        queue({makeKey(0, KMOD_LCTRL), {.type = SDL_KEYUP}, c.given});
        const UIEvent event = next();
        EXPECT_TRUE(event.isKey(c.key)) << c.key << " came as " << event.key;
        EXPECT_EQ(event.unicode, c.character) << c.key;
    }
    EXPECT_EQ(next().type, ev_None);

    EXPECT_EQ(getKeyClass(key_Unmapped), kc_Ordinary);
    EXPECT_EQ(getKeyClass(key_Menu), kc_Ordinary);
    EXPECT_EQ(getKeyClass(SDLK_LSHIFT), kc_Modifier);
    EXPECT_EQ(getKeyClass(key_WheelUp), kc_Virtual);
    EXPECT_EQ(getKeyClass(km_Alt | 'a'), kc_Virtual);
}

TEST_F(Events, PostedOnesComeFirst)
{
    queue({makeKey(SDLK_F2)});
    postKey(km_Shift | 'a', 7);
    putBackEvent({ev_Tick});
    EXPECT_EQ(next().type, ev_Tick);
    const UIEvent posted = next();
    EXPECT_TRUE(posted.isKey('A') && posted.unicode == 'A' && posted.x == 7);
    // F2 still waits in SDL's queue, so this looks at the program's own pending events, not at
    // SDL's.
    EXPECT_FALSE(hasPendingEvents());
    EXPECT_TRUE(next().isKey(key_F2));
}

TEST_F(Events, ButtonsAreThoseOfTheEventsTime)
{
    // Pushed events do not change SDL's own modifier state, so Ctrl is set by hand.
    SDL_SetModState(KMOD_LCTRL);
    queue({makeButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), makeButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 9),
           makeButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), makeButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
           makeButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP), makeButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP)});
    // All six events are queued before the first read, so the buttons must be worked out event by
    // event: left, left and right, right, none. Once no button is held, the modifier is gone from
    // the value as well.
    EXPECT_EQ(next().unicode, km_Ctrl | mb_Left);
    EXPECT_EQ(next().unicode, km_Ctrl | mb_Left | mb_Right);
    postMouseState();
    const UIEvent posted = next();
    EXPECT_TRUE(posted.x == 9 && posted.info == 0 && posted.unicode == (mb_Left | mb_Right));
    EXPECT_EQ(next().unicode, km_Ctrl | mb_Right);
    EXPECT_EQ(next().unicode, 0);
    EXPECT_TRUE(next().isKey(km_Ctrl | key_WheelUp));
    const UIEvent release = next();
    EXPECT_TRUE(release.type == ev_Mouse && release.unicode == 0);
}

TEST_F(Events, DoubleClicks)
{
    // A double click needs at most 15 ticks and 4 pixels from the click before: 16 ticks is too
    // late, and 14 to 19 is too far. The third click is near enough in both, but follows a
    // completed double click and starts afresh.
    const struct {
        int ticks_before;
        Uint16 x;
        bool is_double;
    } clicks[] = {{1, 10, false}, {15, 14, true}, {5, 14, false}, {16, 14, false}, {1, 19, false}, {1, 15, true}};
    for (const auto& c : clicks) {
        passTicks(c.ticks_before);
        queue({makeButton(SDL_MOUSEBUTTONDOWN, 1, c.x), makeButton(SDL_MOUSEBUTTONUP, 1, c.x)});
        // However many ticks have passed, they arrive as a single event, and ahead of the queued
        // buttons.
        EXPECT_EQ(next().type, ev_Tick);
        EXPECT_EQ(next().unicode, mb_Left);
        EXPECT_EQ(next().unicode, c.is_double ? mb_DoubleClick : 0) << &c - clicks;
    }
}

TEST_F(Events, MotionsInARowBecomeOne)
{
    queue({makeMotion(1, 1, SDL_BUTTON_LMASK), makeMotion(5, 6, SDL_BUTTON_LMASK), makeKey(SDLK_F1), makeMotion(7, 7),
           makeMotion(8, 8)});
    const UIEvent motion = next();
    EXPECT_TRUE(motion.x == 5 && motion.getY() == 6 && motion.getButtons() == mb_Left && motion.info == ma_Motion);
    EXPECT_TRUE(next().isKey(key_F1));

    // Under a grab the event carries the summed relative motion, 1 + 1 and 2 + 2, instead of the
    // position (8, 8).
    const UIEvent relative = next(true);
    EXPECT_EQ(GfxPoint(relative.x, relative.getY()), GfxPoint(2, 4));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    next();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    // With grabbing disabled, a caller that asks for a grab gets no motion, and the cursor stays
    // visible.
    disableMouseGrab();
    queue({makeMotion(1, 1)});
    EXPECT_EQ(next(true).type, ev_None);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    disableMouseGrab(false);
}

TEST_F(Events, TicksDoNotPileUp)
{
    passTicks(3);
    EXPECT_EQ(next().info, 1);
    // Read after the first event, so that the difference covers the five later ticks alone: one is
    // delivered and four count as overruns.
    const int overruns = getTickOverruns();
    passTicks(5);
    EXPECT_EQ(next().info, 5);
    EXPECT_EQ(next().type, ev_None);
    EXPECT_EQ(getTickOverruns(), overruns + 4);
}

TEST_F(Events, ABreakDropsWhatCameBeforeIt)
{
    queue({makeKey('c', 0, 'c')});
    EXPECT_FALSE(checkForBreak());
    EXPECT_TRUE(hasPendingEvents());
    // Ctrl+C drops the earlier 'c' and is itself used up, but F1 behind it must survive.
    queue({makeKey('c', KMOD_RCTRL, 3), makeKey(SDLK_F1)});
    EXPECT_TRUE(checkForBreak());
    EXPECT_TRUE(next().isKey(key_F1));
}

TEST_F(Events, TimersRunUntilTheyAreStopped)
{
    initEvents();
    UIEvent event;
    getEvent(event, false);
    EXPECT_EQ(event.type, ev_Tick);

    SDL_Event quit = {.type = SDL_QUIT};
    doneEvents();
    initEvents();
    // The filter returns 0, which keeps the event out of SDL's queue, yet key_Quit must still
    // arrive through getEvent().
    EXPECT_EQ(SDL_GetEventFilter()(&quit), 0);
    while (!event.isKey(key_Quit)) {
        getEvent(event, false);
    }
    doneEvents();

    UIIntervalCounter intervals(10);
    intervals.set(100);
    intervals.waitFor(101);
    // Read after a first wait, so that a tick under way at doneEvents() has had time to finish.
    // The counter then has to stand still through the second wait.
    const int ticks = getTickCounter();
    intervals.waitFor(106);
    EXPECT_GE(intervals.get(), 106);
    EXPECT_EQ(getTickCounter(), ticks);
}
