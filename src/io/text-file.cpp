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
    utf8 = false;
}

bool TextFile::readLine(simple_string& line)
{
    line.clear();
    int c = getChar();
    for (; c != END_OF_FILE && c != '\n' && c != '\r'; c = getChar()) {
        line += static_cast<char>(c);
    }
    if (c == '\r' && peekChar() == '\n') {
        getChar();
    }

    if (line_count == 0 && line.starts_with(UTF8_BYTE_ORDER_MARK)) {
        line.erase(0, UTF8_BYTE_ORDER_MARK.size());
        utf8 = true;
    }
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
    const int c = peekChar();
    if (c != END_OF_FILE) {
        ++buf_ptr;
    }
    return c;
}

int TextFile::peekChar()
{
    setMode(Reading);
    if (buf_ptr >= buf_fill) {
        fillBuffer();
    }
    return end_of_file ? END_OF_FILE : buffer[buf_ptr];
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
    return stream.getPos() + (mode == Writing ? buf_fill : buf_ptr - buf_fill);
}

int TextFile::getSize() const
{
    return mode == Writing ? std::max(stream.getSize(), getPos()) : stream.getSize();
}

void TextFile::setPos(int position)
{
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
        stream.setPos(getPos());
    } else if (mode == Writing) {
        flushBuffer();
        // What follows written text is not the file's first line, so it has no byte-order mark.
        line_count = std::max(line_count, 1);
    }
    buf_ptr = buf_fill = 0;
    end_of_file = false;

    if (new_mode == Writing && !stream.hasCapabilities(cap_Write)) {
        mode = None;
        throw FileProblemException(stream, translate("Writing not supported"));
    }
    mode = new_mode;
}

void TextFile::fillBuffer()
{
    ASSERT(buf_ptr >= buf_fill);
    ASSERT(mode == Reading);
    if (!end_of_file) {
        buf_fill = static_cast<int>(stream.read(buffer.data(), buffer.size()));
        buf_ptr = 0;
        end_of_file = buf_fill == 0;
    }
}

void TextFile::flushBuffer()
{
    stream.fullWrite(buffer.data(), buf_fill);
    buf_fill = 0;
}
