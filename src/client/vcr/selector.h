#pragma once

#include "game/vcr/player.h"
#include "tolvek/ptr.h"
#include "ui/widget.h"
#include "ui/widgets/button.h"

class GClassicVcrDatabase;
struct GClassicVcrEntry;
struct GfxContext;

/// The page that shows one battle of a classic recording: both units and the outcome, which it computes while the
/// event loop is idle and keeps in the battle's entry. It belongs in a WVcrSelectorWindow.
class WVcrSelector : public UIWidget {
public:
    /// Shows the first battle. The database must outlive the page. Throws what createPlayer() throws.
    explicit WVcrSelector(GClassicVcrDatabase& database);

    GClassicVcrDatabase& getDatabase() const { return database; }
    /// Counts from 0; -1 if the database is empty.
    int getCurrent() const { return current; }
    /// A number beyond either end selects the battle at that end.
    void setCurrent(int n);
    void next();
    void previous();
    /// Lets the user pick a battle in the combat overview.
    void chooseFromList();

    /// Runs the playback window on the current battle, or tells the user why it cannot.
    void play();

    /// All players share one battle, which a window above the page may use for its own ends. So the page rests while it
    /// is covered, and starts its computation again afterwards.
    void setCovered(bool is_covered);

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

private:
    /// Takes a fresh player. Gives the untranslated reason why it cannot play the current battle, or null.
    const char* preparePlayer();
    void checkBattle();
    bool wantsToCompute() const;
    void computeSome();
    void runPlayback();
    void drawTitle(GfxContext ctx) const;
    void drawSide(GfxContext ctx, int side) const;
    void drawResult(GfxContext ctx) const;

    GClassicVcrDatabase& database;
    int current = -1;
    GClassicVcrEntry* entry = nullptr; ///< Null if the database is empty.
    Ptr<VcrPlayer> player;
    int disp_status = 0; ///< The vcrres_ flags that are shown.
    bool playing = false;
    bool covered = false;
    bool interrupted = false; ///< The player may no longer stand in our battle.
    UIButton left_button;
    UIButton right_button;
    UIButton list_button;
};
