/*
 * Translates the text and lets the builder create the static text.
 */
#include "client/widgets/label.h"

#include "util/translate.h"

void addLabel(const UIBuilder& parent, const char* text, UITextStyle style)
{
    parent.addNew<UIStaticText>(translate(text), style);
}
