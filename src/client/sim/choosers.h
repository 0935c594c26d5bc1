#pragma once

#include "tolvek/string.h"

#include <functional>

class GSimObject;

// Dialogs for what ships and the planet have in common. Cancel leaves the unit untouched.

/// True when the user has confirmed an owner, be it the old one.
bool chooseOwner(GSimObject& unit);

/// Does nothing unless hasExperienceLevels().
void chooseExperienceLevel(GSimObject& unit);

bool hasExperienceLevels();

/// Asks for a number, starting at `value`, and hands the answer to `store` unless the user cancels. It translates the
/// title and the prompt.
void editNumber(const char* title, const char* prompt, int value, int minimum, int maximum, int step,
                const std::function<void(int)>& store);

/// "A - text" for the number 10: an item of a list that is chosen by typing its digit. The owner and experience lists
/// show this form in every language.
simple_string formatNumberedItem(int number, const simple_string& text);

/// The same in the user's language, as the engine list and the planet's tech lists show it.
simple_string formatTranslatedNumberedItem(int number, const simple_string& text);
