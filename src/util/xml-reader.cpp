/*
 * Turns a byte stream into XML tokens with one character of lookahead, `current`. readChar decodes
 * each character by `encoding`, which detectEncoding derives from the first bytes and an
 * `encoding` attribute of the `xml` instruction can change later. readToken chooses by `state`
 * whether to parse text and markup, or the attributes of a start tag or an instruction. The tag,
 * name and value stay as they are until a later token overwrites them.
 */
#include "util/xml-reader.h"

#include "util/charset.h"
#include "util/utf8.h"

#include <charconv>

namespace {

constexpr int NEXT_LINE = 0x85;
constexpr int LINE_SEPARATOR = 0x2028;

constexpr struct {
    const char *name, *text;
} ENTITIES[] = {{"lt", "<"}, {"gt", ">"}, {"apos", "'"}, {"quot", "\""}, {"amp", "&"}, {"nbsp", "\u00A0"}};

bool isWhiteSpace(int c)
{
    return (c >= 0 && c <= ' ') || c == NEXT_LINE || c == LINE_SEPARATOR;
}

// The range test comes first because the cast would cut U+013E down to 0x3E, which is `>`.
bool isOneOf(int c, std::string_view set)
{
    return c <= INT8_MAX && set.find(static_cast<char>(c)) != std::string_view::npos;
}

/// The character that "65" or "x41" names; U+0000 for anything that is no number.
simple_string expandCharacterReference(std::string_view number)
{
    const bool is_hexadecimal = number.size() > 1 && number.front() == 'x';
    uint32_t code_point = 0;
    // When there are no digits or the number does not fit, from_chars leaves the 0 in place. A
    // code point above U+FFFF gives empty text, since utf8AppendChar drops it.
    std::from_chars(number.data() + (is_hexadecimal ? 1 : 0), number.data() + number.size(), code_point,
                    is_hexadecimal ? 16 : 10);
    simple_string text;
    utf8AppendChar(text, code_point);
    return text;
}

} // namespace

XmlReader::XmlReader(Stream& stream) : reader(stream)
{
    // Must come before the first readChar, which already decodes by the encoding and would consume
    // part of a byte order mark.
    detectEncoding();
    readChar();
}

XmlToken XmlReader::readToken()
{
    // The end is tested before a tag's white space is skipped: a tag cut short after white space gives one more
    // attribute, with an empty name.
    if (current == END_OF_INPUT) {
        return xml_Eof;
    }
    if (state == state_InStartTag) {
        return readInStartTag();
    }
    if (state == state_InInstruction) {
        return readInInstruction();
    }
    // Text ends with its `<` still in `current`, so the next call arrives here and takes it.
    return accept('<') ? readMarkup() : readText();
}

XmlToken XmlReader::readNext()
{
    XmlToken token = readToken();
    while (token == xml_Null || (token == xml_Text && value.empty())) {
        token = readToken();
    }
    return token;
}

simple_string XmlReader::expandEntity(const simple_string& entity)
{
    if (entity.starts_with('#')) {
        return expandCharacterReference(entity.view().substr(1));
    }
    for (const auto& known : ENTITIES) {
        if (entity == known.name) {
            return known.text;
        }
    }
    return entity;
}

void XmlReader::detectEncoding()
{
    const struct {
        std::string_view bytes;
        Encoding encoding;
    } marks[] = {{UTF8_BYTE_ORDER_MARK, enc_Utf8}, {"\xFE\xFF", enc_Utf16BE}, {"\xFF\xFE", enc_Utf16LE}};

    const std::span<const uint8_t> run = reader.peekRun();
    const std::string_view start(reinterpret_cast<const char*>(run.data()), run.size());
    for (const auto& mark : marks) {
        if (start.starts_with(mark.bytes)) {
            encoding = mark.encoding;
            reader.skip(mark.bytes.size());
            return;
        }
    }

    // Without a mark, UTF-16 shows in the zero byte of the first character.
    if (start.size() >= 2 && (start[0] == 0) != (start[1] == 0)) {
        // `<` is 3C 00 in little-endian and 00 3C in big-endian order. Nothing is skipped here, as
        // these bytes belong to the document.
        encoding = start[0] == 0 ? enc_Utf16BE : enc_Utf16LE;
    }
}

int XmlReader::decodeUtf8(int lead)
{
    // Bytes that lead no sequence of two or three stand for the code point of the same number.
    if (lead < 0xC0 || lead >= 0xF0) {
        return lead;
    }
    const bool has_three_bytes = lead >= 0xE0;
    int code_point = lead & (has_three_bytes ? 0x0F : 0x1F);
    for (int missing = has_three_bytes ? 2 : 1; missing > 0; --missing) {
        const int byte = reader.readByte();
        if (byte == END_OF_INPUT) {
            return END_OF_INPUT;
        }
        code_point = code_point << 6 | (byte & 0x3F);
    }
    return code_point;
}

int XmlReader::decodeUtf16(int first)
{
    const int second = reader.readByte();
    if (second == END_OF_INPUT) {
        return END_OF_INPUT;
    }
    // The bytes AC 20 give 0x20AC in little-endian order. Surrogates come out as separate
    // characters.
    return encoding == enc_Utf16LE ? second << 8 | first : first << 8 | second;
}

void XmlReader::readChar()
{
    const int byte = reader.readByte();
    if (byte == END_OF_INPUT) {
        current = END_OF_INPUT;
    } else if (encoding == enc_Utf8) {
        // The encoding is looked up for each character, so a change takes effect with the next one
        // read.
        current = decodeUtf8(byte);
    } else if (encoding == enc_SingleByte) {
        current = charsetToUnicode(charset, byte);
    } else {
        current = decodeUtf16(byte);
    }
}

bool XmlReader::accept(int c)
{
    if (current != c) {
        return false;
    }
    readChar();
    return true;
}

void XmlReader::skipWhiteSpace()
{
    while (isWhiteSpace(current)) {
        readChar();
    }
}

void XmlReader::skipPastTagEnd()
{
    // Whatever stands before the `>` is dropped, such as white space after the name in a closing
    // tag.
    readUpTo('>');
    accept('>');
    state = state_BetweenTags;
}

simple_string XmlReader::readUpTo(int stop)
{
    simple_string text;
    // The stop itself stays in `current`; callers that want it gone accept it afterwards.
    for (; current != END_OF_INPUT && current != stop; readChar()) {
        utf8AppendChar(text, current);
    }
    return text;
}

simple_string XmlReader::readWord(const char* stops, Quoting quoting)
{
    skipWhiteSpace();
    simple_string word;
    while (current != END_OF_INPUT && !isWhiteSpace(current) && !isOneOf(current, stops)) {
        const int c = current;
        readChar();
        // Quotes can open anywhere in a word: with the stops `/>`, x"a b>"y gives `xa b>y`. If the
        // closing quote is missing, the word runs to the end of the input.
        if (quoting == quotes_Bounding && (c == '"' || c == '\'')) {
            word += readUpTo(c);
            accept(c);
        } else {
            utf8AppendChar(word, c);
        }
    }
    return word;
}

XmlToken XmlReader::readText()
{
    const simple_string text = readUpTo('<');
    // Tested before entities are expanded, so `&#32;` counts as text and gives a space.
    const bool is_blank = text.find_first_not_of("\r\n\t ") == simple_string::npos;
    value = is_blank ? simple_string() : expandEntities(text);
    return xml_Text;
}

XmlToken XmlReader::readMarkup()
{
    skipWhiteSpace();
    if (accept('?')) {
        tag = readWord("?>", quotes_Bounding);
        state = state_InInstruction;
        return xml_PIStart;
    }
    if (accept('/')) {
        tag = readWord(">", quotes_Plain);
        skipPastTagEnd();
        return xml_TagEnd;
    }
    if (accept('!')) {
        return readDeclaration();
    }
    tag = readWord(">", quotes_Bounding);
    state = state_InStartTag;
    return xml_TagStart;
}

XmlToken XmlReader::readDeclaration()
{
    XmlToken token = xml_Null;
    if (accept('[')) {
        // For `<![CDATA[` this reads the word between the two brackets and leaves the second one
        // for accept.
        if (readUpTo('[') == "CDATA") {
            accept('[');
            readCData();
            // Returns without skipPastTagEnd because readCData has already taken the closing
            // `]]>`; another skip would swallow the text up to the next `>`.
            return xml_Text;
        }
        token = xml_Unknown;
    } else if (current == '-') {
        if (skipDashes()) {
            // A single dash belongs to the comment: in `<!-- a-b -->` the loop passes the one
            // between a and b and stops behind the closing pair.
            do {
                readUpTo('-');
            } while (current != END_OF_INPUT && !skipDashes());
        }
        token = xml_Comment;
    }
    // Also passes over other declarations, such as a DOCTYPE, up to the first `>`; these give
    // xml_Null.
    skipPastTagEnd();
    return token;
}

XmlToken XmlReader::readInStartTag()
{
    skipWhiteSpace();
    if (current == '/' || current == '>') {
        // On `/` the tag still holds the name of the start tag, so `<a b="1" />` ends with an
        // xml_TagEnd for `a`.
        const XmlToken token = current == '/' ? xml_TagEnd : xml_Null;
        skipPastTagEnd();
        return token;
    }
    // A name that serves as its own value is left unexpanded.
    if (readAttribute("/=>", "/>")) {
        value = expandEntities(value);
    }
    return xml_TagAttribute;
}

XmlToken XmlReader::readInInstruction()
{
    skipWhiteSpace();
    if (current == '?' || current == '>') {
        skipPastTagEnd();
        return xml_Null;
    }
    readAttribute("?=>", "?>");

    const bool is_utf16 = encoding == enc_Utf16LE || encoding == enc_Utf16BE;
    // Being able to read the attribute in UTF-16 already settles the encoding. Switching to single
    // bytes would tear the pairs apart.
    if (!is_utf16 && tag == "xml" && name == "encoding") {
        encoding = isUtf8CharsetName(value) ? enc_Utf8 : enc_SingleByte;
        charset = findCharset(value);
    }
    return xml_PIAttribute;
}

bool XmlReader::readAttribute(const char* name_stops, const char* value_stops)
{
    // The callers have dealt with the other name stops, so an empty name means that `=` or the end
    // of the input comes next. Each call therefore advances until the input ends.
    name = readWord(name_stops, quotes_Bounding);
    skipWhiteSpace();
    const bool has_value = accept('=');
    value = has_value ? readWord(value_stops, quotes_Bounding) : name;
    return has_value;
}

bool XmlReader::skipDashes()
{
    size_t dashes = 0;
    // Takes the whole run of dashes, even when it is too short to count.
    while (accept('-')) {
        ++dashes;
    }
    return dashes >= 2;
}

void XmlReader::readCData()
{
    constexpr std::string_view CLOSER = "]]>";
    value.clear();
    while (current != END_OF_INPUT) {
        utf8AppendChar(value, current);
        readChar();
        // Comparing the end of the value handles extra brackets: `a]]]>` leaves `a]`. Without a
        // closer, the rest of the input is the value.
        if (value.ends_with(CLOSER)) {
            value.erase(value.length() - CLOSER.size());
            return;
        }
    }
}

simple_string XmlReader::expandEntities(const simple_string& text)
{
    simple_string result;
    size_t done = 0;
    while (true) {
        const size_t start = text.view().find('&', done);
        // Searching from npos finds nothing, so the one test below covers both a missing `&` and a
        // missing `;`.
        const size_t end = text.view().find(';', start);
        if (end == simple_string::npos) {
            return result + text.substr(done);
        }
        // In `a&lt;b` start is 1 and end is 4, which gives the entity `lt` and goes on at 5.
        // Replacements are not scanned again, so `&amp;lt;` becomes `&lt;`.
        result += text.substr(done, start - done) + expandEntity(text.substr(start + 1, end - start - 1));
        done = end + 1;
    }
}
