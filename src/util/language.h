#pragma once

class StringDictionary;

/// The dictionary `prefix_code` (just `code` with an empty prefix). On first use it is filled from the ".lang" file
/// of that name in the resource folder; without such a file it stays empty. Never null.
StringDictionary* loadLanguage(const char* prefix, const char* code);

/// Makes the user's language the current one. A damaged language file is reported on the console.
void initLanguage();
