/*
 * Runs a battle set-up again and again and gathers the outcomes for two pages of one dialog. Each
 * run works on a copy of the set-up; the state before, the state after and the run's info then go
 * into the shared result, from which the widgets of both pages draw. runFirst() comes before the
 * dialog is shown, and the keys lead to runMore() afterwards. The widgets learn of new numbers
 * only through updateCount(), so it has to follow whatever adds runs.
 */
#include "client/sim/result-window.h"

#include "client/dialogs/help-dialog.h"
#include "client/sim/unit-list.h"
#include "client/sim/unit-results.h"
#include "client/vcr/commands.h"
#include "client/vcr/selector-window.h"
#include "game/sim/run.h"
#include "game/sim/state.h"
#include "game/vcr/classic-database.h"
#include "tolvek/format.h"
#include "ui/root.h"
#include "ui/ticks.h"
#include "ui/widgets/busy-widget.h"
#include "ui/widgets/focus-iterator.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/scrollbar.h"
#include "util/translate.h"
#include "vusk/database.h"
#include "vusk/view/play-screen.h"

namespace {

/// The ids of the pages, in the order in which Left and Right go through them.
enum ResultPage { page_Totals = 1000, page_Details = 1001 };

/// While runs go on, the counters are brought up to date after this many ticks.
constexpr int REFRESH_TICKS = 25;

/// Looks at what the user has done meanwhile, without waiting. Only an ordinary key counts, and is used up; everything
/// else, also a key with Ctrl or Alt, is dropped.
bool hasPressedKey()
{
    UIEvent event;
    // Other events are skipped until a key turns up or the queue is empty. One call takes at most
    // one key, so a key with Ctrl ends the loop too, but gives false.
    do {
        getEvent(event, true);
    } while (event.type != ev_None && event.type != ev_Key);
    return event.type == ev_Key && getKeyClass(event.key) == kc_Ordinary;
}

/// Shows the battles of a run: those of classic combat to choose from, the one fleet battle at once.
class SimVcrVisitor : public GVcrDatabaseVisitor {
public:
    void visitClassic(GClassicVcrDatabase& database) override { showSampleBattles(database); }
    void visitVusk(GVuskVcrDatabase& database) override
    {
        // Battle 0 exists only in a database that isn't empty.
        if (database.getNumBattles() != 0) {
            playVuskBattle(database.getBattle(0));
        }
    }
};

} // namespace

// class_list is given result, and tabs is given cards. Members are set up in the order of their
// declaration, so result and cards must stay declared before their users.
WSimResultWindow::WSimResultWindow(GSimState& setup, const GSimOptions& options)
    : UIDialog(translate("Simulation Results")),
      setup(setup),
      options(options),
      class_list(setup.getOwners(), result),
      totals_count(""),
      details_count(""),
      tabs(cards)
{
    run_info.init(0);
    init();
}

void WSimResultWindow::init()
{
    const UIBuilder content = getContent();
    tabs.addPage(page_Totals, translate("Totals"));
    tabs.addPage(page_Details, translate("Details"));
    content.add(tabs).add(cards);

    const UIBuilder totals = addPage(page_Totals);
    totals.addGroup(hbox_layout_0).add(class_list).addNew<UIScrollbar>(class_list);
    totals.add(totals_count);
    addButtonRows(totals, translate("ENTER - Watch sample"), key_Enter);

    const UIBuilder details = addPage(page_Details);
    const UIBuilder unit_row = details.addRow();
    // The holder owns the list; unit_list only points to it, for getCurrentUnit() and for the two
    // widgets beside it.
    unit_list = holder.add(new WSimList(setup, true));
    unit_row.add(wrapWithScrollbar(holder, *unit_list));
    const UIBuilder unit_column = unit_row.addColumn();
    auto& summary = unit_column.addNew<WSimUnitResultSummary>(result, *unit_list);
    auto& stat = unit_column.addNew<WSimUnitStat>(result, *unit_list, setup);
    unit_column.addSpacer();
    details.add(details_count);
    addButtonRows(details, translate("E - Edit this ship"), 'e');

    content.addNew<UIFocusIterator>(page_Totals, page_Details, fi_Horizontal);
    content.addNew<WHelpWidget>("orvex2:simresult");

    class_list.requestFocus();
    pack();

    // These three show what is in result, but can't tell when it grows. A further widget that
    // depends on result has to be connected here as well.
    sig_result_change.add(&class_list, &WSimClassResultList::onResultChange);
    sig_result_change.add(&summary, &WSimUnitResultSummary::onChange);
    sig_result_change.add(&stat, &WSimUnitStat::onChange);
}

UIBuilder WSimResultWindow::addPage(int id)
{
    // The holder owns the page, while cards shows it under its id. That must be one of the ids
    // given to tabs, as handleEvent() compares the current card with them. What is added through
    // the returned builder lands in the page.
    UIGroup& page = *holder.add(new UIGroup(vbox_layout_5, id));
    cards.add(page);
    return {page, holder};
}

void WSimResultWindow::addButtonRows(UIBuilder page, const simple_string& action, int key)
{
    page.addRow()
        .addKeyButton(translate("Space - Again"), key_Space)
        .addKeyButton(translate("S - Series"), 's')
        .addKeyButton(translate("R - Repeat"), 'r')
        .addSpacer();
    page.addRow()
        .addKeyButton(action, key)
        .addStopButton(translate("ESC"), cm_Cancel, key_Escape)
        .addSpacer()
        .addKeyButton(translate("Help"), 'h');
}

GSimState WSimResultWindow::simulate(BattleProgressSignal& progress)
{
    // The run alters only this copy, so each run starts from the same set-up, and addResult() can
    // compare before with after. The number of runs so far tells run_info which run this is: 0 for
    // the first.
    GSimState after(setup);
    run_info.init(result.num_runs);
    runSimulation(after, options, run_info, progress);
    return after;
}

bool WSimResultWindow::runFirst()
{
    BattleProgressSignal progress;
    const GSimState after = simulate(progress);
    // This test precedes addResult(), which keeps the result empty when there was no fight.
    // runMore() has no such test, so there a run without battles counts like the others.
    if (!run_info.battles || run_info.battles->getNumBattles() == 0) {
        return false;
    }
    result.addResult(setup, after, run_info);
    updateCount();
    return true;
}

void WSimResultWindow::runMore(bool to_series_end, int count)
{
    UIBusyWidget busy;
    busy.show();
    BattleProgressSignal progress;
    // The busy widget moves with the progress signal, which simulate() hands on to the run.
    progress.add(&busy, &UIBusyWidget::animate);

    int last_refresh = getTickCounter();
    while (true) {
        const GSimState after = simulate(progress);
        result.addResult(setup, after, run_info);

        // A count of 1 drops to 0 after the first run and ends the loop. A count of 0 is never
        // decremented, so it sets no limit.
        if (count != 0 && --count == 0) {
            break;
        }
        // The check comes after a run, so at least one is added. With a series of 10, 3 runs go on
        // to 10, and 10 go on to 20. A length of 0 means there is no series; the test for it also
        // prevents a division by zero, and then only a key ends the loop.
        if (to_series_end && run_info.series_radix != 0 && result.num_runs % run_info.series_radix == 0) {
            break;
        }
        if (hasPressedKey()) {
            break;
        }
        // Redrawing after each run would slow down short runs. The redraw must be asked for here,
        // because the loop doesn't return to the dialog's own event handling meanwhile.
        if (getTickCounter() > last_refresh + REFRESH_TICKS) {
            updateCount();
            ui_root->performDeferredRedraws();
            last_refresh = getTickCounter();
        }
    }
}

void WSimResultWindow::updateCount()
{
    sig_result_change.raise();
    const simple_string text = strFormat(translate("%d simulation%!1{s%}"), result.num_runs);
    totals_count.setText(text);
    details_count.setText(text);
}

int WSimResultWindow::getCurrentUnit() const
{
    return unit_list->getCurrent();
}

bool WSimResultWindow::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type != ev_Key) {
        return UIDialog::handleEvent(event, second_pass);
    }
    switch (event.key) {
    case key_Enter:
        // Enter and E belong to one page each. On the other page they are used up without effect.
        if (tabs.getCurrentCardId() == page_Totals) {
            watchSample();
        }
        return true;
    case 'e':
        if (tabs.getCurrentCardId() == page_Details) {
            // This ends the dialog with cm_OK, upon which the caller asks getCurrentUnit() which
            // unit to edit.
            stop(cm_OK);
        }
        return true;
    case key_Space:
        // runMore() may stop between two refreshes, so each of these keys brings the counters up
        // to date afterwards.
        runMore(false, 1);
        updateCount();
        return true;
    case 's':
        runMore(true, 0);
        updateCount();
        return true;
    case 'r':
        runMore(false, 0);
        updateCount();
        return true;
    default:
        return UIDialog::handleEvent(event, second_pass);
    }
}

void WSimResultWindow::watchSample()
{
    // As an unsigned number a negative index becomes huge, so the one comparison below rejects it
    // along with an index past the end.
    const auto index = static_cast<size_t>(class_list.getCurrent());
    if (index >= result.classes.size()) {
        return;
    }
    // The sample stays with us while it plays, whatever becomes of its class.
    const Ptr<GVcrDatabase> sample = result.classes[index].sample;
    // A class may come without a sample, and showSampleBattles() requires at least one battle.
    if (sample && sample->getNumBattles() != 0) {
        SimVcrVisitor visitor;
        sample->accept(visitor);
    }
}

void showSampleBattles(GClassicVcrDatabase& database)
{
    WVcrSelector selector(database);
    WVcrSelectorWindow window(selector);
    window.setLayout(vbox_layout_5);
    window.add(selector);

    ObjectHolder holder;
    UIBuilder(window, holder)
        .addRow()
        .addCommandButton("\u2191", vcrcmd_Previous, '-')
        .addCommandButton("\u2193", vcrcmd_Next, '+')
        .addCommandButton(translate("ENTER - Play"), cm_OK, key_Enter)
        .addSpacer()
        .addStopButton(translate("ESC - Exit"), cm_Cancel, key_Escape);
    ui_root->runCentered(window);
}
