/*
 * Runs a program under test and a script in strict turns over the toolkit, on SDL's dummy video
 * driver. An action of the script puts events in SDL's queue and hands over the turn. The input
 * hook hands it back when the program wants input, so the script sees the state that its action
 * led to. playScript() sets this up and takes it down again around one program. Failures go
 * through giveUp(), which unwinds whichever side called it. The reading methods draw what is due
 * before they look.
 */
#include "support/ui/ui-test.h"

#include "gfx/screen.h"
#include "resmgr/manager.h"
#include "support/gfx/canvases.h"
#include "support/media/resources.h"
#include "support/ui/sdl-events.h"
#include "support/ui/turns.h"
#include "ui/fonts.h"
#include "ui/ticks.h"
#include "ui/window.h"
#include "util/utf8.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// The input hook is a static function that gets no object, so it finds its screen here. It must be
// set before the hook is installed.
ScriptedScreen* playing = nullptr;

bool isIn(const GfxRect& area, const ScreenText& text)
{
    // The centre decides, so a text that straddles an edge still counts for the area that holds
    // its middle.
    return area.contains(text.area.getCenter().x, text.area.getCenter().y);
}

/// The topmost window, or else the screen.
GfxRect getTopArea()
{
    const UIBaseWidget* window = ui_root->getFirstChild();
    return window ? window->getExtent() : ui_root->getExtent();
}

} // namespace

ScriptedScreen::ScriptedScreen(int width, int height, int depth)
{
    openScreen(width, height, depth);
}

ScriptedScreen::~ScriptedScreen()
{
    closeScreen();
}

void ScriptedScreen::openScreen(int width, int height, int depth)
{
    // The constructor comes here too, so closeScreen() must also cope with a screen that was never
    // opened.
    closeScreen();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A failed start skips the video mode, so either failure leaves a null pointer and ends in the
    // one throw below.
    SDL_Surface* display = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0
                               ? SDL_SetVideoMode(width, height, depth, SDL_HWPALETTE)
                               : nullptr;
    // A program that a test starts on a virtual display must not inherit the dummy.
    unsetenv("SDL_VIDEODRIVER");
    if (!display) {
        throw std::runtime_error(SDL_GetError());
    }

    GfxStandardColorScheme::init(display);
    screen = new ReadableSurface(display);
    screen_canvas = screen;
    ui_root = new UIRoot(screen_canvas);
    ui_root->requestRedraw();

    installShippedResources();
    // Font numbers start at 1 and table slots at 0, so font 1 belongs to slot 0. The first number
    // that does not load ends the loop.
    for (int index = 0; loadFont(index + 1); ++index) {
        font_table[index] = screen->watchFont(font_table[index]);
    }
    if (!font_table[MIN_FONTS - 1]) {
        throw std::runtime_error("The shipped fonts are missing");
    }

    // There are no double clicks before the first tick.
    tickTimerCallback(0, nullptr);
    // A script must start with an empty queue, or its first action would be mixed with leftovers
    // of the setup.
    dropSdlEvents();
    resetTickBase();
}

// Takes things down in the reverse order of their use. SDL_Quit() must come last, since it frees
// the display surface that the screen was built on.
void ScriptedScreen::closeScreen()
{
    doneToolkit();
    resetEvents();
    buttons_down = 0;
    res_manager.shutDown();
    screen_canvas = nullptr;
    screen = nullptr;
    SDL_Quit();
}

// Gives false for an idle round and true when the program should go on to the queue. After
// idle(3), the call that had yielded gives false and leaves 2 rounds, the next two calls give
// false without a yield, and the fourth yields, which makes idle() return.
bool ScriptedScreen::onInputWanted(bool poll)
{
    ScriptedScreen& self = *playing;
    if (self.turns->isScriptThread()) {
        self.giveUp("The script itself has run an event loop; leave that to the program");
    }

    // Stored before the turn changes, because the script's isPolling(), idle() and settle() read
    // it during its turn.
    self.polling = poll;
    // A program that wants to sleep yields even with idle rounds left, which is how idle() stops
    // early.
    if (!poll || self.idle_rounds_left == 0) {
        if (!self.turns->yieldToScript()) {
            // Set by showWindow(), where the script's end is the normal way out, and by giveUp()
            // on the script's thread, where the failure has been reported already.
            if (self.leave_at_end) {
                throw TurnsAborted();
            }
            self.giveUp("The script has ended, but the program wants more input");
        }
    }
    // Looks at the count again, since the script may have set it during the turn that has just
    // passed.
    if (poll && self.idle_rounds_left > 0) {
        --self.idle_rounds_left;
        return false;
    }
    return true;
}

void ScriptedScreen::playScript(const std::function<void()>& program, const std::function<void()>& script)
{
    playing = this;
    // The hook uses `turns`, so this must exist before the hook is installed.
    turns = std::make_unique<Turns>(script);
    setInputHook(onInputWanted);

    // Any other exception of the program waits here until the script has finished and the hook is
    // gone. Leaving at once would skip finish(), which must be called.
    std::exception_ptr escaped;
    try {
        program();
    } catch (const TurnsAborted&) {
        // A window that outlives the program has not been removed by the unwinding.
        while (UIBaseWidget* window = ui_root->getFirstChild()) {
            ui_root->removeWindow(*window);
        }
    } catch (...) {
        escaped = std::current_exception();
    }

    // The rest of the script must not take the ended program for a polling one: idle() then does
    // nothing, and settle() succeeds.
    polling = false;
    turns->finish();
    turns.reset();
    // Cleared only after finish(), because a script that gives up during its last turn sets it
    // again. The next play() starts without it.
    leave_at_end = false;
    setInputHook(nullptr);
    dropSdlEvents();
    if (escaped) {
        std::rethrow_exception(escaped);
    }
}

int ScriptedScreen::playWindow(UIBaseWidget& window, const std::function<void()>& script)
{
    return play([&] { return ui_root->runCentered(window); }, script);
}

void ScriptedScreen::showWindow(UIBaseWidget& window, const std::function<void()>& script)
{
    // Packing comes first, as centring needs the final size.
    if (window.getExtent().isEmpty()) {
        window.pack();
    }
    ui_root->centerWidget(window);
    leave_at_end = true;
    playScript([&] { ui_root->runModal(window); }, script);
}

// Reports the failure with the texts on the screen, then unwinds the caller's side. Outside of a
// play there are no turns to abort, so a std::runtime_error ends the test instead.
void ScriptedScreen::giveUp(const std::string& reason)
{
    ADD_FAILURE() << reason << ". The screen shows: " << readScreen();
    if (turns) {
        // When the script gives up, the program will soon find it ended. This keeps that from
        // being reported as a second failure.
        leave_at_end = leave_at_end || turns->isScriptThread();
        throw TurnsAborted();
    }
    throw std::runtime_error(reason);
}

void ScriptedScreen::letProgramRun()
{
    if (!isRunning()) {
        giveUp("The script acts, but no program is running");
    }
    turns->yieldToProgram();
}

bool ScriptedScreen::isRunning() const
{
    return turns && !turns->hasProgramEnded();
}

bool ScriptedScreen::isPolling() const
{
    return polling;
}

// Each repetition is a turn of its own. If the first of two presses ends the program, the second
// one fails the test.
void ScriptedScreen::press(int key, int times)
{
    for (int i = 0; i < times; ++i) {
        // The modifiers stay set during the program's whole turn, so that it finds them whether it
        // looks at the event or at SDL's state.
        SDL_SetModState(static_cast<SDLMod>(toSdlModifiers(key)));
        pushSdlKey(key, pointer);
        letProgramRun();
        SDL_SetModState(KMOD_NONE);
    }
}

void ScriptedScreen::type(const std::string& text)
{
    for (std::string_view rest = text; !rest.empty();) {
        // Takes a whole character off the front of the rest, so a letter of two bytes makes one
        // event.
        const int character = static_cast<int>(utf8GetChar(rest));
        pushSdlCharacter(character);
        letProgramRun();
    }
}

void ScriptedScreen::moveMouse(GfxPoint point)
{
    pointer = point;
    pushSdlMotion(point, buttons_down);
    letProgramRun();
}

// Only queues the event and leaves the turn alone, so that tap() can queue several.
void ScriptedScreen::pushButton(GfxPoint point, int button, bool down)
{
    const int bit = button & mb_Buttons;
    pointer = point;
    // With the left button held, pressing the right one leaves both bits set; releasing the left
    // one then leaves only the right.
    buttons_down = down ? buttons_down | bit : buttons_down & ~bit;
    pushSdlButton(point,
                  bit == mb_Left    ? SDL_BUTTON_LEFT
                  : bit == mb_Right ? SDL_BUTTON_RIGHT
                                    : SDL_BUTTON_MIDDLE,
                  down);
}

void ScriptedScreen::changeButton(GfxPoint point, int button, bool down)
{
    SDL_SetModState(static_cast<SDLMod>(toSdlModifiers(button)));
    pushButton(point, button, down);
    letProgramRun();
    SDL_SetModState(KMOD_NONE);
}

void ScriptedScreen::approach(GfxPoint point)
{
    // No time passes between two clicks of a script, so the last one has to be forgotten.
    resetEvents();
    buttons_down = 0;
    moveMouse(point);
}

void ScriptedScreen::click(GfxPoint point, int button)
{
    approach(point);
    mouseDown(point, button);
    // The press alone may end the program, and a release after that would fail the test.
    if (isRunning()) {
        mouseUp(point, button);
    }
}

void ScriptedScreen::doubleClick(GfxPoint point)
{
    click(point);
    // There is no approach() here, as it would make the toolkit forget the first click.
    mouseDown(point);
    if (isRunning()) {
        mouseUp(point);
    }
}

void ScriptedScreen::tap(GfxPoint point, int times)
{
    approach(point);
    // With `times` at 3, six events wait in the queue before the program gets its one turn.
    for (int i = 0; i < times; ++i) {
        pushButton(point, mb_Left, true);
        pushButton(point, mb_Left, false);
    }
    letProgramRun();
}

void ScriptedScreen::tick(int times)
{
    for (int i = 0; i < times; ++i) {
        tickTimerCallback(TICK_MILLISECONDS, nullptr);
        letProgramRun();
    }
}

void ScriptedScreen::tickUntil(const std::function<bool()>& condition, int max_ticks)
{
    // The condition is tested before the first tick. With `max_ticks` at 3 it is tested after 0,
    // 1, 2 and 3 ticks.
    for (int i = 0; !condition(); ++i) {
        if (i == max_ticks) {
            giveUp("The condition does not hold after " + std::to_string(max_ticks) + " ticks");
        }
        tick();
    }
}

void ScriptedScreen::idle(int rounds)
{
    if (polling && rounds > 0) {
        idle_rounds_left = rounds;
        letProgramRun();
        // Rounds are left over if the program went to sleep or ended early. They must not swallow
        // a later turn.
        idle_rounds_left = 0;
    }
}

void ScriptedScreen::settle(int max_rounds)
{
    idle(max_rounds);
    // Still polling here means that all rounds were used up.
    if (polling) {
        giveUp("The program still polls after " + std::to_string(max_rounds) + " idle rounds");
    }
}

std::string ScriptedScreen::getTitle() const
{
    const auto* window = dynamic_cast<const UIWindow*>(ui_root->getFirstChild());
    return window ? window->getTitle().c_str() : "";
}

std::vector<ScreenText> ScriptedScreen::readTexts()
{
    ui_root->performDeferredRedraws();
    return screen->readTexts();
}

std::string ScriptedScreen::readScreen()
{
    return readArea(ui_root->getExtent());
}

std::string ScriptedScreen::readArea(const GfxRect& area)
{
    std::string joined;
    for (const ScreenText& text : readTexts()) {
        if (isIn(area, text)) {
            joined += (joined.empty() ? "" : " ") + text.text;
        }
    }
    return joined;
}

testing::AssertionResult ScriptedScreen::shows(const std::string& text)
{
    const std::string all = readScreen();
    // Texts beside a window can come between its lines in the reading order of the whole screen,
    // so the topmost window is also searched alone.
    const bool found = all.find(text) != std::string::npos || readArea(getTopArea()).find(text) != std::string::npos;
    return testing::AssertionResult(found) << "the screen shows: " << all;
}

std::optional<ScreenText> ScriptedScreen::findText(const std::string& text, size_t index)
{
    const std::vector<ScreenText> texts = readTexts();
    for (const GfxRect& area : {getTopArea(), ui_root->getExtent()}) {
        for (const bool whole : {true, false}) {
            // Each of the four passes counts afresh, and a partial match includes the whole ones.
            // With "No" and "None" in the window, index 0 of "No" gives "No" and index 1 gives
            // "None".
            size_t count = 0;
            for (const ScreenText& candidate : texts) {
                const bool matches = whole ? candidate.text == text : candidate.text.find(text) != std::string::npos;
                if (matches && isIn(area, candidate) && count++ == index) {
                    return candidate;
                }
            }
        }
    }
    return std::nullopt;
}

ScreenText ScriptedScreen::requireText(const std::string& text, size_t index)
{
    const std::optional<ScreenText> found = findText(text, index);
    if (!found) {
        giveUp("There is no text \"" + text + "\"");
    }
    return *found;
}

std::string ScriptedScreen::readRightOf(const std::string& label, size_t index)
{
    const GfxRect area = requireText(label, index).area;
    // The width reaches past the screen's edge, which does no harm, as the area only serves to
    // test centres.
    const GfxRect rest_of_line(area.getRight(), area.y, ui_root->getExtent().w, area.h);
    std::optional<ScreenText> nearest;
    for (const ScreenText& text : readTexts()) {
        if (isIn(rest_of_line, text) && (!nearest || text.area.x < nearest->area.x)) {
            nearest = text;
        }
    }
    return nearest ? nearest->text : "";
}

GfxSurface& ScriptedScreen::getScreen()
{
    ui_root->performDeferredRedraws();
    return *screen;
}

Ptr<GfxPixmap> ScriptedScreen::capture()
{
    return GfxPixmap(getScreen().getSurface(), false).clone();
}

testing::AssertionResult ScriptedScreen::isUpToDate()
{
    // capture() draws what is due first, so only changes that no widget asked to redraw make a
    // difference.
    const Ptr<GfxPixmap> before = capture();
    ui_root->requestRedraw();
    return haveSamePixels(*before, getScreen());
}

void ScriptedScreen::snapshot(const std::string& name)
{
    const char* folder = std::getenv("VANTREL_SNAPSHOTS");
    if (folder && *folder) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(savePicture(getScreen(), std::string(folder) + "/" + name + ".bmp")) << name;
    }
}
