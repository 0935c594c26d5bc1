/*
 * Puts a file list, a name field and a crumb trail into one window and keeps them in step through
 * signals. A file chosen in the list ends the modal loop. A new directory in the list updates the
 * trail, and a click on an earlier crumb sends the list there, whose signal then updates the trail
 * in turn. Typed names are handed to the list as well, so the result is in one place, whichever
 * way it was chosen.
 */
#include "ui/widgets/file-chooser-dialog.h"

#include "ui/widgets/button.h"
#include "ui/widgets/crumb-trail.h"
#include "ui/widgets/file-chooser.h"
#include "ui/widgets/focus-iterator.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/input-line.h"
#include "ui/widgets/scrollbar.h"
#include "ui/widgets/static-text.h"
#include "util/translate.h"

namespace {

constexpr int ID_CANCEL = 0;
constexpr int ID_OK = 1;
constexpr int ID_NAME = 1000;
constexpr int ID_LIST = 1001;

constexpr int LIST_COLUMNS = 2;
constexpr int LIST_LINES = 15;
constexpr int MAX_NAME_LENGTH = 500;
constexpr int NAME_WIDTH = 20;

} // namespace

UIFileChooserDialog::UIFileChooserDialog(const simple_string& title, const Ptr<Directory>& dir,
                                         const simple_string& pattern)
    : UIDialog(title),
      file_list(holder.add(new UIFileChooser(ID_LIST, dir, pattern, LIST_COLUMNS, LIST_LINES))),
      name_input(holder.add(new UIInputLine(MAX_NAME_LENGTH, NAME_WIDTH, km_Alt | 'f', il_Framed, ID_NAME))),
      crumb_trail(holder.add(new UIDirectoryCrumbTrail()))
{
    addNameRow();
    add(wrapWithScrollbar(holder, *file_list));
    add(*crumb_trail);
    addButtonRow();
    // The iterator gets no pointers, so these must be the ids that the two widgets were made with.
    getContent().addNew<UIFocusIterator>(ID_NAME, ID_LIST, fi_Tab);

    // The trail needs its width in order to scroll to the last crumb.
    pack();
    crumb_trail->setDirectory(dir);

    // Connected last, so that filling the trail above calls no handler.
    file_list->sig_file_chosen.add([this] { stop(ID_OK); });
    file_list->sig_dir_change.add(this, &UIFileChooserDialog::onDirectoryChange);
    crumb_trail->sig_change.add(this, &UIFileChooserDialog::onCrumbChosen);
}

const simple_string& UIFileChooserDialog::getFileName() const
{
    return file_list->getFileName();
}

bool UIFileChooserDialog::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.isKey(key_Down) && name_input->hasState(st_Focused)) {
        file_list->requestFocus();
        return true;
    }
    return UIDialog::handleEvent(event, second_pass);
}

void UIFileChooserDialog::addNameRow()
{
    const UIBuilder row = getContent().addRow();
    row.addNew<UIStaticText>(translate("File:"));
    row.add(*name_input);
}

void UIFileChooserDialog::addButtonRow()
{
    const UIBuilder row = getContent().addRow();
    row.addNew<UIButton>(translate("OK"), ID_OK, key_Enter).addFireHandler(this, &UIFileChooserDialog::onOK);
    row.addStopButton(translate("Cancel"), ID_CANCEL, key_Escape).addSpacer();
}

void UIFileChooserDialog::onOK()
{
    // With the focus in the name field, OK takes the typed text. Elsewhere it acts on the current
    // item of the list.
    if (!name_input->hasState(st_Focused)) {
        file_list->activateCurrent();
    } else if (file_list->processName(name_input->getText())) {
        // If the name could not be used, this is skipped and the text stays there to be corrected.
        name_input->setText("");
        file_list->requestFocus();
        file_list->requestSelect();
    }
}

void UIFileChooserDialog::onCrumbChosen(int index)
{
    // The trail raises this signal for its last crumb after setDirectory too. Without the test,
    // each change of directory would load the list a second time.
    if (index + 1 != crumb_trail->getNumItems()) {
        file_list->setDirectory(crumb_trail->getDirectory(index));
        file_list->requestFocus();
    }
}

void UIFileChooserDialog::onDirectoryChange()
{
    crumb_trail->setDirectory(file_list->getDirectory());
}

std::optional<simple_string> askFileName(const simple_string& title, const Ptr<Directory>& dir,
                                         const simple_string& pattern)
{
    UIFileChooserDialog dialog(title, dir, pattern);
    if (dialog.runModal() == ID_CANCEL) {
        return std::nullopt;
    }
    // The list stores the name before it raises sig_file_chosen, so it is set once the loop ends
    // with ID_OK.
    return dialog.getFileName();
}
