#pragma once

#include "gfx/pixmap.h"
#include "io/directory.h"

#include <initializer_list>

// How the providers over a folder find their files.

/// Opens a file for reading as the row of `reading` says. A name that ends in "." is first tried with each extension,
/// which may be given with or without its dot: each name that the row lets go leads to the next, and the last to null.
Ptr<Stream> openWithExtensions(Directory& dir, const simple_string& name,
                               std::initializer_list<std::string_view> extensions, FileReading reading);

/// The picture in the file that openWithExtensions finds with the extensions of pictures as fr_Resource says, or null.
/// Throws as loadPicture does.
Ptr<GfxPixmap> loadPictureFile(Directory& dir, const simple_string& name);
