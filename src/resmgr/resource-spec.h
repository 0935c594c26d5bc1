#pragma once

#include "tolvek/string.h"

class ResManager;
class Stream;

/// Adds the provider that the user named, and says on the console how it went. False if it could not be added.
///
///     dir:PATH     a resource folder
///     res:PATH     a resource container; a text without a known type is taken for such a path
///     wp:PATH      the game client's folder
///     wpvcr:PATH   the game client's combat resource file
///
/// The path is the host's, as it was typed: do not convert it.
bool addResourceSpec(ResManager& manager, const simple_string& spec);

/// Does addResourceSpec for every line of a resource list, in which ";" starts a comment. False if any of them failed.
bool loadResourceConfig(ResManager& manager, Stream& stream);
