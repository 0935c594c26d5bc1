#pragma once

#include "tolvek/string.h"

#include <cstddef>
#include <string_view>

// An atom is a number that stands for a text, so that a record can keep the text in 32 bits. The same text always
// gives the same atom. 0 stands for none, and the empty text never has one.

inline constexpr int ATOM_LOWER_BOUND = 20000;

/// The text's atom, which is created if need be.
int atomFromString(std::string_view text);

/// The text's atom, or 0.
int lookupAtom(std::string_view text);

int findAtom(const char* bytes, size_t length, bool create);

bool isAtom(int value);

/// The value must be an atom. The view is valid until the next one is created.
std::string_view getAtomText(int atom);

/// Empty for a value that is no atom.
simple_string atomToString(int value);

/// Forgets every atom; their numbers will be used again.
void clearAtoms();

/// The sum of the bytes.
int atomHash(std::string_view text);
