/*
 * Checks the character set tables, the recoding between game bytes and UTF-8, and the text file
 * that reads and writes lines on top of a stream. The game character set is shared by the whole
 * process, while a text file has its own. A text file also buffers, so its position and size can
 * differ from those of its stream.
 */
#include "io/text-file.h"

#include "io/exceptions.h"
#include "io/file.h"
#include "io/memory-stream.h"
#include "support/base/internal-error.h"
#include "support/base/stream-text.h"
#include "support/base/temp-dir.h"
#include "util/charset.h"

#include <gtest/gtest.h>

TEST(Charset, NamesAndAliases)
{
    const struct {
        const char *name, *key;
    } cases[] = {{"KOI8-R", "koi8r"},      {"ansi", "latin1"},   {"Windows-1252", "cp1252"},
                 {"ISO-8859-2", "latin2"}, {"utf-8", "default"}, {"", "default"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(getCharsetKey(findCharset(c.name)), c.key) << c.name;
    }
    ASSERT_EQ(getNumCharsets(), 11U);
    EXPECT_EQ(getCharset(7), findCharset("koi8r"));
    // One past the last index ends the process, so this runs in a child process and the other
    // tests go on.
    EXPECT_EXIT(getCharset(11), testing::ExitedWithCode(1),
                "util/charset\\.cpp:[0-9]+" + internalErrorPattern("n < countof(::charsets)"));
}

TEST(Charset, RecodesBothWays)
{
    const struct {
        const char *charset, *bytes, *text;
    } cases[] = {{"", "a\xE9", "aé"},
                 {"cp437", "\xE6\xC9\x84", "μ┏ä"},
                 {"cp1252", "\x80\x95", "€∙"},
                 {"koi8r", "\xC1\xE1", "аА"},
                 {"orvex1", "\xAA\xDE", "™▶"}};
    for (const auto& c : cases) {
        setGameCharset(findCharset(c.charset));
        EXPECT_EQ(recodeGameToUtf8(c.bytes), c.text);
        EXPECT_EQ(recodeUtf8ToGame(c.text), c.bytes);
    }
    // Back to the default, as the setting would otherwise leak into later tests.
    setGameCharset(nullptr);
}

TEST(Charset, DropsWhatItLacks)
{
    EXPECT_EQ(recodeFromUtf8(nullptr, "a€\xFFz"), "az");
    // The micro sign has a byte in cp1252. The Greek mu looks the same but has none, and is
    // dropped rather than replaced.
    EXPECT_EQ(recodeFromUtf8(findCharset("cp1252"), "\u00B5\u03BC"), "\xB5");
    EXPECT_EQ(charsetToUnicode(findCharset("cp1252"), 0x81), 0);
    EXPECT_FALSE(isGameCharsetEncodable(0));
}

// "\n\r" is two line ends, "\r\n" one. A 0x1A is dropped only as the very last byte. The
// byte-order mark counts only at the start, where it overrides cp437 with UTF-8; later it is read
// as three cp437 characters.
TEST(TextFile, ReadsLines)
{
    const simple_string long_line(5000, 'x');
    const struct {
        simple_string content;
        std::vector<simple_string> lines;
    } cases[] = {
        {"A\r\nB\rC\nD", {"A", "B", "C", "D"}},
        {"A\n\rB\n", {"A", "", "B"}},
        {"", {}},
        {"\x1A", {}},
        {"X\x1A\nY\x1A", {"X\x1A", "Y"}},
        {"\x84\n\xEF\xBB\xBF", {"ä", "∩┓┐"}},
        {"\xEF\xBB\xBFä\nö", {"ä", "ö"}},
        {long_line + "\r\nz", {long_line, "z"}},
    };
    for (const auto& c : cases) {
        // A line end or the byte-order mark may be split between two reads.
        for (const size_t piece : {4096, 1, 2}) {
            TrickleStream stream(c.content, piece);
            TextFile file(stream);
            file.setCharset(findCharset("cp437"));
            std::vector<simple_string> lines;
            for (simple_string line; file.readLine(line);) {
                lines.push_back(line);
            }
            EXPECT_EQ(lines, c.lines) << piece;
            EXPECT_EQ(file.getLineNumber(), std::ssize(c.lines));
        }
    }
}

TEST(TextFile, WritesWhereReadingStopped)
{
    MemoryStream stream("one\ntwo");
    TextFile file(stream);
    simple_string line;
    ASSERT_TRUE(file.readLine(line));
    EXPECT_EQ(file.getPos(), 4);

    file.writeLine("äbc");
    // Position 4, three characters of one byte each and "\r\n" make 9. The size includes what is
    // still buffered, while the stream below is unchanged.
    EXPECT_EQ(file.getSize(), 9);
    EXPECT_EQ(stream.getContent(), "one\ntwo");

    const simple_string block(3000, 'x');
    file.writeText(block);
    // Moving the position writes out the pending text first.
    file.setPos(0);
    EXPECT_EQ(stream.getContent(), simple_string("one\n\344bc\r\n" + block));
    EXPECT_EQ(file.getChar(), 'o');
}

TEST(TextFile, RefusesToWriteToAReadOnlyStream)
{
    const TempDir folder;
    folder.write("text", "abc");
    const Ptr<Stream> stream = openFile(folder.internalName("text"), om_Read);
    TextFile file(*stream);
    // The refusal comes at once, not at a later flush, and leaves reading intact.
    EXPECT_THROW(file.writeLine("x"), FileProblemException);
    EXPECT_EQ(file.getChar(), 'a');
}
