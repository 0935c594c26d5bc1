#include "ui/widgets/key-translator.h"

#include <algorithm>

UIKeyTranslator::UIKeyTranslator(std::span<const Entry> table)
{
    // So that it never gets the focus. It takes its keys all the same.
    state |= st_Disabled;
    add(table);
}

UIKeyTranslator& UIKeyTranslator::add(std::span<const Entry> table)
{
    for (const Entry& entry : table) {
        add(entry.key, entry.value, entry.stop);
    }
    return *this;
}

UIKeyTranslator& UIKeyTranslator::add(int key, int value, bool stop)
{
    std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
    entries.push_back({key, value, stop});
    return *this;
}

const UIKeyTranslator::Entry* UIKeyTranslator::findEntry(int key) const
{
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found != entries.end() ? &*found : nullptr;
}

bool UIKeyTranslator::handleEvent(const UIEvent& event, bool second_pass)
{
    const Entry* entry = event.type == ev_Key && second_pass ? findEntry(event.key) : nullptr;
    if (!entry) {
        return UIFixedWidget::handleEvent(event, second_pass);
    }
    requestSelect();
    if (entry->stop) {
        stop(entry->value);
    } else {
        handleCommand({entry->value, event.x}, *this);
    }
    return true;
}
