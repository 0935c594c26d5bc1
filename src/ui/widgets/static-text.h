#pragma once

#include "tolvek/string.h"
#include "ui/fonts.h"
#include "ui/widget.h"

/// The font and the skin colour of a UIStaticText.
enum UITextStyle {
    style_Big = 0,
    style_Normal = 1,
    style_BigWhite = 2,
    style_NormalWhite = 3,
};

/// A label of one line. It never takes the focus.
class UIStaticText : public UIWidget {
public:
    explicit UIStaticText(const simple_string& text, UITextStyle style = style_Big, GfxAlignment align = align_Left);

    const simple_string& getText() const { return text; }

    /// The label keeps its extent until its container is laid out again.
    void setText(const simple_string& new_text);

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    simple_string text;
    UITextStyle style;
    GfxAlignment align;
};

/// A text that is wrapped to `width` pixels. It never takes the focus.
class UIMultilineStatic : public UIWidget {
public:
    UIMultilineStatic(UIFont font, const simple_string& text, int width, int id = 0);

    const simple_string& getText() const { return text; }

    /// The widget keeps its extent until its container is laid out again.
    void setText(const simple_string& new_text);

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    UIFont font;
    simple_string text;
    int width;
    int lines;
    bool opaque = false; ///< There may be an old text to erase.
};
