#pragma once

#include "gfx/context.h"
#include "gfx/font.h"

#include <vector>

class StringTable;

// Text is UTF-8. It is drawn in the context's font, colour and alpha; the context's alignment says which point of it
// lands on (x, y).

/// Draws no background and leaves the cursor alone.
void outText(const GfxContext& ctx, int x, int y, const simple_string& text);

/// Draws as many characters as fit into a box of that width, over the background unless that is transparent.
/// The cursor goes to the free end of the text, or to (x, y) if the text is centred.
void outTextFitted(GfxContext& ctx, int x, int y, int width, const simple_string& text);

/// Breaks the text at newlines, after spaces, and inside words that are wider than `width`. Appends the lines to
/// `lines`, which is not empty afterwards.
void wrapText(const GfxFont& font, int width, const simple_string& text, std::vector<simple_string>& lines);

int countWrappedLines(const GfxFont& font, int width, const simple_string& text);

/// The width of the widest line.
int getWrappedTextWidth(const GfxFont& font, int width, const simple_string& text);

/// Draws the lines one below the other with outText().
void outWrappedText(const GfxContext& ctx, int x, int y, int width, const simple_string& text);

/// Fills a box of `max_lines` lines with outTextFitted(). Further lines are dropped; missing ones get the background.
void outWrappedTextFitted(GfxContext& ctx, int x, int y, int width, int max_lines, const simple_string& text);

/// The width of the widest entry; 0 if there is none.
int getMaxTextWidth(const GfxFont& font, const StringTable& table);
