#include "client/widgets/label.h"

#include "util/translate.h"

UIStaticText& addLabel(const UIBuilder& parent, const char* text, UITextStyle style)
{
    return parent.addNew<UIStaticText>(translate(text), style);
}
