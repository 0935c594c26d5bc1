// The score database of a game: "score.zv" or the older "stat.zv", read, written back to memory and read once more.
// What was written must be read without a complaint and come out the same when written again. The first byte chooses
// the file.

#include "game/univ/score-database.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "support/fuzz-game.h"

#include <cstdlib>

namespace {

/// Writes the database to memory; a database that was read must fit its own file.
simple_string saveToMemory(GScoreDatabase& database)
{
    MemoryStream stream;
    try {
        database.save(stream);
    } catch (const FileProblemException&) {
        std::abort();
    }
    return stream.getContent();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    GScoreDatabase database;
    try {
        const Ptr<MemoryStream> stream = makeInputStream({data + 1, size - 1});
        if (data[0] % 2 == 0) {
            database.load(*stream);
        } else {
            database.loadOldFormat(*stream);
        }
    } catch (const FileProblemException&) {
        return 0;
    }
    const simple_string written = saveToMemory(database);

    GScoreDatabase copy;
    MemoryStream stream(written);
    try {
        copy.load(stream);
    } catch (const FileProblemException&) {
        std::abort();
    }
    if (copy.isReadOnly() || saveToMemory(copy) != written) {
        std::abort();
    }
    return 0;
}
