/*
 * Fills the screen with a classic battle and steers its playback. The constructor builds the
 * widgets, installs a sprite visualizer and starts the battle; the destructor puts the former
 * visualizer back. From then on clock events drive the visualizer's tick(), while keys go to
 * handleKey() and the transport buttons' commands to handleCommand(), which turn them into jumps,
 * pauses and speed changes. The visualizer reports changes of its state back through
 * updatePlayState().
 */
#include "client/vcr/play-window.h"

#include "client/dialogs/help-dialog.h"
#include "client/vcr/arena.h"
#include "client/widgets/checked-names.h"
#include "game/game-text.h"
#include "game/race-names.h"
#include "game/vcr/classic-entry.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/frame.h"
#include "gfx/palette.h"
#include "gfx/screen.h"
#include "gfx/text.h"
#include "resmgr/manager.h"
#include "ui/fonts.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image-widget.h"
#include "ui/window.h"
#include "util/translate.h"

namespace {

enum PlayCommand { cmd_Start = 0, cmd_End = 1, cmd_Back = 2, cmd_Forward = 3, cmd_PlayPause = 4 };

constexpr int SKIP_TICKS = 20;

constexpr GfxRect CONTROL_AREA(0, VCR_ARENA.getBottom(), VCR_ARENA.w, 240);
// The left edge of the first name and the right edge of the second, as drawNames() aligns them.
constexpr int NAME_X[NUM_VCR_SIDES] = {19, 620};
constexpr int NAME_Y = 270;
constexpr GfxPoint PORTRAIT_SIZE(105, 93);
constexpr int PORTRAIT_FRAME_HEIGHT = 98;

constexpr GfxRect RACE_BOX(245, 335, 150, 65);
constexpr uint32_t RACE_BOX_COLOR = color_BlueRamp + 3;
constexpr int RACE_BOX_PAD = 5;
// Three lines below the padding fill the box exactly: 5 + 3 * 20 = 65.
constexpr int RACE_LINE_HEIGHT = 20;

constexpr int BUTTON_Y = 443;
constexpr int BUTTON_SIZE = 24;
constexpr GfxRect EXIT_BUTTON(340, BUTTON_Y, 45, BUTTON_SIZE);
constexpr GfxRect HELP_BUTTON(390, BUTTON_Y, BUTTON_SIZE, BUTTON_SIZE);

// Our fonts have an upright bar at U+E144.
constexpr struct {
    const char* label;
    PlayCommand command;
    int key;
    // The buttons stand 25 apart, so a width of 24 leaves a gap of one pixel. The last ends at
    // 334, short of EXIT_BUTTON at 340.
    int x;
} TRANSPORT_BUTTONS[] = {
    {"\uE144◀", cmd_Start, km_Alt | key_Left, 210}, {"◀◀", cmd_Back, km_Ctrl | key_Left, 235},
    {"▶", cmd_PlayPause, key_Right, 260},           {"▶▶", cmd_Forward, km_Ctrl | key_Right, 285},
    {"▶\uE144", cmd_End, km_Alt | key_Right, 310},
};

void drawRaces(GfxCanvas& canvas, const VcrRecord& record)
{
    GfxContext ctx(canvas, standard_color_scheme);
    drawSolidBar(ctx, RACE_BOX, RACE_BOX_COLOR);
    drawLoweredFrame(canvas, RACE_BOX);

    const auto getRace = [&](int side) { return race_names.getShortName(getShownOwner(record.object[side].owner)); };
    const simple_string lines[] = {getRace(0), translate("\uE142 versus \uE143"), getRace(1)};
    ctx.setFont(*font_table[font_Normal]).setColor(color_White).setTextAlign(align_Center, align_Top);
    int y = RACE_BOX.y + RACE_BOX_PAD;
    for (const simple_string& line : lines) {
        outTextFitted(ctx, RACE_BOX.getCenter().x, y, RACE_BOX.w - 2 * RACE_BOX_PAD, line);
        y += RACE_LINE_HEIGHT;
    }
}

} // namespace

// Until setVisualizer() nothing outside the window has changed. That matters because a constructor
// that throws, say for a missing picture, gets no destructor call to put the old visualizer back.
WVcrPlayWindow::WVcrPlayWindow(VcrPlayer& player, const GClassicVcrEntry& entry)
    : UIGroup(null_layout), player(player), entry(entry), old_visualizer(VcrPlayer::getVisualizer())
{
    setState(st_Modal, true);
    setExtent(GfxRect(*screen_canvas), true);
    addPortraits();
    addButtons();

    visualizer = new VcrSpriteVisualizer(entry, *this, player);
    visualizer->sig_state_change.add(this, &WVcrPlayWindow::updatePlayState);
    // This comes before initBattle(), so that whatever the player reports from the start of the
    // battle on reaches the new visualizer.
    player.setVisualizer(visualizer);
    player.initBattle(entry.before);
    updatePlayState();
}

WVcrPlayWindow::~WVcrPlayWindow()
{
    player.setVisualizer(old_visualizer);
}

// The group has a null layout, so each widget gets its place by hand. The widget is returned so
// that addButtons() can go on to configure it.
template <class Widget>
Widget& WVcrPlayWindow::addWidgetAt(Widget* widget, const GfxRect& rect)
{
    holder.add(widget)->setExtent(rect);
    add(*widget);
    return *widget;
}

void WVcrPlayWindow::addPortraits()
{
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        // All planets share one picture; a ship's is found by its picture number.
        const ResId id = entry.before.isPlanet(side) ? ResId("vcr.planet") : ResId("ship", entry.getPicture(side));
        addWidgetAt(new UIImageWidget(PORTRAIT_SIZE.x, PORTRAIT_SIZE.y, res_manager.getPixmap(id)),
                    {VCR_PANEL_X[side], VCR_PANEL_Y, VCR_PANEL_WIDTH, PORTRAIT_FRAME_HEIGHT});
    }
}

void WVcrPlayWindow::addButtons()
{
    for (const auto& button : TRANSPORT_BUTTONS) {
        const GfxRect place(button.x, BUTTON_Y, BUTTON_SIZE, BUTTON_SIZE);
        addWidgetAt(new UIButton(button.label, button.command, button.key), place).sendCommandOnFire();
    }
    // Stops with 0, the same result that handleKey() gives for Escape.
    addWidgetAt(new UIButton("ESC", 0, key_Escape), EXIT_BUTTON).stopOnFire();
    addWidgetAt(new UIButton("H", 'h'), HELP_BUTTON);
}

void WVcrPlayWindow::updatePlayState()
{
    // Idle events are the clock at speed 0 alone, as in handleEvent(). At other speeds, or while
    // paused, asking for them would keep the loop busy for nothing.
    setState(st_WantIdle, visualizer->isPlaying() && getVcrSpeed() == 0);
    setChildState(cmd_PlayPause, bs_Alternate, visualizer->isPlaying());
}

void WVcrPlayWindow::drawContent(GfxCanvas& canvas)
{
    // Painted from back to front: the control window covers the lower part of the black ground,
    // and the names and races go on top of it, so they must come last.
    drawSolidBar(canvas, extent, standard_palette_pixels[color_Black]);
    visualizer->redraw(canvas);
    drawWindow(canvas, CONTROL_AREA, frame_Blue, wsk_Light, translate("Visual Combat Recorder"), true);
    drawNames(canvas);
    drawRaces(canvas, entry.before);
    canvas.update(extent);
}

void WVcrPlayWindow::drawNames(GfxCanvas& canvas) const
{
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setFont(*font_table[font_Big]).setColor(color_Black);
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        ctx.setTextAlign(side == 0 ? align_Left : align_Right, align_Top);
        outText(ctx, NAME_X[side], NAME_Y, getGameText(entry.before.object[side].name));
    }
}

bool WVcrPlayWindow::handleEvent(const UIEvent& event, bool second_pass)
{
    // At speed 0 the battle advances with each idle event, as fast as the loop can go. Otherwise
    // it follows the timer, and the visualizer's countdown spaces out the cycles.
    const UIEventType clock = getVcrSpeed() == 0 ? ev_None : ev_Tick;
    // One pass is enough; answering both would tick twice for a single event. The event still goes
    // on to the group below.
    if (event.type == clock && !second_pass) {
        visualizer->tick();
    }
    return (event.type == ev_Key && handleKey(event.key)) || UIGroup::handleEvent(event, second_pass);
}

bool WVcrPlayWindow::handleKey(int key)
{
    switch (key) {
    case key_Escape:
        stop(0);
        return true;
    case key_Quit:
        stop(0);
        // Posted again so that the loop outside this window sees the quit key too.
        postKey(key_Quit);
        return true;
    case km_Shift | key_Left:
        // setTime() does not resume here, so a step back also pauses. At time 0 the wanted -1 is
        // raised to 0, which is the present time, and nothing changes.
        visualizer->setTime(VcrPlayer::getTime() - 1);
        return true;
    case km_Shift | key_Right:
        // While the battle plays, the key is swallowed without effect.
        if (!visualizer->isPlaying()) {
            visualizer->step();
        }
        return true;
    case '+':
        // The stored speed is a delay, from which changeSpeed() subtracts: '+' makes it shorter.
        visualizer->changeSpeed(1);
        return true;
    case '-':
        visualizer->changeSpeed(-1);
        return true;
    case 'h':
    case km_Alt | 'h':
    case key_F1:
        showHelp();
        return true;
    default:
        return false;
    }
}

void WVcrPlayWindow::showHelp()
{
    // The help dialog runs inside this call, so the battle is halted for it, and resumed only if
    // it was playing before.
    const bool was_playing = visualizer->isPlaying();
    visualizer->pause();
    doHelpDialog("orvex2:vcr");
    if (was_playing) {
        visualizer->play();
    }
}

bool WVcrPlayWindow::handleCommand(const UICommand& cmd, UIBaseWidget& sender)
{
    switch (cmd.code) {
    case cmd_Start:
        visualizer->setTime(0);
        return true;
    case cmd_End:
        visualizer->goToEnd();
        return true;
    case cmd_Back:
        // Near the start the time is cut off at 0: from 12, the wanted -8 becomes 0. Like the jump
        // to the start, this leaves the playback paused.
        visualizer->setTime(VcrPlayer::getTime() - SKIP_TICKS);
        return true;
    case cmd_Forward:
        // Unlike the jumps back, this one lets a running playback go on, unless it reaches the
        // end.
        visualizer->setTime(VcrPlayer::getTime() + SKIP_TICKS, true);
        return true;
    case cmd_PlayPause:
        if (visualizer->isPlaying()) {
            visualizer->pause();
        } else {
            visualizer->play();
        }
        return true;
    default:
        return UIGroup::handleCommand(cmd, sender);
    }
}
