/*
 * Turns the text of help pages into styled text: white space shrinks to single blanks, key names
 * become captions, and scripts get coloured strings and comments. The functions don't call each
 * other. The one state that outlives a call is the caller's `last_blank`, through which blanks
 * collapse across neighbouring pieces of text.
 */
#include "ui/help-text.h"

#include "ui/skin.h"

namespace {

constexpr std::string_view WHITE_SPACE = " \r\n\t";
constexpr std::string_view KEY_SEPARATORS = "-+/,.;: ";

/// Shorter than a minus sign, so that the keys look joined.
constexpr const char* HYPHEN = "\u2010";

constexpr struct {
    const char* name;
    UISkinColor color;
} COLOR_NAMES[] = {{"static", skin_Text}, {"green", skin_Green}, {"yellow", skin_Yellow}, {"red", skin_Red},
                   {"white", skin_White}, {"blue", skin_Blue},   {"dim", skin_Faded}};

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

/// The end of the strings that follow each other from `pos` on. Only double quotes know backslashes.
size_t skipStrings(std::string_view script, size_t pos)
{
    while (pos < script.size() && isQuote(script[pos])) {
        const char quote = script[pos++];
        while (pos < script.size() && script[pos] != quote) {
            // A backslash takes the next character with it, so that an escaped quote does not end
            // the string. In an unfinished string, this and the step over the missing quote can
            // leave `pos` up to two beyond the size.
            pos += quote == '"' && script[pos] == '\\' ? 2 : 1;
        }
        ++pos;
    }
    return pos;
}

} // namespace

void appendCollapsedText(RichText& out, bool& last_blank, const simple_string& text)
{
    simple_string collapsed;
    for (const char c : text) {
        const bool is_blank = WHITE_SPACE.find(c) != std::string_view::npos;
        if (!is_blank || !last_blank) {
            collapsed += is_blank ? ' ' : c;
        }
        // Left for the next call: "a " and then " b" give "a b", because the second blank finds
        // the flag set.
        last_blank = is_blank;
    }
    out.append(collapsed);
}

RichText formatKeyText(const simple_string& text)
{
    RichText result;
    for (size_t pos = 0; pos < text.length();) {
        // The search starts one behind `pos`, so a separator at `pos` is itself the caption, like
        // the second minus of "Ctrl--".
        const size_t gap = text.find_first_of(KEY_SEPARATORS, pos + 1);
        result.append(RichText(text.substr(pos, gap - pos)).withStyle(sty_Key));
        if (gap == simple_string::npos) {
            break;
        }
        // Dots run together, which keeps the ".." of "F1..F4" in one piece. After a trailing
        // separator `pos` is npos, and that ends the loop.
        pos = text.find_first_not_of(text[gap] == '.' ? ". " : " ", gap + 1);
        const bool joins_keys = pos == gap + 1 && text[gap] == '-';
        result.append(joins_keys ? simple_string(HYPHEN) : simple_string(text.substr(gap, pos - gap)));
    }
    return result;
}

void highlightScript(const RichText& in, RichText& out)
{
    const std::string_view script = in.getText();
    for (size_t pos = 0, end = 0; pos < script.size(); pos = end) {
        // Strings are tested first and skipped whole, so a `%` inside one starts no comment.
        if (isQuote(script[pos])) {
            end = skipStrings(script, pos);
            out.append(in.substr(pos, end - pos).withColor(skin_Green));
        } else if (script[pos] == '%') {
            end = script.find('\n', pos);
            out.append(in.substr(pos, end - pos).withColor(skin_Red));
        } else {
            end = script.find_first_of("\"'%", pos);
            out.append(in.substr(pos, end - pos));
        }
    }
}

int getColorByName(const simple_string& name)
{
    for (const auto& entry : COLOR_NAMES) {
        if (name == entry.name) {
            return static_cast<int>(entry.color);
        }
    }
    return skin_Text;
}
