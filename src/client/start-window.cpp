#include "client/start-window.h"

#include "client/command-line.h"
#include "client/game-session.h"
#include "client/widgets/label.h"
#include "io/exceptions.h"
#include "io/path-name.h"
#include "tolvek/format.h"
#include "ui/builder.h"
#include "ui/event.h"
#include "ui/root.h"
#include "ui/widgets/aligned-widget.h"
#include "util/module-hook.h"
#include "util/struct-layout.h"
#include "util/translate.h"
#include "vusk/record.h"

#include <functional>
#include <optional>

namespace {

constexpr int DIRECTORY_CHOOSER_ID = 10;
constexpr int PLAYER_CHOOSER_ID = 11;
constexpr int MARGIN = 10;

/// The number of battles in a fleet-combat recording; 0 if it is none or has none.
int countFleetBattles(Directory& d, const simple_string& name)
{
    VuskFileHeader header;
    const bool read = d.readFileFor(fr_FileStart, name, [&](Stream& file) { return tryReadRecord(file, header); });
    return read && header.hasSignature() ? std::max<int>(header.num_battles, 0) : 0;
}

/// The number of battles in a classic recording; -1 if there is none.
int countClassicBattles(Directory& d, const simple_string& name)
{
    int16_t count = -1;
    const bool read = d.readFileFor(fr_FileStart, name, [&](Stream& file) { return tryReadRecord(file, count); });
    return read ? std::max<int>(count, -1) : -1;
}

simple_string formatFights(int count)
{
    return strFormat(translate("%d fight%!1{s%}"), count);
}

/// Lists a directory that the user goes to; one that cannot be listed is shown in a box, and the list stays. False
/// then.
bool changeDirectory(const std::function<void()>& change)
{
    try {
        change();
        return true;
    } catch (const FileProblemException& problem) {
        showFileProblem(problem);
        return false;
    }
}

/// With `has_session_begun`, an end would lose what the session has set, so a folder that cannot be listed is shown
/// in a box over the places instead.
bool runStartWindow(VantrelOptionParser& parser, bool select_in_parent, bool has_session_begun)
{
    const Ptr<Directory> directory = openDirectory(parser.params[1]);
    std::optional<WVcrGameChooserWindow> window;
    std::optional<FileProblemException> problem;
    try {
        window.emplace(directory, select_in_parent, parser);
    } catch (const FileProblemException& failure) {
        if (!has_session_begun) {
            throw;
        }
        problem = failure;
        window.emplace(nullptr, false, parser);
    }

    ui_root->addWindow(*window);
    if (problem) {
        showFileProblem(*problem);
    }
    const int result = ui_root->run();
    ui_root->removeWindow(*window);
    return result == cm_OK;
}

} // namespace

bool doChooser(VantrelOptionParser& parser, bool select_in_parent)
{
    // Only a window that comes back after a file lists the parent, and so the session has begun exactly then.
    const bool has_session_begun = select_in_parent;
    return runStartWindow(parser, select_in_parent, has_session_begun);
}

WVcrGameChooser::WVcrGameChooser(int id) : WPlayerChooser(id)
{
    addExtraItem(translate("[Change into this directory]"));
}

void WVcrGameChooser::fillInfo(Directory& d)
{
    for (int player = 1; player <= NUM_PLAYER_LINES; ++player) {
        simple_string& name = file_names[player - 1];
        name = strFormat("vusk%d.dat", player);
        if (const int count = countFleetBattles(d, name); count > 0) {
            setInfo(player, true, formatFights(count));
            continue;
        }
        name = strFormat("vcr%d.dat", player);
        if (const int count = countClassicBattles(d, name); count >= 0) {
            setInfo(player, true, formatFights(count));
        }
    }
}

WVcrGameChooserWindow::WVcrGameChooserWindow(const Ptr<Directory>& directory, bool select_in_parent,
                                             VantrelOptionParser& parser)
    : dir_chooser(directory, select_in_parent, DIRECTORY_CHOOSER_ID),
      player_chooser(PLAYER_CHOOSER_ID),
      change_button(translate("Change directory"), 0, 0),
      view_button(translate("View VCRs"), 0, 0),
      parser(parser)
{
    init();
}

void WVcrGameChooserWindow::init()
{
    auto& outer = *holder.add(new UIGroup(vbox_layout_5));
    UIBuilder content(outer, holder);
    UIBuilder columns = content.addRow();
    UIBuilder left = columns.addColumn();
    addLabel(left, "Game directory:");
    left.add(dir_chooser);
    UIBuilder right = columns.addColumn();
    addLabel(right, "Race:");
    right.add(player_chooser).addSpacer();
    content.add(crumb_trail);
    content.addRow()
        .add(change_button)
        .addSpacer()
        .add(view_button)
        .addStopButton(translate("Exit"), cm_Cancel, key_Escape);
    add(*holder.add(new UIAlignedWidget(outer, align_Center, align_Center, MARGIN, MARGIN)));
    setExtent(ui_root->getExtent());

    change_button.addFireHandler(this, &WVcrGameChooserWindow::onChangeDirectory);
    view_button.addFireHandler(this, &WVcrGameChooserWindow::onViewRecordings);
    dir_chooser.sig_dir_change.add(this, &WVcrGameChooserWindow::onDirectoryChange);
    dir_chooser.sig_change.add(this, &WVcrGameChooserWindow::onDirectorySelect);
    crumb_trail.sig_change.add(this, &WVcrGameChooserWindow::onCrumbClick);
    player_chooser.sig_double_click.add(this, &WVcrGameChooserWindow::onViewRecordings);

    onDirectoryChange();
    onDirectorySelect();
    dir_chooser.requestFocus();

    // Coming back from a recording, its player is the current one.
    if (const Ptr<Directory> d = dir_chooser.getSelectedDirectory()) {
        for (int player = 1; player <= WPlayerChooser::NUM_PLAYER_LINES; ++player) {
            if (makePathName(d->getDirectoryName(), player_chooser.getFileName(player)) == parser.params[0]) {
                player_chooser.setCurrent(player - 1, +1);
                focusIfEnabled(player_chooser);
                break;
            }
        }
    }
}

bool WVcrGameChooserWindow::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Key && handleKey(event.key)) {
        return true;
    }
    return WVcrBackgroundWindow::handleEvent(event, second_pass);
}

bool WVcrGameChooserWindow::handleKey(int key)
{
    const bool in_directories = dir_chooser.hasState(st_Focused);
    switch (key) {
    case key_Tab:
    case km_Shift + key_Tab:
        focusIfEnabled(in_directories ? static_cast<UIBaseWidget&>(player_chooser) : dir_chooser);
        return true;
    case key_Enter:
        if (!in_directories) {
            onViewRecordings();
        } else if (!player_chooser.hasState(st_Disabled)) {
            focusIfEnabled(player_chooser);
        } else {
            onChangeDirectory();
        }
        return true;
    case key_Right:
        if (player_chooser.hasState(st_Disabled)) {
            dir_chooser.enterCurrent();
        } else {
            focusIfEnabled(player_chooser);
        }
        return true;
    case key_Left:
        if (in_directories) {
            changeDirectory([&] { dir_chooser.goUp(); });
        } else {
            focusIfEnabled(dir_chooser);
        }
        return true;
    case key_Quit:
        stop(cm_Cancel);
        postKey(key_Quit);
        return true;
    default:
        return false;
    }
}

void WVcrGameChooserWindow::focusIfEnabled(UIBaseWidget& widget)
{
    if (!widget.hasState(st_Disabled)) {
        widget.requestFocus();
    }
}

void WVcrGameChooserWindow::updateViewButton()
{
    view_button.setState(st_Disabled, player_chooser.hasState(st_Disabled));
}

void WVcrGameChooserWindow::onChangeDirectory()
{
    dir_chooser.enterCurrent();
    focusIfEnabled(dir_chooser);
}

void WVcrGameChooserWindow::onViewRecordings()
{
    const Ptr<Directory> d = dir_chooser.getSelectedDirectory();
    if (!d) {
        return;
    }
    const int line = player_chooser.getCurrent();
    if (line < 0 || line >= WPlayerChooser::NUM_PLAYER_LINES || player_chooser.hasState(st_Disabled)) {
        onChangeDirectory();
        return;
    }
    parser.params[1] = d->getDirectoryName();
    parser.params[0] = makePathName(parser.params[1], player_chooser.getFileName(line + 1));

    // Loaded here, as for F4, so that a game that fails leaves the user in this window. The preferences are read
    // again with the game, which would lose what the user has set here.
    raiseHooks(hook_SaveUserConfig);
    if (openPickedGame(parser.params[1])) {
        stop(cm_OK);
    } else {
        resetGame();
    }
}

void WVcrGameChooserWindow::onDirectoryChange()
{
    crumb_trail.setDirectory(dir_chooser.getDirectory());
    updateViewButton();
}

void WVcrGameChooserWindow::onDirectorySelect()
{
    player_chooser.setDirectory(dir_chooser.getSelectedDirectory());
    updateViewButton();
}

void WVcrGameChooserWindow::onCrumbClick(int index)
{
    if (index + 1 == crumb_trail.getNumItems()) {
        return;
    }
    if (!changeDirectory([&] { dir_chooser.setDirectory(crumb_trail.getDirectory(index)); })) {
        // The trail names the folder still listed, not the crumb that led nowhere.
        crumb_trail.setCurrentRightAligned(crumb_trail.getNumItems() - 1);
    }
    dir_chooser.requestFocus();
}

void WVcrGameChooserWindow::onSimulator()
{
    Ptr<Directory> d = dir_chooser.getSelectedDirectory();
    if (!d || d->getDirectoryName().empty()) {
        d = dir_chooser.getDirectory();
    }
    if (!d || d->getDirectoryName().empty()) {
        return;
    }

    // The preferences are read again with the game, which would lose what the user has set here.
    raiseHooks(hook_SaveUserConfig);
    if (openPickedGame(d->getDirectoryName())) {
        doSimulator();
        closeGame();
    }
    resetGame();
}
