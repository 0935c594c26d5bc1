#pragma once

#include "client/sim/class-result-list.h"
#include "game/sim/result.h"
#include "game/sim/run-info.h"
#include "ui/dialog.h"
#include "ui/widgets/card-group-tab.h"
#include "ui/widgets/card-group.h"
#include "ui/widgets/static-text.h"

class BattleProgressSignal;
class GClassicVcrDatabase;
class GSimState;
class WSimList;
struct GSimOptions;

/// Runs a set-up as often as the user likes and shows the outcome: on one page the outcomes, on the other what became
/// of each unit. Run modally it gives cm_Cancel, or cm_OK when the user wants to edit the current unit.
class WSimResultWindow : public UIDialog {
public:
    /// It changes neither, and both must outlive it. Nothing is simulated yet.
    WSimResultWindow(GSimState& setup, const GSimOptions& options);

    /// The first run. False if nobody fought; the window is not to be shown then, and its result stays empty.
    bool runFirst();

    /// Adds runs until `count` are done, unless it is 0; with `to_series_end` until the number of runs is a multiple of
    /// the length of a series; and until the user presses a key, which is used up. The runs of a series, and those
    /// without any battle, count as well.
    void runMore(bool to_series_end, int count);

    /// The index of a ship, or the number of ships for the planet.
    int getCurrentUnit() const;

    const GSimResult& getResult() const { return result; }

    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    void init();
    UIBuilder addPage(int id);
    void addButtonRows(UIBuilder page, const simple_string& action, int key);

    /// Runs a copy of the set-up, and gives it back as the run has left it.
    GSimState simulate(BattleProgressSignal& progress);
    void updateCount();
    void watchSample();

    GSimState& setup;
    const GSimOptions& options;
    GSimRunInfo run_info; ///< Of the latest run.
    GSimResult result;
    WSimClassResultList class_list;
    UIStaticText totals_count;
    UIStaticText details_count;
    UICardGroup cards;
    UICardGroupTab tabs;
    WSimList* unit_list = nullptr;
    Signal0 sig_result_change; ///< The result has grown.
};

/// Lets the user choose among the battles and play them. The database must not be empty.
void showSampleBattles(GClassicVcrDatabase& database);
