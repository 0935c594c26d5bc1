#pragma once

#include "tolvek/ptr.h"
#include "ui/widgets/abstract-button.h"

class GfxPixmap;

/// A small picture with a label, worked by a click, by its key, or by Space while it has the focus.
class UIAbstractCheckbox : public UIAbstractButton {
public:
    /// The label may be empty.
    UIAbstractCheckbox(int id, const simple_string& label, int key);

    /// The picture for its present state; null for none.
    virtual Ptr<GfxPixmap> getImage() const = 0;

    /// The user has worked it. `arg` is that of sig_fire.
    virtual void onClick(int arg) = 0;

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    simple_string label;
};
