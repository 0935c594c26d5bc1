/*
 * Edits one line of UTF-8 text: keys and clicks become cursor moves or edits, and edits end in
 * announce, which raises sig_change. Positions and lengths count characters, not bytes, so the
 * text is cut with the UTF-8 helpers. The flag il_TextSelected stands for a selection of the whole
 * text, which the next insertion replaces; there are no partial selections. Drawing, scrolling and
 * clicks all measure what getShownText returns, so they agree on password stars too.
 */
#include "ui/widgets/input-line.h"

#include "gfx/draw.h"
#include "gfx/frame.h"
#include "gfx/text.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/root.h"
#include "ui/widgets/static-text.h"
#include "util/charset.h"
#include "util/translate.h"
#include "util/utf8.h"

#include <algorithm>

namespace {

constexpr UIFont FONT = font_Big;

// In "m" widths.
constexpr int MIN_WIDTH = 4;
constexpr int MAX_DEFAULT_WIDTH = 40;

constexpr int FRAME_INSET = 2;
constexpr int RIGHT_MARGIN = 2;
constexpr int CHARS_BEFORE_CURSOR = 3; ///< They stay in view when the cursor moves back.

constexpr int CURSOR_TOP = 19;
constexpr int CURSOR_WIDTH = 10;
constexpr int CURSOR_HEIGHT = 2;

// Skips spaces to the left, then the word before them. In "one two  " position 9 goes back to 7
// and then to 4.
int findWordStart(const simple_string& text, int pos)
{
    while (pos > 0 && utf8CharAt(text, pos - 1) == ' ') {
        --pos;
    }
    while (pos > 0 && utf8CharAt(text, pos - 1) != ' ') {
        --pos;
    }
    return pos;
}

// Stops behind the word, not at the start of the next one: in "one two" position 3 leads to 7.
int findWordEnd(const simple_string& text, int pos)
{
    const int length = static_cast<int>(utf8Length(text));
    while (pos < length && utf8CharAt(text, pos) == ' ') {
        ++pos;
    }
    while (pos < length && utf8CharAt(text, pos) != ' ') {
        ++pos;
    }
    return pos;
}

} // namespace

UIInputLine::UIInputLine(int max_length, int width, int key, uint32_t options, int id)
    : UIWidget(id), key(key), max_length(max_length), width(width)
{
    // The text starts out selected, so the first character typed replaces a preset text.
    setState(options | il_TextSelected, true);
}

UIInputLine::UIInputLine(int max_length, int key, uint32_t options, int id)
    : UIInputLine(max_length, std::min(max_length, MAX_DEFAULT_WIDTH), key, options, id)
{}

bool UIInputLine::doStandardDialog(simple_string& text, int max_length, const simple_string& title,
                                   const simple_string& prompt, int width, uint32_t options)
{
    constexpr int BORDER = 10;
    constexpr int SCREEN_MARGIN = 40;
    constexpr int ID_OK = 1;
    constexpr int ID_CANCEL = 0;

    // Widths count "m" characters, so the pixels that the screen has to spare are converted before
    // they limit the field.
    const int max_width = (ui_root->getExtent().w - SCREEN_MARGIN) / font_m_width[FONT];
    UIDialog dialog(title, frame_Blue, wsk_Light, BORDER);
    const UIBuilder content = dialog.getContent();
    content.addNew<UIStaticText>(prompt);
    UIInputLine& input = content.addNew<UIInputLine>(max_length, std::min(width, max_width), 0, options, 0);
    content.addRow()
        .addSpacer()
        .addStopButton(translate("OK"), ID_OK, key_Enter)
        .addStopButton(translate("Cancel"), ID_CANCEL, key_Escape);
    input.requestFocus();
    input.setText(text);

    // On Cancel the caller's text stays as it was.
    if (dialog.runModal() == ID_CANCEL) {
        return false;
    }
    text = input.getText();
    return true;
}

// Works on a read-only line too, and raises sig_change just as an edit does. The selection flag is
// left as it is.
void UIInputLine::setText(const simple_string& new_text)
{
    text = new_text;
    cursor = getLength();
    first_visible = 0;
    makeCursorVisible();
    announce();
}

void UIInputLine::insertText(const simple_string& str)
{
    if (hasState(il_ReadOnly)) {
        return;
    }
    if (hasState(il_TextSelected)) {
        text = str;
        cursor = getLength();
        setState(il_TextSelected, false);
    } else if (getLength() < max_length) {
        // Cuts the insertion to the room left: with max_length 10 and 8 characters present, "abcd"
        // goes in as "ab" and the cursor moves on by 2.
        const simple_string inserted = utf8Substr(str, 0, max_length - getLength());
        replace(cursor, cursor, inserted);
        cursor += static_cast<int>(utf8Length(inserted));
    } else {
        // The line is full, so nothing changes and nothing is announced.
        return;
    }
    makeCursorVisible();
    announce();
}

void UIInputLine::setCursor(int position)
{
    // Clamping lets the key handlers pass cursor - 1 or cursor + 1 at the ends of the text.
    position = std::clamp(position, 0, getLength());
    if (position != cursor) {
        setState(il_TextSelected, false);
        cursor = position;
        makeCursorVisible();
        requestRedraw();
    }
}

void UIInputLine::drawContent(GfxCanvas& canvas)
{
    const bool is_active = getFocusState() != fs_None;
    const bool is_marked = is_active && hasState(il_TextSelected);
    // A line without the focus shows its beginning; one with the focus scrolls to the cursor.
    if (is_active) {
        makeCursorVisible();
    } else {
        first_visible = 0;
    }

    if (hasState(il_Framed)) {
        drawLoweredFrame(canvas, extent);
    }
    const GfxRect area = getTextArea();
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setFont(*font_table[FONT]).setColor(is_marked ? color_LightGray : is_active ? color_Blue : color_Black);
    drawSolidBar(ctx, area, is_marked ? color_Blue : color_LightGray);
    outTextFitted(ctx, area.x, area.y, area.w, getShownText(first_visible, getLength()));
    // The text output leaves ctx.cursor.x at its end. Painting the rest gray limits the blue of a
    // selection to the text itself.
    drawSolidBar(ctx, GfxRect(ctx.cursor.x, area.y, area.getRight() - ctx.cursor.x, area.h), color_LightGray);

    if (is_active) {
        const int offset = getShownWidth(first_visible, cursor);
        // The cursor mark is left out where it would not fit into the text area.
        if (offset + CURSOR_WIDTH < area.w) {
            drawSolidBar(ctx, GfxRect(area.x + offset, area.y + CURSOR_TOP, CURSOR_WIDTH, CURSOR_HEIGHT), color_Black);
        }
    }
    canvas.update(extent);
}

bool UIInputLine::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Key && handleKey(event)) {
        return true;
    }
    if (isUnderPointer(event) && event.isButtonDown() && !hasState(st_Disabled)) {
        requestSelect();
        requestFocus();
        placeCursorAt(event.x);
        return true;
    }
    return UIWidget::handleEvent(event, second_pass);
}

void UIInputLine::onStateChange(uint32_t changed, bool set)
{
    UIWidget::onStateChange(changed, set);
    if ((changed & st_Focused) && set) {
        // The flag is set directly, as the redraw it calls for is requested below anyway.
        state |= il_TextSelected;
    }
    if (changed & (st_Focused | st_Disabled | il_TextSelected)) {
        requestRedraw();
    }
}

void UIInputLine::getLayoutInfo(UILayoutInfo& info) const
{
    const int height = font_line_height[FONT] + (hasState(il_Framed) ? 2 * FRAME_INSET : 0);
    info.setSize(width * font_m_width[FONT], height, li_GrowH);
    info.min_width = MIN_WIDTH * font_m_width[FONT];
}

bool UIInputLine::handleKey(const UIEvent& event)
{
    if (!hasState(st_Focused)) {
        // Without the focus the line answers one key, its own, and that key just brings the focus
        // here.
        if (hasState(st_Disabled) || event.key != key) {
            return false;
        }
        requestSelect();
        requestFocus();
    } else if (event.key == key_Delete || event.key == (km_Ctrl | 'd')) {
        requestSelect();
        // Delete is kept apart from the other editing keys because it must still see the
        // selection, which it empties as a whole.
        deleteForward();
    } else if (handleEditingKey(event.key)) {
        requestSelect();
        // Cleared here as well because setCursor keeps the selection if the cursor does not move,
        // as with End at the end of the text.
        setState(il_TextSelected, false);
    } else if (!(event.key & km_All) && accepts(event.unicode)) {
        simple_string typed;
        utf8AppendChar(typed, event.unicode);
        requestSelect();
        insertText(typed);
    } else {
        return false;
    }
    return true;
}

bool UIInputLine::handleEditingKey(int code)
{
    switch (code) {
    case key_Left:
        setCursor(cursor - 1);
        return true;
    case key_Right:
        setCursor(cursor + 1);
        return true;
    case key_Home:
        setCursor(0);
        return true;
    case key_End:
        setCursor(getLength());
        return true;
    case km_Ctrl | key_Left:
        setCursor(findWordStart(text, cursor));
        return true;
    case km_Ctrl | key_Right:
        setCursor(findWordEnd(text, cursor));
        return true;
    case key_Backspace:
        deleteBackward();
        return true;
    case km_Ctrl | key_Backspace:
        deleteRange(findWordStart(text, cursor), cursor);
        return true;
    case km_Ctrl | 'k':
        deleteRange(cursor, getLength());
        return true;
    case km_Ctrl | 'y':
        setCursor(0);
        deleteRange(0, getLength());
        return true;
    case km_Ctrl | 't':
        transpose();
        return true;
    case km_Ctrl | 'u':
        // Like all of these, it ends the selection.
        return true;
    default:
        return false;
    }
}

bool UIInputLine::accepts(uint32_t character) const
{
    constexpr uint32_t FIRST_NON_ASCII = 128;
    // Control codes, including 0, lie below the space and are refused here; so is the code of
    // Delete.
    if (character < key_Space || character == key_Delete) {
        return false;
    }
    return (!hasState(il_DigitsOnly) || (character >= '0' && character <= '9'))
           && (!hasState(il_Below128) || character < FIRST_NON_ASCII)
           && (!hasState(il_GameCharset) || isGameCharsetEncodable(static_cast<uint16_t>(character)));
}

void UIInputLine::placeCursorAt(int x)
{
    const int offset = x - getTextArea().x;
    // A click left of the text goes one character back, which brings hidden text into view.
    cursor = offset < 0 ? std::max(first_visible - 1, 0) : first_visible;
    // The cursor goes behind the character that was hit. With characters 10 pixels wide, offset 14
    // passes the widths 0 and 10 and stops at 20, two characters on.
    while (cursor < getLength() && getShownWidth(first_visible, cursor) < offset) {
        ++cursor;
    }
    requestRedraw();
}

void UIInputLine::deleteBackward()
{
    if (cursor > 0) {
        // On a read-only line this step still happens, so Backspace just moves the cursor left.
        setCursor(cursor - 1);
        deleteRange(cursor, cursor + 1);
    }
}

void UIInputLine::deleteForward()
{
    if (hasState(il_TextSelected) && !hasState(il_ReadOnly)) {
        setState(il_TextSelected, false);
        deleteRange(0, getLength());
    } else {
        deleteRange(cursor, cursor + 1);
    }
}

/// Leaves the cursor in the gap.
void UIInputLine::deleteRange(int from, int to)
{
    if (!hasState(il_ReadOnly)) {
        replace(from, to, "");
        // Must follow the replacement, so that setCursor clamps to the shortened text.
        setCursor(from);
        announce();
    }
}

void UIInputLine::transpose()
{
    if (getLength() >= 2 && !hasState(il_ReadOnly)) {
        // `second` is the right one of the two characters to swap; the clamp picks the first or
        // the last pair at the ends. For "abcd" with the cursor at 4 it is 3, which gives "abdc"
        // and leaves the cursor at 4.
        const int second = std::clamp(cursor, 1, getLength() - 1);
        replace(second - 1, second + 1, utf8Substr(text, second, 1) + utf8Substr(text, second - 1, 1));
        setCursor(second + 1);
        announce();
    }
}

// Replaces the characters from `from` up to but not including `to`; equal positions make it an
// insertion. The cursor is left to the caller.
void UIInputLine::replace(int from, int to, const simple_string& replacement)
{
    text = utf8Substr(text, 0, from) + replacement + utf8Substr(text, to);
}

void UIInputLine::announce()
{
    requestRedraw();
    // Raised last, so that a listener finds the text and the cursor already up to date.
    sig_change.raise(getId());
}

void UIInputLine::makeCursorVisible()
{
    // The text may have become shorter than the old cursor position.
    cursor = std::min(cursor, getLength());
    // Moving back scrolls early: with the cursor at 10 and first_visible at 9, the view starts at
    // 7.
    first_visible = std::min(first_visible, std::max(cursor - CHARS_BEFORE_CURSOR, 0));
    if (extent.isEmpty()) {
        // Not laid out yet. Drawing will scroll as far as is needed.
        return;
    }
    const int limit = getTextArea().w - RIGHT_MARGIN;
    // Scrolls forward until the text before the cursor fits. Stopping one character short of the
    // cursor ends the loop even in a very narrow box.
    while (first_visible < cursor - 1 && getShownWidth(first_visible, cursor) > limit) {
        ++first_visible;
    }
}

int UIInputLine::getLength() const
{
    return static_cast<int>(utf8Length(text));
}

GfxRect UIInputLine::getTextArea() const
{
    const int inset = hasState(il_Framed) ? FRAME_INSET : 0;
    return {extent.x + inset, extent.y + inset, std::max(extent.w - 2 * inset, 0), std::max(extent.h - 2 * inset, 0)};
}

simple_string UIInputLine::getShownText(int from, int to) const
{
    // placeCursorAt can ask for a range that ends before it starts. As a size_t, the negative
    // count would become huge.
    const size_t count = std::max(to - from, 0);
    return hasState(il_Password) ? simple_string(count, '*') : utf8Substr(text, from, count);
}

int UIInputLine::getShownWidth(int from, int to) const
{
    return font_table[FONT]->getTextWidth(getShownText(from, to));
}
