#pragma once

#include "io/directory.h"
#include "ui/dialog.h"

#include <optional>

class UIDirectoryCrumbTrail;
class UIFileChooser;
class UIInputLine;

/// The window in which the user picks or types a file name. Run modally it gives 1 for a file and 0 for Cancel.
class UIFileChooserDialog : public UIDialog {
public:
    UIFileChooserDialog(const simple_string& title, const Ptr<Directory>& dir, const simple_string& pattern);

    /// The full internal name of the chosen file. It need not exist, and gets no extension.
    const simple_string& getFileName() const;

    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    void addNameRow();
    void addButtonRow();

    void onOK();
    void onCrumbChosen(int index);
    void onDirectoryChange();

    UIFileChooser* const file_list;
    UIInputLine* const name_input;
    UIDirectoryCrumbTrail* const crumb_trail;
};

/// Runs a UIFileChooserDialog. Gives the internal name of the file, or nothing for Cancel.
std::optional<simple_string> askFileName(const simple_string& title, const Ptr<Directory>& dir,
                                         const simple_string& pattern);
