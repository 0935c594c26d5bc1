// The chart drawings of a game: the table of marker tags, then the drawings that use it, read from one stream as a
// chart file holds them and written back. The first writing may lose, in tags and comments, what the format cannot
// hold: the zero character and characters that the game charset lacks, entries beyond 16000, two tag texts that then
// read as one, a plain tag number that is also an atom. What was written must be read without a complaint and give
// every drawing back with its kind, colour, points and expiry, and from then on keep its form when read and written
// again.

#include "game/univ/drawing.h"
#include "game/univ/marker-tag-table.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "support/fuzz-game.h"
#include "util/atom.h"

#include <cstdlib>

namespace {

/// Reads the table and the drawings; false when the table is refused.
bool readChart(Stream& stream, GMarkerTagTable& table, GDrawingContainer& drawings)
{
    try {
        table.read(stream);
        drawings.read(stream, table, 0);
    } catch (const FileProblemException&) {
        return false;
    }
    return true;
}

simple_string writeChart(const GMarkerTagTable& table, const GDrawingContainer& drawings)
{
    MemoryStream stream;
    table.write(stream);
    drawings.write(stream, table);
    return stream.getContent();
}

/// All but the tag and the comment.
bool isSameShape(const GDrawing& a, const GDrawing& b)
{
    return a.getType() == b.getType() && a.getColor() == b.getColor() && a.getX() == b.getX() && a.getY() == b.getY()
           && a.getX2() == b.getX2() && a.getY2() == b.getY2() && a.getExpire() == b.getExpire();
}

/// Reads what writeChart wrote and writes it again; aborts when it is refused or a drawing changed its shape.
simple_string rewriteChart(const simple_string& written, const GDrawingContainer& original)
{
    GMarkerTagTable table;
    GDrawingContainer drawings;
    MemoryStream stream(written);
    if (!readChart(stream, table, drawings) || drawings.size() != original.size()) {
        std::abort();
    }
    for (size_t i = 0; i < drawings.size(); ++i) {
        if (!isSameShape(drawings[i], original[i])) {
            std::abort();
        }
    }
    return writeChart(table, drawings);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input names its own tags; the atoms of earlier ones would only pile up.
    clearAtoms();
    GMarkerTagTable table;
    GDrawingContainer drawings;
    if (!readChart(*makeInputStream({data, size}), table, drawings)) {
        return 0;
    }
    const simple_string first = writeChart(table, drawings);
    const simple_string second = rewriteChart(first, drawings);
    if (rewriteChart(second, drawings) != second) {
        std::abort();
    }
    return 0;
}
