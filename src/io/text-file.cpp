/*
 * Puts lines and character sets on top of a byte stream, with buffers for both directions. `mode`
 * tells which buffer is in use: the reader's read-ahead or the output waiting in `buffer`. Reading
 * calls startReading and writing calls writeBytes, and both go through setMode, which settles the
 * old buffer before the direction changes. While a buffer holds something, the stream's own
 * position differs from getPos, so flush before using the stream directly.
 */
#include "io/text-file.h"

#include "io/exceptions.h"
#include "io/stream.h"
#include "util/charset.h"
#include "util/translate.h"
#include "util/utf8.h"

#include <algorithm>

namespace {

constexpr char END_OF_FILE_MARK = '\x1A';

} // namespace

void TextFile::setCharset(const Charset* new_charset)
{
    charset = new_charset;
    // Without this the new charset would have no effect, as it is used only while `utf8` is off.
    utf8 = false;
}

bool TextFile::readLine(simple_string& line)
{
    line.clear();
    const int c = readUpToLineEnd(line);
    // Takes CR LF as one line end. The peek leaves the byte after a lone CR for the next line.
    if (c == '\r' && peekChar() == '\n') {
        getChar();
    }

    // This comes before the recoding, which would change the bytes of the mark. A match also
    // switches later writing to UTF-8.
    if (line_count == 0 && line.starts_with(UTF8_BYTE_ORDER_MARK)) {
        line.erase(0, UTF8_BYTE_ORDER_MARK.size());
        utf8 = true;
    }
    // A last line without a line end still counts. "ab" followed by the end mark gives "ab", and
    // the next call gives false; a mark that stands alone gives false at once.
    if (c == END_OF_FILE) {
        if (line.ends_with(END_OF_FILE_MARK)) {
            line.erase(line.length() - 1);
        }
        if (line.empty()) {
            return false;
        }
    }
    if (!utf8) {
        line = recodeToUtf8(charset, line);
    }
    ++line_count;
    return true;
}

int TextFile::getChar()
{
    return startReading().readByte();
}

int TextFile::peekChar()
{
    return startReading().peekByte();
}

int TextFile::readBytes(void* bytes, int count)
{
    int done = 0;
    while (done < count && peekChar() != END_OF_FILE) {
        static_cast<uint8_t*>(bytes)[done++] = getChar();
    }
    return done;
}

void TextFile::writeText(const simple_string& text)
{
    const simple_string bytes = utf8 ? text : recodeFromUtf8(charset, text);
    writeBytes(bytes.data(), static_cast<int>(bytes.size()));
}

void TextFile::writeNewline()
{
    writeText("\r\n");
}

void TextFile::writeLine(const simple_string& text)
{
    writeText(text);
    writeNewline();
}

void TextFile::writeBytes(const void* bytes, int count)
{
    setMode(Writing);
    const auto* next = static_cast<const uint8_t*>(bytes);
    while (count > 0) {
        // Large output skips the buffer, but only when nothing waits in it, or the order would be
        // lost. With 24 bytes waiting, 3000 new ones are split: 1000 fill the buffer, which is
        // flushed, and 2000 go straight to the stream.
        if (buf_fill == 0 && count >= BUFFER_SIZE) {
            stream.fullWrite(next, count);
            return;
        }
        const int taken = std::min(count, BUFFER_SIZE - buf_fill);
        std::copy_n(next, taken, &buffer[buf_fill]);
        buf_fill += taken;
        next += taken;
        count -= taken;
        if (buf_fill == BUFFER_SIZE) {
            flushBuffer();
        }
    }
}

void TextFile::flush()
{
    setMode(None);
}

int TextFile::getPos() const
{
    // With the stream at 1000, 900 bytes read ahead give 100, and 50 bytes waiting to be written
    // give 1050.
    return stream.getPos() + (mode == Writing ? buf_fill : -reader.getReadAhead());
}

int TextFile::getSize() const
{
    // Waiting output may reach past the stream's present end, but overwriting earlier bytes adds
    // nothing.
    return mode == Writing ? std::max(stream.getSize(), getPos()) : stream.getSize();
}

void TextFile::setPos(int position)
{
    // Waiting output belongs at the old position, so it must go out before the stream moves.
    flush();
    ASSERT(buf_fill == 0);
    stream.setPos(position);
}

void TextFile::setMode(Mode new_mode)
{
    if (new_mode == mode) {
        return;
    }
    if (mode == Reading) {
        // getPos needs the old mode and the read-ahead, so this must come before the discard
        // below.
        stream.setPos(getPos());
    } else if (mode == Writing) {
        flushBuffer();
        // What follows written text is not the file's first line, so it has no byte-order mark.
        line_count = std::max(line_count, 1);
    }
    reader.discard();
    buf_fill = 0;

    if (new_mode == Writing && !stream.hasCapabilities(cap_Write)) {
        // The old buffer is settled by now, so after the exception the object can still be used
        // for reading.
        mode = None;
        throw FileProblemException(stream, translate("Writing not supported"));
    }
    mode = new_mode;
}

BufferedReader& TextFile::startReading()
{
    setMode(Reading);
    ASSERT(mode == Reading);
    return reader;
}

int TextFile::readUpToLineEnd(simple_string& line)
{
    startReading();
    // A line may span several runs of the reader's buffer; each part is appended before it is
    // skipped, as `run` points into that buffer.
    for (auto run = reader.peekRun(); !run.empty(); run = reader.peekRun()) {
        const auto end = std::find_if(run.begin(), run.end(), [](uint8_t c) { return c == '\n' || c == '\r'; });
        const auto length = static_cast<size_t>(end - run.begin());
        line.append(reinterpret_cast<const char*>(run.data()), length);
        if (end != run.end()) {
            const int line_end = *end;
            reader.skip(length + 1);
            return line_end;
        }
        reader.skip(length);
    }
    return END_OF_FILE;
}

void TextFile::flushBuffer()
{
    stream.fullWrite(buffer.data(), buf_fill);
    // Reached only if the write succeeded; after an exception the bytes still count as waiting.
    buf_fill = 0;
}
