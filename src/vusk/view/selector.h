#pragma once

#include "ui/widget.h"

class GVuskVcrDatabase;

/// The page that sums up one battle of a fleet-combat recording. Its window gives it the keys and buttons.
class VuskVcrSelector : public UIWidget {
public:
    /// Shows the first battle. The database must have one, and must outlive the page.
    explicit VuskVcrSelector(GVuskVcrDatabase& database) : database(database) {}

    GVuskVcrDatabase& getDatabase() const { return database; }
    /// Counts from 0.
    int getCurrent() const { return current; }
    /// A number beyond either end selects the battle at that end.
    void setCurrent(int n);
    void next() { setCurrent(current + 1); }
    void previous() { setCurrent(current - 1); }

    /// Runs the dialog "Combat Details" on the current battle.
    void showDetails();

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

    /// Another battle has become the current one.
    Signal0 sig_change;

private:
    GVuskVcrDatabase& database;
    int current = 0;
};
