/*
 * Shows one battle of a database as a text summary and opens a details window with its fleets and
 * units. setCurrent keeps the index in range and asks for a redraw, and drawContent then composes
 * the text anew from the database, so no text is stored. The details window runs its own loop
 * inside showDetails, with the participant list feeding the unit panel through a signal.
 */
#include "vusk/view/selector.h"

#include "client/widgets/checked-names.h"
#include "game/game-text.h"
#include "game/race-names.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/root.h"
#include "ui/widgets/button.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/key-translator.h"
#include "ui/window.h"
#include "util/translate.h"
#include "vusk/database.h"
#include "vusk/view/participant-list.h"
#include "vusk/view/ship-info.h"

#include <algorithm>

namespace {

constexpr int WIDTH_IN_EMS = 30;
constexpr int HEIGHT_IN_LINES = 10;
constexpr int SUMMARY_LINES = 2; ///< Those above the units that count against the room, as the wrapped text has them.
constexpr int TICKS_PER_MINUTE = 60;
constexpr int CLOSE = -999;

constexpr UIKeyTranslator::Entry DETAILS_KEYS[] = {{key_Escape, CLOSE, true}, {key_Space, CLOSE, true}};

simple_string summarize(GVuskVcrDatabase& db, int current, int max_lines)
{
    const GVuskVcrEntry& entry = db.getBattle(current);
    const VuskRecordHeader& header = entry.header;
    // The battle is numbered from 1 for the user, and a time of 125 reads 2:05.
    simple_string text = strFormat(translate("Battle %d of %d: %d ships in %d groups\n  Location: (%d,%d)\n  Time: "
                                             "%d:%02d\n"),
                                   current + 1, db.getNumBattles(), header.num_ships, header.num_fleets, header.x,
                                   header.y, header.time / TICKS_PER_MINUTE, header.time % TICKS_PER_MINUTE);
    // The smallest of three limits wins: for 12 ships and 10 lines, 8 units are listed. With room
    // for only 1 line the result is -1 and the loop does not run. The size of the ship vector is a
    // limit too, so a larger count in the header cannot lead past its end.
    const int shown = std::min<int64_t>(
        {header.num_ships, int64_t{max_lines} - SUMMARY_LINES, static_cast<int64_t>(entry.battle.ships.size())});
    for (int i = 0; i < shown; ++i) {
        const VuskShipRecord& unit = entry.battle.ships[i]->data;
        text += strFormat(unit.isPlanet() ? translate("%s planet %d: %s\n") : translate("%s ship %d: %s\n"),
                          race_names.getAdjectiveName(getShownOwner(unit.player)), unit.id, getGameText(unit.name));
    }
    return text;
}

} // namespace

void VuskVcrSelector::setCurrent(int n)
{
    // The lower limit is applied last, because an empty database makes the upper one -1, and the
    // index must still come out as 0.
    const int wanted = std::max(std::min(n, database.getNumBattles() - 1), 0);
    // Setting the present index again raises no signal and draws nothing.
    if (wanted != current) {
        current = wanted;
        sig_change.raise();
        requestRedraw();
    }
}

void VuskVcrSelector::drawContent(GfxCanvas& canvas)
{
    // Whole lines only: a height of 170 with lines of 16 gives 10. The same number limits both the
    // units listed and the text drawn.
    const int max_lines = extent.h / font_line_height[font_Normal];
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font_Normal]).setColor(skin_Text);
    ::drawBackground(ctx, extent);
    outWrappedTextFitted(ctx, extent.x, extent.y, extent.w, max_lines, summarize(database, current, max_lines));
    canvas.update(extent);
}

void VuskVcrSelector::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(em(WIDTH_IN_EMS), HEIGHT_IN_LINES * font_line_height[font_Normal]);
}

void VuskVcrSelector::showDetails()
{
    // The window below works on this reference until it is closed, so the database must keep the
    // battle in place for that time.
    const VuskBattle& battle = database.getBattle(current).battle;

    UIWindow window(translate("Combat Details"), frame_Blue, wsk_Light, DIALOG_BORDER);
    window.setLayout(vbox_layout_5);

    UIGroup first_row(hbox_layout_5);
    UIFrameGroup frame(hbox_layout_0, 1);
    VuskParticipantList list(battle);
    VuskShipInfo info(battle);
    frame.add(list);
    first_row.add(frame);
    first_row.add(info);
    // Only units come through this signal, never fleet headings, so the panel always gets a ship
    // index.
    list.sig_select.add(&info, &VuskShipInfo::setShip);

    UIGroup second_row(hbox_layout_5);
    UISpacer spacer;
    UIButton close(translate("Close"), CLOSE, key_Enter);
    // Firing the button ends window.run() below.
    close.stopOnFire();
    UIKeyTranslator keys(DETAILS_KEYS);
    second_row.add(spacer);
    second_row.add(close);
    // The translator has to be part of the window to receive keys. It lets Escape and Space close
    // the window with the same code as the button, which has Enter.
    second_row.add(keys);

    window.add(first_row);
    window.add(second_row);
    window.pack();
    ui_root->centerWidget(window);
    ui_root->addWindow(window);
    // Blocks until the window is closed, which keeps the local widgets alive while it is on the
    // screen.
    window.run();
    ui_root->removeWindow(window);
}
