/*
 * Records console lines as they are added, through a handler connected to the console's signal.
 * Text and level go to two vectors that grow and empty together, since getLines pairs them by
 * index.
 */
#include "support/base/console-capture.h"

#include "util/console.h"

ConsoleCapture::ConsoleCapture()
{
    connection = console.sig_change.add([this](const Console& source, int added) {
        if (added != 0) {
            lines.emplace_back(source.getLine(0).text.view());
            levels.push_back(source.getLine(0).level);
        }
    });
}

ConsoleCapture::Lines ConsoleCapture::getLines(int level) const
{
    Lines result;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (levels[i] == level) {
            result.push_back(lines[i]);
        }
    }
    return result;
}

std::string ConsoleCapture::getText() const
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

bool ConsoleCapture::contains(std::string_view text) const
{
    // The search covers the joined text, so "a\nb" matches two successive lines.
    return getText().find(text) != std::string::npos;
}

void ConsoleCapture::clear()
{
    lines.clear();
    levels.clear();
}
