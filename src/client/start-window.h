#pragma once

#include "client/background-window.h"
#include "client/directory-chooser.h"
#include "client/player-chooser.h"
#include "ui/widgets/button.h"
#include "ui/widgets/crumb-trail.h"

class VantrelOptionParser;

/// Runs the start window on the game directory params[1]. True when the user has chosen a recording, which is then
/// in params[0] with its directory in params[1], whose game is loaded (openPickedGame). A game that fails to load is
/// reported in a box and the window stays. With `select_in_parent` the parent is listed, with the game current.
///
/// A directory that cannot be listed throws FileProblemException at the first start, when nothing can be lost yet.
/// The window comes back with `select_in_parent` after a file, and so once the session has begun: then it is reported
/// in a box over the window, which lists the places; so is one that the user goes to in the window.
bool doChooser(VantrelOptionParser& parser, bool select_in_parent);

/// The players of a directory, with the number of fights of each one's recording. Only those who have one can be
/// chosen. A line "[Change into this directory]" follows them.
class WVcrGameChooser : public WPlayerChooser {
public:
    explicit WVcrGameChooser(int id);

    /// The recording of a player (1..11) that fillInfo looked at last; the fleet-combat one if it has battles.
    const simple_string& getFileName(int player) const { return file_names[player - 1]; }

protected:
    void fillInfo(Directory& d) override;

private:
    std::array<simple_string, NUM_PLAYER_LINES> file_names;
};

/// Directories on the left, players on the right, the path below them.
class WVcrGameChooserWindow : public WVcrBackgroundWindow {
public:
    WVcrGameChooserWindow(const Ptr<Directory>& directory, bool select_in_parent, VantrelOptionParser& parser);

    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onSimulator() override;

    WDirectoryChooser& getDirectoryChooser() { return dir_chooser; }
    WVcrGameChooser& getPlayerChooser() { return player_chooser; }
    UIDirectoryCrumbTrail& getCrumbTrail() { return crumb_trail; }

private:
    void init();
    bool handleKey(int key);
    void focusIfEnabled(UIBaseWidget& widget);
    void updateViewButton();

    void onChangeDirectory();
    void onViewRecordings();
    void onDirectoryChange();
    void onDirectorySelect();
    void onCrumbClick(int index);

    WDirectoryChooser dir_chooser;
    WVcrGameChooser player_chooser;
    UIDirectoryCrumbTrail crumb_trail;
    ObjectHolder holder;
    UIButton change_button;
    UIButton view_button;
    VantrelOptionParser& parser;
};
