#pragma once

#include "tolvek/string.h"

class GSimObject;

// Dialogs for what ships and the planet have in common. Cancel leaves the unit untouched.

/// True when the user has confirmed an owner, be it the old one.
bool chooseOwner(GSimObject& unit);

/// Does nothing unless hasExperienceLevels().
void chooseExperienceLevel(GSimObject& unit);

bool hasExperienceLevels();

/// "A - text" for the number 10: an item of a list that is chosen by typing its digit.
simple_string formatNumberedItem(int number, const simple_string& text);
