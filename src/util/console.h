#pragma once

#include "tolvek/signal.h"
#include "tolvek/string.h"
#include "util/log.h"

#include <ostream>
#include <streambuf>
#include <vector>

/// The message log: a ring of the last lines, for the main thread only. Code that only adds messages needs no more
/// than util/log.h.
///
/// It is also an output stream. Each line written to it, or flushed, is stored at `lvl_Info`.
class Console : public std::ostream {
public:
    static constexpr int DEFAULT_SIZE = 2000;

    struct Entry {
        int level = 0;
        simple_string text;
        int flags = 0; ///< Hints for whoever displays the line.
    };

    Console();

    /// Stores one line more than the text has line feeds.
    void addMessage(int level, const simple_string& text, int flags = 0);

    /// The text must not hold a line feed.
    void addLine(int level, const simple_string& text, int flags = 0);

    /// The line n back from the newest, for n below `getNumLines`.
    const Entry& getLine(int n) const;
    int getNumLines() const { return count; }

    /// Forgets all lines and makes room for n.
    void setSize(int n);

    /// Forgets all lines. The stream's own `clear` is `std::ostream::clear`.
    void clear();

    /// From now on, lines of a lower level are dropped.
    void setMinLevel(int level) { min_level = level; }

    /// Raised with 1 after each stored line, and with 0 when everything has changed.
    Signal2<const Console&, int> sig_change;

private:
    class Streambuf : public std::streambuf {
    public:
        explicit Streambuf(Console& owner) : owner(owner) {}

    private:
        int_type overflow(int_type c) override;
        int sync() override;
        void storePending();

        Console& owner;
        simple_string pending;
    };

    int getSize() const { return static_cast<int>(lines.size()); }

    Streambuf buffer{*this};
    std::vector<Entry> lines;
    int current = 0; ///< The slot of the newest line.
    int count = 0;
    int min_level = 0;
};

/// The program's console, for code that may run while other files' statics are built or destroyed.
Console& getConsole();

inline Console& console = getConsole();
