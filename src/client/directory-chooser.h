#pragma once

#include "io/directory.h"
#include "ui/widgets/listbox.h"

#include <vector>

/// The list in which the user walks to a game directory: the subdirectories of a directory with lines to go up and
/// to the places, or the eight game slots of a directory in which the game's client keeps its "gamestat.dat".
///
/// It only browses. Its owner reads getSelectedDirectory and follows sig_dir_change and sig_change.
class WDirectoryChooser : public UIListbox {
public:
    enum EntryKind {
        dk_Directory = 0, ///< A directory to enter: a subdirectory, a game slot or a place.
        dk_Up = 1,
        dk_Places = 2,
        dk_Content = 3, ///< The subdirectories of a directory that has game slots.
    };

    struct Entry {
        int kind;
        simple_string name;
        Ptr<Directory> dir; ///< Null for dk_Places and dk_Content.
    };

    enum ListMode {
        lm_Normal = 0,
        lm_Content = 1,
        lm_Places = 2,
    };

    /// Lists the directory, or with `select_in_parent` its parent with the directory as the current line; null lists
    /// the places. A parent that cannot be listed leaves the directory itself; a directory that cannot be listed
    /// throws FileProblemException.
    WDirectoryChooser(const Ptr<Directory>& directory, bool select_in_parent, int id);

    /// Lists a directory, or the places for null. A directory that cannot be listed throws FileProblemException and
    /// leaves the list as it was.
    void setDirectory(const Ptr<Directory>& d);

    /// Acts on the current line. Where that cannot be listed, the list that was there is loaded again, with its first
    /// line current; if that fails as well, the list stays as it was.
    void enterCurrent();

    /// Lists the parent. Nothing happens at a root or in the places. A parent that cannot be listed throws as
    /// setDirectory does.
    void goUp();

    /// The directory of the current line if that leads into one; else null.
    Ptr<Directory> getSelectedDirectory() const;

    /// The directory listed; null for the places.
    const Ptr<Directory>& getDirectory() const { return dir; }

    const std::vector<Entry>& getEntries() const { return entries; }

    void drawItems(GfxCanvas& canvas, int from, int to) override;

    /// Raised after each new list.
    Signal0 sig_dir_change;

private:
    /// Throws FileOpenException when the directory cannot be listed, and then changes nothing. `d` is a copy, since
    /// it may come from an entry that the new list replaces.
    void loadList(ListMode mode, Ptr<Directory> d);

    /// Tries loadList, and says whether it worked.
    bool tryLoadList(ListMode mode, Ptr<Directory> d);

    void selectChild(const Ptr<Directory>& previous);

    Ptr<Directory> dir;
    std::vector<Entry> entries;
};
