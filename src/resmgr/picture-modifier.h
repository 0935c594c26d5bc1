#pragma once

#include "gfx/pixmap.h"

class Directory;

/// Changes or replaces a picture as one modifier of a resource folder's index says:
///
///     size:320,200   scales it; a number followed by "%" is a share of the screen
///     size:screen    scales it to the screen
///     add:16         adds to every pixel of an 8-bit picture
///     other text     draws the picture of that file in `dir` over its top left corner
///
/// A modifier that makes no sense does nothing, and so does "size:" while there is no screen. Reading an overlay throws
/// as loadPicture does.
void applyPictureModifier(Ptr<GfxPixmap>& picture, const simple_string& modifier, Directory& dir);
