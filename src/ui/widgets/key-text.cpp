#include "ui/widgets/key-text.h"

#include "util/string-utils.h"

UIKeyText::UIKeyText(const simple_string& text) : text(text)
{
    if (!text.empty() && text.front() >= '!' && text.front() <= '~') {
        key = static_cast<unsigned char>(toAsciiLower(text.front()));
    }
}
