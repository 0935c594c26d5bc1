#pragma once

#include "ui/widgets/abstract-button.h"

/// The framed push button. With a label of one byte it is square.
class UIButton : public UIAbstractButton {
public:
    UIButton(const simple_string& label, int id, int key) : UIAbstractButton(id, key), label(label) {}

    /// A key-posting button.
    UIButton(const simple_string& label, int key) : UIAbstractButton(key), label(label) {}

    const simple_string& getLabel() const { return label; }

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    simple_string label;
};

/// A button that is only a text. Unless it is to `stretch`, layouts ignore it and its owner places it.
class UIMinimalButton : public UIAbstractButton {
public:
    UIMinimalButton(int id, const simple_string& label, int key, bool stretch)
        : UIAbstractButton(id, key), label(label), stretch(stretch)
    {}

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    simple_string label;
    bool stretch;
};

/// Draws the face of a button whose state word is `flags`. The caller updates the canvas.
void drawButtonFrame(GfxCanvas& canvas, const GfxRect& rect, const simple_string& label, uint32_t flags);
