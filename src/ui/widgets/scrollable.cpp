#include "ui/widgets/scrollable.h"

#include <algorithm>

void UIScrollable::normalize()
{
    current = std::max(std::min(current, size - 1), 0);
    top = std::min(top, current);

    // A heading can never be the current item, so this is the only way for it to come into view.
    if (top == current && top > 0 && !isAccessible(top - 1)) {
        --top;
    }

    top = std::max(top, current - visible + 1);
    if (size >= visible) {
        top = std::min(top, size - visible);
    }
}
