#pragma once

#include "game/bill-item.h"
#include "ui/widgets/listbox.h"

/// A bill, one item a line under a title line: count, name, money (with supplies) and the three minerals.
class WBillDisplay : public UIListbox {
public:
    /// One that is not `interactive` never takes the focus and marks no line. The bill must outlive the display.
    WBillDisplay(int id, int lines, bool interactive, const GBill& bill);

    /// To be called when the bill has changed. It goes back to the first line.
    void update();

    void drawContent(GfxCanvas& canvas) override;
    void drawItems(GfxCanvas& canvas, int from, int to) override;

private:
    const GBill& bill;
    const bool interactive;
};

/// The total of a bill, in the columns of a WBillDisplay; optionally with what remains of an amount that is available.
class WBillTotalDisplay : public UIWidget {
public:
    /// Without a line of what remains. The bill must outlive the display.
    explicit WBillTotalDisplay(const GBill& bill);
    /// With a line of what remains of `available`.
    WBillTotalDisplay(const GCost& available, const GBill& bill);

    void setAvailable(const GCost& new_available);

    /// To be called when the bill has changed.
    void update() { requestRedraw(); }

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    void drawRemaining(GfxContext& ctx, const GCost& total) const;

    const GBill& bill;
    GCost available;
    bool show_remaining;
};
