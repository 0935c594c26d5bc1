/*
 * Moves set-ups between the simulator and files, and ships between the simulator and the game.
 * Loading and saving both ask for a name first and do nothing if the user gives none; failures end
 * in a message box. The exchange with the game goes through transferShips(), which walks over the
 * ships of sim_setup and counts how the transfers went. What changes sim_setup here also notifies
 * its listeners, so that the screen follows.
 */
#include "client/sim/screen.h"
#include "client/sim/ship-list-warning.h"

#include "client/sim/unit-texts.h"
#include "game/sim/game-interface.h"
#include "game/sim/setup-file.h"
#include "game/sim/state.h"
#include "io/exceptions.h"
#include "io/file-name-pattern.h"
#include "io/file.h"
#include "io/host-name.h"
#include "io/path-name.h"
#include "tolvek/format.h"
#include "ui/widgets/file-chooser-dialog.h"
#include "ui/widgets/message-box.h"
#include "util/translate.h"

namespace {

constexpr char SETUP_EXTENSION[] = "zvb";

std::optional<simple_string> askSetupName(const simple_string& title)
{
    const std::optional<simple_string> name = askFileName(
        title, openDirectory(getCurrentDirectory()), FileNamePattern::getAllFilesWithExtensionPattern(SETUP_EXTENSION));
    if (!name) {
        return std::nullopt;
    }
    return changeFileExtension(*name, SETUP_EXTENSION, false);
}

void reportFileProblem(const char* format, const simple_string& name, const std::exception& problem, const char* title)
{
    showMessageBox(strFormat(format, toHostName(name), problem.what()), title);
}

/// Offers the game every ship that qualifies, and gives the report for the user. Both formats take a count.
template <class Transfer>
simple_string transferShips(bool (*qualifies)(const GSimShip&), Transfer transfer, const char* success_format,
                            const char* failure_format)
{
    int succeeded = 0;
    int failed = 0;
    for (GSimShip& ship : sim_setup.getShips()) {
        if (qualifies(ship)) {
            // The conditional picks one of the two counters, and the increment applies to that
            // one. Ships that don't qualify are in neither.
            ++((sim_game_interface->*transfer)(ship) ? succeeded : failed);
        }
    }

    // One success is enough for the first message: after 3 successes and 2 failures the user reads
    // about the 3. Both counts are 0 only if no ship qualified.
    if (succeeded > 0) {
        return strFormat(success_format, succeeded);
    }
    if (failed > 0) {
        return strFormat(failure_format, failed);
    }
    return translate("There are none of your ships in this simulation.");
}

} // namespace

void WSimScreen::loadSetup()
{
    const char* const title = translate("Load Simulation");
    const std::optional<simple_string> name = askSetupName(title);
    if (!name) {
        return;
    }

    // The file is read into a state of its own, so a failure halfway leaves sim_setup as it was.
    GSimState loaded;
    bool repaired = false;
    try {
        repaired = loadSimulation(loaded, *openFile(*name, om_Read));
    } catch (const FileFormatException& problem) {
        // Handlers are tried from top to bottom, so this one has to stay above the general one to
        // keep its own wording.
        reportFileProblem(translate("Unable to load %s: %s"), *name, problem, title);
        return;
    } catch (const std::runtime_error& problem) {
        reportFileProblem(translate("Unable to open %s: %s"), *name, problem, title);
        return;
    }

    // From here on nothing is left to fail in reading. The old set-up moves into the local
    // variable and goes away with it. The planet gets its name before the listeners are told, so
    // they see the finished state.
    sim_setup.swap(loaded);
    if (sim_setup.hasPlanet()) {
        setPlanetNameFromGame(sim_setup.getPlanet());
    }
    sim_setup.notifyListeners();

    warnIfOtherShipList(repaired, title);
}

void WSimScreen::saveSetup()
{
    const char* const title = translate("Save Simulation");
    const std::optional<simple_string> name = askSetupName(title);
    if (!name) {
        return;
    }

    try {
        saveFile(*name, [](Stream& stream) { saveSimulation(sim_setup, stream); });
    } catch (const std::runtime_error& problem) {
        reportFileProblem(translate("Unable to save %s: %s"), *name, problem, title);
    }
}

void WSimScreen::updateFromGame()
{
    // Ctrl-U works even if the screen has no update button, so whether there is a game must be
    // asked here again. The pointer itself is set for as long as runSimulator() runs.
    if (sim_game_interface->hasGame()) {
        showMessageBox(transferShips(canUpdateFromGame, &GSimulatorGameInterface::updateShipFromGame,
                                     translate("%d ship%!1{s have%| has%} been updated from the game."),
                                     translate("%d ship%!1{s%} could not be updated from the game.")),
                       translate("Simulator"));
    }
    sim_setup.notifyListeners();
}

void WSimScreen::writeBack()
{
    if (sim_game_interface->hasGame()) {
        // This direction reads the simulator's ships and hands them to the game, with the same
        // counting as for an update but a different condition.
        showMessageBox(transferShips(canWriteToGame, &GSimulatorGameInterface::writeShipToGame,
                                     translate("%d ship%!1{s have%| has%} been written back to the game."),
                                     translate("%d ship%!1{s%} could not be written back to the game.")),
                       translate("Simulator"));
    }
}
