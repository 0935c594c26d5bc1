#pragma once

#include "ui/rich-document.h"
#include "ui/widgets/scrollable.h"

// The options of a UIRichDocument. It takes these keys whether it has the focus or not.
constexpr int rd_TabLinks = 1;     ///< Tab and Shift+Tab select among the links in view.
constexpr int rd_EnterFollows = 2; ///< Enter follows the selected link.
constexpr int rd_SpaceFollows = 4; ///< So does Space.
constexpr int rd_ScrollKeys = 8;   ///< The cursor keys, the page keys, Space and the wheel scroll.

/// Shows a RichDocument, and scrolls it by lines of the normal font: the current item is the first line in view.
///
/// Give it its size first, for that sets the page width; then fill `document` and call handleDocumentChange().
class UIRichDocument : public UIScrollable {
public:
    UIRichDocument(int pref_width, int pref_height, int options);

    /// Goes to the top, with no link selected.
    void handleDocumentChange();

    /// These are the document's link indexes, or RichDocument::NO_LINK.
    int getSelectedLink() const { return selected_link; }
    int getHoveredLink() const { return hovered_link; }
    void setSelectedLink(int index) { changeLink(selected_link, index); }
    void setHoveredLink(int index) { changeLink(hovered_link, index); }

    bool isLinkInView(int index) const { return document.isLinkVisible(index, getShownRect()); }

    /// How much of the document is scrolled off the top.
    int getTopPixel() const;

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

    /// A link that leaves the view is no longer selected or hovered.
    void setCurrent(int pos, int corr) override;

    /// Raised with the target of a link that the user follows. The handler may replace the document.
    Signal1<simple_string> sig_link;

    RichDocument document;

private:
    bool handleMouse(const UIEvent& event);
    bool handleLinkKey(int key);
    bool handleScrollKey(int key);
    void selectAdjacentLink(bool forward);
    void changeLink(int& link, int index);
    void refreshLink(int index);
    void resetScrollRange();
    GfxRect getShownRect() const { return {0, getTopPixel(), extent.getSize()}; }

    const int pref_width;
    const int pref_height;
    const int options;
    bool pressed = false; ///< A mouse button went down on this widget and is still held.
    int selected_link = RichDocument::NO_LINK;
    int hovered_link = RichDocument::NO_LINK;
};
