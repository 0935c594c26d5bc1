/*
 * Sets up a window with a column layout, makes its key table only when first asked for, and leaves
 * the modal loop to ui_root.
 */
#include "ui/dialog.h"

#include "ui/root.h"
#include "ui/widgets/key-translator.h"

UIDialog::UIDialog(const simple_string& title, UIFrameColor frame_color, UISkinType skin_type, int border)
    : UIWindow(title, frame_color, skin_type, border)
{
    setLayout(vbox_layout_5);
}

UIKeyTranslator& UIDialog::getKeys()
{
    if (!key_translator) {
        key_translator = &getContent().addNew<UIKeyTranslator>();
    }
    return *key_translator;
}

int UIDialog::runModal()
{
    return ui_root->runCentered(*this);
}
