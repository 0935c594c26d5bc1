#pragma once

/// The text in the user's language, or the argument itself if there is no translation. A translation stays valid for
/// the whole run. The dictionaries behind this are in util/string-dictionary.h.
const char* translate(const char* text);
