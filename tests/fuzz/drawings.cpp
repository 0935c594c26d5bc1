// The chart drawings of a game: the table of marker tags, then the drawings that use it, read from one stream as a
// chart file holds them and written back. The first writing may lose what the format cannot hold: characters that
// the game charset lacks, text beyond 255 bytes, two tag texts that then read as one, a plain tag number that is
// also an atom. What was written must be read without a complaint, keep every drawing, and from then on keep its
// form when read and written again.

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

/// Reads what writeChart wrote and writes it again; aborts when it is refused or has lost drawings.
simple_string rewriteChart(const simple_string& written, size_t num_drawings)
{
    GMarkerTagTable table;
    GDrawingContainer drawings;
    MemoryStream stream(written);
    if (!readChart(stream, table, drawings) || drawings.size() != num_drawings) {
        std::abort();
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
    const simple_string second = rewriteChart(first, drawings.size());
    if (rewriteChart(second, drawings.size()) != second) {
        std::abort();
    }
    return 0;
}
