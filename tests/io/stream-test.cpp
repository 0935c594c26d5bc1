/*
 * Checks the in-memory stream and what is layered on streams: children with positions of their
 * own, windows, a buffered reader and a run-length decoder. The tests work on short known
 * contents, so a wrong offset shows up as a wrong letter. Failures are compared by their whole
 * message, which also proves that a layered stream reports the name of the stream below it.
 * Several checks depend on the position that the step before them left behind.
 */
#include "io/buffered-reader.h"
#include "io/memory-stream.h"
#include "io/rle-reader-stream.h"
#include "io/sub-stream.h"

#include "support/base/file-problem.h"
#include "support/base/internal-error.h"
#include "support/base/stream-text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The letter at a position tells the position: 0 is "a", 10 is "k", 26 is the end. The name is
// what messages of streams built on this one must show.
class Alphabet : public MemoryStream {
public:
    Alphabet() : MemoryStream("abcdefghijklmnopqrstuvwxyz") { setName("abc"); }
};

using Bytes = std::vector<std::uint8_t>;

/// The parent is gone before the first byte is decoded.
Ptr<Stream> decode(const Bytes& bytes)
{
    MemoryStream parent;
    parent.fullWrite(bytes.data(), bytes.size());
    parent.setPos(0);
    parent.setName("pic");
    // The parent dies on return, and a child without its parent refuses to read, so the
    // constructor has to secure the coded bytes for later reads.
    return new RleReaderStream(parent);
}

} // namespace

TEST(MemoryStream, WritingOverwritesAndGrows)
{
    MemoryStream stream;
    EXPECT_EQ(stream.getCapabilities(), 7);
    EXPECT_EQ(readText(stream), "");

    writeText(stream, std::string(300, '.'));
    stream.setPos(100);
    writeText(stream, "middle");
    EXPECT_EQ(stream.getSize(), 300);
    // Two bytes before the end: "over" replaces the last two dots and adds two bytes, which makes
    // 302. The end itself is a valid position, so "end" can follow there.
    stream.setPos(298);
    writeText(stream, "over");
    stream.setPos(302);
    writeText(stream, "end");

    EXPECT_EQ(stream.getContent(), std::string(100, '.') + "middle" + std::string(192, '.') + "overend");
}

TEST(MemoryStream, RefusesWhatLiesOutside)
{
    MemoryStream stream;
    writeText(stream, "abc");
    for (const int position : {-1, 4}) {
        EXPECT_EQ(fileProblemOf([&] { stream.setPos(position); }), "<memory>: Invalid file position");
    }
    // Position 3 plus INT32_MAX does not fit an int. The write must be turned down as a whole
    // before it touches the source, which holds a single byte.
    EXPECT_EQ(stream.write("", INT32_MAX), 0u);
    EXPECT_EQ(stream.getPos(), 3);
}

TEST(MemoryStream, CopiesOrSwapsABuffer)
{
    GrowableBuffer<std::uint8_t> buffer;
    Alphabet().readAll(buffer);
    MemoryStream copy(buffer);
    EXPECT_EQ(copy.getName(), "");

    MemoryStream stream;
    writeText(stream, "old");
    stream.swapContent(buffer);

    // The stream stood at 3 after writing "old", so reading the full alphabet shows that the swap
    // also goes back to the start. The copy is unaffected by the swap.
    EXPECT_EQ(readText(stream), readText(copy));
    EXPECT_EQ(stream.getSize(), 26);
    EXPECT_EQ(MemoryStream(buffer).getContent(), "old");
}

TEST(Stream, ReadAllAppendsTheRest)
{
    MemoryStream stream(simple_string(10000, 'x') + "end");
    stream.setPos(1);
    GrowableBuffer<std::uint8_t> buffer;
    buffer.append('>');
    stream.readAll(buffer);
    EXPECT_EQ(MemoryStream(buffer).getContent(), ">" + std::string(9999, 'x') + "end");
}

TEST(Stream, ShortFullTransfersThrow)
{
    Alphabet stream;
    stream.setPos(19);
    char buffer[10];
    EXPECT_EQ(fileProblemOf<FileTooShortException>([&] { stream.fullRead(buffer, 10); }), "abc: File is too short");
    // Only 7 of the 10 bytes were there. They count as read although the call threw; the position
    // is not put back.
    EXPECT_EQ(stream.getPos(), 26);

    SubStream window(stream);
    window.setWindow(1, 2);
    EXPECT_EQ(fileProblemOf<FileWriteException>([&] { writeText(window, "123"); }), "abc: Write error");
    // The two bytes that fit the window were written before the failure, and "d" behind the window
    // is untouched.
    EXPECT_EQ(stream.getContent().substr(0, 4), "a12d");
}

TEST(ChildStream, EachKeepsItsPosition)
{
    Alphabet parent;
    const Ptr<Stream> first = parent.createChild();
    parent.setPos(10);
    const Ptr<Stream> second = parent.createChild();

    EXPECT_EQ(readText(*first, 2), "ab");
    EXPECT_EQ(readText(*second, 2), "kl");
    EXPECT_EQ(first->getPos(), 2);
    writeText(*first, "C");
    EXPECT_EQ(second->getSize(), 26);
    // The new stream begins at 12, the place of the second child, which was used last, and not at
    // 3, where the first one stands.
    EXPECT_EQ(readText(*first->createChild(), 2), "mn") << "a sibling starts where the parent stands";
    first->setPos(1);
    EXPECT_EQ(readText(*second, 2), "mn");
    EXPECT_EQ(readText(*first, 3), "bCd");
}

TEST(ChildStream, ChildrenAndParentMayEndInAnyOrder)
{
    // Must start sorted, since next_permutation() stops after the highest order; this way all 24
    // orders are run. Number 0 is the parent.
    std::array order{0, 1, 2, 3};
    do {
        std::array<Ptr<Stream>, 4> streams{new Alphabet};
        for (int i = 1; i < 4; ++i) {
            streams[i] = streams[0]->createChild();
            streams[i]->setPos(i);
        }
        for (const int leaving : order) {
            streams[leaving] = nullptr;
            for (int i = 1; i < 4; ++i) {
                if (streams[i]) {
                    // A child that outlives its parent answers -1 for the size instead of reaching
                    // into a dead stream.
                    EXPECT_EQ(streams[i]->getSize(), streams[0] ? 26 : -1);
                    EXPECT_TRUE(!streams[0] || streams[i]->getPos() == i);
                }
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(ChildStream, AnOrphanRefusesEverything)
{
    // The temporary parent is destroyed at the end of this statement. Its name goes with it, hence
    // the "?" in the messages.
    const Ptr<Stream> orphan = Alphabet().createChild();
    for (const Ptr<Stream>& stream : {orphan, orphan->createChild()}) {
        EXPECT_EQ(stream->getCapabilities(), 0);
        EXPECT_EQ(fileProblemOf([&] { readText(*stream); }), "?: Reading not supported");
        EXPECT_EQ(fileProblemOf([&] { writeText(*stream, "x"); }), "?: Writing not supported");
        EXPECT_EQ(fileProblemOf([&] { stream->setPos(0); }), "?: Seeking not supported");
    }
}

TEST(ChildStream, NeverReadsFromASiblingsPosition)
{
    const Ptr<Stream> forward_only = decode({2, 0, 0, 0, 2, 0, 0xFF, 'A', 'B'});
    const Ptr<Stream> first = forward_only->createChild();
    const Ptr<Stream> second = forward_only->createChild();
    EXPECT_EQ(readText(*first, 1), "A");
    // The second child stands at 0 while the parent has moved on to 1 and cannot go back. It must
    // fail rather than hand out "B", and a failed try must not make the next one believe that the
    // position is right.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(fileProblemOf([&] { readText(*second); }), "pic: Seeking not supported");
    }
}

// The size is the length cut to what the parent has left: from 24, a length of 100 leaves 2.
// Starting at the parent's end gives an empty window. Each setWindow() also goes back to the
// window's start, as the reads of the reused object show.
TEST(SubStream, ShowsItsWindow)
{
    const struct {
        int start, length, size;
        const char* content;
    } cases[] = {
        {10, 5, 5, "klmno"}, {22, SubStream::NO_LIMIT, 4, "wxyz"}, {24, 100, 2, "yz"}, {3, 0, 0, ""}, {26, 1, 0, ""},
    };
    Alphabet parent;
    SubStream window(parent);
    for (const auto& c : cases) {
        window.setWindow(c.start, c.length);
        EXPECT_EQ(window.getSize(), c.size) << c.start;
        EXPECT_EQ(readText(window), c.content);
        EXPECT_EQ(window.getPos(), c.size);
    }
}

TEST(SubStream, SeeksOnlyInsideItsWindow)
{
    Alphabet parent;
    SubStream window(parent);
    EXPECT_EQ(window.getSize(), -1);
    EXPECT_EQ(window.getCapabilities(), cap_Read | cap_Write);
    EXPECT_EQ(fileProblemOf([&] { window.setPos(0); }), "abc: Seeking not supported");

    window.setWindow(10, 5);
    // Positions count from the window's start, and its end is still allowed. The refused positions
    // below leave the 2 in force, so reading starts at "m", parent position 12.
    window.setPos(5);
    window.setPos(2);
    for (const int position : {-1, 6}) {
        EXPECT_EQ(fileProblemOf([&] { window.setPos(position); }), "abc: Invalid file position");
    }
    EXPECT_EQ(readText(window), "mno");

    window.setWindow(10, SubStream::NO_LIMIT);
    // Start 10 plus INT32_MAX would overflow an int, and must be refused instead of wrapping
    // round.
    EXPECT_EQ(fileProblemOf([&] { window.setPos(INT32_MAX); }), "abc: Invalid file position");
}

TEST(SubStream, WithholdsCapabilities)
{
    Alphabet parent;
    SubStream window(parent);
    window.setWindow(0, 5);
    window.disabled_caps = cap_Write;
    EXPECT_TRUE(window.hasCapabilities(cap_Read | cap_Seek));
    EXPECT_FALSE(window.hasCapabilities(cap_Read | cap_Write));
    EXPECT_EQ(fileProblemOf([&] { writeText(window, "x"); }), "abc: Writing not supported");

    window.disabled_caps = cap_Read | cap_Seek;
    EXPECT_EQ(fileProblemOf([&] { readText(window); }), "abc: Reading not supported");
    EXPECT_EQ(fileProblemOf([&] { window.setPos(0); }), "abc: Seeking not supported");
}

TEST(BufferedReader, HandsOutWhatEachReadGave)
{
    const auto text = [](std::span<const std::uint8_t> run) {
        return std::string(reinterpret_cast<const char*>(run.data()), run.size());
    };
    // Gives at most 3 bytes per read, so the runs are "abc", "def" and "g". A run is what is left
    // of one read; the reader does not fetch more to lengthen it.
    TrickleStream stream("abcdefg", 3);
    BufferedReader reader(stream);
    EXPECT_EQ(text(reader.peekRun()), "abc");
    reader.skip(2);
    EXPECT_EQ(reader.getReadAhead(), 1);
    EXPECT_EQ(reader.readByte(), 'c');
    EXPECT_EQ(reader.peekByte(), 'd');
    EXPECT_EQ(text(reader.peekRun()), "def");
    reader.skip(3);
    EXPECT_EQ(reader.readByte(), 'g');
    EXPECT_EQ(reader.peekByte(), BufferedReader::END_OF_DATA);
    EXPECT_INTERNAL_ERROR(reader.skip(1), "buf_fill - buf_ptr >= n");

    // The end holds, even when more arrives, until the reader forgets it.
    writeText(stream, "h");
    // The write left the stream behind the "h". Going back makes the byte available, so the end
    // reported next comes from the reader's own memory.
    stream.setPos(7);
    EXPECT_EQ(reader.readByte(), BufferedReader::END_OF_DATA);
    EXPECT_TRUE(reader.peekRun().empty());
    reader.discard();
    EXPECT_EQ(reader.readByte(), 'h');
}

// The rows show the format: four bytes of total size, low byte first, then blocks of a two-byte
// decoded length, a marker byte and data. Marker, count, value is a run: in the first row "A",
// three times "B" and "C" make 5. A marker meant as data is coded as a run of one, as in the
// second row. A block length of 0 ends the data, and what follows is ignored.
TEST(RleReaderStream, DecodesInPiecesOfAnySize)
{
    const struct {
        Bytes coded;
        std::string plain;
    } cases[] = {
        {{5, 0, 0, 0, 5, 0, 0xFF, 'A', 0xFF, 3, 'B', 'C', 0, 0}, "ABBBC"},
        {{4, 0, 0, 0, 2, 0, '#', '#', 1, '#', '!', 2, 0, '!', '#', '#'}, "#!##"},
        {{1, 0, 0, 0, 1, 0, 0, 'A', 0, 0, 0, 'j', 'u', 'n', 'k'}, "A"},
        {{0, 1, 0, 0, 0, 1, 0, 0, 255, 'x', 'y'}, std::string(255, 'x') + "y"},
        {{0, 0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        // Pieces of 1 and 2 stop in the middle of a run, so the decoder has to remember the rest
        // of it between reads.
        for (const std::size_t piece_size : {1, 2, 1000}) {
            const Ptr<Stream> stream = decode(c.coded);
            std::string plain;
            for (std::string piece; !(piece = readText(*stream, piece_size)).empty();) {
                plain += piece;
            }
            EXPECT_EQ(plain, c.plain);
            EXPECT_EQ(stream->getSize(), std::ssize(c.plain));
            EXPECT_EQ(readText(*stream), "");
        }
    }
}

TEST(RleReaderStream, ReportsDamage)
{
    const struct {
        const char* fault;
        Bytes coded;
    } cases[] = {
        {"no header", {1, 0, 0}},
        {"too few bytes", {2, 0, 0, 0, 1, 0, 0xFF, 'A'}},
        {"too many bytes", {1, 0, 0, 0, 2, 0, 0xFF, 'A', 'B'}},
        {"block cut off", {2, 0, 0, 0, 2, 0, 0xFF, 'A'}},
        {"run cut off", {2, 0, 0, 0, 2, 0, 0xFF, 0xFF, 2}},
        {"empty run", {1, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0, 'A'}},
        {"run beyond its block", {2, 0, 0, 0, 2, 0, 0xFF, 0xFF, 3, 'A'}},
    };
    for (const auto& c : cases) {
        // Decoding starts inside the lambda, so the damage may be reported by the constructor or
        // by a read.
        EXPECT_EQ(fileProblemOf<FileIOException>([&] { readText(*decode(c.coded)); }), "pic: Damaged compression")
            << c.fault;
    }
}

TEST(RleReaderStream, OnlyReadsForwards)
{
    const Ptr<Stream> stream = decode({9, 0, 0, 0, 2, 0, 0xFF, 'A', 'B'});
    EXPECT_EQ(stream->getCapabilities(), cap_Read);
    EXPECT_EQ(readText(*stream, 2), "AB") << "the wrong size shows only in a read past the last byte";
    // Going to where the stream already stands is no seek and works even without that capability.
    stream->setPos(2);
    EXPECT_EQ(fileProblemOf([&] { stream->setPos(0); }), "pic: Seeking not supported");
    EXPECT_EQ(fileProblemOf([&] { writeText(*stream, "x"); }), "pic: Writing not supported");
}
