/*
 * Keeps the player's chart drawings, finds the one near a point, and converts them to and from the
 * records of a chart file. Distances are measured to the outline, and on a wrapping map the
 * smallest over the point's images counts. Saving goes through a tag table: collectTags() fills
 * it, write() translates tags with it, and read() needs the table that belongs to the stream to
 * translate them back. Containers report additions and removals by signals, and a removal is
 * announced while the drawing is still there.
 */
#include "game/univ/drawing.h"

#include "game/univ/map-geometry.h"
#include "game/univ/marker-tag-table.h"
#include "io/stream.h"
#include "tolvek/assert.h"
#include "util/atom.h"
#include "util/charset.h"
#include "util/little-endian.h"
#include "util/packed-string.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Must stay above NEAREST_LIMIT, so that findNearest() passes over such a drawing.
constexpr double FAR_AWAY = 1000000;

/// How close a point must come to count as at a drawing, and how far outside a line's or rectangle's box it may be.
constexpr double NEAREST_LIMIT = 21;
// A horizontal or vertical line has a box without any thickness. The margin lets a point beside it
// still count.
constexpr int BOX_MARGIN = 20;

// One byte each for type and colour, then six 16-bit values: x, y, x2, y2, tag and expiry turn.
constexpr size_t DRAWING_RECORD_SIZE = 14;
// Shares the first byte with the type, which has the lower seven bits.
constexpr uint8_t COMMENT_FOLLOWS = 0x80;
constexpr uint8_t TYPE_MASK = 0x7F;

constexpr uint8_t USER_COLORS[] = {0,   1,   2,   3,   4,   5,  6,   7,   8,   9,   15,  97,  99,  101, 103, 105,
                                   107, 109, 111, 113, 115, 98, 100, 102, 104, 106, 108, 110, 112, 114, 116};

bool isNearRange(int value, int a, int b)
{
    // The two ends may come in either order, as a line can be drawn in any direction.
    return value >= std::min(a, b) - BOX_MARGIN && value <= std::max(a, b) + BOX_MARGIN;
}

double getPointDistance(int x, int y, int px, int py)
{
    return std::sqrt(static_cast<double>(getWrappedSquaredDistance({x, y}, {px, py})));
}

bool isExpired(int expire, int turn)
{
    // A drawing with expiry turn 10 is still kept in turn 10 and goes in turn 11.
    return expire >= 0 && expire < turn;
}

/// Reads what there is of a record; a stream that ends early gives fewer bytes.
size_t readUpTo(Stream& stream, uint8_t* buffer, size_t size)
{
    size_t got = 0;
    while (got < size) {
        // A read may deliver less than was asked for, so only a read of 0 bytes counts as the end.
        const size_t now = stream.read(buffer + got, size - got);
        if (now == 0) {
            break;
        }
        got += now;
    }
    return got;
}

void putInt16(uint8_t* out, int value)
{
    // Values are cut to their low 16 bits, which is all the room a record has.
    const auto narrow = static_cast<int16_t>(value);
    packInt16Values(out, &narrow, 1);
}

} // namespace

GDrawing::GDrawing(int x, int y, int type) : x(x), y(y), type(type) {}

void GDrawing::setPos(int new_x, int new_y)
{
    x = new_x;
    y = new_y;
}

void GDrawing::setPos2(int new_x2, int new_y2)
{
    ASSERT(type == RectangleDrawing || type == LineDrawing);
    x2 = new_x2;
    y2 = new_y2;
}

void GDrawing::setCircleRadius(int radius)
{
    ASSERT(type == CircleDrawing);
    x2 = radius;
}

void GDrawing::setMarkerKind(int kind)
{
    ASSERT(type == MarkerDrawing);
    x2 = kind;
}

double GDrawing::getDistance(int px, int py) const
{
    switch (type) {
    case LineDrawing: {
        if (!isNearRange(px, x, x2) || !isNearRange(py, y, y2)) {
            return FAR_AWAY;
        }
        const int64_t dx = int64_t{x2} - x;
        const int64_t dy = int64_t{y2} - y;
        const int64_t length_squared = dx * dx + dy * dy;
        // Both ends are the same point. The division by the length below would be by zero.
        if (length_squared == 0) {
            return getPointDistance(x, y, px, py);
        }
        // The cross product divided by the length is the distance to the endless line through both
        // points; the box test above is what limits it to the drawn part. For a line from (0, 0)
        // to (100, 0) and the point (50, 7) it is 700 / 100 = 7. 64 bits keep the products from
        // overflowing for map coordinates.
        const int64_t cross = (int64_t{py} - y) * dx - (int64_t{px} - x) * dy;
        return static_cast<double>(std::abs(cross)) / std::sqrt(static_cast<double>(length_squared));
    }
    case RectangleDrawing: {
        if (!isNearRange(px, x, x2) || !isNearRange(py, y, y2)) {
            return FAR_AWAY;
        }
        // The nearest of the four edges counts, also from inside. With corners (0, 0) and (100,
        // 50), the point (30, 10) is 40, 10, 70 and 30 away from them, so the result is 10.
        const int64_t edges[] = {int64_t{py} - y2, int64_t{py} - y, int64_t{px} - x2, int64_t{px} - x};
        int64_t best = std::abs(edges[0]);
        for (int64_t edge : edges) {
            best = std::min(best, std::abs(edge));
        }
        return static_cast<double>(best);
    }
    case CircleDrawing:
        // Measured to the ring: the centre of a circle of radius 50 is 50 away from it.
        return std::fabs(getPointDistance(x, y, px, py) - x2);
    case MarkerDrawing:
        return getPointDistance(x, y, px, py);
    default:
        return FAR_AWAY;
    }
}

double GDrawing::getDistanceWrapped(int px, int py) const
{
    double best = getDistance(px, py);
    // Image 0 is the point itself, already measured above. Without wrapping there is no other, and
    // the loop does not run.
    for (int index = 1; index < getNumImages(map_geometry); ++index) {
        const GPoint image = getImage(map_geometry, px, py, index);
        best = std::min(best, getDistance(image.x, image.y));
    }
    return best;
}

GDrawingContainer::Position GDrawingContainer::add(const GDrawing& drawing)
{
    drawings.push_back(drawing);
    // Raised after the insertion, so a listener already finds the new drawing.
    sig_change.raise();
    return drawings.size() - 1;
}

GDrawingContainer::Position GDrawingContainer::erase(Position position)
{
    // Must come before the removal, while the position still refers to the drawing that goes.
    sig_erase.raise(position);
    drawings.erase(drawings.begin() + static_cast<std::ptrdiff_t>(position));
    // Later drawings move down by one, so the same position now holds the next one, or equals
    // end().
    return position;
}

void GDrawingContainer::eraseExpired(int turn)
{
    for (Position position = 0; position < drawings.size();) {
        if (isExpired(drawings[position].getExpire(), turn)) {
            // No increment here: the next drawing has moved into this position and would be
            // skipped.
            position = erase(position);
        } else {
            ++position;
        }
    }
}

GDrawingContainer::Position GDrawingContainer::findNearest(int x, int y) const
{
    Position best = end();
    // Starting from the limit makes one comparison do for both rules. As it is strict, the earlier
    // of two equally near drawings wins.
    double best_distance = NEAREST_LIMIT;
    for (Position position = 0; position < drawings.size(); ++position) {
        const double distance = drawings[position].getDistanceWrapped(x, y);
        if (distance < best_distance) {
            best = position;
            best_distance = distance;
        }
    }
    return best;
}

void GDrawingContainer::collectTags(GMarkerTagTable& table, int flags) const
{
    for (const GDrawing& drawing : drawings) {
        if (drawing.getColor() == 0 && (flags & 2) == 0) {
            continue;
        }
        if (isAtom(drawing.getTag()) || (flags & 1) != 0) {
            table.add(static_cast<uint32_t>(drawing.getTag()));
        }
    }
}

void GDrawingContainer::write(Stream& stream, const GMarkerTagTable& table) const
{
    for (const GDrawing& drawing : drawings) {
        // The recoded text decides about both the flag and the string, so they agree. A flag
        // without a string would make read() take the next record for a comment.
        const simple_string comment = recodeUtf8ToGame(drawing.getComment());
        uint8_t record[DRAWING_RECORD_SIZE];
        record[0] = static_cast<uint8_t>((drawing.getType() & TYPE_MASK) | (comment.empty() ? 0 : COMMENT_FOLLOWS));
        record[1] = convertColorToFile(drawing.getColor());
        putInt16(record + 2, drawing.getX());
        putInt16(record + 4, drawing.getY());
        putInt16(record + 6, drawing.getX2());
        putInt16(record + 8, drawing.getY2());
        putInt16(record + 10, table.getFileTag(static_cast<uint32_t>(drawing.getTag())));
        putInt16(record + 12, drawing.getExpire());
        stream.fullWrite(record, sizeof(record));
        if (!comment.empty()) {
            storeLengthPrefixedString(stream, comment);
        }
    }
}

void GDrawingContainer::read(Stream& stream, const GMarkerTagTable& table, int current_turn)
{
    uint8_t record[DRAWING_RECORD_SIZE];
    // An incomplete record at the end of the stream is dropped without an error.
    while (readUpTo(stream, record, sizeof(record)) == sizeof(record)) {
        const int type = record[0] & TYPE_MASK;
        simple_string comment;
        // The comment has to be consumed even if the drawing is then skipped, or the next record
        // would start in the wrong place.
        if ((record[0] & COMMENT_FOLLOWS) != 0) {
            loadLengthPrefixedString(stream, comment);
        }
        const int expire = getInt16LE(record, 12);
        if ((current_turn > 0 && isExpired(expire, current_turn)) || type > MarkerDrawing) {
            continue;
        }

        GDrawing drawing(getInt16LE(record, 2), getInt16LE(record, 4), type);
        drawing.setColor(convertColorFromFile(record[1]));
        drawing.setTag(table.getTagFromFile(getInt16LE(record, 10)));
        drawing.setExpire(expire);
        drawing.setComment(recodeGameToUtf8(comment));
        const int x2 = getInt16LE(record, 6);
        // The setters assert the type, so each kind must go through its own.
        if (type == CircleDrawing) {
            drawing.setCircleRadius(x2);
        } else if (type == MarkerDrawing) {
            drawing.setMarkerKind(x2);
        } else {
            drawing.setPos2(x2, getInt16LE(record, 8));
        }
        add(drawing);
    }
}

uint8_t convertColorToFile(uint8_t color)
{
    // Swaps two blocks: 16..159 moves up to 48..191, and 160..191 moves down to 16..47. Colour 20
    // becomes 52, and 170 becomes 26. No two colours share a number, so convertColorFromFile() can
    // undo it exactly.
    if (color >= 16 && color < 160) {
        return static_cast<uint8_t>(color + 32);
    }
    if (color >= 160 && color < 192) {
        return static_cast<uint8_t>(color - 144);
    }
    return color;
}

uint8_t convertColorFromFile(uint8_t color)
{
    if (color >= 48 && color < 192) {
        return static_cast<uint8_t>(color - 32);
    }
    if (color >= 16 && color < 48) {
        return static_cast<uint8_t>(color + 144);
    }
    return color;
}

uint8_t getUserColor(int number)
{
    return number >= 0 && number < static_cast<int>(std::size(USER_COLORS)) ? USER_COLORS[number] : 255;
}

int getUserColorNumber(uint8_t color)
{
    // The position in the table is the number, so colour 15 gives 10. The 255 that getUserColor()
    // returns for a bad number is not in the table and gives -1.
    const auto it = std::find(std::begin(USER_COLORS), std::end(USER_COLORS), color);
    return it == std::end(USER_COLORS) ? -1 : static_cast<int>(it - std::begin(USER_COLORS));
}
