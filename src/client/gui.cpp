/*
 * Brings up the display and the global objects that windows draw on, and takes them down again.
 * Command line options only fill globals, so they must be parsed before initGUI. That calls
 * setVideoMode, which completes the missing values, starts SDL through startVideo and opens the
 * window; then come the canvas, the root widget, the resource providers, the fonts and the events,
 * each resting on what was set up before. A failure to get a display is explained on the console
 * and then thrown.
 */
#include "client/gui.h"

#include "arch/win32/environment.h"
#include "client/screenshot.h"
#include "gfx/color-scheme.h"
#include "gfx/screen.h"
#include "gfx/stream-rwops.h"
#include "gfx/surface.h"
#include "io/exceptions.h"
#include "io/path-name.h"
#include "resmgr/manager.h"
#include "resmgr/res-directory.h"
#include "resmgr/resource-spec.h"
#include "tolvek/format.h"
#include "ui/event.h"
#include "ui/fonts.h"
#include "ui/root.h"
#include "util/command-line-parser.h"
#include "util/console.h"
#include "util/log.h"
#include "util/translate.h"

#include <SDL.h>

#include <cstdlib>

bool video_fullscreen = false;
bool video_hardware = false;
int video_bpp = 0;
int video_width = 0;
int video_height = 0;

std::vector<simple_string> resource_specs;
Ptr<Directory> resource_directory;
// Taken from the surface that SDL delivered, so it can differ from video_bpp.
int screen_bits_per_pixel = 0;

namespace {

constexpr int MIN_WIDTH = 640;
constexpr int MIN_HEIGHT = 480;
constexpr int MAX_SIZE = 10000;
constexpr const char RESOURCE_LIST[] = "zv-res.cfg";

// Without a display SDL 1.2 falls back on drivers that draw into the terminal, and SDL 2 on some that show nothing
// at all; either way the program would run on without a window. So unless the user has chosen a driver, only one
// that opens a window may start: x11, or wayland in a session that has only Wayland, which SDL 1.2 itself lacks but
// its interface over SDL 2 (versions from 1.2.50 on) passes on.
constexpr const char DRIVER_VARIABLE[] = "SDL_VIDEODRIVER";
constexpr int FIRST_COMPAT_PATCH = 50;

// The option's data must point to a bool, since the cast cannot check it.
void setOptionFlag(StandardCommandLineParser&, const CommandLineOption& option)
{
    *static_cast<bool*>(option.data) = true;
}

void clearOptionFlag(StandardCommandLineParser&, const CommandLineOption& option)
{
    *static_cast<bool*>(option.data) = false;
}

void setDepth(StandardCommandLineParser& parser, const CommandLineOption&)
{
    // Text that is no number gives 0 and so ends in the error as well.
    const int depth = std::atoi(parser.getArgument());
    if (depth == 8 || depth == 16 || depth == 32) {
        video_bpp = depth;
    } else {
        parser.handleError(translate("Argument to `-bpp' must be 8, 16 or 32"));
    }
}

void setSize(StandardCommandLineParser& parser, const CommandLineOption&)
{
    const std::string_view text = parser.getArgument();
    // Without a separator the position is npos and the first substr takes the whole text. So
    // "800x600" gives 800 and 600, while "1024" gives 1024 and a height of 0, which setVideoMode
    // later turns into 768.
    const size_t times = text.find_first_of("xX*");
    const int width = std::atoi(std::string(text.substr(0, times)).c_str());
    const int height = times == text.npos ? 0 : std::atoi(std::string(text.substr(times + 1)).c_str());
    // The height is held to its range only if one was written; "800x" has a separator and a height
    // of 0, and is refused.
    const bool valid =
        width >= MIN_WIDTH && width <= MAX_SIZE && (times == text.npos || (height >= MIN_HEIGHT && height <= MAX_SIZE));
    if (valid) {
        video_width = width;
        video_height = height;
    } else {
        parser.handleError(translate("Invalid argument to `-size'"));
    }
}

void addResource(StandardCommandLineParser& parser, const CommandLineOption&)
{
    // Only collected here, because the resource manager gets its providers later, in
    // addResourceProviders.
    resource_specs.push_back(parser.getArgument());
}

void noMouseGrab(StandardCommandLineParser&, const CommandLineOption&)
{
    disableMouseGrab();
}

// The options for fullscreen and window write the same flag, in opposite directions.
const CommandLineOption VIDEO_OPTIONS[] = {
    {"fullscreen", setOptionFlag, &video_fullscreen, false, " -fullscreen        Run fullscreen"},
    {"windowed", clearOptionFlag, &video_fullscreen, false, " -windowed          Run in a window"},
    {"bpp", setDepth, nullptr, true, " -bpp=N             Use N bits per pixel"},
    {"hw", setOptionFlag, &video_hardware, false, " -hw                Use hardware display"},
    {"size", setSize, nullptr, true, " -size=WI[xHE]      Use specified screen size"},
};

const CommandLineOption GUI_OPTIONS[] = {
    {"resource", addResource, nullptr, true, " -resource=NAME     Add resource provider"},
    {"nomousegrab", noMouseGrab, nullptr, false, " -nomousegrab       Don't grab (lock into window) mouse pointer"},
};

void setWindowIcon(const char* name)
{
    // A missing icon is not worth stopping for; the window then keeps the default one.
    const Ptr<Stream> file = tryOpenFile(makePathName(getResourceDirectory(), name), om_Read);
    if (!file) {
        return;
    }
    // The wrapper lives on the stack, hence the 0 that tells SDL not to free it after loading.
    StreamRWops rwops(*file);
    if (SDL_Surface* icon = SDL_LoadBMP_RW(&rwops, 0)) {
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }
}

void logVideoDriver()
{
    char name[100];
    // SDL gives null here when no video driver has been started.
    if (SDL_VideoDriverName(name, sizeof(name)) == nullptr) {
        return;
    }
    const SDL_VideoInfo& info = *SDL_GetVideoInfo();
    simple_string abilities;
    const struct {
        bool has;
        const char* text;
    } flags[] = {
        {info.wm_available != 0, ", wm"}, {info.hw_available != 0, ", hw"}, {info.blit_hw != 0, ", hw->hw"},
        {info.blit_sw != 0, ", sw->hw"},  {info.blit_fill != 0, ", fill"},
    };
    for (const auto& flag : flags) {
        if (flag.has) {
            abilities += flag.text;
        }
    }
    logInfo(strFormat(translate("Video driver: %s (%dk%s)"), name, static_cast<int>(info.video_mem), abilities));
}

/// A missing or unreadable list is no error: most people have none.
void tryResourceList(const simple_string& name)
{
    if (const Ptr<Stream> list = tryOpenFile(name, om_Read)) {
        try {
            loadResourceConfig(res_manager, *list);
        } catch (const std::exception&) {
        }
    }
}

void addResourceProviders()
{
    // The provider uses resource_directory, so initGUI must have opened that folder by now.
    res_manager.addProvider(new ResDirectory(resource_directory));
    for (const simple_string& spec : resource_specs) {
        addResourceSpec(res_manager, spec);
    }
    tryResourceList(makePathName(resource_directory->getDirectoryName(), RESOURCE_LIST));
    tryResourceList(makePathName(getSettingsDirectory(1), RESOURCE_LIST));
}

const char* getWindowDriver()
{
    // The version of the library loaded at run time counts, not that of the headers, since the
    // interface over SDL 2 can stand in for SDL 1.2 without a new build.
    const bool has_sdl2_below = SDL_Linked_Version()->patch >= FIRST_COMPAT_PATCH;
    const bool has_only_wayland =
        getEnvironmentVariable("DISPLAY").empty() && !getEnvironmentVariable("WAYLAND_DISPLAY").empty();
    return has_sdl2_below && has_only_wayland ? "wayland" : "x11";
}

/// Like SDL_Init. It is called once: the interface over SDL 2 takes a second start after a failed one for a success.
bool startVideo()
{
    // A driver that the user has chosen is left alone, even if it opens no window.
    if (!getEnvironmentVariable(DRIVER_VARIABLE).empty()) {
        return SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    setEnvironmentVariable(DRIVER_VARIABLE, getWindowDriver());
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // The variable is needed only while SDL starts. It was empty before, so it is removed again
    // whether or not the start worked, and programs started later do not inherit it.
    setEnvironmentVariable(DRIVER_VARIABLE, nullptr);
    return started;
}

} // namespace

void addVideoOptions(StandardCommandLineParser& parser)
{
    parser.addOptions(VIDEO_OPTIONS);
}

void addGuiOptions(StandardCommandLineParser& parser)
{
    parser.addOptions(GUI_OPTIONS);
}

int getDefaultHeight(int width)
{
    // Of the widths listed only 1200 departs from the formula below, which would give 900.
    switch (width) {
    case 640:
        return 480;
    case 800:
        return 600;
    case 1024:
        return 768;
    case 1200:
        return 1024; // What the monitors of the day had, although it is not 4:3.
    case 1600:
        return 1200;
    default:
        // The division rounds down: 1366 * 3 / 4 gives 1024.
        return width * 3 / 4;
    }
}

SDL_Surface* setVideoMode(const char* icon_name, const char* caption)
{
    uint32_t flags = SDL_HWPALETTE;
    if (video_fullscreen) {
        flags |= SDL_FULLSCREEN;
    }
    if (video_hardware) {
        flags |= SDL_HWSURFACE;
    }
    // With no depth asked for, 16 is only a wish: SDL_ANYFORMAT lets SDL hand out the display's
    // own depth. A depth given by the user goes without that flag, and SDL emulates it where the
    // display differs.
    if (video_bpp == 0) {
        video_bpp = 16;
        flags |= SDL_ANYFORMAT;
    }
    // The width must be settled first, because the default height is derived from it. With neither
    // given the result is 640 by 480. Both are written back to the globals.
    if (video_width == 0) {
        video_width = MIN_WIDTH;
    }
    if (video_height == 0) {
        video_height = getDefaultHeight(video_width);
    }

    if (!startVideo()) {
        console << translate("Error initializing SDL: ") << SDL_GetError() << "\n";
        return nullptr;
    }
    // SDL turns an interrupt into a quit event, which a busy screen would not see.
    restoreTerminationSignals();

    // SDL 1.2 wants the icon set before the first SDL_SetVideoMode, so this cannot move below that
    // call.
    if (icon_name != nullptr) {
        setWindowIcon(icon_name);
    }
    if (caption != nullptr) {
        SDL_WM_SetCaption(caption, caption);
    }
    SDL_Surface* display = SDL_SetVideoMode(video_width, video_height, video_bpp, flags);
    if (display == nullptr) {
        console << translate("Can't set video mode: ") << SDL_GetError() << "\n";
    }
    return display;
}

void initGUI(const char* icon_name, const char* caption)
{
    SDL_Surface* display = setVideoMode(icon_name, caption);
    // Null stands for a failed start and for a refused mode alike; the console already has SDL's
    // reason, so the exception stays general.
    if (display == nullptr) {
        throw GraphicsIOException(translate("Graphics initialisation failed."));
    }
    const Ptr<GfxCanvas> surface = new GfxSurface(display, false);
    logInfo(translate("=== Initializing GUI... ==="));
    // The driver's abilities can be asked for only once SDL's video part is running.
    logVideoDriver();
    GfxStandardColorScheme::init(display);

    resource_directory = openDirectory(getResourceDirectory());
    screen_canvas = surface;
    screen_bits_per_pixel = surface->getBitsPerPixel();
    // The root widget is built on the canvas, so screen_canvas has to be set before it.
    ui_root = new UIRoot(screen_canvas);
    ui_root->sig_screenshot.add(saveScreenshot);

    addResourceProviders();
    loadFonts();
    initEvents();
}

void doneGUI()
{
    doneToolkit();
    res_manager.shutDown();
    resource_directory = nullptr;
    // The canvas wraps the display surface, which belongs to SDL and goes away with SDL_Quit, so
    // the reference is dropped before that.
    screen_canvas = nullptr;
    SDL_Quit();
}
