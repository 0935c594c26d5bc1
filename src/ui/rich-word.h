#pragma once

#include "gfx/geometry.h"
#include "tolvek/string.h"

#include <vector>

class RichText;
struct GfxContext;

enum RichWordFlags {
    word_Plain = 0,
    word_LinkMarker = 1, ///< Invisible. It stands before the words of a link and has the target as its text.
    word_Link = 0x80,
    word_HoveredLink = 0x81,
    word_SelectedLink = 0x82,
};

/// A piece of one line of a RichDocument that has one look throughout. It may contain blanks.
struct RichDocumentWord {
    RichWordFlags flags = word_Plain;
    int x = 0;
    int y = 0;
    int width = 0;
    int font = 0; ///< An index into font_table.
    int color = 0;
    bool underline = false;
    bool key = false;
    simple_string text;

    bool isMarker() const { return flags == word_LinkMarker; }
    bool isPartOfLink() const { return (flags & word_Link) != 0; }
    int getHeight() const;

    /// The width of another text in this word's font.
    int measure(const simple_string& other_text) const;

    /// `pt` is the top left corner on the context's canvas.
    void draw(GfxContext& ctx, GfxPoint pt) const;
};

/// Appends a word for each stretch of the text that has one look, and a marker for each link. None is positioned.
void splitIntoWords(const RichText& text, std::vector<RichDocumentWord>& words);
