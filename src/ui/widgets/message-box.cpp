#include "ui/widgets/message-box.h"

#include "gfx/text.h"
#include "ui/widgets/key-text.h"
#include "ui/widgets/key-translator.h"
#include "ui/widgets/static-text.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr int BORDER = 10;
constinit const UIVBoxLayout message_layout(10, 0);

constexpr int MIN_TEXT_WIDTH = 200;
constexpr int WRAP_WIDTH = 400;

// More than WRAP_WIDTH, so that a text is not wrapped for the sake of one word.
constexpr int MAX_UNWRAPPED_WIDTH = 440;

int chooseTextWidth(const simple_string& text)
{
    const GfxFont& font = *font_table[font_Big];
    const int width = font.getTextWidth(text);
    return width > MAX_UNWRAPPED_WIDTH ? getWrappedTextWidth(font, WRAP_WIDTH, text) : std::max(width, MIN_TEXT_WIDTH);
}

} // namespace

UIMessageBox::UIMessageBox(const simple_string& text, const simple_string& title)
    : UIDialog(title, frame_Blue, wsk_Light, BORDER), button_row(hbox_layout_5)
{
    setLayout(message_layout);
    getContent().addNew<UIMultilineStatic>(font_Big, text, chooseTextWidth(text));
    add(button_row);
    getButtonRow().addSpacer();
    addKey(cm_Cancel, key_Escape);
    addKey(cm_OK, key_Enter);
}

UIMessageBox& UIMessageBox::addButton(int id, const simple_string& label, int key)
{
    getButtonRow().addStopButton(label, id, key);
    return *this;
}

UIMessageBox& UIMessageBox::addKey(int value, int key)
{
    getKeys().add(key, value, true);
    return *this;
}

int UIMessageBox::run()
{
    getButtonRow().addSpacer();
    return runModal();
}

bool UIMessageBox::doYesNoDialog()
{
    const UIKeyText yes(translate("Yes"));
    const UIKeyText no(translate("No"));
    return addButton(cm_OK, yes.text, yes.key).addButton(cm_Cancel, no.text, no.key).addKey(cm_OK, key_Space).run()
           == cm_OK;
}

void UIMessageBox::doOkDialog()
{
    addButton(cm_OK, translate("OK"), key_Space).run();
}

void showMessageBox(const simple_string& text, const simple_string& title)
{
    UIMessageBox(text, title).doOkDialog();
}
