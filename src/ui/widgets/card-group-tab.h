#pragma once

#include "ui/widget.h"
#include "ui/widgets/key-text.h"

#include <vector>

struct GfxContext;
class UICardGroup;

/// The row of tabs above a card group. Tab, Shift+Tab, a tab's key (also with Alt) and the mouse choose the card.
class UICardGroupTab : public UIWidget {
public:
    /// The group must outlive the bar.
    explicit UICardGroupTab(UICardGroup& group);

    void addTab(int card_id, const simple_string& title, int key);
    void addPage(int card_id, const UIKeyText& title) { addTab(card_id, title.text, title.key); }

    /// The id of the card that is shown, and the index of its tab; -1 if there is none.
    int getCurrentCardId() const;
    int getCurrentIndex() const;

    /// Show a card and give it the focus. False if there is no such card, or if it has the focus already.
    bool selectCard(int card_id);
    bool selectIndex(int index);

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    struct Entry {
        int id;
        simple_string title;
        int key;
    };

    int getNumTabs() const { return static_cast<int>(tabs.size()); }
    int findTabForKey(int key) const;
    int findTabAt(int x) const;
    void drawTab(GfxContext& ctx, int x, const simple_string& title, bool shown) const;

    std::vector<Entry> tabs;
    UICardGroup& group;
    SignalConnection conn;
};
