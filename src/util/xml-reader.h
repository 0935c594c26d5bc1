#pragma once

#include "io/buffered-reader.h"
#include "tolvek/string.h"

class Stream;
struct Charset;

enum XmlToken {
    xml_Eof,
    xml_TagStart,     ///< Sets the tag.
    xml_TagAttribute, ///< Sets name and value. A name without `=` is its own value.
    xml_TagEnd,       ///< Sets the tag. Also stands for the `/` that closes a start tag.
    xml_PIStart,      ///< Sets the tag to the target of a processing instruction.
    xml_PIAttribute,  ///< Sets name and value.
    xml_Comment,
    xml_Text,    ///< Sets the value. Text that is only white space is empty.
    xml_Null,    ///< Nothing of interest, such as the `>` of a start tag.
    xml_Unknown, ///< A bracketed declaration other than CDATA.
};

/// Hands out the tokens of an XML document one by one, as UTF-8. It checks nothing: any input gives some tokens and
/// then xml_Eof. The stream must outlive the reader.
class XmlReader {
public:
    explicit XmlReader(Stream& stream);
    virtual ~XmlReader() = default;

    XmlToken readToken();

    /// Like readToken, but passes over xml_Null and empty text.
    XmlToken readNext();

    const simple_string& getTag() const { return tag; }
    const simple_string& getName() const { return name; }
    const simple_string& getValue() const { return value; }

    /// The replacement of `&entity;`. An unknown entity stands for its name.
    virtual simple_string expandEntity(const simple_string& entity);

private:
    enum Encoding { enc_Utf8, enc_SingleByte, enc_Utf16LE, enc_Utf16BE };
    enum State { state_BetweenTags, state_InStartTag, state_InInstruction };
    static constexpr int END_OF_INPUT = BufferedReader::END_OF_DATA;

    void detectEncoding();
    int decodeUtf8(int lead);
    int decodeUtf16(int first);
    void readChar();

    bool accept(int c);
    void skipWhiteSpace();
    void skipPastTagEnd();
    simple_string readUpTo(int stop);

    /// How a word takes quotes: as ordinary characters, or as the bounds of a part that is taken whole.
    enum Quoting { quotes_Plain, quotes_Bounding };

    /// Skips white space and reads up to white space or one of the stops. With quotes_Bounding the stops do not count
    /// between quotes, which are dropped.
    simple_string readWord(const char* stops, Quoting quoting);

    XmlToken readText();
    XmlToken readMarkup();
    XmlToken readDeclaration();
    XmlToken readInStartTag();
    XmlToken readInInstruction();

    /// Gives whether the attribute has a value of its own.
    bool readAttribute(const char* name_stops, const char* value_stops);

    /// Gives whether there were enough of them to open or close a comment.
    bool skipDashes();

    void readCData();
    simple_string expandEntities(const simple_string& text);

    BufferedReader reader;

    Encoding encoding = enc_Utf8;
    const Charset* charset = nullptr;
    State state = state_BetweenTags;
    int current = END_OF_INPUT;

    simple_string tag;
    simple_string name;
    simple_string value;
};
