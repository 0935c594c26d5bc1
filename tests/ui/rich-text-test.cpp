/*
 * Turns rich text into a plain string and compares that, so the nesting, cutting and order of runs
 * can be read off one line. A visitor writes down each piece and each start and end of a run as
 * the walk reports them. The help text tests send their results through the same walk, apart from
 * the white space one, which looks at the bare text.
 */
#include "ui/help-text.h"
#include "ui/rich-text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Writes a walk down as "<s0>bold<c3>red</c3></s0><a:target>link</a:target>".
class WalkRecorder : public RichTextVisitor {
public:
    explicit WalkRecorder(int max_calls = 1000) : calls_left(max_calls) {}

    bool visitText(const simple_string& piece) override { return note(std::string(piece.view())); }
    bool visitAttributeStart(const RichTextAttribute& run) override { return note("<" + getName(run) + ">"); }
    bool visitAttributeEnd(const RichTextAttribute& run) override { return note("</" + getName(run) + ">"); }

    std::string record;

private:
    static std::string getName(const RichTextAttribute& run)
    {
        if (const auto* style = dynamic_cast<const RichTextStyleAttribute*>(&run)) {
            return "s" + std::to_string(style->style);
        }
        if (const auto* color = dynamic_cast<const RichTextColorAttribute*>(&run)) {
            return "c" + std::to_string(color->color);
        }
        // The reference cast throws std::bad_cast for a run of another kind, where the pointer
        // casts above give null.
        return "a:" + std::string(dynamic_cast<const RichTextLinkAttribute&>(run).target.view());
    }

    bool note(const std::string& text)
    {
        // The text is recorded before the budget is checked, so the call that answers false is in
        // the record too: with max_calls 1 it holds exactly one call.
        record += text;
        return --calls_left > 0;
    }

    int calls_left;
};

std::string walk(const RichText& text, int max_calls = 1000)
{
    WalkRecorder recorder(max_calls);
    text.visit(recorder);
    return recorder.record;
}

TEST(RichText, RunsNest)
{
    EXPECT_EQ(walk(("x" + RichText(3, "yz")).withStyle(sty_Bold) + "!"), "<s0>x<c3>yz</c3></s0>!");
    EXPECT_EQ(walk(RichText("a").withLink("p").withStyle(sty_Big).append(1, "b")), "<s3><a:p>a</a:p></s3><c1>b</c1>");
}

TEST(RichText, EmptyRuns)
{
    EXPECT_EQ(walk(RichText().withStyle(sty_Bold) + RichText(3, "") + "x"), "x");
    EXPECT_EQ(walk(RichText("ab").append(3, "")), "ab");
    // An empty run at the end is not reported, but text appended after it brings it out.
    EXPECT_EQ(walk(RichText("ab").append(3, "").append("c")), "ab<c3></c3>c");
}

TEST(RichText, SubstringsAndErasingCutTheRuns)
{
    const RichText hello = "Hello " + RichText("world").withStyle(sty_Bold);
    // Characters 4 to 7 are "o wo" and the style begins at 6, so its run is cut down to two
    // letters.
    EXPECT_EQ(walk(hello.substr(4, 4)), "o <s0>wo</s0>");
    EXPECT_EQ(walk(hello.substr(0, 6) + "x"), "Hello x");
    EXPECT_EQ(walk(hello.substr(7)), "<s0>orld</s0>");

    // Taking out "bc" leaves two runs of the same colour, which are not joined.
    EXPECT_EQ(walk(RichText(2, "abcdef").erase(1, 2)), "<c2>a</c2><c2>def</c2>");
    EXPECT_EQ(walk(RichText(2, "abcdef").erase(3)), "<c2>abc</c2>");
    EXPECT_EQ(walk(RichText(2, "abcdef").erase(7, 1)), "<c2>abcdef</c2>");
}

TEST(RichText, IsAValue)
{
    RichText text(1, "a");
    RichText copy;
    copy = text;
    text.append(text);
    EXPECT_EQ(walk(text), "<c1>a</c1><c1>a</c1>");
    EXPECT_EQ(walk(text.clear().append("b")), "b");
    EXPECT_EQ(walk(copy), "<c1>a</c1>");
}

TEST(RichText, AVisitorCanEndTheWalkAtAnyCall)
{
    const RichText text = RichText(1, "a") + RichText(2, "b").withStyle(sty_Bold);
    std::string expected;
    int calls = 0;
    for (const char* call : {"<c1>", "a", "</c1>", "<s0>", "<c2>", "b", "</c2>", "</s0>"}) {
        EXPECT_EQ(walk(text, ++calls), expected += call);
    }
}

TEST(HelpText, CollapsesWhiteSpaceAcrossPieces)
{
    RichText text;
    // Starting with true makes the leading blanks vanish, as if a blank had come just before them.
    bool last_blank = true;
    for (const char* piece : {"\n  a\t\r\nb ", " ", " c", " d\n"}) {
        appendCollapsedText(text, last_blank, piece);
    }
    EXPECT_EQ(text.getText(), "a b c d ");
    EXPECT_TRUE(last_blank);
}

TEST(HelpText, KeyCaptions)
{
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"", ""},
        {"Ctrl-S", "<s5>Ctrl</s5>\u2010<s5>S</s5>"},
        {"Alt+F4, F5", "<s5>Alt</s5>+<s5>F4</s5>, <s5>F5</s5>"},
        {"+/-", "<s5>+</s5>/<s5>-</s5>"},
        {"Ctrl--", "<s5>Ctrl</s5>\u2010<s5>-</s5>"},
        {"1.. 9", "<s5>1</s5>.. <s5>9</s5>"},
        {"A- B", "<s5>A</s5>- <s5>B</s5>"},
        {"A-", "<s5>A</s5>-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(walk(formatKeyText(c.text)), c.expected);
    }
}

TEST(HelpText, ScriptColours)
{
    // A backslash protects the quote after it in double quotes but not in single ones, so 'c\' is
    // a whole string and the d stays plain. Neighbouring strings share one run, and an open string
    // reaches to the end. New colour runs go around the runs that the script already has.
    const struct {
        RichText script;
        const char* expected;
    } cases[] = {
        {"x \"5%\" % it's\ny", "x <c1>\"5%\"</c1> <c3>% it's</c3>\ny"},
        {R"("a\"b"'c\'d)", R"(<c1>"a\"b"'c\'</c1>d)"},
        {"'a'%b", "<c1>'a'</c1><c3>%b</c3>"},
        {"\"open\\", "<c1>\"open\\</c1>"},
        {RichText("a'b'").withStyle(sty_Bold), "<s0>a</s0><c1><s0>'b'</s0></c1>"},
    };
    for (const auto& c : cases) {
        RichText out;
        highlightScript(c.script, out);
        EXPECT_EQ(walk(out), c.expected);
    }
}

} // namespace
