/*
 * Brings the process into the state in which the program reads its files, so that a fuzz target
 * can hand one input to a real loader. The start hook, demo game, fonts, scratch folder and canvas
 * sit in function-local statics: the first use sets them up and later calls reuse them.
 * FuzzGameFolder instead loads anew for each input and replaces the game that was loaded before. A
 * failure of the set-up aborts, while a game that is refused comes back as false.
 */
#include "support/fuzz-game.h"

#include "game/directories.h"
#include "game/game-hooks.h"
#include "gfx/pixmap.h"
#include "io/exceptions.h"
#include "io/host-name.h"
#include "resmgr/manager.h"
#include "resmgr/res-directory.h"
#include "tolvek/ptr.h"
#include "ui/fonts.h"
#include "util/module-hook.h"
#include "vusk/program-hooks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// The comma expression raises the start hook while the static is initialised, so it runs before
// the first load and not again.
const GameHookTables& getTables()
{
    static const bool started = (getProgramHooks().raise(hook_Start), true);
    (void)started;
    return getProgramHooks();
}

// Aborts rather than throws, so that a broken set-up cannot pass for a refused input in a target
// that catches FileProblemException.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz set-up: %s\n", what.c_str());
    std::abort();
}

} // namespace

std::string shippedPath(const char* name)
{
    return std::string(VANTREL_BIN_DIR) + "/" + name;
}

Ptr<MemoryStream> makeInputStream(FuzzInput input)
{
    Ptr<MemoryStream> stream = new MemoryStream;
    stream->write(input.data(), input.size());
    // Writing leaves the position at the end, where a reader would find nothing.
    stream->setPos(0);
    return stream;
}

void loadShippedGame()
{
    // A later call does nothing, so it does not bring the demo game back after a FuzzGameFolder
    // has loaded another one.
    static const bool loaded = [] {
        try {
            loadGame(fromHostName(shippedPath("demo").c_str()), fromHostName(shippedPath("specs").c_str()),
                     getTables());
        } catch (const FileProblemException& problem) {
            fail(problem.what());
        }
        return true;
    }();
    (void)loaded;
}

const std::string& getScratchFolder()
{
    // Made on the heap, so that it outlives the other statics for the clean-up at the exit.
    static const std::string& folder = [] {
        // The settings of a user would otherwise be read and written.
        auto* name = new std::string((std::filesystem::temp_directory_path() / "vantrel-fuzz-XXXXXX").string());
        // mkdtemp puts the real name over the X characters in place, so the string holds the final
        // path from here on.
        if (mkdtemp(name->data()) == nullptr) {
            fail("cannot make a temporary folder");
        }
        setenv("XDG_CONFIG_HOME", name->c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(getScratchFolder()); });
        // Returned plainly, the deduced type would be a copy, which is destroyed among the
        // statics; the wrapper keeps the heap string itself.
        return std::ref(*name);
    }();
    return folder;
}

void writeHostFile(const std::string& host_name, FuzzInput content)
{
    std::ofstream file(host_name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    // The flush brings a failed write to light here; the destructor would swallow it.
    if (!file.flush()) {
        fail("cannot write " + host_name);
    }
}

FuzzGameFolder::FuzzGameFolder() : folder(getScratchFolder() + "/game")
{
    std::filesystem::create_directories(folder);
}

bool FuzzGameFolder::loadWith(const char* file_name, FuzzInput content) const
{
    return load(file_name, content);
}

bool FuzzGameFolder::loadChosen(std::span<const char* const> file_names, FuzzInput input) const
{
    if (input.empty()) {
        return load(nullptr, input);
    }
    // With three names, a first byte of 7 picks index 7 % 3 = 1, the second name. The list must
    // not be empty, since the remainder by zero is undefined.
    return load(file_names[input[0] % file_names.size()], input.subspan(1));
}

bool FuzzGameFolder::load(const char* file_name, FuzzInput content) const
{
    // A file left by the previous input would otherwise be read along with this one.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove(entry.path());
    }
    if (file_name != nullptr) {
        writeHostFile(folder + "/" + file_name, content);
    }
    try {
        loadGame(fromHostName(folder.c_str()), fromHostName(shippedPath("specs").c_str()), getTables());
        return true;
    } catch (const FileProblemException&) {
        return false;
    }
}

void installShippedResources()
{
    static const bool installed = [] {
        res_manager.addProvider(new ResDirectory(fromHostName(shippedPath("resource").c_str())));
        loadFonts();
        return true;
    }();
    (void)installed;
}

GfxPixmap* getDrawingCanvas()
{
    // The static reference keeps the returned pointer valid until the exit. The picture is not
    // cleared between calls, so earlier drawing stays on it.
    static const Ptr<GfxPixmap> canvas = new GfxPixmap(640, 480, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    return canvas.ptr();
}
