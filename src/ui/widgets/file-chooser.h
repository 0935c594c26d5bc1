#pragma once

#include "io/directory.h"
#include "io/file-name-pattern.h"
#include "ui/widgets/scrollable.h"

#include <vector>

struct GfxContext;

/// Lists, in columns, the subdirectories of a directory and those of its files that match a pattern; or else the
/// places, which are the roots of the file system. UIFileChooserDialog is the window round it.
class UIFileChooser : public UIScrollable {
public:
    /// A null directory stands for the places. The preferred size is `width_units` columns by `lines` rows.
    UIFileChooser(int id, const Ptr<Directory>& dir, const simple_string& pattern, int width_units, int lines);

    const Ptr<Directory>& getDirectory() const { return dir; }

    /// Lists a directory, or the places, with the way back as the current item. Failure shows a message box.
    void setDirectory(const Ptr<Directory>& new_dir);

    /// Acts on what the user typed: the host's name of a file or a directory, or a pattern with or without a directory.
    /// False after a message box.
    bool processName(const simple_string& typed);

    /// Enters the current directory, or chooses the current file.
    void activateCurrent();

    /// The full internal name of the chosen file, which need not exist. Empty until one is chosen.
    const simple_string& getFileName() const { return file_name; }

    simple_string getItemText(int index) const;

    void setCurrent(int position, int direction) override;
    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

    Signal0 sig_dir_change;  ///< Raised by setDirectory.
    Signal0 sig_file_chosen; ///< Raised when getFileName has been set.

private:
    struct DirItem {
        simple_string name;
        Ptr<Directory> dir; ///< Null for the places.
    };

    void loadList(bool report_errors);
    void listPlaces();
    void listDirectory();
    void sortItems();
    void selectChild(const Ptr<Directory>& previous);
    void chooseFile(const DirectoryEntry& entry);
    Ptr<Directory> openTypedDirectory(const simple_string& name) const;

    bool handleKey(int key);
    void handleClick(const UIEvent& event);
    bool handleDragOutside(GfxPoint point);

    void computeColumns();
    int getNumRows() const;
    int getNumDirItems() const;
    void drawCell(GfxContext& ctx, const GfxRect& cell, int index) const;

    const int width_units;
    const int lines;
    int columns = 0;
    int column_width = 0;
    Ptr<Directory> dir;
    FileNamePattern pattern;
    simple_string file_name;
    std::vector<DirItem> dir_items;         ///< The first items.
    std::vector<Ptr<DirectoryEntry>> files; ///< The rest.
};
