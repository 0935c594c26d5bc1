#pragma once

#include "tolvek/signal.h"
#include "tolvek/string.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class GMarkerTagTable;
class Stream;

enum GDrawingType : int {
    LineDrawing = 0,
    RectangleDrawing = 1,
    CircleDrawing = 2,
    MarkerDrawing = 3,
};

/// A line, rectangle, circle or marker that the player put on the star chart.
class GDrawing {
public:
    /// Colour 1, no tag, no comment, kept for ever.
    GDrawing(int x, int y, int type);

    int getX() const { return x; }
    int getY() const { return y; }
    int getType() const { return type; }
    uint8_t getColor() const { return color; }

    /// A line's second point, a rectangle's opposite corner, a circle's radius (x) or a marker's kind (x).
    int getX2() const { return x2; }
    int getY2() const { return y2; }

    /// An atom or a plain number.
    int getTag() const { return tag; }

    /// The last turn in which the drawing is kept; negative is for ever.
    int getExpire() const { return expire; }

    /// UTF-8.
    const simple_string& getComment() const { return comment; }

    void setPos(int new_x, int new_y);
    void setColor(uint8_t new_color) { color = new_color; }
    void setTag(int new_tag) { tag = new_tag; }
    void setExpire(int turn) { expire = turn; }
    void setComment(const simple_string& text) { comment = text; }

    /// Only for lines and rectangles.
    void setPos2(int new_x2, int new_y2);

    /// Only for circles.
    void setCircleRadius(int radius);

    /// Only for markers.
    void setMarkerKind(int kind);

    /// How far the point is from what is drawn; 1000000 for a point far off a line or rectangle.
    double getDistance(int px, int py) const;

    /// The same, across the seam of a map that wraps.
    double getDistanceWrapped(int px, int py) const;

private:
    int x, y;
    int type;
    uint8_t color = 1;
    int x2 = 0, y2 = 0;
    int tag = 0;
    int expire = -1;
    simple_string comment;
};

/// The player's chart drawings, in the order in which they were added.
class GDrawingContainer {
public:
    using Position = size_t;

    /// Adds a copy at the end and raises sig_change.
    Position add(const GDrawing& drawing);

    /// Raises sig_erase, then removes the drawing. Gives the position of the next one.
    Position erase(Position position);

    /// Erases those whose expiry turn lies before the turn.
    void eraseExpired(int turn);

    /// The drawing nearest to the point, if it is nearer than 21; else end().
    Position findNearest(int x, int y) const;

    /// Gives the table the tags of the drawings. Flag 1 takes plain numbers too, flag 2 drawings of colour 0 too.
    void collectTags(GMarkerTagTable& table, int flags) const;

    /// One record for each drawing, tags translated by the table.
    void write(Stream& stream, const GMarkerTagTable& table) const;

    /// Adds the drawings of the rest of the stream, except those of unknown kinds and, when the turn is above 0,
    /// those that have expired by then.
    void read(Stream& stream, const GMarkerTagTable& table, int current_turn);

    size_t size() const { return drawings.size(); }
    Position end() const { return drawings.size(); }
    const GDrawing& operator[](Position position) const { return drawings[position]; }
    GDrawing& operator[](Position position) { return drawings[position]; }

    Signal0 sig_change;

    /// With the position of the drawing that is about to go.
    Signal1<Position> sig_erase;

private:
    std::vector<GDrawing> drawings;
};

/// Colours 16..191 have another number in a chart file.
uint8_t convertColorToFile(uint8_t color);
uint8_t convertColorFromFile(uint8_t color);

/// The colour of user colour number 0..30, else 255.
uint8_t getUserColor(int number);

/// -1 for a colour that is no user colour.
int getUserColorNumber(uint8_t color);
