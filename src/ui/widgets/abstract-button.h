#pragma once

#include "ui/widget.h"

// A button's bits of the state word. It also looks lighter while it has st_Selected.
constexpr uint32_t bs_Pressed = 0x100;      ///< A mouse button is held over it.
constexpr uint32_t bs_Alternate = 0x200;    ///< Sunken, to show that an option is on.
constexpr uint32_t bs_KeyPosting = 0x400;   ///< A click types its key, and the key itself passes it by.
constexpr uint32_t bs_Small = 0x800;        ///< In the small font, with a thin frame.
constexpr uint32_t bs_Highlighted = 0x1000; ///< Looks pressed while its menu is open.
constexpr uint32_t bs_LeftText = 0x2000;    ///< The label is not centred.

/// Fires on its key or on a click that is released inside it. Subclasses supply the look.
///
/// In the second pass it also takes its key without Alt, and '\' for '#'.
class UIAbstractButton : public UIWidget {
public:
    UIAbstractButton() = default;

    /// Key 0 is none.
    UIAbstractButton(int id, int key) : UIWidget(id), key(key) {}

    /// A key-posting button.
    explicit UIAbstractButton(int key) : key(key) { state |= bs_KeyPosting; }

    int getKey() const { return key; }

    void fire(int arg) { sig_fire.raise(arg); }

    // These say what firing does, and return the button.

    /// Sends the id as a command.
    UIAbstractButton& sendCommandOnFire();

    /// Ends the modal loop with the id.
    UIAbstractButton& stopOnFire();

    /// Calls a method, which may take the argument. The receiver must outlive the button.
    template <class Receiver, class Method>
    UIAbstractButton& addFireHandler(Receiver* receiver, Method method)
    {
        sig_fire.add(receiver, method);
        return *this;
    }

    UIAbstractButton& makeKeyPosting();

    bool handleEvent(const UIEvent& event, bool second_pass) override;
    bool handleCommand(const UICommand& cmd, UIBaseWidget& sender) override;
    void onStateChange(uint32_t changed, bool set) override;

    /// Raised with the x field of the key event, or with the post argument for a click.
    Signal1<int> sig_fire;

private:
    bool matchesKey(int pressed, bool second_pass) const;
    bool handleMouse(const UIEvent& event);
    void finishClick();

    int key = 0;
};
