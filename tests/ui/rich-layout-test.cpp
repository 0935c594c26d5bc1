/*
 * Checks the layout of rich text to the pixel, then the help pages and tables built on the same
 * fonts. Block fonts of known size replace the real ones in the global font tables, so positions
 * can be worked out by hand. RichDocumentTest adds text, finishes the document and compares a list
 * of its words; HelpRendererTest feeds XML through renderHelpPage() into that same document and
 * reuses the list. TableWriterTest draws straight to a canvas and looks at the texts and pixels
 * that result. Positions are final after doc.finish(), so links are looked up and drawing is
 * checked after it.
 */
#include "gfx/draw.h"
#include "io/memory-stream.h"
#include "resmgr/manager.h"
#include "support/gfx/canvases.h"
#include "support/gfx/fonts.h"
#include "ui/fonts.h"
#include "ui/help-renderer.h"
#include "ui/rich-document.h"
#include "ui/skin.h"
#include "ui/table-writer.h"
#include "util/xml-reader.h"

#include <random>

namespace {

constexpr int NO_LINK = RichDocument::NO_LINK;

/// Fonts whose characters are 10 x 16 pixels; bold ones are 12 wide, fixed ones 8, and big ones are 20 x 24.
class BlockFontTest : public testing::Test {
protected:
    BlockFontTest()
    {
        setFont(font_Normal, 10, 16);
        setFont(font_Bold, 12, 16);
        setFont(font_Fixed, 8, 16);
        setFont(font_Big, 20, 24);
        setFont(font_BigBold, 20, 24);
    }
    ~BlockFontTest() override { releaseFonts(); }

private:
    static void setFont(UIFont font, int width, int height)
    {
        // The three global tables have to agree, since the layout may take sizes from them without
        // asking the font. The destructor releases the fonts again.
        font_table[font] = new BlockFont(width, height);
        font_m_width[font] = width;
        font_line_height[font] = height;
    }
};

class RichDocumentTest : public BlockFontTest {
protected:
    /// Finishes the document and lists its words as "text@x,y|text@x,y".
    std::string finish()
    {
        doc.finish();
        std::string list;
        for (const RichDocumentWord& word : doc.getWords()) {
            // Markers and words of blanks alone are left out, but a blank that belongs to a word
            // stays in the list, as in " - ".
            if (!word.isMarker() && word.text.find_first_not_of(' ') != simple_string::npos) {
                list += (list.empty() ? "" : "|") + std::string(word.text.view()) + "@" + std::to_string(word.x) + ","
                        + std::to_string(word.y);
            }
        }
        return list;
    }

    static Ptr<RichDocumentBlockObject> makePicture(int width, int height)
    {
        return new RichDocumentImageObject(makeCanvas(width, height));
    }

    // The index follows the order in which objects were added, floating or not; at() makes a
    // missing one fail the test.
    GfxPoint getBlockPosition(size_t index) const { return doc.getBlocks().at(index).position; }

    RichDocument doc;
};

RichText bold(const char* text)
{
    return RichText(text).withStyle(sty_Bold);
}

RichText link(const char* text, const char* target)
{
    return RichText(text).withLink(target);
}

TEST_F(RichDocumentTest, BreaksLines)
{
    // The page is 100 pixels wide. "bbb" and bold "cc" have no blank between them, so they move
    // together: 80 + 24 is too wide. An empty line takes 8 pixels, half a line, so "c" is at 16 +
    // 16 + 8 = 40. In a line of 24, the small "a" sits at the bottom, at 8. A key frame adds 7
    // pixels to its text, so "f" begins at 17.
    const struct {
        RichText text;
        const char* expected;
        int height;
    } cases[] = {
        {"aaaa bbbbb cc dddddddd", "aaaa bbbbb@0,0|cc@0,16|dddddddd@0,32", 48},
        {"aaaaaaaaaaaaaaa" + bold("b"), "aaaaaaaaaaaaaaa@0,0|b@0,16", 32},
        {"aaaa bbb" + bold("cc"), "aaaa@0,0|bbb@0,16|cc@30,16", 32},
        {"a\nb\n\nc", "a@0,0|b@0,16|c@0,40", 56},
        {"a" + RichText("B").withStyle(sty_Big), "a@0,8|B@10,2", 24},
        {RichText("K").withStyle(sty_Key) + bold("f").withStyle(sty_Fixed) + "x", "K@0,0|f@17,0|x@25,0", 16},
    };
    for (const auto& c : cases) {
        doc.clear();
        doc.add(c.text);
        EXPECT_EQ(finish(), c.expected);
        EXPECT_EQ(doc.pen_y, c.height) << c.expected;
    }
}

TEST_F(RichDocumentTest, PiecesWithoutABlankMoveTogether)
{
    // "aa" would fit at 60 to 80, but "bb" needs 24 more and would end at 104. Both move down, and
    // the position 60 is given up for the left margin.
    doc.addAt(0, "x");
    doc.addAt(60, "aa");
    doc.add(bold("bb"));
    EXPECT_EQ(finish(), "x@0,0|aa@0,16|bb@20,16");
}

TEST_F(RichDocumentTest, Margins)
{
    doc.setLeftMargin(10);
    doc.right_margin = 40;
    doc.addAt(10, "aa");
    // Places "aa" under the old margin before the margin changes. The later text then begins at
    // 30, and with a right margin of 40 it has to end by 60.
    doc.flush();
    doc.setLeftMargin(30);
    doc.add(" b cc dd");
    EXPECT_EQ(finish(), "aa@10,0| b@30,0|cc@30,16|dd@30,32");
}

TEST_F(RichDocumentTest, ATabWithAGapBreaksTheLineOfTextThatReachesIt)
{
    // "abc" ends at exactly 30, which is enough for a tab without a gap. With a gap of 1 the tab
    // goes to the next line, while "ab", ending at 20, stays on its line.
    doc.add("abc");
    doc.tabTo(30);
    doc.add("d");
    doc.addNewline();
    doc.add("abc");
    doc.tabTo(30, 1);
    doc.add("e");
    doc.addNewline();
    doc.add("ab");
    doc.tabTo(30, 1);
    doc.add("f");
    EXPECT_EQ(finish(), "abc@0,0|d@30,0|abc@0,16|e@30,32|ab@0,48|f@30,48");
}

TEST_F(RichDocumentTest, Columns)
{
    // "abc" is centred on 50, from 35 to 65, and "12" ends at 150. "late" would begin at 135,
    // inside "12", so it is pushed to 150. Column 100 has been passed by then, so "tab" starts a
    // new line. "wide" would begin at -20 and is held at 0.
    doc.page_width = 300;
    doc.addCentered(50, "abc");
    doc.addRight(150, "12");
    doc.addCentered(155, "late");
    doc.addAt(100, "tab");
    doc.addRight(160, "aa bbb");
    doc.addRight(20, "wide");
    EXPECT_EQ(finish(), "abc@35,0|12@130,0|late@150,0|tab@100,16|aa@260,16|bbb@130,32|wide@0,48");
}

TEST_F(RichDocumentTest, TextFlowsRoundFloats)
{
    // The first line has 20 to 60 free, the second 0 to 60 as the left picture ends at 10, and
    // from 32 on the page is free. The last float begins at 69, below the centred picture, and the
    // finished document reaches to its end at 99.
    doc.addFloatingObject(makePicture(20, 10), true);
    doc.addFloatingObject(makePicture(40, 30), false);
    doc.add("aa bb cccc dd ee ff");
    doc.addCenteredObject(makePicture(30, 5));
    doc.addFloatingObject(makePicture(10, 30), true);
    EXPECT_EQ(finish(), "aa@20,0|bb@0,16|cccc dd ee@0,32|ff@0,48");
    EXPECT_EQ(getBlockPosition(1), GfxPoint(60, 0));
    EXPECT_EQ(getBlockPosition(2), GfxPoint(35, 64));
    EXPECT_EQ(doc.pen_y, 99);
}

TEST_F(RichDocumentTest, AWiderFloatWaitsForTheNextLine)
{
    // The second picture is narrower than the first and goes directly below it, at 10. The third
    // is wider, so it has to wait until both lines of text are placed, at 32.
    for (const int width : {40, 30, 50}) {
        doc.addFloatingObject(makePicture(width, 10), false);
    }
    doc.addPreformatted("a long line that is not broken\nb");
    EXPECT_EQ(finish(), "a long line that is not broken@0,0|b@0,16");
    EXPECT_EQ(getBlockPosition(1), GfxPoint(70, 10));
    EXPECT_EQ(getBlockPosition(2), GfxPoint(50, 32));
}

TEST_F(RichDocumentTest, TextAvoidsAFloatThatBeginsBetweenParagraphs)
{
    doc.addFloatingObject(makePicture(10, 20), true);
    // The wider picture cannot begin beside "a". It starts in the gap between the paragraphs, from
    // 16 to 24, and "b" must still keep clear of it.
    doc.addFloatingObject(makePicture(50, 20), true);
    doc.add("a\n\nb");
    EXPECT_EQ(finish(), "a@10,0|b@50,24");
}

TEST_F(RichDocumentTest, Links)
{
    doc.add(link("one", "1") + " - " + link("two more", "2") + "\n" + link("three", "3"));
    ASSERT_EQ(finish(), "one@0,0| - @30,0|two@60,0|more@0,16|three@0,32");

    // Pixel 29 is the last of "one" and 30 is already outside. "more" on the second line answers
    // with the index of "two", as the pieces of a broken link are one link.
    const int one = doc.findLinkAt(29, 15);
    const int two = doc.findLinkAt(60, 0);
    const int three = doc.findPreviousLink(NO_LINK);
    EXPECT_EQ(doc.getLinkTarget(one) + doc.getLinkTarget(two) + doc.getLinkTarget(three), "123");
    EXPECT_EQ(doc.findLinkAt(39, 16), two);
    EXPECT_EQ(doc.findLinkAt(30, 0), NO_LINK);
    EXPECT_EQ(doc.findNextLink(NO_LINK), one);
    // A link counts as in the area if one of its pieces is: "two" itself is above 16, but "more"
    // is not. The area two lines down ends at x 50 and y 16, which leaves out both pieces.
    EXPECT_EQ(doc.findNextLink(NO_LINK, GfxRect(0, 16, 100, 100)), two);
    EXPECT_EQ(doc.findNextLink(three), NO_LINK);
    EXPECT_EQ(doc.findPreviousLink(three, GfxRect(0, 0, 50, 16)), one);

    // None of these is the index of a link; two + 1 is just past the beginning of one. Such values
    // have to be harmless, and setLinkState() must not mark a word for them.
    for (const int index : {NO_LINK, -7, two + 1, 1000}) {
        doc.setLinkState(index, word_SelectedLink);
        EXPECT_EQ(doc.getLinkTarget(index), "");
        EXPECT_FALSE(doc.isLinkVisible(index, GfxRect(0, 0, 100, 100)));
    }
    for (const RichDocumentWord& word : doc.getWords()) {
        EXPECT_NE(word.flags, word_SelectedLink);
    }
}

TEST_F(RichDocumentTest, DrawsLinksAndUnderlines)
{
    // Blanks show the decoration alone. The pixel values are the colour indexes.
    const Ptr<GfxPixmap> canvas = makeCanvas(40, 16);
    GfxContext ctx(*canvas);
    doc.add(link(" ", "a") + link(" ", "b") + link(" ", "c") + RichText(3, " ").withStyle(sty_Underline));
    doc.finish();
    // The state needs the index, and the index needs positions, so this comes after finish().
    doc.setLinkState(doc.findLinkAt(10, 0), word_HoveredLink);
    doc.setLinkState(doc.findLinkAt(20, 0), word_SelectedLink);
    doc.draw(ctx, GfxRect(*canvas), 0);
    // The part read begins at x 6. The plain link has a dotted line, on odd x. From 10 the hovered
    // link adds its own colour between the dots and a solid row below, and from 20 the selected
    // link does the same. The underline from 30 has the text's colour, 3.
    EXPECT_EQ(
        readPixels(*canvas, GfxRect(6, 13, 28, 3)),
        (PixelRows{".d.dedededededfdfdfdfdfd3333", "....eeeeeeeeeeffffffffff....", "............................"}));
}

TEST_F(RichDocumentTest, DrawsAKeyFrame)
{
    const MemoryScreen screen(20, 16, 8);
    GfxContext ctx(*screen);
    doc.add(RichText(3, " ").withStyle(sty_Key));
    doc.finish();
    doc.draw(ctx, GfxRect(*screen), 0);
    // One blank of 10 pixels gives a frame of 17, the same 7 extra pixels that the layout allows
    // for.
    EXPECT_EQ(readPixels(*screen, GfxRect(0, 0, 17, 4)),
              (PixelRows{"...1111111111....", "..1..........1...", ".1............1..", ".1............13."}));
    EXPECT_EQ(readPixels(*screen, GfxRect(0, 12, 17, 3)),
              (PixelRows{"..1..........133.", "...111111111133..", "....3333333333..."}));
}

TEST_F(RichDocumentTest, DrawsOnlyWhatIsInView)
{
    // Line 4097 is 65536 pixels below line 1.
    for (int line = 0; line < 4100; ++line) {
        doc.add(simple_string(std::to_string(line) + "\n"));
    }
    const Ptr<GfxPixmap> canvas = makeCanvas(100, 100);
    GfxContext ctx(*canvas);
    doc.draw(ctx, GfxRect(5, 50, 90, 28), 20);
    EXPECT_EQ(dynamic_cast<BlockFont&>(*font_table[font_Normal]).takeTexts(),
              (BlockFont::Texts{{{5, 46}, "1"}, {{5, 62}, "2"}}));
}

class HelpRendererTest : public RichDocumentTest {
protected:
    HelpRendererTest()
    {
        doc.page_width = 300;
        res_manager.addPixmap(ResId("pic"), makeCanvas(40, 20));
    }
    // The picture was added to the global manager, so it has to be removed before the next test.
    ~HelpRendererTest() override { res_manager.shutDown(); }

    std::string renderFile(const std::string& xml, const char* id)
    {
        MemoryStream stream{simple_string(xml)};
        XmlReader reader(stream);
        doc.clear();
        renderHelpPage(doc, reader, id);
        return finish();
    }

    // The paragraph after the page must not show up; a "no" in the result means that rendering ran
    // past the end of the page.
    std::string render(const std::string& body) { return renderFile("<page id='p'>" + body + "</page><p>no</p>", "p"); }
};

TEST_F(HelpRendererTest, FindsTheFirstPageWithTheId)
{
    // The first "a" is not a page and the second differs in case, so the nested page is the one to
    // find, with its id between other attributes. Its text outside a paragraph is dropped, and the
    // later page with the same id is not reached.
    const std::string file = "<help><p id='a'><p>0</p></p><page id='A'><p>1</p></page>"
                             "<x><page n='a' id='a' m='b'>loose<p>2</p></page></x><page id='a'><p>3</p></page></help>";
    EXPECT_EQ(renderFile(file, "a"), "2@0,0");
    EXPECT_EQ(renderFile(file, "b"),
              "Error@0,2|The help page \"b\" could not be@0,32|found within the help file.@0,48");
}

TEST_F(HelpRendererTest, Layout)
{
    // Paragraphs are 8 pixels apart. In a key list the text begins at 50: "Long" ends at 67 and
    // pushes its text down a line, and so does "Ab", ending at 47, which leaves too little room.
    // Table widths count in units of 12 pixels, the width of the bold font: a width of 10 makes a
    // column from 104 to 224, with "dd" centred at 154. A huge width must not overflow and move
    // the cell.
    const struct {
        const char *xml, *expected;
    } cases[] = {
        {"<h1>A</h1><h2>B</h2><div><p>no</p></div><p>C</p>", "A@0,2|B@0,32|C@0,56"},
        {"<p x='1'>\n x<b>y</b>\n z</p>", "x@0,0|y@10,0| z@22,0"},
        {"<p><br />a<br />\n b</p>", "a@0,0|b@0,16"},
        {"<ul><li>a<ul><li>b</li><li>c</li></ul>d</li><li>e</li></ul>",
         "■@0,0|a@20,0|•@20,16|b@40,16|•@20,32|c@40,32|d@20,48|■@0,72|e@20,72"},
        {"<ol><li>a<br />b</li><li>c</li></ol><ol><li>d</li></ol>",
         "1@0,0|. @10,0|a@30,0|b@15,16|2@0,40|. @10,40|c@30,40|1@0,64|. @10,64|d@30,64"},
        {"<dl><di term='Term'>a<br />b</di></dl>", "Term@0,0|a@58,0|b@15,16"},
        {"<kl><ki key='A'>a</ki><ki key='Long'>b</ki></kl><p>c</p>",
         "■@0,0|A@20,0|a@50,0|■@0,16|Long@20,16|b@50,32|c@0,56"},
        {"<kl><ki key='Ab'>a</ki></kl>", "■@0,0|Ab@20,0|a@50,16"},
        {"<ul><li>a<pre>b  c\n d</pre>e</li></ul>", "■@0,0|a@20,0|b  c@40,16| d@40,32|e@20,56"},
        {"<table><tr><th>ab</th><td width='10'>c</td></tr><tr><tn>1</tn><td align='center'>dd</td></tr></table>",
         "ab@75,0|c@104,0|1@89,16|dd@154,16"},
        {"<table align='right'><x>no</x><tr><td width='3'>aa bb</td><td>c</td></tr></table><p>d</p>",
         "aa@247,0|bb@247,16|c@288,16|d@0,40"},
        {"<table><tr><td width='2000000000'>a</td></tr></table>", "a@0,0"},
        {"<img src='pic' align='left' /><img src='none' /><p>a</p>", "a@40,0"},
        {"<p>a<img src='pic' />b</p>", "a@0,0|b@0,36"},
        {"<ul><li><img src='pic' /></li></ul><p>a</p>", "■@0,0|a@0,52"},
        {"<p>a <!-- c --><?pi x='1'?> b<u k='v'>c</u></p><p>d</p>", "a bc@0,0|d@0,24"},
        {"<ul><li k='v'>a<!-- c --><p>b</p></li></ul><p>c</p>", "■@0,0|ab@20,0|c@0,24"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(render(c.xml), c.expected) << c.xml;
    }
}

TEST_F(HelpRendererTest, Looks)
{
    // The unknown colour falls back to the normal text colour, not to the red around it. Bold has
    // no effect inside a key, and a leading % is red in a script but not in other preformatted
    // text.
    const struct {
        const char* xml;
        int font, color;
        bool underline, key;
    } cases[] = {
        {"<h1>x</h1>", font_BigBold, skin_Text, false, false},
        {"<h3>x</h3>", font_Normal, skin_Text, true, false},
        {"<p><em><font color='dim'>x</font></em></p>", font_Bold, skin_Faded, false, false},
        {"<p><font color='red'><font color='purple'><tt>x</tt></font></font></p>", font_Fixed, skin_Text, false, false},
        {"<p><kbd><b>x</b></kbd></p>", font_Normal, skin_Text, false, true},
        {"<pre class='zvscript'>%x</pre>", font_Fixed, skin_Red, false, false},
        {"<pre>%x</pre>", font_Fixed, skin_Text, false, false},
    };
    for (const auto& c : cases) {
        render(c.xml);
        // The reference points into the document, so it is taken anew after each rendering.
        const RichDocumentWord& word = doc.getWords().at(0);
        EXPECT_EQ(std::tie(word.font, word.color, word.underline, word.key),
                  std::tie(c.font, c.color, c.underline, c.key))
            << c.xml;
    }
}

TEST_F(HelpRendererTest, LinksNeedContent)
{
    render("<p><a href='empty'></a><a href='x:y'>go</a></p>");
    EXPECT_EQ(doc.getLinkTarget(doc.findNextLink(NO_LINK)), "x:y");
    // The first link is also the last, so the empty one has left nothing that Tab could stop at.
    EXPECT_EQ(doc.findNextLink(NO_LINK), doc.findPreviousLink(NO_LINK));
}

TEST_F(HelpRendererTest, SkipsWhatIsNestedTooDeeply)
{
    const auto nest = [](int times, const std::string& open, const std::string& close) {
        std::string before, after;
        for (int i = 0; i < times; ++i) {
            before += open;
            after += close;
        }
        return before + "x" + after;
    };
    // The paragraph and 63 elements inside it are still rendered. One more, and the innermost is
    // skipped with its content, but reading resumes behind it, so "y" stays.
    EXPECT_EQ(render("<p>" + nest(63, "<u>", "</u>") + "y</p>"), "xy@0,0");
    EXPECT_EQ(render("<p>" + nest(64, "<u>", "</u>") + "y</p>"), "y@0,0");
    // Depths like this would exhaust the stack if skipping took a nested call for each level.
    EXPECT_EQ(render("<p>" + nest(20000, "<b>", "</b>") + "y</p>"), "y@0,0");
    render(nest(10000, "<ul><li>", "</li></ul>") + "<p>end</p>");
    EXPECT_EQ(doc.getWords().back().text, "end");
}

TEST_F(HelpRendererTest, GetsThroughAnyJumbleOfMarkup)
{
    const char* pieces[] = {"<p>",
                            "<ul><li>",
                            "<kl><ki key='a b'>",
                            "<table><tr>",
                            "<td width=1>",
                            "<tn>",
                            "<th>",
                            "<pre>",
                            "<a>",
                            "<kbd>",
                            "<br>",
                            "<img src=pic align=left />",
                            "<img src=pic align=right />",
                            "</x>",
                            "</x>",
                            "<![x[",
                            "<!--",
                            "<?",
                            ">",
                            "a few words ",
                            "\nx\n"};
    // The default seed gives the same sequence in each run, so a failure can be repeated; the
    // message shows the markup that caused it.
    std::minstd_rand random;
    for (int round = 0; round < 500; ++round) {
        std::string xml = "<page id='p'>";
        for (int i = 0; i < 30; ++i) {
            xml += pieces[random() % std::size(pieces)];
        }
        renderFile(xml, "p");
        // Lists and tables shift the margins while they are open. The margins have to be back at 0
        // even if the closing tags are missing or the input breaks off inside a comment.
        ASSERT_EQ(doc.left_margin, 0) << xml;
        ASSERT_EQ(doc.right_margin, 0) << xml;
    }
}

/// The background is pixel value 12, and the table is at (10, 4) +(100, 40).
class TableWriterTest : public BlockFontTest {
protected:
    // The base scheme is replaced so that background drawn by the table can be told from untouched
    // canvas, which is 0.
    class Scheme : public GfxNullColorScheme {
        void drawBackground(GfxContext& ctx, GfxRect rect) override
        {
            drawSolidBar(*ctx.canvas, rect, skin_Background);
        }
    };

    static BlockFont::Texts takeTexts() { return dynamic_cast<BlockFont&>(*font_table[font_Normal]).takeTexts(); }
    int countBackground(const GfxRect& rect) const { return countPixels(*canvas, rect, skin_Background); }

    Ptr<GfxPixmap> canvas = makeCanvas(200, 60);
    Scheme scheme;
    // Members are initialised in the order of their declaration: the context needs the canvas and
    // the scheme, and the table needs the context.
    GfxContext ctx{*canvas, scheme};
    UITableWriter table{ctx, GfxRect(10, 4, 100, 40), font_Normal};
};

TEST_F(TableWriterTest, PlacesAndCutsCells)
{
    table.addLeftColumn(0);
    table.addCell(1, "a");
    // Widens the first column to 30 without drawing. With a gap of 6 the second column runs from
    // 46 to 71.
    table.fitText("abc");
    table.addCell(1, "bb");
    table.addRightColumn(25);
    // The column has a fixed width of 25, so the text does not widen it. "2345" is cut to "23",
    // which ends at 71.
    table.fitText("no effect");
    table.addCell(2, "1");
    table.addCell(2, "2345");
    table.addLeftColumnUntil(10);
    table.addCell(3, "cut here");
    // The third column begins at 71 + 6 = 77. It has room for three characters before the area
    // ends at 110. It starts again at the top, so after one cell the end is at 20.
    EXPECT_EQ(table.getEndPosition(), GfxPoint(77, 20));
    EXPECT_EQ(takeTexts(),
              (BlockFont::Texts{{{10, 4}, "a"}, {{10, 20}, "bb"}, {{61, 4}, "1"}, {{51, 20}, "23"}, {{77, 4}, "cut"}}));
    EXPECT_EQ(canvas->getPixel({61, 4}), 2u);
    EXPECT_EQ(countBackground(GfxRect(*canvas)), 0);
}

TEST_F(TableWriterTest, OpaqueCellsAndFinishCoverTheArea)
{
    table.addLeftColumn(0);
    table.addCell(1, " ", cell_Opaque);
    table.addCell(1, "   ", cell_Opaque);
    // Both rows are 30 wide: the background of the narrow first cell reaches as far as the column
    // that the second one has widened.
    EXPECT_EQ(countBackground(GfxRect(*canvas)), 30 * 32);
    table.finish();
    // The same count for the area and for the whole canvas shows that finish() fills the rest of
    // the area and nothing outside it.
    EXPECT_EQ(countBackground(GfxRect(10, 4, 100, 40)), 100 * 40);
    EXPECT_EQ(countBackground(GfxRect(*canvas)), 100 * 40);
}

TEST_F(TableWriterTest, ANegativeWidthIsZero)
{
    table.addRightColumn(-50);
    table.addLeftColumn(120);
    // Width 0 leaves just the gap of 6 after the left edge at 10. The next column begins at 16 +
    // 120 + 6 = 142, past the area, so its width is 0 as well and the one after it begins at 148.
    EXPECT_EQ(table.getEndPosition().x, 16);
    table.addLeftColumnUntil(100);
    table.addCell(1, "beyond", cell_Opaque);
    table.addLeftColumn(0);
    EXPECT_EQ(table.getEndPosition().x, 148);
    // Not even an opaque cell may draw once its column lies beyond the area.
    EXPECT_EQ(countPixels(*canvas, GfxRect(*canvas), 0), 200 * 60);
}

TEST_F(TableWriterTest, TheSizerMeasures)
{
    // Takes the same calls as the writer but draws nothing and starts at (0, 0). "abc" is 36 wide
    // in bold, so the columns begin at 0, 42 and 68; the text that is too long does not widen the
    // second.
    UITableSizer sizer(font_Bold);
    sizer.addLeftColumn(0);
    sizer.addCell(0, "abc");
    sizer.addCell(0, "a");
    sizer.addRightColumn(20);
    sizer.addCell(0, "too long");
    sizer.addLeftColumn(0);
    sizer.addCell(0, "");
    EXPECT_EQ(sizer.getEndPosition(), GfxPoint(68, 16));
    // The height is that of the tallest column, two rows, while the end position belongs to the
    // last column with its single row. An empty text counts as a row too.
    EXPECT_EQ(sizer.getHeight(), 32);
}

} // namespace
