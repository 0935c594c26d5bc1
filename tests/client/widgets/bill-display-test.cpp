/*
 * Shows a bill of items and its total in a dialog, and checks the texts on the screen and the
 * colour of what remains. Tests fill the fixture's bill first; show() then builds the dialog
 * around it and returns the texts.
 */
#include "client/widgets/bill-display.h"

#include "support/ui/ui-test.h"
#include "ui/dialog.h"

namespace {

class BillDisplayTest : public UITest {
protected:
    void addItem(const char* name, const char* cost, int count = 1)
    {
        bill.pushBackNew(new GBillItem{name, GCost::fromString(cost), count});
    }

    /// The texts of a dialog with the bill and its total. Meanwhile `look` may look at the screen.
    std::string show(
        WBillTotalDisplay& total, const std::function<void()>& look = [] {})
    {
        UIDialog dialog("Bill");
        WBillDisplay list(0, 4, false, bill);
        dialog.add(list);
        dialog.add(total);
        std::string texts;
        showWindow(dialog, [&] {
            // Read while the dialog is open, since it is gone when show() returns.
            texts = readArea(dialog.getExtent());
            look();
            EXPECT_TRUE(isUpToDate());
        });
        return texts;
    }

    uint32_t getColorOf(const std::string& text)
    {
        const auto found = findText(text);
        // 0 stands for a text that is not on the screen.
        return found ? found->pixel : 0;
    }

    GBill bill;
};

TEST_F(BillDisplayTest, ShowsEachItemAndTheTotal)
{
    // Supplies count as money; a count is only shown.
    addItem("Laser", "T2 M3 $10 S1");
    addItem("Crate", "T1 D4 $5", 3);
    // The laser's $10 and S1 make 11, and the crate adds 5, not 3 * 5, so the total is 16.
    WBillTotalDisplay total(bill);
    EXPECT_EQ(show(total),
              "Bill Item mc Tri Dur Mol 1 \u00D7 Laser 11 2 \u2012 3 3 \u00D7 Crate 5 1 4 \u2012 Total: 16 3 4 3");
}

TEST_F(BillDisplayTest, ShowsNothingAsDashes)
{
    WBillTotalDisplay total(bill);
    EXPECT_EQ(show(total), "Bill Item mc Tri Dur Mol Total: \u2012 \u2012 \u2012 \u2012");
}

TEST_F(BillDisplayTest, ComparesTheTotalWithWhatIsAvailable)
{
    const UIWindowSkin skin(wsk_Light);
    const struct {
        const char* available;
        const char* remaining;
        UISkinColor color;
    } cases[] = {
        {"$100", "(sup) -20", skin_Red},
        {"$100 S50", "(sup) 30", skin_Green},
        {"$200", "(mc) 80", skin_Green},
    };
    addItem("Hull", "T10 D20 $120");
    for (const auto& c : cases) {
        WBillTotalDisplay total(GCost::fromString(c.available), bill);
        const std::string texts =
            show(total, [&] { EXPECT_EQ(getColorOf(c.remaining), skin.getColor(c.color)) << c.available; });
        // No minerals are available in these cases, so the 10 and 20 needed remain as -10 and -20.
        EXPECT_TRUE(texts.ends_with("Total: 120 10 20 0 Remaining: " + std::string(c.remaining) + " -10 -20 0"))
            << texts;
    }
}

} // namespace
