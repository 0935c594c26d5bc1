/*
 * Feeds short texts to the config, command line and XML parsers and compares a written trace of
 * what they report. For the first two, subclasses override the handlers to append to a trace
 * string, and errors surface as exceptions. The XML reader is asked for one token after another
 * instead, and describeToken turns each into text. Traces grow with each use, so nearly every case
 * starts with a new parser.
 */
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "tolvek/format.h"
#include "util/command-line-parser.h"
#include "util/config-parser.h"
#include "util/xml-reader.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace std::string_view_literals;

namespace {

class TracingConfigParser : public ConfigParser {
public:
    simple_string parse(const char* text)
    {
        MemoryStream stream(text);
        // The name turns up in error messages, as in "test.src: 2: Syntax error".
        stream.setName("test.src");
        parseFile(stream);
        return trace;
    }

private:
    // An ignored line leaves its number and an assignment leaves "[name|value]", so the trace also
    // shows their order.
    void handleIgnoredLine(int line_number, const simple_string&) override { trace += strFormat("%d;", line_number); }
    void handleAssignment(int, const simple_string& name, const simple_string& value, const simple_string&) override
    {
        trace += strFormat("[%s|%s]", name, value);
    }

    simple_string trace;
};

class TracingCommandLineParser : public StandardCommandLineParser {
public:
    explicit TracingCommandLineParser(bool bundles) : StandardCommandLineParser(bundles)
    {
        // Options reach the trace through their data pointer, because traceOption is static and
        // has no object of its own.
        const CommandLineOption table[] = {
            {"help", traceOption, &trace, false, "  -help"}, {"hw", traceOption, &trace, false, nullptr},
            {"dir", traceOption, &trace, true, "  -dir"},    {"size", traceOption, &trace, true, nullptr},
            {"sizes", traceOption, &trace, false, nullptr},  {"ä", traceOption, &trace, false, nullptr},
        };
        addOptions(table);
    }

    simple_string run(std::vector<const char*> argv)
    {
        // The parser expects what main() receives: the program name first, which it skips, and a
        // null pointer at the end.
        argv.insert(argv.begin(), "program");
        argv.push_back(nullptr);
        try {
            parse(argv.data());
        } catch (const CommandLineException& error) {
            trace += error.what();
        }
        return trace;
    }

private:
    static void traceOption(StandardCommandLineParser& parser, const CommandLineOption& option)
    {
        *static_cast<simple_string*>(option.data) +=
            strFormat("%s(%s)", option.name, option.takes_argument ? parser.getArgument() : "");
    }
    void handleNonOption(const simple_string& word) override { trace += "[" + word + "]"; }
    // The dot proves that parsing came to its regular end. Traces of failed command lines lack it.
    void endParse() override { trace += "."; }

    simple_string trace;
};

simple_string describeToken(const XmlReader& reader, XmlToken token)
{
    switch (token) {
    case xml_TagStart:
        return "<" + reader.getTag();
    case xml_PIStart:
        return "?" + reader.getTag();
    case xml_TagEnd:
        return "/" + reader.getTag();
    case xml_TagAttribute:
    case xml_PIAttribute:
        return reader.getName() + "=" + reader.getValue();
    case xml_Text:
        return "'" + reader.getValue() + "'";
    default:
        return token == xml_Comment ? "comment" : "unknown";
    }
}

simple_string traceXml(std::string_view document)
{
    MemoryStream stream{simple_string(document)};
    XmlReader reader(stream);
    simple_string trace;
    for (XmlToken token = reader.readNext(); token != xml_Eof; token = reader.readNext()) {
        trace += describeToken(reader, token) + "|";
    }
    return trace;
}

} // namespace

TEST(ConfigParser, ReportsTheAssignmentsOfOneSection)
{
    EXPECT_EQ(TracingConfigParser().parse("\n#a=1\n  #\n  Name  =  some value = x # y  \n%\nb=\n%other\nc=3"),
              "1;2;3;[Name|some value = x # y]5;[b|]7;8;");

    TracingConfigParser parser;
    parser.setSection("dravn", false);
    // Section names match regardless of case and surrounding blanks, and a section may be
    // continued later. Text without an equals sign is no error outside the wanted section.
    EXPECT_EQ(parser.parse("junk\n% DRAVN\na = 1\n%other\nb=2\n%   Dravn  \nc=3"), "1;2;[a|1]4;5;6;[c|3]");

    simple_string line = " a b \t# c # d";
    // Cuts at the first # and takes the blanks before it away, but leaves those at the start of
    // the line.
    parser.stripComment(line);
    EXPECT_EQ(line, " a b");
}

TEST(ConfigParser, SyntaxErrorNamesFileAndLine)
{
    for (const char* text : {"a=1\n = 2", "\nno sign"}) {
        try {
            TracingConfigParser().parse(text);
            ADD_FAILURE() << text;
        } catch (const FileFormatException& error) {
            EXPECT_EQ(describeException(error), "test.src: 2: Syntax error");
        }
    }
}

TEST(CommandLineParser, Words)
{
    // Names may be shortened as long as one option fits. Even the full name "size" is ambiguous,
    // as it also begins "sizes". An option with an argument takes the next word whatever it looks
    // like, so "-d -x" gives dir(-x), and after the first "--" all words are plain ones.
    const struct {
        std::vector<const char*> words;
        const char* trace;
        // With bundles, a word after a single dash is read letter by letter, where "ä" counts as
        // one letter despite its two bytes. Both d in "-däd" get the same next word, "a".
        bool bundles = false;
    } cases[] = {
        {{"--he", "-he", "--help"}, "help()help()help()."},
        {{"--dir=a=b", "c", "-d", "-x", "-dir="}, "dir(a=b)[c]dir(-x)dir()."},
        {{"-", "--", "--help", "--"}, "[-][--help][--]."},
        {{"-h", "a"}, "Option `h' is ambiguous, could be `help', `hw'"},
        {{"-size=1"}, "Option `size' is ambiguous, could be `size', `sizes'"},
        {{"--x"}, "Unknown option `x'"},
        {{"-di"}, "Option `di' requires an argument"},
        {{"--help=1"}, "Option `help' does not take an argument"},
        {{"-däd", "a", "--hw"}, "dir(a)ä()dir(a)hw().", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TracingCommandLineParser(c.bundles).run(c.words), c.trace);
    }

    std::ostringstream help;
    TracingCommandLineParser(false).printHelp(help);
    // Options whose help text is null are left out.
    EXPECT_EQ(help.str(), "  -help\n  -dir\n");
}

TEST(XmlReader, Tokens)
{
    // An attribute without a value gets its own name as value, as in c=c. A slash directly behind
    // a tag name belongs to the name, so "<br/>" starts a tag "br/" and reports no end, unlike
    // "<br />". Unknown entities leave their name in the text, and a document that stops after "<p
    // " still yields an empty attribute.
    const struct {
        std::string_view document;
        const char* trace;
    } cases[] = {
        {"<p class=\"x\">A &amp; B</p>", "<p|class=x|'A & B'|/p|"},
        {"<br />\n  <br/>", "<br|/br|<br/|"},
        {"<a b = \"it's > /\" c d='&lt;'/>", "<a|b=it's > /|c=c|d=<|/a|"},
        {"</p\"><p>text</p>", "/p\"|<p|'text'|/p|"},
        {"</a'b>", "/a'b|"},
        {"<p ", "<p|=|"},
        {"<p a \n", "<p|a=a|"},
        {"<?xml ", "?xml|=|"},
        {"&#65;&#x41;&foo;&;&nbsp;&#32; & x", "'AAfoo\u00A0  & x'|"},
        {"<!DOCTYPE x><!-- a - > b --><![IF[x]]>c", "comment|unknown|'c'|"},
        {"<![CDATA[<&lt;]]x]]]>y", "'<&lt;]]x]'|'y'|"},
        {"\xEF\xBB\xBF<?xml encoding='UTF-8'?>ä€", "?xml|encoding=UTF-8|'ä€'|"},
        {"<?xml encoding=\"ibm437\" ?>\x84", "?xml|encoding=ibm437|'ä'|"},
        {"\xFF\xFE<\0a\0>\0\xAC\x20"sv, "<a|'€'|"},
        {"<\0a\0>\0\xAC\x20x"sv, "<a|'€'|"},
        {"\0<\0a\0>\x20\xAC"sv, "<a|'€'|"},
    };
    // The documents with zero bytes need the sv suffix, or they would end at the first of them.
    // 16-bit text is recognized with or without a byte order mark, in either byte order, and half
    // a character at the end is dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(traceXml(c.document), c.trace) << c.document;
    }
}

TEST(XmlReader, ReachesTheEndOfADocumentCutAnywhere)
{
    const std::string_view document =
        "<?xml version = '1.0' ?><!DOCTYPE h><!-- c -- ><![X[ ]]>< a b = \"€\" c ><![CDATA[ ]] ]]>&lt;ä<d / ></ a >";
    // The cuts also fall inside tags, entities and the bytes of "€" and "ä".
    for (size_t length = 0; length <= document.size(); ++length) {
        MemoryStream stream{simple_string(document.substr(0, length))};
        XmlReader reader(stream);
        size_t tokens = 0;
        while (reader.readToken() != xml_Eof) {
            // No document may give more tokens than it has bytes. This turns a reader that no
            // longer advances into a failure instead of an endless loop.
            ASSERT_LE(++tokens, length);
        }
        // The end must be reported again when asked for again.
        EXPECT_EQ(reader.readToken(), xml_Eof);
    }
}
