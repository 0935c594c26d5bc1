#pragma once

#include "tolvek/signal.h"
#include "util/log.h"

#include <string>
#include <string_view>
#include <vector>

/// Collects the lines that reach the console while it exists.
class ConsoleCapture {
public:
    using Lines = std::vector<std::string>;

    ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    /// Oldest first: `EXPECT_EQ(capture.getLines(), ConsoleCapture::Lines{"Done"})`.
    const Lines& getLines() const { return lines; }

    /// Only those of one level, such as `lvl_Warning`.
    Lines getLines(int level) const;

    /// The level of each line.
    const std::vector<int>& getLevels() const { return levels; }

    /// All lines, each ended with a line feed.
    std::string getText() const;

    /// Whether the text occurs in a line.
    bool contains(std::string_view text) const;

    bool empty() const { return lines.empty(); }
    void clear();

private:
    Lines lines;
    std::vector<int> levels;
    SignalConnection connection;
};
