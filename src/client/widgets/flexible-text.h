#pragma once

#include "tolvek/string.h"
#include "ui/widget.h"

/// A line of text in font_Normal that takes the width that its container gives it, and cuts the text to fit.
class WFlexibleText : public UIWidget {
public:
    const simple_string& getText() const { return text; }
    void setText(const simple_string& new_text);

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    simple_string text;
};
