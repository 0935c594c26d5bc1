#pragma once

#include "client/sim/letter-button-place.h"
#include "tolvek/object-holder.h"
#include "tolvek/string.h"
#include "ui/skin.h"
#include "ui/widget.h"
#include "ui/widgets/abstract-button.h"

#include <initializer_list>
#include <utility>
#include <vector>

class UIAbstractTableWriter;

enum WTitleMode : uint8_t { tm_TitleAndContent, tm_TitleOnly, tm_ContentOnly };

/// A display of a fixed size, with an optional title line and buttons that move with it. It never takes the focus.
///
/// A subclass draws the content area, and requests a redraw whenever what it shows has changed.
class WTile : public UIBaseComplexWidget {
public:
    WTile(int content_width, int content_height, int id = 0);
    explicit WTile(const GfxPoint& content_size) : WTile(content_size.x, content_size.y) {}

    /// The caller translates it. It shows only in a mode with a title.
    WTile& setTitle(const simple_string& text);

    /// At first it is tm_ContentOnly. The tile's size depends on it, so set it before the layout.
    void setTitleMode(WTitleMode mode);

    /// The parent of the tile's buttons.
    UIGroup& getContent() { return content; }

    /// The canvas has its origin at the corner of the content area. It does not clip.
    virtual void drawTileContent(GfxCanvas& canvas) = 0;

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

protected:
    /// Where the buttons go as a block: `new_margin` pixels from the left or right edge, beside or below the title.
    void setContentPlacement(bool new_align_right, int new_margin, bool new_below_title);

    /// Adds a widget that somebody else owns. The area counts from the corner of the block of buttons.
    void addContent(const GfxRect& area, UIBaseWidget& widget);

    /// The same for a widget that is made from the arguments and belongs to the tile.
    template <class Widget, class... Args>
    Widget& addNewContent(const GfxRect& area, Args&&... args)
    {
        Widget& widget = *holder.add(new Widget(std::forward<Args>(args)...));
        addContent(area, widget);
        return widget;
    }

    /// A Button(args..., letter, key) in `area` of the block of buttons, with the key of getLetterButtonKey().
    template <class Button, class... Args>
    Button& addLetterButtonIn(const GfxRect& area, char letter, Args&... args);

    /// A small one in its square, with column 0 `indent` pixels into the block of buttons.
    template <class Button, class... Args>
    Button& addLetterButton(const LetterButtonPlace& place, int indent, Args&... args);

    /// The same for each of them; gives them in their order.
    template <class Button, class... Args>
    std::vector<Button*> addLetterButtons(std::initializer_list<LetterButtonPlace> places, int indent, Args&... args)
    {
        std::vector<Button*> buttons;
        for (const LetterButtonPlace& place : places) {
            buttons.push_back(&addLetterButton<Button>(place, indent, args...));
        }
        return buttons;
    }

    /// The content area without a strip on either side, in the coordinates of drawTileContent().
    GfxRect getContentArea(int left, int right) const;

private:
    void updateTitleHeight();

    const int content_width;
    const int content_height;
    simple_string title;
    int title_height = 0;
    UIGroup content;
    ObjectHolder holder;
    WTitleMode title_mode = tm_ContentOnly;
    bool align_right = false;
    int margin = 0;
    bool below_title = false;
};

// What the tiles that show a table in font_Normal have in common.

/// A size in "m"s and lines.
GfxPoint getTileSize(int columns, int lines);

/// The width of that many columns of letter buttons.
int getButtonColumnsWidth(int columns);

/// The key of a letter button: its letter in lower case.
int getLetterButtonKey(char letter);

/// The area of a letter button in a grid of squares that are one line high.
GfxRect getLetterButtonArea(int column, int line);

/// Writes labels into the current column, and translates those that are not empty.
void addLabelCells(UIAbstractTableWriter& table, std::initializer_list<const char*> labels);

/// Writes a value over the one before. skin_Yellow marks one that differs from the default.
void addValueCell(UIAbstractTableWriter& table, const simple_string& text, UISkinColor color = skin_Green);

template <class Button, class... Args>
Button& WTile::addLetterButtonIn(const GfxRect& area, char letter, Args&... args)
{
    const char label[] = {letter, '\0'};
    return addNewContent<Button>(area, args..., label, getLetterButtonKey(letter));
}

template <class Button, class... Args>
Button& WTile::addLetterButton(const LetterButtonPlace& place, int indent, Args&... args)
{
    Button& button = addLetterButtonIn<Button>(getLetterButtonArea(place.column, place.line).movedBy({indent, 0}),
                                               place.letter, args...);
    button.setState(bs_Small, true);
    return button;
}
