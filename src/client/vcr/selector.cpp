/*
 * Shows one battle and works out an unknown outcome in small portions, one per idle event.
 * setCurrent() selects the entry; checkBattle() then takes its stored result or sets up a player,
 * which computeSome() runs to the end before it stores the result. Playback and covering windows
 * may disturb the battle that all players share, so the computation halts for them and starts over
 * afterwards.
 */
#include "client/vcr/selector.h"

#include "client/dialogs/combat-overview.h"
#include "client/vcr/battle-check.h"
#include "client/vcr/battle-summary.h"
#include "client/vcr/commands.h"
#include "client/vcr/play-window.h"
#include "client/vcr/weapon-sprites.h"
#include "client/widgets/checked-names.h"
#include "game/config.h"
#include "game/preferences.h"
#include "game/teams.h"
#include "game/vcr/classic-database.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "io/exceptions.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/keys.h"
#include "ui/root.h"
#include "ui/skin.h"
#include "ui/widgets/message-box.h"
#include "util/translate.h"

#include <algorithm>

namespace {

/// Few enough for the keys to stay quick, whatever the battle.
constexpr int CYCLES_PER_IDLE_EVENT = 10;

constexpr GfxPoint PAGE_SIZE(420, 210);
constexpr int HOST_NAME_WIDTH = 80;
constexpr int SIDE_Y[NUM_VCR_SIDES] = {30, 100};
// Room for four lines of 15: the unit itself and up to three of equipment. A fifth would end at 75
// and trip the assertion in drawSide().
constexpr int SIDE_HEIGHT = 70;
constexpr int LINE_HEIGHT = 15;
constexpr int INDENT = 10;
constexpr int RESULT_Y = 195;

constexpr int BUTTON_SIZE = 25;
constexpr int UNIT_BUTTON_Y = 35; ///< From the top of its side.
constexpr int LIST_BUTTON_WIDTH = 40;

/// A battle would wait for ever for shots that no longer exist.
void forgetLeftoverShots()
{
    if (active_fx_sprites != 0) {
        showMessageBox(strFormat("There were still %d active FX sprites from the previous run.", active_fx_sprites),
                       "Warning");
        active_fx_sprites = 0;
    }
}

} // namespace

WVcrSelector::WVcrSelector(GClassicVcrDatabase& database)
    : database(database),
      left_button("L", vcrcmd_Left, 'l'),
      right_button("R", vcrcmd_Right, 'r'),
      list_button("Tab", key_Tab)
{
    // `current` starts at -1, so this counts as a change and loads the first battle. In an empty
    // database the wanted number is -1 as well, `entry` stays null, and the buttons are left out.
    setCurrent(0);
    if (entry != nullptr) {
        add(left_button.sendCommandOnFire());
        add(right_button.sendCommandOnFire());
        add(list_button);
    }
}

void WVcrSelector::setCurrent(int n)
{
    // The upper limit is applied last. With 5 battles, 7 becomes 4 and -1 becomes 0; with none,
    // everything becomes -1, which equals `current`, so getBattle() is not called.
    const int wanted = std::min(std::max(n, 0), database.getNumBattles() - 1);
    // Selecting the same battle again must not throw away a computation that is under way.
    if (wanted != current) {
        current = wanted;
        entry = &database.getBattle(current);
        checkBattle();
        requestRedraw();
    }
}

void WVcrSelector::next()
{
    requestSelect();
    setCurrent(current + 1);
}

void WVcrSelector::previous()
{
    requestSelect();
    setCurrent(current - 1);
}

void WVcrSelector::chooseFromList()
{
    if (entry == nullptr) {
        return;
    }
    requestSelect();
    // A negative answer means that no battle was chosen, and the current one stays.
    if (const int chosen = showCombatOverview(database); chosen >= 0) {
        setCurrent(chosen);
    }
}

const char* WVcrSelector::preparePlayer()
{
    // The old player must go first: its end would take the new one's visualizer with it.
    player = nullptr;
    player = createQuietPlayer(database);
    return findPlayProblem(*player, database, *entry);
}

void WVcrSelector::checkBattle()
{
    interrupted = false;
    disp_status = entry->result;
    // A known result is shown as it is and needs no player.
    if (disp_status == vcrres_Unknown) {
        if (preparePlayer() != nullptr) {
            // Only the shown status becomes invalid, which is enough to stop the computation. The
            // entry's own result stays unknown.
            disp_status = vcrres_Invalid;
        } else {
            player->initBattle(entry->before);
        }
    }
    setState(st_WantIdle, wantsToCompute());
}

void WVcrSelector::setCovered(bool is_covered)
{
    covered = is_covered;
    // The window that has just gone may still own a player, whose end would take our visualizer with it. So the new
    // start waits for the next idle event.
    interrupted = true;
    setState(st_WantIdle, wantsToCompute());
    if (!covered) {
        // It may have changed the preferences, too.
        requestRedraw();
    }
}

// Asked both when idle events are requested and when one arrives, so the two cannot disagree. An
// invalid battle counts as settled.
bool WVcrSelector::wantsToCompute() const
{
    return entry != nullptr && disp_status == vcrres_Unknown && !playing && !covered;
}

void WVcrSelector::computeSome()
{
    // The shared battle may have been used for something else in the meantime, so this event only
    // sets it up again from the entry; the cycles go on with the next one.
    if (interrupted) {
        checkBattle();
        requestRedraw();
        return;
    }
    // The status is left at unknown only after checkBattle() has prepared a player.
    ASSERT(player.ptr());
    for (int i = 0; i < CYCLES_PER_IDLE_EVENT; ++i) {
        if (!player->playCycle()) {
            // Kept in the entry, so coming back to this battle later needs no second computation.
            entry->setResult(*player);
            disp_status = entry->result;
            ASSERT(disp_status != 0);
            setState(st_WantIdle, false);
            requestSelect();
            requestRedraw();
            return;
        }
    }
}

void WVcrSelector::play()
{
    if (entry == nullptr) {
        return;
    }
    // The message box and the playback window handle events while this call lasts. The flag keeps
    // wantsToCompute() false meanwhile, so the page does not run the player behind their backs.
    playing = true;
    setState(st_WantIdle, false);
    // A fresh player is needed, as the old one may stand in the middle of its computation.
    if (const char* problem = preparePlayer()) {
        showMessageBox(translate(problem), translate("Error"));
    } else {
        forgetLeftoverShots();
        runPlayback();
    }
    playing = false;
    // Playback has used up the player. Unless the result is known by now, this sets up another and
    // lets the computation begin anew.
    checkBattle();
}

void WVcrSelector::runPlayback()
{
    try {
        // The window lives inside the try block, so it is gone before the message box opens. A
        // missing picture makes its constructor throw; the page then simply goes on.
        WVcrPlayWindow window(*player, *entry);
        ui_root->runModal(window);
    } catch (const FileProblemException& e) {
        showMessageBox(strFormat(translate("Initialisation problem: %s: %s\n"), e.getFileName(), e.what()),
                       translate("Error"));
    }
}

bool WVcrSelector::handleEvent(const UIEvent& event, bool second_pass)
{
    // Limited to the first pass, so that an idle event computes one portion, not two.
    if (event.type == ev_None && !second_pass && wantsToCompute()) {
        computeSome();
    }
    return UIWidget::handleEvent(event, second_pass);
}

void WVcrSelector::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ::drawBackground(ctx, extent);
    if (entry != nullptr) {
        // Each of these gets its own copy of the context, so the title's right alignment, for one,
        // does not spill over into the sides.
        drawTitle(ctx);
        drawSide(ctx, 0);
        drawSide(ctx, 1);
        drawResult(ctx);
    }
    canvas.update(extent);
}

void WVcrSelector::drawTitle(GfxContext ctx) const
{
    ctx.setFont(*font_table[font_Big]).setColor(skin_Text);
    // Battles count from 0 inside and from 1 on the screen. Of the page's 420 pixels, 340 go to
    // this text and 80 to the type name at the right.
    outTextFitted(ctx, extent.x, extent.y, extent.w - HOST_NAME_WIDTH,
                  strFormat(translate("Battle #%d of %d:"), current + 1, database.getNumBattles()));
    ctx.setFont(*font_table[font_Normal]).setTextAlign(align_Right, align_Top);
    outTextFitted(ctx, extent.getRight(), extent.y, HOST_NAME_WIDTH,
                  GClassicVcrDatabase::getTypeName(database.getType()));
}

void WVcrSelector::drawSide(GfxContext ctx, int side) const
{
    int y = extent.y + SIDE_Y[side];
    const int ybot = y + SIDE_HEIGHT;

    // Experience is mentioned only for this type of recording, and only if the configuration has
    // experience levels at all.
    const bool with_experience = database.getType() == vcrtype_Dravn4 && config.NumExperienceLevels() > 0;
    ctx.setFont(*font_table[font_Bold]);
    ctx.setColor(getPlayerRelationColor(getShownOwner(entry->before.object[side].owner)));
    outTextFitted(ctx, extent.x, y, extent.w, describeUnit(*entry, side, with_experience));
    y += LINE_HEIGHT;

    ctx.setFont(*font_table[font_Normal]);
    for (const VcrSummaryLine& line : describeEquipment(*entry, side)) {
        ctx.setColor(line.unused ? skin_Faded : skin_Text);
        // Indented by 10 and at most 380 wide, the text ends at 390, just before the unit's
        // button, which begins at 395.
        outTextFitted(ctx, extent.x + INDENT, y, extent.w - LIST_BUTTON_WIDTH, line.text);
        y += LINE_HEIGHT;
    }
    ASSERT(y <= ybot);
}

void WVcrSelector::drawResult(GfxContext ctx) const
{
    // The preference hides the outcome but does not stop its computation.
    if (getUserPreferences().vcr_instant_result() == 0) {
        return;
    }
    simple_string text = getBattleResultText(disp_status, entry->before);
    appendScoreInfo(*entry, text);
    ctx.setFont(*font_table[font_Normal]).setColor(skin_Text);
    outTextFitted(ctx, extent.x, extent.y + RESULT_Y, extent.w - LIST_BUTTON_WIDTH, text);
}

void WVcrSelector::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(PAGE_SIZE.x, PAGE_SIZE.y);
}

// The buttons keep to the right edge. The left unit's begins at 30 + 35 = 65 from the top, and the
// list button at 210 - 25 = 185, beside the result line.
void WVcrSelector::onExtentChange(const GfxRect&, bool)
{
    const auto place = [&](UIButton& button, int y, int width) {
        button.setExtent({extent.getRight() - width, extent.y + y, width, BUTTON_SIZE}, true);
    };
    place(left_button, SIDE_Y[0] + UNIT_BUTTON_Y, BUTTON_SIZE);
    place(right_button, SIDE_Y[1] + UNIT_BUTTON_Y, BUTTON_SIZE);
    place(list_button, PAGE_SIZE.y - BUTTON_SIZE, LIST_BUTTON_WIDTH);
}
