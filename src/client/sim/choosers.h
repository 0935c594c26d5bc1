#pragma once

#include "tolvek/string.h"

#include <functional>

class GSimObject;
class StringList;

// Dialogs for what ships and the planet have in common. Cancel leaves the unit untouched.

/// True when the user has confirmed an owner, be it the old one.
bool chooseOwner(GSimObject& unit);

/// Does nothing unless hasExperienceLevels().
void chooseExperienceLevel(GSimObject& unit);

bool hasExperienceLevels();

/// Lets the user pick one of the items, in a list of that many lines and pixels, starting at `key`. True when the user
/// has, and `key` is then the choice.
bool chooseFromList(const simple_string& title, const StringList& items, int lines, int width, int& key);

/// Asks for a number, starting at `value`, and hands the answer to `store` unless the user cancels. It translates the
/// title and the prompt.
void editNumber(const char* title, const char* prompt, int value, int minimum, int maximum, int step,
                const std::function<void(int)>& store);

/// "A - text" for the number 10, in the user's language: an item of a list that is chosen by typing its digit, as the
/// engine list and the planet's tech lists show it.
simple_string formatTranslatedNumberedItem(int number, const simple_string& text);
