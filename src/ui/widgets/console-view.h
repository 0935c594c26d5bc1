#pragma once

#include "ui/widget.h"

class Console;
struct GfxContext;

// The flags of a console line, as a WConsoleView reads them.
constexpr int con_ColorMask = 0x1F; ///< A skin colour from 1 to 15. Otherwise the line's level decides.
constexpr int con_Center = 0x2000;  ///< If the text has a tab, that is what lies at the centre.
constexpr int con_Bold = 0x4000;    ///< Unless it also has con_Right.
constexpr int con_Right = 0x8000;

/// Shows the newest lines of a console, which must outlive it. Once scrolled back, it keeps its lines in view.
class WConsoleView : public UIWidget {
public:
    /// It asks for room for `lines` lines.
    WConsoleView(Console& log, int lines);

    /// How many lines it is scrolled back.
    int getScroll() const { return scroll; }

    /// Goes `n` lines further back, or forwards if that is negative.
    void scrollBy(int n);
    void scrollToEnd() { scrollBy(-scroll); }

    /// For work outside the modal loop: shows each line as it is logged.
    void setRedrawImmediately(bool flag);

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    int getNumRows() const;
    void clampScroll();
    void onConsoleChange(const Console& changed, int added);
    void drawScrollMarker(GfxContext& ctx) const;

    Console& log;
    SignalConnection connection;
    int lines;
    int scroll = 0;
    bool redraw_immediately = false;
};

/// The same, scrolled with Up and Down.
class WConsoleViewWithHandler : public WConsoleView {
public:
    using WConsoleView::WConsoleView;

    bool handleEvent(const UIEvent& event, bool second_pass) override;
};
