#pragma once

#include "io/directory.h"
#include "tolvek/string.h"

#include <vector>

class StandardCommandLineParser;
struct SDL_Surface;

// The display as the command line asks for it. setVideoMode reads these once; 0 means not given.
extern bool video_fullscreen;
extern bool video_hardware;
extern int video_bpp; ///< 8, 16 or 32.
extern int video_width;
extern int video_height; ///< 0 derives it from the width.

/// The arguments of `-resource`, in the order given; each becomes a resource provider.
extern std::vector<simple_string> resource_specs;

/// The folder "resource" beside the program. Set by initGUI.
extern Ptr<Directory> resource_directory;

extern int screen_bits_per_pixel;

/// `-fullscreen`, `-windowed`, `-bpp`, `-hw` and `-size`.
void addVideoOptions(StandardCommandLineParser& parser);

/// `-resource` and `-nomousegrab`.
void addGuiOptions(StandardCommandLineParser& parser);

/// The height that goes with a width when only that was given: 4:3, except for the usual sizes of old monitors.
int getDefaultHeight(int width);

/// Starts SDL and sets the video mode. Null after a console line that says why. Either name may be null.
SDL_Surface* setVideoMode(const char* icon_name, const char* caption);

/// Everything that windows need: the display, screen_canvas, ui_root, the resource providers, the fonts and the tick
/// timer. The sound comes later. Throws GraphicsIOException or InitException.
void initGUI(const char* icon_name, const char* caption);

/// Undoes initGUI in the order that SDL needs: timer, sound, widgets, resources, SDL itself.
void doneGUI();
