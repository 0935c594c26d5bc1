#include "client/play-file.h"

#include "client/background-window.h"
#include "client/command-line.h"
#include "client/game-session.h"
#include "client/sim/ship-list-warning.h"
#include "client/vcr/commands.h"
#include "client/vcr/selector-buttons.h"
#include "client/vcr/selector-window.h"
#include "client/vcr/selector.h"
#include "game/sim/setup-file.h"
#include "game/sim/state.h"
#include "game/vcr/classic-database.h"
#include "io/exceptions.h"
#include "io/file.h"
#include "io/host-name.h"
#include "tolvek/format.h"
#include "ui/builder.h"
#include "ui/root.h"
#include "ui/widgets/message-box.h"
#include "util/log.h"
#include "util/translate.h"
#include "vusk/database.h"
#include "vusk/view/selector-window.h"

namespace {

const char* getTitle()
{
    return translate("VCR Player");
}

void reportProblem(const FileProblemException& problem)
{
    showMessageBox(strFormat(translate("Unable to load file `%s': %s"), problem.getFileName(), problem.what()),
                   getTitle());
}

/// The backdrop under the selector window; its F4 runs the simulator on the game that is loaded.
class BackgroundPanel : public WVcrBackgroundWindow {
public:
    void onSimulator() override { doSimulator(); }
};

class VantrelVisitor : public GVcrDatabaseVisitor {
public:
    explicit VantrelVisitor(int battle) : battle(battle) {}

    void visitClassic(GClassicVcrDatabase& database) override { result = playClassicDatabase(database, battle); }
    void visitVusk(GVuskVcrDatabase& database) override { result = playVuskDatabase(database, battle); }

    int battle;
    bool result = true;
};

/// Throws FileFormatException for a recording that cannot be played, and FileProblemException when it cannot be read.
Ptr<GVcrDatabase> readRecording(Stream& file)
{
    const Ptr<GVcrDatabase> database = openVcrDatabase(file);
    if (auto* classic = dynamic_cast<GClassicVcrDatabase*>(database.ptr())) {
        try {
            classic->createPlayer();
        } catch (const FileProblemException&) {
            throw;
        } catch (const std::runtime_error& unknown_host) {
            throw FileFormatException(file, unknown_host.what());
        }
    }
    return database;
}

/// True when the file is a set-up; the simulator has then run on it, with the file closed. The user may save over it
/// there, and on a network share a file that is replaced while still open is moved aside, and lost if the save fails.
bool tryRunSetup(Ptr<Stream>& file)
{
    if (!hasSimulationSignature(*file)) {
        return false;
    }
    GSimState loaded;
    const bool repaired = loadSimulation(loaded, *file);
    file = nullptr;
    sim_setup.swap(loaded);
    warnIfOtherShipList(repaired, getTitle());
    doSimulator();
    return true;
}

/// Shows a selector window that is not modal, so that the keys that it does not take reach the backdrop.
void showSelectorWindow(UIWindow& window)
{
    window.setState(st_Modal, false);
    window.pack();
    ui_root->centerWidget(window);
    ui_root->addWindow(window);
}

/// Runs the loop until the window is stopped. False for cm_Cancel.
bool runSelectorWindow(UIWindow& window)
{
    const int result = ui_root->run();
    ui_root->removeWindow(window);
    return result != cm_Cancel;
}

} // namespace

bool doPlayFile(VantrelOptionParser& parser, bool picked)
{
    const simple_string& name = parser.params[0];
    Ptr<Stream> file;
    Ptr<GVcrDatabase> database;
    // Up first, so that a box about the file does not stand on an empty screen.
    BackgroundPanel backdrop;
    backdrop.setExtent(ui_root->getExtent());
    ui_root->addWindow(backdrop);
    try {
        file = openFile(name, om_Read);
        if (tryRunSetup(file)) {
            return false;
        }
        file->setPos(0);
        database = readRecording(*file);
    } catch (const FileFormatException& problem) {
        reportProblem(problem);
        return true;
    } catch (const FileProblemException& problem) {
        if (!picked) {
            throw;
        }
        reportProblem(problem);
        return true;
    }
    file = nullptr;

    const int count = database->getNumBattles();
    logInfo(strFormat(translate("Loaded %d record%!1{s%} from `%s'"), count, toHostName(name)));
    if (count == 0) {
        showMessageBox(strFormat(translate("The file `%s' does not contain any battles."), toHostName(name)),
                       getTitle());
        return true;
    }

    int battle = 0;
    if (parser.battle_number > count) {
        showMessageBox(strFormat(translate("There are only %d battles in this VCR file."), count), getTitle());
    } else {
        battle = parser.battle_number;
    }

    VantrelVisitor visitor(battle);
    database->accept(visitor);
    return visitor.result;
}

bool playClassicDatabase(GClassicVcrDatabase& database, int battle)
{
    ObjectHolder holder;
    WVcrSelector selector(database);
    WVcrSelectorWindow window(selector);
    if (battle > 0) {
        selector.setCurrent(battle - 1);
    }
    window.setLayout(vbox_layout_5);
    window.add(selector);
    addSelectorButtons(UIBuilder(window, holder).addRow());
    showSelectorWindow(window);
    if (battle > 0) {
        selector.play();
    }
    return runSelectorWindow(window);
}

bool playVuskDatabase(GVuskVcrDatabase& database, int battle)
{
    return runVuskSelector(database, battle) != cm_Cancel;
}
