#pragma once

#include "io/memory-stream.h"
#include "tolvek/ptr.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class GfxPixmap;

// What the fuzz targets share. Each target is a program of its own that libFuzzer drives; these routines set up the
// state that the program would have when it reads such a file.

/// Where the build left a shipped file or folder: shippedPath("specs").
std::string shippedPath(const char* name);

/// The input that libFuzzer hands over.
using FuzzInput = std::span<const uint8_t>;

/// A stream over a copy of the input, named "<memory>".
Ptr<MemoryStream> makeInputStream(FuzzInput input);

/// Starts the game layer once and loads the demo game over the shipped specification.
void loadShippedGame();

/// A private folder that stands for the game's own one: files written there come before the shipped specification.
/// It is made once and emptied by each load.
class FuzzGameFolder {
public:
    FuzzGameFolder();

    /// Writes one file of the game, then loads the game: the file is read as the program reads it at the start.
    /// Gives whether the load went through. A file that is refused leaves the game loaded in part, and the program
    /// refuses such a game: a target that is told false goes no further.
    bool loadWith(const char* file_name, FuzzInput content) const;

    /// Like loadWith, for a target that reads several files: the input's first byte chooses the name from the list,
    /// and the rest is the content. An empty input loads the game without a file of its own.
    bool loadChosen(std::span<const char* const> file_names, FuzzInput input) const;

private:
    bool load(const char* file_name, FuzzInput content) const;

    std::string folder;
};

/// The folder made once per run of the program, for whatever a target must write.
const std::string& getScratchFolder();

/// Writes the bytes as a file of the host. Aborts if it cannot, since the target would then test nothing.
void writeHostFile(const std::string& host_name, FuzzInput content);

/// Adds the shipped resource folder to the resource manager and loads the fonts of the user interface, once.
void installShippedResources();

/// The picture of 640 by 480 pixels at 32 bits on which the targets draw what they read.
GfxPixmap* getDrawingCanvas();
