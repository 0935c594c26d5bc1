#pragma once

#include "ui/widgets/number-selector.h"

#include <optional>

// Options of a UIDecimalSelector, in its state word.
constexpr uint32_t ds_RightAligned = 0x100;
constexpr uint32_t ds_ShowMaximum = 0x200;

/// A number selector into which digits can be typed.
class UIDecimalSelector : public UINumberSelector {
public:
    enum EditMode {
        em_Selected, ///< The number is marked, and the next digit starts a new one. So it is on gaining the focus.
        em_Cleared,  ///< No number is shown, and the next digit starts a new one.
        em_Append    ///< Digits are appended.
    };

    using UINumberSelector::UINumberSelector;

    EditMode getEditMode() const { return edit_mode; }
    void setEditMode(EditMode mode);
    void setSelected(bool flag) { setEditMode(flag ? em_Selected : em_Append); }

    /// The text of the value.
    virtual simple_string formatValue() const;

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    bool handleEditingKey(int key);
    void typeDigit(int digit);
    void clear();
    simple_string getSuffix() const;

    EditMode edit_mode = em_Append;
};

/// Asks for a number in a modal window that starts at `value`. Gives nothing for Cancel.
std::optional<int> askNumber(const simple_string& title, const simple_string& prompt, int value, int minimum,
                             int maximum, int step);
