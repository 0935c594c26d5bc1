#pragma once

#include "ui/widgets/listbox.h"

class StringList;

/// A list of the texts of a StringList, which must outlive it and keep its size. Typing a character goes to the next
/// item that starts with it.
///
///     UIStandardListbox(races).chooseInDialog(translate("Set Owner"), owner);
///     UIStandardListbox(orders).chooseInMenu(sort_button, order);
class UIStandardListbox : public UIListbox {
public:
    static constexpr int DEFAULT_MARGIN = 20;

    UIStandardListbox(int id, int lines, int width, const StringList& list);

    /// With a line for each item, and `margin` pixels wider than the widest text.
    explicit UIStandardListbox(const StringList& list, int margin = DEFAULT_MARGIN);

    /// Goes to the first item with that key, if there is one and it is accessible.
    void setCurrentKey(int key);

    /// Nothing if the list is empty.
    std::optional<int> getCurrentKey() const;

    /// Shows the list, which must have no parent, in a dialog. True for OK; the choice is the current item.
    bool doStandardDialog(const simple_string& title, bool with_help = false);

    /// Start doStandardDialog() or doMenuFor() at `key`. If an item is chosen, they store its key and return true.
    bool chooseInDialog(const simple_string& title, int& key);
    bool chooseInMenu(UIBaseWidget& anchor, int& key);

    void drawItems(GfxCanvas& canvas, int from, int to) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    bool goToInitial(char initial);
    bool storeCurrentKey(int& key) const;

    const StringList& list;
};
