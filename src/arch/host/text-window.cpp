/*
 * Shows wrapped text above one button in an X11 window and runs its own event loop until the user
 * closes it. hostShowTextWindow opens the display, loads a font and runs a TextWindow, whose
 * constructor takes the text, creates the window and lays it out. Events change the shared state
 * (boxes, rows, scroll position, focus, held button), and the drawing paints the whole window from
 * that state once no event is waiting. The rows are views into `lines`, which therefore stay as
 * they are after construction.
 */
#include "arch/host/text-window.h"

#include "arch/host/text-scroll.h"
#include "arch/host/text-wrap.h"

#include <algorithm>
#include <memory>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// Every X server has the last one built in, but only with the Latin-1 characters.
constexpr const char* FONT_NAMES[] = {"-misc-fixed-medium-r-normal--15-*-*-*-*-*-iso10646-1", "fixed"};

// Lengths in dialog units, which follow the font: a quarter of a character's width, an eighth of its height.
constexpr int MARGIN = 5;
constexpr int BUTTON_WIDTH = 50;
constexpr int BUTTON_HEIGHT = 15;

// The first size in characters; createWindow cuts it down to the screen.
constexpr int FIRST_COLUMNS = 100;
constexpr int FIRST_ROWS = 32;
constexpr int TEXT_INSET = 4;
constexpr int WHEEL_ROWS = 3;
constexpr std::size_t TAB_COLUMNS = 8;

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The right and lower edges lie outside, so a box without width or height contains nothing.
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    // The result can have a negative size if the box is small, which numRows and drawPanel guard
    // against.
    Box shrunk(int by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

// Tab stops count from the start of the line: in "ab\tc" the tab becomes 6 spaces and "c" stands
// in column 8, while a tab already at a stop gives 8 spaces. Carriage returns are dropped, so they
// neither draw a glyph nor shift a later stop.
std::u16string expandTabs(const std::u16string& line)
{
    std::u16string result;
    for (const char16_t c : line) {
        if (c == u'\t') {
            result.append(TAB_COLUMNS - result.size() % TAB_COLUMNS, u' ');
        } else if (c != u'\r') {
            result += c;
        }
    }
    return result;
}

/// Closing the display frees the window and all else on the server.
class TextWindow {
public:
    TextWindow(Display* display, XFontStruct* font, const HostWindowContent& content);
    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;
    ~TextWindow() { XFreeGC(display, context); }

    void run();

private:
    // Multiplies before it divides, so that little is lost to rounding: with characters 9 pixels
    // wide, 50 units are 450 / 4 = 112 pixels.
    int unitsWide(int units) const { return char_width * units / 4; }
    int unitsHigh(int units) const { return line_height * units / 8; }
    int minWidth() const { return 2 * unitsWide(BUTTON_WIDTH); }
    int minHeight() const { return 3 * unitsHigh(BUTTON_HEIGHT); }
    // At least one row, even in a box too low for it, so that paging still moves.
    int numRows() const { return std::max(1, text_box.shrunk(TEXT_INSET).height / line_height); }

    void takeContent(const HostWindowContent& content);
    void createWindow(const std::string& title);
    void layOut(int width, int height);
    void wrapLines();

    void handleEvent(XEvent& event);
    void handleKey(XKeyEvent& event);
    void handleMouse(const XButtonEvent& event);

    void draw();
    void drawLines();
    void drawButton();
    void drawPanel(const Box& box, bool has_focus);
    void drawText(int x, int y, std::u16string_view text);
    XChar2b glyphOf(char16_t c) const;

    Display* const display;
    XFontStruct* const font;
    const int char_width;
    const int line_height;
    const unsigned long black;
    const unsigned long white;
    // What the window manager sends, as a client message, when the user uses the close box.
    const Atom close_request;
    Window window = None;
    GC context = nullptr;

    // Must not change once wrapped, as the text of each entry in `rows` points into these strings.
    std::vector<std::u16string> lines;
    std::vector<HostTextRow> rows;
    std::u16string label;
    // Index into `label` with the "&" already removed; npos if there is no hot key.
    std::size_t hot_key_index = std::u16string::npos;

    Box text_box;
    Box button_box;
    HostTextScroll scroll;
    bool button_has_focus = true;
    // True from a press on the button until the mouse button is let go, wherever that happens.
    bool button_is_held = false;
    bool is_closed = false;
};

// The text is taken first, because createWindow already lays out and wraps it. The line height is
// at least 1, as numRows divides by it.
TextWindow::TextWindow(Display* display, XFontStruct* font, const HostWindowContent& content)
    : display(display),
      font(font),
      char_width(std::max<int>(1, font->max_bounds.width)),
      line_height(std::max(1, font->ascent + font->descent)),
      black(BlackPixel(display, DefaultScreen(display))),
      white(WhitePixel(display, DefaultScreen(display))),
      close_request(XInternAtom(display, "WM_DELETE_WINDOW", False))
{
    takeContent(content);
    createWindow(content.title);
}

void TextWindow::takeContent(const HostWindowContent& content)
{
    for (const std::u16string& line : content.lines) {
        lines.push_back(expandTabs(line));
    }
    label = content.button_label;
    // "E&xit" becomes "Exit" with hot key index 1. An "&" at the very end marks nothing and stays
    // in the label.
    if (const std::size_t mark = label.find(u'&'); mark != std::u16string::npos && mark + 1 < label.size()) {
        label.erase(mark, 1);
        hot_key_index = mark;
    }
}

void TextWindow::createWindow(const std::string& title)
{
    const int screen = DefaultScreen(display);
    const int width = std::min(FIRST_COLUMNS * char_width, DisplayWidth(display, screen));
    const int height = std::min(FIRST_ROWS * line_height, DisplayHeight(display, screen));

    XColor gray{};
    XColor exact{};
    // Without the gray, which a full color map can refuse, the background is white.
    const bool has_gray = XAllocNamedColor(display, DefaultColormap(display, screen), "gray85", &gray, &exact) != 0;
    window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width, height, 0, black,
                                 has_gray ? gray.pixel : white);
    context = XCreateGC(display, window, 0, nullptr);
    XSetFont(display, context, font->fid);

    // The plain name is meant for Latin-1, so the UTF-8 title is also set as _NET_WM_NAME, which
    // current window managers prefer.
    XStoreName(display, window, title.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XSizeHints size_hints{};
    size_hints.flags = PMinSize;
    size_hints.min_width = minWidth();
    size_hints.min_height = minHeight();
    XSetWMNormalHints(display, window, &size_hints);
    // Having announced this protocol, the window gets a message when it is to close; otherwise the
    // window manager would typically cut the connection, which ends the program.
    Atom protocols[] = {close_request};
    XSetWMProtocols(display, window, protocols, 1);

    // StructureNotifyMask brings the changes of size and the destruction of the window. Client
    // messages and keyboard mapping changes come without being selected.
    XSelectInput(display, window,
                 ExposureMask | StructureNotifyMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask);
    // Boxes and rows must be there before the first event, since any event can lead to drawing.
    layOut(width, height);
    XMapRaised(display, window);
}

void TextWindow::layOut(int width, int height)
{
    // The boxes below are computed for the new size at once, without waiting for the server to
    // report it.
    if (height < minHeight()) {
        width = 2 * minWidth();
        height = 2 * minHeight();
        XMoveResizeWindow(display, window, 0, 0, width, height);
    }
    const int margin_x = unitsWide(MARGIN);
    const int margin_y = unitsHigh(MARGIN);
    button_box.width = unitsWide(BUTTON_WIDTH);
    button_box.height = unitsHigh(BUTTON_HEIGHT);
    button_box.x = width - margin_x - button_box.width;
    button_box.y = height - margin_y - button_box.height;
    // The two margins taken from the height are the one above the text and the gap to the button.
    // With a height of 168, a margin of 9 and a button 28 high, the button starts at 131 and the
    // text box is 113 high.
    text_box = {margin_x, margin_y, width - 2 * margin_x, button_box.y - 2 * margin_y};
    wrapLines();
}

/// A new width keeps the first character of the top row in view.
void TextWindow::wrapLines()
{
    std::size_t top_line = 0;
    std::size_t top_index = 0;
    if (!rows.empty()) {
        // The position is copied as line and index, because the row numbers mean nothing after the
        // new wrap.
        const HostTextRow& top = rows[scroll.topRow()];
        top_line = top.line;
        top_index = top.first;
    }
    // Measures the glyph that drawText will draw, so a character replaced by "?" counts with the
    // width of "?".
    const auto measure = [&](char16_t c) {
        XChar2b glyph = glyphOf(c);
        return XTextWidth16(font, &glyph, 1);
    };
    rows = hostWrapLines(lines, text_box.shrunk(TEXT_INSET).width, measure);
    // The new number of rows must be set first, or scrollTo would clamp to the old one.
    scroll.resize(static_cast<int>(rows.size()), numRows());
    scroll.scrollTo(static_cast<int>(hostFindRow(rows, top_line, top_index)));
}

void TextWindow::run()
{
    while (!is_closed) {
        XEvent event;
        XNextEvent(display, &event);
        handleEvent(event);
        // Waits for the queue to run empty, so that a burst of events, as when the window is
        // dragged larger, costs one drawing. Expose needs no case in handleEvent for the same
        // reason: each event that leaves the queue empty repaints everything.
        if (!is_closed && XPending(display) == 0) {
            draw();
        }
    }
}

void TextWindow::handleEvent(XEvent& event)
{
    switch (event.type) {
    case ConfigureNotify:
        // This also comes when the window only moves; wrapping again then gives the same rows.
        layOut(event.xconfigure.width, event.xconfigure.height);
        break;
    case KeyPress:
        handleKey(event.xkey);
        break;
    case ButtonPress:
    case ButtonRelease:
        handleMouse(event.xbutton);
        break;
    case MappingNotify:
        // Xlib keeps a copy of the keyboard layout, and XLookupKeysym would go on using the old
        // one.
        XRefreshKeyboardMapping(&event.xmapping);
        break;
    case ClientMessage:
        is_closed = static_cast<Atom>(event.xclient.data.l[0]) == close_request;
        break;
    case DestroyNotify:
        is_closed = true;
        break;
    }
}

void TextWindow::handleKey(XKeyEvent& event)
{
    // Index 0 is the key without Shift, so Shift and Caps Lock make no difference.
    const KeySym key = XLookupKeysym(&event, 0);
    switch (key) {
    case XK_Up:
        scroll.scrollBy(-1);
        break;
    case XK_Down:
        scroll.scrollBy(1);
        break;
    case XK_Page_Up:
        scroll.scrollBy(-scroll.pageSize());
        break;
    case XK_Page_Down:
        scroll.scrollBy(scroll.pageSize());
        break;
    case XK_Home:
        scroll.scrollToStart();
        break;
    case XK_End:
        scroll.scrollToEnd();
        break;
    case XK_Tab:
        button_has_focus = !button_has_focus;
        break;
    }

    // The label may have the hot key in either case, so both are compared. This works for Latin-1
    // letters, whose key symbols equal their character codes.
    KeySym lower = NoSymbol;
    KeySym upper = NoSymbol;
    XConvertCase(key, &lower, &upper);
    const bool is_hot_key = (event.state & Mod1Mask) != 0 && hot_key_index != std::u16string::npos
                            && (label[hot_key_index] == lower || label[hot_key_index] == upper);
    is_closed = key == XK_Return || key == XK_KP_Enter || key == XK_Escape || is_hot_key
                || (key == XK_space && button_has_focus);
}

void TextWindow::handleMouse(const XButtonEvent& event)
{
    const bool is_on_button = button_box.contains(event.x, event.y);
    if (event.button == Button1 && event.type == ButtonPress) {
        button_is_held = is_on_button;
        // A click on the text takes the focus from the button; one on the bare background leaves
        // it where it is.
        button_has_focus = is_on_button || (button_has_focus && !text_box.contains(event.x, event.y));
    } else if (event.button == Button1) {
        // Closes only if press and release were both on the button, so the user can still back out
        // by moving off it. The server reports the release even outside the window.
        is_closed = button_is_held && is_on_button;
        button_is_held = false;
    } else if ((event.button == Button4 || event.button == Button5) && event.type == ButtonPress) {
        // X reports the wheel as buttons 4 (up) and 5 (down). Each notch gives a press and a
        // release, of which only the press counts.
        scroll.scrollBy(event.button == Button4 ? -WHEEL_ROWS : WHEEL_ROWS);
    }
}

void TextWindow::draw()
{
    XClearWindow(display, window);
    drawLines();
    drawButton();
}

void TextWindow::drawLines()
{
    drawPanel(text_box, !button_has_focus);
    const Box area = text_box.shrunk(TEXT_INSET);
    // numShown stops at the last row, so the index stays within `rows` even when the text is
    // shorter than the page.
    for (int row = 0; row < scroll.numShown(); ++row) {
        drawText(area.x, area.y + row * line_height, rows[scroll.topRow() + row].text);
    }
}

void TextWindow::drawButton()
{
    drawPanel(button_box, button_has_focus);
    // A held button shows its label one pixel further right and down.
    const int push = button_is_held ? 1 : 0;
    // Centers the label as if each character were char_width wide: 5 characters of 9 pixels in a
    // width of 112 start 33 pixels in. The line under the hot key relies on the same grid.
    const int x = button_box.x + (button_box.width - static_cast<int>(label.size()) * char_width) / 2 + push;
    const int y = button_box.y + (button_box.height - line_height) / 2 + push;
    drawText(x, y, label);
    if (hot_key_index != std::u16string::npos) {
        XFillRectangle(display, window, context, x + static_cast<int>(hot_key_index) * char_width, y + font->ascent + 1,
                       char_width - 1, 1);
    }
}

// The border is what the white area leaves of the black one: two pixels with the focus, one
// without.
void TextWindow::drawPanel(const Box& box, bool has_focus)
{
    const auto fill = [&](const Box& area, unsigned long pixel) {
        XSetForeground(display, context, pixel);
        // X takes sizes as unsigned numbers, so a negative one would become huge.
        XFillRectangle(display, window, context, area.x, area.y, std::max(0, area.width), std::max(0, area.height));
    };
    fill(box, black);
    fill(box.shrunk(has_focus ? 2 : 1), white);
}

void TextWindow::drawText(int x, int y, std::u16string_view text)
{
    std::vector<XChar2b> glyphs;
    for (const char16_t c : text) {
        glyphs.push_back(glyphOf(c));
    }
    XSetForeground(display, context, black);
    // X places text by its baseline, while `y` is the top of the row.
    XDrawString16(display, window, context, x, y + font->ascent, glyphs.data(), static_cast<int>(glyphs.size()));
}

XChar2b TextWindow::glyphOf(char16_t c) const
{
    // A font that ends at row 0, such as a Latin-1 one, has no place for U+20AC, whose high byte
    // is 0x20; "?" is shown instead.
    const char16_t shown = c >> 8 <= static_cast<int>(font->max_byte1) ? c : u'?';
    return {static_cast<unsigned char>(shown >> 8), static_cast<unsigned char>(shown)};
}

// Gives the first font that the server has, or null; the caller must free it.
XFontStruct* loadFont(Display* display)
{
    for (const char* name : FONT_NAMES) {
        if (XFontStruct* const font = XLoadQueryFont(display, name)) {
            return font;
        }
    }
    return nullptr;
}

} // namespace

HostWindowResult hostShowTextWindow(const HostWindowContent& content)
{
    const auto close_display = [](Display* open_display) { XCloseDisplay(open_display); };
    const std::unique_ptr<Display, decltype(close_display)> display(XOpenDisplay(nullptr));
    if (!display) {
        return hw_NoWindow;
    }
    const auto free_font = [&](XFontStruct* loaded_font) { XFreeFont(display.get(), loaded_font); };
    // Declared after the display, so it is freed before the connection closes.
    const std::unique_ptr<XFontStruct, decltype(free_font)> font(loadFont(display.get()), free_font);
    if (!font) {
        return hw_NoFont;
    }
    // Drawing into a window that someone else has just destroyed is an error, by default a fatal one.
    const XErrorHandler old_handler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The temporary ends with this statement, and so frees its graphics context while the display
    // is still open.
    TextWindow(display.get(), font.get(), content).run();
    // Errors arrive late, so all requests must be answered before the old handler, which may end
    // the process, is back.
    XSync(display.get(), False);
    XSetErrorHandler(old_handler);
    return hw_Closed;
}
