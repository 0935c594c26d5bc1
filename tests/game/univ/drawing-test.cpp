/*
 * Checks how drawings on the map are stored in the chart file, expire, and are found by distance.
 * Named tags are atoms, whose numbers may differ from one run to the next, so writing takes two
 * steps: collectTags fills a GMarkerTagTable, then write stores the table's numbers in place of
 * the atoms. Reading needs the table first as well. The atoms and map_geometry are shared beyond a
 * single test, so tests clear the atoms they number and restore the geometry they change.
 */
#include "game/univ/drawing.h"

#include "game/univ/map-geometry.h"
#include "game/univ/marker-tag-table.h"
#include "io/memory-stream.h"
#include "support/base/console-capture.h"
#include "support/base/file-problem.h"
#include "util/atom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

/// Makes the map wrap for the length of a test.
class WrappingMap {
public:
    WrappingMap() { map_geometry.wrap = true; }
    // Puts back the default geometry as a whole, not just the flag, and does so even if a failed
    // assertion leaves the test early.
    ~WrappingMap() { map_geometry = GMapGeometry(); }
};

GDrawing makeDrawing(int type, int x, int y, int tag, int expire)
{
    GDrawing drawing(x, y, type);
    drawing.setTag(tag);
    drawing.setExpire(expire);
    switch (type) {
    case LineDrawing:
    case RectangleDrawing:
        drawing.setPos2(x + 40, y - 30);
        break;
    case CircleDrawing:
        drawing.setCircleRadius(25);
        break;
    default:
        drawing.setMarkerKind(4);
        break;
    }
    return drawing;
}

/// Writes the table and the drawings, and reads them back into a container at the turn.
void writeAndRead(
    const GDrawingContainer& drawings, int turn, GDrawingContainer& result,
    const std::function<void()>& between = [] {})
{
    GMarkerTagTable table;
    // The tags must be collected before the drawings are written, because a tag the table does not
    // know is stored under its own number.
    drawings.collectTags(table, 0);
    MemoryStream tag_stream;
    table.write(tag_stream);
    MemoryStream drawing_stream;
    drawings.write(drawing_stream, table);

    between();
    GMarkerTagTable read_table;
    tag_stream.setPos(0);
    read_table.read(tag_stream);
    drawing_stream.setPos(0);
    result.read(drawing_stream, read_table, turn);
}

std::string bytesOf(const MemoryStream& stream)
{
    const simple_string content = stream.getContent();
    return {content.data(), content.size()};
}

} // namespace

TEST(Drawing, EveryKindSurvivesTheChartFile)
{
    clearAtoms();
    const int route = atomFromString("route");
    const int home = atomFromString("home world");
    GDrawingContainer drawings;
    drawings.add(makeDrawing(LineDrawing, 1100, 1200, route, -1));
    drawings.add(makeDrawing(RectangleDrawing, 1300, 1400, home, 12));
    drawings.add(makeDrawing(CircleDrawing, 1500, 1600, 77, 9));
    GDrawing marker = makeDrawing(MarkerDrawing, 1700, 1800, route, 10);
    marker.setColor(170);
    marker.setComment("Ölgrube");
    drawings.add(marker);

    // The file's numbers for tags must not depend on the atoms of the program that wrote it.
    GDrawingContainer copy;
    // With the atoms cleared and another name added first, route need not get its old number back,
    // so the checks below compare names through atomToString. 77 does not come from a name and
    // returns unchanged.
    writeAndRead(drawings, 0, copy, [] {
        clearAtoms();
        atomFromString("something else");
    });
    ASSERT_EQ(copy.size(), 4U);
    for (size_t i = 0; i < 4; ++i) {
        const GDrawing& a = drawings[i];
        const GDrawing& b = copy[i];
        EXPECT_EQ(b.getType(), a.getType()) << i;
        EXPECT_EQ(b.getX(), a.getX()) << i;
        EXPECT_EQ(b.getY(), a.getY()) << i;
        EXPECT_EQ(b.getX2(), a.getX2()) << i;
        EXPECT_EQ(b.getColor(), a.getColor()) << i;
        EXPECT_EQ(b.getExpire(), a.getExpire()) << i;
        EXPECT_EQ(b.getComment(), a.getComment()) << i;
    }
    EXPECT_EQ(copy[1].getY2(), 1370);
    EXPECT_EQ(atomToString(copy[0].getTag()), "route");
    EXPECT_EQ(copy[3].getTag(), copy[0].getTag());
    EXPECT_EQ(atomToString(copy[1].getTag()), "home world");
    EXPECT_EQ(copy[2].getTag(), 77);

    // In turn 10 the circle has expired; the marker lasts to the end of the turn.
    GDrawingContainer later;
    writeAndRead(drawings, 10, later);
    ASSERT_EQ(later.size(), 3U);
    EXPECT_EQ(later[2].getType(), MarkerDrawing);

    GDrawingContainer expiring;
    writeAndRead(drawings, 0, expiring);
    int erased = 0;
    expiring.sig_erase.add([&](size_t position) {
        EXPECT_EQ(position, 2U);
        ++erased;
    });
    // The circle of turn 9 goes from position 2; the marker of turn 10 then moves up from 3 to 2
    // and goes too, so the listener hears 2 twice. The rectangle lasts to turn 12.
    expiring.eraseExpired(11);
    EXPECT_EQ(erased, 2);
    ASSERT_EQ(expiring.size(), 2U);
    EXPECT_EQ(expiring[1].getType(), RectangleDrawing);
}

TEST(Drawing, IsFoundAcrossTheSeam)
{
    GDrawingContainer drawings;
    drawings.add(makeDrawing(LineDrawing, 2000, 2000, 0, -1));
    drawings.add(makeDrawing(MarkerDrawing, 1010, 1500, 0, -1));
    drawings.add(makeDrawing(CircleDrawing, 2980, 2500, 0, -1));
    drawings.add(makeDrawing(RectangleDrawing, 1005, 2990, 0, -1));

    EXPECT_EQ(drawings.findNearest(2990, 1500), drawings.end());
    {
        // The inner scope ends the wrapping before the checks further down. Wrapped, the map is
        // 2000 wide, so x 1010 also counts as 3010, which is 20 from 2990.
        const WrappingMap wrap;
        EXPECT_DOUBLE_EQ(drawings[1].getDistanceWrapped(2990, 1500), 20);
        EXPECT_EQ(drawings.findNearest(2990, 1500), 1U);
        EXPECT_EQ(drawings.findNearest(1010, 2500), 2U); // 5 beyond the right edge, then 25 to the circle
        EXPECT_EQ(drawings.findNearest(1030, 1010), 3U); // across the top edge, 15 from the rectangle's side
        EXPECT_EQ(drawings.findNearest(2020, 1985), 0U); // beside the line
    }

    // 21 away is too far; 20.9 is near enough.
    GDrawingContainer one;
    one.add(makeDrawing(MarkerDrawing, 1500, 1500, 0, -1));
    EXPECT_EQ(one.findNearest(1521, 1500), one.end());
    // 20 * 20 + 6 * 6 = 436 lies under 21 * 21 = 441, so this point still finds the marker.
    EXPECT_EQ(one.findNearest(1500 + 20, 1500 + 6), 0U);
}

TEST(Drawing, MeasuresLinesWithoutOverflow)
{
    // The ends are 60000 apart on each axis, and the square of that, 3600000000, does not fit a
    // 32-bit int.
    GDrawing line(-30000, -30000, LineDrawing);
    line.setPos2(30000, 30000);
    EXPECT_NEAR(line.getDistance(0, 10), 10 / std::sqrt(2.0), 1e-9);
    // A line of no length leaves nothing to divide by; close by, the distance is that to the
    // point, 5 for offsets of 3 and 4. At 100 away the answer is 1000000 instead.
    GDrawing dot(1000, 1000, LineDrawing);
    dot.setPos2(1000, 1000);
    EXPECT_DOUBLE_EQ(dot.getDistance(1003, 1004), 5);
    EXPECT_EQ(dot.getDistance(1100, 1000), 1000000);
}

TEST(Drawing, ReadsWhatIsThereAndSkipsWhatItDoesNotKnow)
{
    GDrawingContainer drawings;
    drawings.add(makeDrawing(MarkerDrawing, 1000, 1000, 0, -1));
    drawings.add(makeDrawing(CircleDrawing, 1100, 1100, 0, -1));
    MemoryStream stream;
    drawings.write(stream, GMarkerTagTable());
    std::string bytes = bytesOf(stream);
    ASSERT_EQ(bytes.size(), 28U);

    // A record of an unknown kind with a comment, in front, and half a record behind.
    const std::string unknown = std::string("\x84\x05", 2) + std::string(12, '\0') + "\x03" + "abc";
    const std::string file = unknown + bytes + bytes.substr(0, 5);
    MemoryStream input(simple_string(file.data(), file.size()));
    GDrawingContainer copy;
    copy.read(input, GMarkerTagTable(), 0);
    ASSERT_EQ(copy.size(), 2U);
    EXPECT_EQ(copy[0].getType(), MarkerDrawing);
    EXPECT_EQ(copy[1].getX2(), 25);

    // A comment cut short is an error.
    const std::string cut = std::string("\x80\x05", 2) + std::string(12, '\0') + "\x09" + "abc";
    MemoryStream cut_input(simple_string(cut.data(), cut.size()));
    EXPECT_EQ(fileProblemOf([&] { copy.read(cut_input, GMarkerTagTable(), 0); }), ": File is too short");
}

TEST(Drawing, StoresColoursInTheFilesNumbering)
{
    // The rows show two blocks trading places within 16 to 191: colours from 16 to 159 are stored
    // 32 higher, those from 160 to 191 are stored 144 lower. So 159 becomes 191 and 160 becomes
    // 16, and the way back stays unique.
    const struct {
        uint8_t color, stored;
    } cases[] = {{20, 52}, {170, 26}, {5, 5}, {200, 200}, {16, 48}, {159, 191}, {160, 16}, {191, 47}};
    for (const auto& c : cases) {
        EXPECT_EQ(convertColorToFile(c.color), c.stored) << static_cast<int>(c.color);
        EXPECT_EQ(convertColorFromFile(c.stored), c.color) << static_cast<int>(c.color);
    }
    EXPECT_EQ(getUserColor(10), 15);
    EXPECT_EQ(getUserColor(31), 255);
    EXPECT_EQ(getUserColorNumber(116), 30);
    EXPECT_EQ(getUserColorNumber(10), -1);
}

TEST(MarkerTagTable, NumbersTagsInTheOrderOfTheirArrival)
{
    clearAtoms();
    const auto first = static_cast<uint32_t>(atomFromString("first"));
    const auto second = static_cast<uint32_t>(atomFromString("second"));
    ASSERT_LT(first, second);

    GMarkerTagTable table;
    EXPECT_TRUE(table.isEmpty());
    table.add(second);
    table.add(first);
    table.add(second);
    EXPECT_EQ(table.getFileTag(second), 20000);
    EXPECT_EQ(table.getFileTag(first), 20001);
    EXPECT_EQ(table.getFileTag(7), 7);
    EXPECT_EQ(table.getTagFromFile(7), 7);
    EXPECT_EQ(table.getTagFromFile(20001), int(first));

    MemoryStream stream;
    table.write(stream);
    // The entries stand in the order of their atoms, not of their numbers: 20001, which is 0x4E21,
    // comes before 20000. The names follow, each behind its length.
    EXPECT_EQ(bytesOf(stream), std::string("\x02\x00\x21\x4E\x20\x4E", 6) + "\x05" + "first" + "\x06" + "second");

    // Read back, the table is not empty, and a new tag gets a number of its own.
    clearAtoms();
    stream.setPos(0);
    GMarkerTagTable copy;
    copy.read(stream);
    EXPECT_FALSE(copy.isEmpty());
    const auto read_first = static_cast<uint32_t>(lookupAtom("first"));
    EXPECT_EQ(copy.getFileTag(read_first), 20001);
    EXPECT_EQ(atomToString(copy.getTagFromFile(20000)), "second");
    const auto third = static_cast<uint32_t>(atomFromString("third"));
    // Numbering goes on after the highest number read, 20001, so a new tag cannot collide with one
    // from the file.
    copy.add(third);
    EXPECT_EQ(copy.getFileTag(third), 20002);
}

TEST(MarkerTagTable, CutsWhatTheFileCannotHold)
{
    clearAtoms();
    ConsoleCapture console;
    GMarkerTagTable table;
    table.add(static_cast<uint32_t>(atomFromString(std::string(300, 'a'))));
    table.add(static_cast<uint32_t>(atomFromString("short")));
    MemoryStream stream;
    table.write(stream);
    EXPECT_EQ(console.getLines(lvl_Warning),
              ConsoleCapture::Lines{
                  "1 marker tag were too long to be stored in the chart file, and were truncated to 255 characters."});
    // Two bytes of count, two numbers of two bytes, then 1 + 255 for the cut name and 1 + 5 for
    // the short one. The length has a single byte, hence the limit of 255.
    EXPECT_EQ(stream.getSize(), 2 + 4 + 256 + 6);

    // The count is read as a signed word, so these bytes mean -1, which is refused.
    const std::string negative("\xFF\xFF", 2);
    MemoryStream bad(simple_string(negative.data(), negative.size()));
    EXPECT_EQ(fileProblemOf([&] { table.read(bad); }), ": Invalid value");
}
