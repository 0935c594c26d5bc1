#pragma once

#include "gfx/pixmap.h"

class Stream;

/// Reads the picture that fills the stream, wherever the stream stands: one of the game's three formats, plain or
/// run-length compressed, or anything that SDL_image knows.
///
/// A stream that holds no picture gives null or, as damaged compression, a FileIOException. A picture in one of the
/// game's formats whose pixels end early throws FileTooShortException.
Ptr<GfxPixmap> loadPicture(Stream& stream);
