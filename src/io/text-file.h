#pragma once

#include "io/buffered-reader.h"
#include "tolvek/string.h"

#include <array>
#include <cstdint>

class Stream;
struct Charset;

/// Reads and writes a stream as lines of UTF-8 text. The stream must outlive it.
///
/// The file is single-byte unless the caller chose UTF-8 or it begins with a byte-order mark. Every kind of line end
/// is read; CR LF is written. Output that was not flushed is lost.
class TextFile {
public:
    static constexpr int END_OF_FILE = BufferedReader::END_OF_DATA;

    explicit TextFile(Stream& stream) : stream(stream), reader(stream) {}

    void setCharset(const Charset* new_charset);
    void setUtf8() { utf8 = true; }
    bool isUtf8() const { return utf8; }

    /// The next line without its line end; false at the end of the data.
    bool readLine(simple_string& line);

    /// The number of the line that was read last, from 1.
    int getLineNumber() const { return line_count; }

    /// The next byte, or END_OF_FILE.
    int getChar();
    int peekChar();
    int readBytes(void* bytes, int count);

    void writeText(const simple_string& text);
    void writeNewline();
    void writeLine(const simple_string& text);
    void writeBytes(const void* bytes, int count);

    /// Writes pending output, or gives back to the stream what was read ahead.
    void flush();

    int getPos() const;
    int getSize() const;
    void setPos(int position);

private:
    enum Mode { None, Reading, Writing };
    static constexpr int BUFFER_SIZE = 1024;

    void setMode(Mode new_mode);
    BufferedReader& startReading();

    /// Appends the bytes up to the next line end and takes that; gives the line end, or END_OF_FILE.
    int readUpToLineEnd(simple_string& line);
    void flushBuffer();

    Stream& stream;
    const Charset* charset = nullptr;
    bool utf8 = false;
    int line_count = 0;

    Mode mode = None;
    BufferedReader reader;
    std::array<uint8_t, BUFFER_SIZE> buffer{}; ///< What waits to be written.
    int buf_fill = 0;
};
