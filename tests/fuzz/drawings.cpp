// The chart drawings of a game: the table of marker tags, then the drawings that use it, read from one stream as a
// chart file holds them and written back. What was written must be read without a complaint and come out the same
// when written again.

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
    const simple_string written = writeChart(table, drawings);

    GMarkerTagTable table_copy;
    GDrawingContainer drawings_copy;
    MemoryStream stream(written);
    if (!readChart(stream, table_copy, drawings_copy) || drawings_copy.size() != drawings.size()
        || writeChart(table_copy, drawings_copy) != written) {
        std::abort();
    }
    return 0;
}
