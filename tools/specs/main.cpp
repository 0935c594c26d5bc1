// make-specs: packs the tables of data/specs/ into the ship list and the race names.

#include "common/file-image.h"
#include "common/generator.h"
#include "common/table.h"

#include <stdexcept>

namespace {

constexpr int NUM_RACES = 11;
constexpr int HULLS_PER_RACE = 20;
constexpr int NUM_WARP_FACTORS = 9;

/// A file of records that hold a name and numbers, in the order of the table's columns.
const struct ComponentFile {
    const char* table;
    const char* file;
    size_t name_width;
    int words;
    int dwords;
    const char* names_section;
} COMPONENT_FILES[] = {
    {"beams.txt", "beamspec.dat", 20, 8, 0, "BEAMS.SHORT"},
    {"torpedoes.txt", "torpspec.dat", 20, 9, 0, "TORPS.SHORT"},
    {"engines.txt", "engspec.dat", 20, 5, NUM_WARP_FACTORS, "ENGINES.SHORT"},
    {"hulls.txt", "hullspec.dat", 30, 15, 0, "HULLS.SHORT"},
};

/// Every row begins with its own number, so that a reader need not count.
std::vector<Row> readNumberedTable(const std::string& path)
{
    std::vector<Row> rows = readTable(path);
    int id = 0;
    for (Row& row : rows) {
        ++id;
        row.takeInteger(id, id);
    }
    return rows;
}

std::string padName(const Row& row, std::string name, size_t width)
{
    if (name.size() > width) {
        row.fail("'" + name + "' is longer than " + std::to_string(width) + " characters");
    }
    name.resize(width, ' ');
    return name;
}

/// Also adds the section of short names to `short_names`.
FileImage packComponents(const ComponentFile& kind, const std::string& source, FileImage& short_names)
{
    short_names.append("\n[").append(kind.names_section).append("]\n");
    FileImage file;
    for (Row& row : readNumberedTable(source + "/" + kind.table)) {
        const std::string name = row.takeText();
        short_names.append(name).append(" = ").append(row.takeText()).append("\n");
        file.append(padName(row, name, kind.name_width));
        for (int i = 0; i < kind.words; ++i) {
            file.word(row.takeInteger(0, INT16_MAX));
        }
        for (int i = 0; i < kind.dwords; ++i) {
            file.dword(row.takeInteger(0, INT32_MAX));
        }
        row.expectEnd();
    }
    return file;
}

void makeRaceFiles(const std::string& source, const std::string& target)
{
    std::vector<Row> races = readNumberedTable(source + "/races.txt");
    if (races.size() != NUM_RACES) {
        throw std::runtime_error(source + "/races.txt: there must be " + std::to_string(NUM_RACES) + " races");
    }

    // All long names come first, then all short ones, then all adjectives.
    FileImage names;
    for (const size_t width : {30, 20, 12}) {
        for (Row& race : races) {
            names.append(padName(race, race.takeText(), width));
        }
    }
    names.save(target + "/race.nm");

    const int num_hulls = static_cast<int>(readTable(source + "/hulls.txt").size());
    FileImage hulls;
    for (Row& race : races) {
        for (int slot = 0; slot < HULLS_PER_RACE; ++slot) {
            hulls.word(race.isDone() ? 0 : race.takeInteger(1, num_hulls));
        }
        race.expectEnd();
    }
    hulls.save(target + "/truehull.dat");
}

void makeSpecs(const std::string& source, const std::string& target)
{
    FileImage short_names;
    short_names.append("; Short names for screens with little room. Put your own into names.usr.\n"
                       "; They go by long name, not by number, because this file also serves other ship lists.\n");
    for (const ComponentFile& kind : COMPONENT_FILES) {
        packComponents(kind, source, short_names).save(target + "/" + kind.file);
    }
    short_names.save(target + "/names.zv");
    makeRaceFiles(source, target);
}

} // namespace

int main(int argc, char** argv)
{
    return runGenerator(argc, argv, makeSpecs);
}
