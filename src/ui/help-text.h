#pragma once

#include "ui/rich-text.h"

// How help pages treat their text.

/// Appends the text with one blank for each stretch of white space. While `last_blank` is set, as it is after such a
/// blank, white space is dropped.
void appendCollapsedText(RichText& out, bool& last_blank, const simple_string& text);

/// Makes key captions of the words of "Ctrl-S" or "Alt+F4, F5". A separator where a caption is due is a caption.
RichText formatKeyText(const simple_string& text);

/// Appends a script with its strings in green, and its comments, from `%` to the end of the line, in red.
void highlightScript(const RichText& in, RichText& out);

/// The skin colour called "green", "dim" and so on; plain text for a name that is none.
int getColorByName(const simple_string& name);
