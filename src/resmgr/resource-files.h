#pragma once

#include "gfx/pixmap.h"
#include "io/directory.h"

#include <initializer_list>

// How the providers over a folder find their files.

/// Opens a file for reading; null if there is none. A name that ends in "." is first tried with each extension, which
/// may be given with or without its dot.
Ptr<Stream> openWithExtensions(Directory& dir, const simple_string& name,
                               std::initializer_list<std::string_view> extensions);

/// Like openWithExtensions, but the first name that is there must open: one that cannot, such as a link that leads
/// nowhere, throws FileProblemException rather than counting as none.
Ptr<Stream> openPresentWithExtensions(Directory& dir, const simple_string& name,
                                      std::initializer_list<std::string_view> extensions);

/// The picture in the file that openWithExtensions finds with the extensions of pictures, or null. Throws as
/// loadPicture does.
Ptr<GfxPixmap> loadPictureFile(Directory& dir, const simple_string& name);
