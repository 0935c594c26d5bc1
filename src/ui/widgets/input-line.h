#pragma once

#include "ui/widget.h"

// Options of a UIInputLine, in its state word.
constexpr uint32_t il_DigitsOnly = 0x100;
constexpr uint32_t il_Framed = 0x200;
constexpr uint32_t il_Password = 0x400; ///< Every character is shown as a star.
constexpr uint32_t il_Below128 = 0x800;
constexpr uint32_t il_ReadOnly = 0x1000;
constexpr uint32_t il_TextSelected = 0x4000; ///< Typing replaces the text. Set whenever the line gains the focus.
constexpr uint32_t il_GameCharset = 0x8000;  ///< Only what the game's character set can encode.

/// An editor for one line of text. Positions and lengths count characters, not bytes.
class UIInputLine : public UIWidget {
public:
    /// `width` is the preferred one, in "m" widths. `key` gives the line the focus; 0 is none.
    UIInputLine(int max_length, int width, int key, uint32_t options, int id);

    /// As wide as the longest text, within reason.
    UIInputLine(int max_length, int key, uint32_t options, int id);

    /// Asks for a text in a modal window. True for OK; only then does `text` change.
    static bool doStandardDialog(simple_string& text, int max_length, const simple_string& title,
                                 const simple_string& prompt, int width, uint32_t options);

    const simple_string& getText() const { return text; }

    /// Puts the cursor at the end. The options and the maximum length limit only what is typed, not this.
    void setText(const simple_string& new_text);

    /// As if typed: replaces a selected text, else inserts as much as fits at the cursor.
    void insertText(const simple_string& str);

    int getCursor() const { return cursor; }

    /// A move ends the selection.
    void setCursor(int position);

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

    Signal1<int> sig_change; ///< Raised with the id after every change of the text.

private:
    bool handleKey(const UIEvent& event);
    bool handleEditingKey(int code);
    bool accepts(uint32_t character) const;
    void placeCursorAt(int x);

    void deleteBackward();
    void deleteForward();
    void deleteRange(int from, int to);
    void transpose();
    void replace(int from, int to, const simple_string& replacement);
    void announce();

    void makeCursorVisible();
    int getLength() const;
    GfxRect getTextArea() const;
    simple_string getShownText(int from, int to) const;
    int getShownWidth(int from, int to) const;

    const int key;
    const int max_length;
    const int width;
    int cursor = 0;
    int first_visible = 0;
    simple_string text;
};
