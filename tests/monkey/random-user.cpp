/*
 * Turns random numbers into SDL events and timer ticks for the program under test. Whenever the
 * program wants input, the installed hook reaches the current user through a file-wide pointer and
 * calls act(). That notes the window on top and then delivers a pending tick, reports no input,
 * spends one action of the budget or tries to leave. The choices share one generator, so adding,
 * dropping or reordering a draw changes the rest of a seed's run.
 */
#include "monkey/random-user.h"

#include "monkey/weighted-choice.h"

#include "support/ui/sdl-events.h"
#include "ui/event.h"
#include "ui/root.h"
#include "ui/ticks.h"
#include "ui/window.h"

#include <SDL.h>
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace {

// The hook is a plain function that carries no object, so it finds its user here. There can be one
// user at a time.
RandomUser* current_user = nullptr;

enum Action {
    a_Key,
    a_Character,
    a_ClickWidget,
    a_ClickAnywhere,
    a_Motion,
    a_Drag,
    a_Wheel,
    a_Ticks,
    a_Escape,
    a_Quit
};

/// How often each action comes, relative to the others. Escape and quit are rare, so that a run gets deep.
const struct {
    Action action;
    // The weights add up to 105, so out of 105 free actions about two are Escape and one is quit.
    int weight;
} ACTION_WEIGHTS[] = {
    {a_Key, 30}, {a_Character, 12}, {a_ClickWidget, 30}, {a_ClickAnywhere, 5}, {a_Motion, 4},
    {a_Drag, 3}, {a_Wheel, 4},      {a_Ticks, 14},       {a_Escape, 2},        {a_Quit, 1},
};

const int SPECIAL_KEYS[] = {
    key_Enter, key_Tab, key_Backspace, key_Delete,   key_Space,  key_Up,      key_Down,  key_Left, key_Right,
    key_Home,  key_End, key_PageUp,    key_PageDown, key_Insert, key_Keypad5, key_Pause, key_Menu, key_F1,
    key_F2,    key_F3,  key_F4,        key_F5,       key_F6,     key_F7,      key_F8,    key_F9,   key_F10,
    '+',       '-',     '<',           '>',          '.',        ',',         '?',       '*',      '/',
};

/// Characters beyond ASCII: one that most game charsets have, and some that many lack.
const int FOREIGN_CHARACTERS[] = {0xE9, 0xFC, 0xDF, 0x20AC, 0x416, 0x4E2D};

constexpr int FIRST_PRINTABLE = 0x20;
constexpr int LAST_PRINTABLE = 0x7E;
constexpr int MAX_TICKS = 60;
constexpr int MAX_DRAG_STEPS = 6;
// Applies to polls; a program that waits for input is not left idle.
constexpr int IDLE_PERCENT = 50;

/// How often each button is clicked.
const struct {
    int sdl_button;
    int weight;
} BUTTON_WEIGHTS[] = {{SDL_BUTTON_LEFT, 80}, {SDL_BUTTON_RIGHT, 15}, {SDL_BUTTON_MIDDLE, 5}};

// Lists the descendants in depth-first order, without `parent` itself. A widget with an empty
// extent cannot be clicked and is left out, but its children are still visited.
void collectWidgets(UIBaseWidget& parent, std::vector<UIBaseWidget*>& widgets)
{
    for (UIBaseWidget* child = parent.getFirstChild(); child; child = child->getNext()) {
        if (!child->getExtent().isEmpty()) {
            widgets.push_back(child);
        }
        collectWidgets(*child, widgets);
    }
}

} // namespace

RandomUser::RandomUser(uint64_t seed, int actions) : random(seed), actions_left(actions)
{
    // Set before the hook is installed, because onInputWanted() uses the pointer without a check.
    // The destructor undoes both in reverse order.
    current_user = this;
    setInputHook(onInputWanted);
}

RandomUser::~RandomUser()
{
    setInputHook(nullptr);
    current_user = nullptr;
}

bool RandomUser::onInputWanted(bool poll)
{
    return current_user->act(poll);
}

bool RandomUser::act(bool poll)
{
    ++progress;
    if (!timer_stopped) {
        // The program's own timer would add ticks as real time passes.
        doneEvents();
        timer_stopped = true;
    }
    // pressKey() and click() leave their modifiers set when they return; without this, a Shift
    // would carry over into the next action.
    SDL_SetModState(KMOD_NONE);
    noteScreen();
    // Pending ticks come before anything else, one for each call: a count of 3 takes up the next
    // three calls and costs no action.
    if (ticks_pending > 0) {
        --ticks_pending;
        ++ticks_done;
        tickTimerCallback(TICK_MILLISECONDS, nullptr);
        return true;
    }
    // The chance is drawn for polls alone, so whether the program polls or waits also shapes the
    // sequence of random numbers.
    if (poll && chance(IDLE_PERCENT)) {
        return false;
    }
    if (actions_left > 0) {
        --actions_left;
        ++actions_done;
        actFreely();
    } else {
        tryToLeave();
    }
    return true;
}

void RandomUser::actFreely()
{
    const Action action = pickWeighted(ACTION_WEIGHTS, random()).action;
    switch (action) {
    case a_Key:
        pressRandomKey();
        break;
    case a_Character:
        typeCharacter();
        break;
    case a_ClickWidget:
        clickWidget();
        break;
    case a_ClickAnywhere:
        click(randomPoint(ui_root->getExtent()), SDL_BUTTON_LEFT, 1);
        break;
    case a_Motion:
        pointer = randomPoint(ui_root->getExtent());
        pushSdlMotion(pointer, 0);
        break;
    case a_Drag:
        drag();
        break;
    case a_Wheel:
        wheel();
        break;
    case a_Ticks:
        // Between 1 and 60 ticks, which act() hands out in its next calls.
        ticks_pending = 1 + pick(MAX_TICKS);
        tickTimerCallback(TICK_MILLISECONDS, nullptr);
        break;
    case a_Escape:
        pressKey(key_Escape);
        break;
    case a_Quit:
        pressKey(key_Quit);
        break;
    }
}

void RandomUser::tryToLeave()
{
    // Attempts 1 to 500 go on below; the 501st ends the process. _Exit() runs no destructors and
    // flushes no streams, hence the explicit flush.
    if (++leaving_actions > MAX_LEAVING_ACTIONS) {
        std::fprintf(stderr, "The program is still running after %d attempts to leave it\n", MAX_LEAVING_ACTIONS);
        std::fflush(stderr);
        std::_Exit(STUCK_STATUS);
    }
    // Half of the attempts are Escape, a fifth quit, and a tenth each Enter, a click and a wait.
    // Enter and clicks can answer a question that stands in the way.
    const int choice = pick(10);
    if (choice < 5) {
        pressKey(key_Escape);
    } else if (choice < 7) {
        pressKey(key_Quit);
    } else if (choice < 8) {
        pressKey(key_Enter);
    } else if (choice < 9) {
        clickWidget();
    } else {
        // The next 60 calls deliver ticks and do not count as attempts.
        ticks_pending = MAX_TICKS;
    }
}

bool RandomUser::chance(int percent)
{
    return pick(100) < percent;
}

int RandomUser::pick(int count)
{
    // Gives 0 to count - 1. `count` must be positive, since zero would divide by zero.
    return static_cast<int>(random() % static_cast<uint64_t>(count));
}

void RandomUser::pressKey(int key)
{
    // The modifiers go into SDL's state as well as into the key code, for code that asks SDL for
    // them.
    SDL_SetModState(static_cast<SDLMod>(toSdlModifiers(key)));
    pushSdlKey(key, pointer);
}

void RandomUser::pressRandomKey()
{
    int key = chance(50) ? SPECIAL_KEYS[pick(std::size(SPECIAL_KEYS))] : 'a' + pick('z' - 'a' + 1);
    const int modifier = pick(100);
    // Shift for 0 to 9, Ctrl for 10 to 15, Alt for 16 to 21 and none for the other 78 values; 12
    // gives Ctrl.
    key |= modifier < 10 ? km_Shift : modifier < 16 ? km_Ctrl : modifier < 22 ? km_Alt : 0;
    pressKey(key);
}

void RandomUser::typeCharacter()
{
    pushSdlCharacter(chance(85) ? FIRST_PRINTABLE + pick(LAST_PRINTABLE - FIRST_PRINTABLE + 1)
                                : FOREIGN_CHARACTERS[pick(std::size(FOREIGN_CHARACTERS))]);
}

void RandomUser::clickWidget()
{
    std::vector<UIBaseWidget*> widgets;
    if (UIBaseWidget* window = ui_root->getFirstChild()) {
        collectWidgets(*window, widgets);
    }
    const GfxRect area = widgets.empty() ? getTopArea() : widgets[pick(widgets.size())]->getExtent();

    const int button = pickWeighted(BUTTON_WEIGHTS, random()).sdl_button;
    click(randomPoint(area), button, chance(15) ? 2 : 1);
}

void RandomUser::click(GfxPoint point, int button, int times)
{
    if (chance(5)) {
        SDL_SetModState(static_cast<SDLMod>(toSdlModifiers(chance(50) ? km_Shift : km_Ctrl)));
    }
    // Remembered because later key events are sent with this position.
    pointer = point;
    pushSdlMotion(point, 0);
    for (int i = 0; i < times; ++i) {
        pushSdlButton(point, button, true);
        pushSdlButton(point, button, false);
    }
}

void RandomUser::drag()
{
    pointer = randomPoint(getTopArea());
    pushSdlMotion(pointer, 0);
    pushSdlButton(pointer, SDL_BUTTON_LEFT, true);
    // pick(6) gives 0 to 5 and the loop includes step 0, so a drag has one to six motions. They
    // may leave the window in which the drag began.
    for (int step = pick(MAX_DRAG_STEPS); step >= 0; --step) {
        pointer = randomPoint(ui_root->getExtent());
        pushSdlMotion(pointer, SDL_BUTTON(SDL_BUTTON_LEFT));
    }
    pushSdlButton(pointer, SDL_BUTTON_LEFT, false);
}

void RandomUser::wheel()
{
    pointer = randomPoint(getTopArea());
    pushSdlMotion(pointer, 0);
    pressKey(chance(50) ? key_WheelUp : key_WheelDown);
}

GfxPoint RandomUser::randomPoint(const GfxRect& area)
{
    const GfxRect screen = ui_root->getExtent();
    GfxRect inside = area.getIntersection(screen);
    if (inside.isEmpty()) {
        // An area that lies wholly off the screen would give pick() a zero width, so the whole
        // screen stands in for it.
        inside = screen;
    }
    // A braced list is evaluated from left to right, so x is drawn before y and a seed gives the
    // same point.
    return {inside.x + pick(inside.w), inside.y + pick(inside.h)};
}

GfxRect RandomUser::getTopArea() const
{
    const UIBaseWidget* window = ui_root->getFirstChild();
    return window ? window->getExtent() : ui_root->getExtent();
}

void RandomUser::noteScreen()
{
    const UIBaseWidget* top = ui_root->getFirstChild();
    if (top == last_top || top == nullptr) {
        return;
    }
    last_top = top;
    // The demangled name is allocated with malloc(), so it needs free(). On failure it is null,
    // and the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*top).name(), nullptr, nullptr, nullptr), &std::free);
    std::string screen = name ? name.get() : typeid(*top).name();
    constexpr std::string_view HIDDEN = "(anonymous namespace)::";
    if (screen.starts_with(HIDDEN)) {
        screen.erase(0, HIDDEN.size());
    }
    if (const auto* window = dynamic_cast<const UIWindow*>(top)) {
        screen += std::string(": ") + window->getTitle().c_str();
    }
    screens.insert(screen);
}
