/*
 * Shows help pages in a modal window with links, a history and a prompt for a page name. Every way
 * to a new page goes through goToPage(), which saves the present position and then loads; going
 * back loads without saving. The page name selects the resource file, and a page that cannot be
 * had is replaced by an error text. The help widget at the end opens this window from other
 * dialogs.
 */
#include "client/dialogs/help-dialog.h"

#include "io/exceptions.h"
#include "resmgr/manager.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/help-renderer.h"
#include "ui/rich-document-widget.h"
#include "ui/root.h"
#include "ui/widgets/button.h"
#include "ui/widgets/input-line.h"
#include "ui/widgets/scrollbar.h"
#include "util/translate.h"
#include "util/xml-reader.h"

#include <deque>

namespace {

constexpr const char* INDEX_PAGE = "help";
constexpr size_t MAX_HISTORY = 32;

constexpr int VIEW_COLUMNS = 40;
constexpr int VIEW_LINES = 20;

constexpr int MAX_PAGE_NAME_LENGTH = 4096;
constexpr int PAGE_NAME_COLUMNS = 20;

constexpr int ID_CLOSE = 1;
constexpr int ID_BACK = 100;

ResId getHelpFile(const simple_string& page)
{
    // Only the part before the first colon picks the file; the renderer still gets the full page
    // name.
    const size_t colon = page.find(':');
    return colon == simple_string::npos ? ResId("help") : ResId("help." + page.substr(0, colon));
}

/// False, with the document empty, if the page's file cannot be opened or read.
bool renderFromResources(RichDocument& document, const simple_string& page)
{
    // Opening can fail in two ways, with a null stream or with an exception, and both end in
    // false. The exception may also come in the middle of rendering, so the part already written
    // is cleared to make room for the error text.
    try {
        if (const Ptr<Stream> stream = res_manager.openStream(getHelpFile(page))) {
            XmlReader reader(*stream);
            renderHelpPage(document, reader, page);
            return true;
        }
    } catch (const FileProblemException&) {
        document.clear();
    }
    return false;
}

class WHelpDialog : public UIDialog {
public:
    WHelpDialog();

    /// Leaves the history alone.
    void loadPage(const simple_string& page);

    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    struct HistoryEntry {
        simple_string page;
        int line;
        int link;
    };

    void goToPage(const simple_string& page);
    void pushHistory();
    void goBack();
    void askPageName();
    void updateBackButton() { setChildState(ID_BACK, st_Disabled, history.empty()); }

    UIRichDocument viewer;
    simple_string current_page;
    std::deque<HistoryEntry> history; ///< The latest is the last.
};

WHelpDialog::WHelpDialog()
    : UIDialog(translate("Help"), frame_Green),
      viewer(em(VIEW_COLUMNS), VIEW_LINES * font_line_height[font_Normal],
             rd_TabLinks | rd_EnterFollows | rd_ScrollKeys)
{
    getContent().addRow().add(viewer).addNew<UIScrollbar>(viewer);
    viewer.sig_link.add(this, &WHelpDialog::goToPage);

    const UIBuilder buttons = getContent().addRow();
    // The button has no handler: it posts Backspace, which handleEvent() turns into goBack().
    buttons.addNew<UIButton>(translate("Back"), ID_BACK, key_Backspace).makeKeyPosting();
    buttons.addSpacer().addStopButton(translate("Close"), ID_CLOSE, key_Escape);

    // This gives the document its width, which it needs before the first page.
    pack();
    updateBackButton();
}

void WHelpDialog::loadPage(const simple_string& page)
{
    viewer.document.clear();
    if (!renderFromResources(viewer.document, page)) {
        renderHelpError(viewer.document, translate("The help file could not be opened."));
    }
    viewer.handleDocumentChange();
    // Set even if the page failed to load, so it enters the history like any other, and the prompt
    // for a page name starts with the name that was tried.
    current_page = page;
}

bool WHelpDialog::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.isKey(key_Backspace) || event.isKey('b')) {
        goBack();
    } else if (event.isKey('g')) {
        // The index opens in this window and joins its history; no second help window is stacked
        // on top.
        askPageName();
    } else if (event.isKey('h') || event.isKey(key_F1) || event.isKey(km_Alt | 'h')) {
        goToPage(INDEX_PAGE);
    } else {
        return UIDialog::handleEvent(event, second_pass);
    }
    return true;
}

void WHelpDialog::goToPage(const simple_string& page)
{
    // This must come first, because loading replaces the page name, line and link that the history
    // has to keep.
    pushHistory();
    loadPage(page);
}

void WHelpDialog::pushHistory()
{
    // Nothing has been shown yet, so there is no place to return to.
    if (current_page.empty()) {
        return;
    }
    // The oldest entry makes room, so the history never exceeds MAX_HISTORY.
    if (history.size() == MAX_HISTORY) {
        history.pop_front();
    }
    history.push_back({current_page, viewer.getCurrent(), viewer.getSelectedLink()});
    updateBackButton();
}

void WHelpDialog::goBack()
{
    if (history.empty()) {
        return;
    }
    // A copy, since pop_back() destroys the entry while its line and link are still needed after
    // loading.
    const HistoryEntry entry = history.back();
    history.pop_back();
    loadPage(entry.page);
    viewer.setCurrent(entry.line, 0);
    // The link is selected again only if it is visible at the restored line.
    if (viewer.isLinkInView(entry.link)) {
        viewer.setSelectedLink(entry.link);
    }
    updateBackButton();
}

void WHelpDialog::askPageName()
{
    simple_string page = current_page;
    if (UIInputLine::doStandardDialog(page, MAX_PAGE_NAME_LENGTH, translate("Go to"), translate("Enter page name:"),
                                      PAGE_NAME_COLUMNS, 0)) {
        goToPage(page);
    }
}

} // namespace

void doHelpDialog(const simple_string& page)
{
    WHelpDialog dialog;
    dialog.loadPage(page);
    ui_root->centerWidget(dialog);
    ui_root->runModal(dialog);
}

bool WHelpWidget::handleEvent(const UIEvent& event, bool second_pass)
{
    // On the first pass a plain key goes on to the base class; it opens the help only when it
    // comes round again with second_pass set. Alt+H does not wait.
    const bool is_plain_help_key = event.isKey('h') || event.isKey('H') || event.isKey(key_F1);
    if (event.isKey(km_Alt | 'h') || (second_pass && is_plain_help_key)) {
        doHelpDialog(page);
        return true;
    }
    return UIFixedWidget::handleEvent(event, second_pass);
}
