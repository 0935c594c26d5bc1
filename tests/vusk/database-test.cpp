/*
 * Plays a battle, packs it as a recording and reads it back whole, cut short or with bytes
 * changed. The fixture keeps the packed bytes; tests overwrite fields in a copy and then look at
 * the loaded database or at the message of the refusal. The offsets at the top fit only the
 * fixture's battle of two fleets and three ships, so a change to its fleets has to be followed
 * there.
 */
#include "vusk/database.h"

#include "game/vcr/classic-database.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "support/game/scoped-game.h"
#include "support/vusk/battles.h"

#include <gtest/gtest.h>

namespace {

// Where things are in the recording of the fixture.
constexpr int VERSION = 8;
// An offset like the others, not a number of battles: the 16-bit count is stored there.
constexpr int NUM_BATTLES = 14;
constexpr int RECORD = 38;
constexpr int FLEET_SIZE = 24;
// A record opens with a header of 56 bytes. From byte 20 on, it has three groups of count, entry
// size and offset, for the fleets, the ships and the attack list. Those offsets count from the
// start of the record.
constexpr int FLEET = RECORD + 56;
constexpr int SHIP_SIZE = 62;
constexpr int SHIP = FLEET + 2 * FLEET_SIZE;
constexpr int CARRIER = SHIP + 2 * SHIP_SIZE;
constexpr int ATTACK = SHIP + 3 * SHIP_SIZE;

struct Patch {
    int offset;
    int size;
    int32_t value;
};

class FleetDatabase : public testing::Test {
protected:
    /// Two ships with beams and torpedoes against a carrier.
    FleetDatabase()
    {
        game.loadWithConfig("");
        const VuskShipRecord escort = withTorpedoes(withBeams(makeVuskShip(1), 2, 5), 3, 4, 20);
        addVuskFleet(battle, -1000, {escort, escort}).data.speed = 100;
        addVuskFleet(battle, 1000, {withFighters(makeVuskShip(2), 3, 8)}).data.speed = 100;
        declareWar(battle);
        battle.setSeed(0xCAFE0001);
        // Played before packing, so that the time in the header is that of the finished battle.
        // The recording still holds the state at the start: a loaded battle begins at time 0.
        playUnwatched(battle);
        file = packVuskRecording(battle);
    }

    std::string patch(const std::vector<Patch>& patches) const
    {
        std::string bytes = file;
        for (const Patch& p : patches) {
            for (int i = 0; i < p.size; ++i) {
                // Lowest byte first. A value of -1 fills any size with 0xFF, and bits beyond the
                // size are dropped.
                bytes[p.offset + i] = static_cast<char>(p.value >> 8 * i);
            }
        }
        return bytes;
    }

    static Ptr<GVuskVcrDatabase> read(const std::string& bytes)
    {
        MemoryStream stream(simple_string(bytes.data(), bytes.size()));
        stream.setName("vusk1.dat");
        return new GVuskVcrDatabase(stream);
    }

    /// The file name and the message, or nothing if the file is accepted.
    static std::string getRefusal(const std::string& bytes)
    {
        // Only a format error counts as a refusal; another exception leaves the function and fails
        // the test.
        try {
            read(bytes);
            return "";
        } catch (const FileFormatException& exception) {
            return describeException(exception).c_str();
        }
    }

    const ScopedGame game;
    VuskBattle battle;
    std::string file;
};

TEST_F(FleetDatabase, ReadsWhatWasWritten)
{
    const Ptr<GVuskVcrDatabase> database = read(file + "bytes after the last battle");
    ASSERT_EQ(database->getNumBattles(), 1);
    auto& [loaded, header] = database->getBattle(0);
    EXPECT_EQ(header.x, 1200);
    EXPECT_EQ(header.y, 2300);
    EXPECT_EQ(header.time, battle.time);
    EXPECT_EQ(loaded.time, 0);
    EXPECT_EQ(loaded.initial_seed, 0xCAFE0001);
    EXPECT_EQ(loaded.attack_list, battle.attack_list);
    EXPECT_EQ(loaded.fleets.at(1)->data, battle.fleets[1]->data);
    EXPECT_EQ(loaded.ships.at(2)->data, battle.ships[2]->data);
    // Plays the battle inside the database, since `loaded` refers to it. Equal dumps show that the
    // recording kept what the course of this battle depends on.
    playUnwatched(loaded);
    EXPECT_EQ(dumpBattle(loaded), dumpBattle(battle));
}

TEST_F(FleetDatabase, FollowsTheOffsetsOfTheRecord)
{
    // Too large for 16 bits. The attack list moves back by this much, and the record's size and
    // the list's offset grow with it. A reader that expected the list right behind the ships would
    // get the filler.
    constexpr int GAP = 70000;
    std::string bytes =
        patch({{RECORD, 4, static_cast<int32_t>(file.size()) - RECORD + GAP}, {RECORD + 52, 4, ATTACK - RECORD + GAP}});
    bytes.insert(ATTACK, GAP, '\x7F');
    EXPECT_EQ(read(bytes)->getBattle(0).battle.attack_list, battle.attack_list);
}

TEST_F(FleetDatabase, ACountBelowOneMeansNoBattles)
{
    EXPECT_EQ(read(patch({{NUM_BATTLES, 2, 0}}))->getNumBattles(), 0);
    // The count is signed: -1 does not mean 65535 battles.
    EXPECT_EQ(read(patch({{NUM_BATTLES, 2, -1}}))->getNumBattles(), 0);
}

TEST_F(FleetDatabase, SaysWhatIsWrong)
{
    const auto invalid = [](const std::string& reason) { return "vusk1.dat: Invalid file format (" + reason + ")"; };
    const struct {
        std::string refusal;
        // Each inner list is one fault, whose patches are applied together to a fresh copy. Owners
        // 0 and 13 go into both the fleet and its ship, since a mere mismatch would be refused
        // already. 0x40000001 attack entries of 4 bytes make 0x100000004 bytes, which would look
        // like 4 in 32 bits.
        std::vector<std::vector<Patch>> faults;
    } cases[] = {
        {"vusk1.dat: File damaged (missing header)", {{{7, 1, 0}}}},
        {"vusk1.dat: Unknown file format version", {{{VERSION, 2, 1}}}},
        {"vusk1.dat: File damaged (truncated)",
         {{{NUM_BATTLES, 2, 2}}, {{RECORD, 4, 3}}, {{RECORD, 4, 55}}, {{RECORD, 4, -1}}, {{RECORD, 4, INT32_MAX}}}},
        {"vusk1.dat: Unsupported file format", {{{RECORD + 24, 4, 26}}, {{RECORD + 36, 4, 64}}, {{RECORD + 48, 4, 2}}}},
        {invalid("object count is zero"), {{{RECORD + 20, 4, 0}}, {{RECORD + 32, 4, 0}}, {{RECORD + 44, 4, 0}}}},
        {invalid("inconsistent ship numbering"),
         {{{RECORD + 20, 4, -1}}, {{RECORD + 32, 4, -1}}, {{RECORD + 32, 4, 4}}, {{FLEET + FLEET_SIZE + 2, 2, 1}}}},
        {invalid("invalid attack list pointer"),
         {{{RECORD + 44, 4, -1}},
          {{FLEET + 8, 4, -1}},
          {{FLEET + 12, 4, -1}},
          {{FLEET + 12, 4, 4}},
          {{FLEET + FLEET_SIZE + 12, 4, INT32_MAX}}}},
        {invalid("fleet without ships"), {{{RECORD + 32, 4, 2}, {FLEET + FLEET_SIZE + 4, 2, 0}}}},
        {invalid("invalid owner information"),
         {{{SHIP + 26, 2, 2}},
          {{FLEET + FLEET_SIZE, 2, 0}, {CARRIER + 26, 2, 0}},
          {{FLEET + FLEET_SIZE, 2, 13}, {CARRIER + 26, 2, 13}}}},
        {invalid("data outside the record"),
         {{{RECORD, 4, 56}},
          {{RECORD + 28, 4, -24}},
          {{RECORD + 40, 4, INT32_MAX}},
          {{RECORD + 44, 4, 0x40000001}},
          {{RECORD, 4, static_cast<int32_t>(file.size()) - RECORD - 1}},
          {{RECORD + 52, 4, ATTACK - RECORD + 4}}}},
        {invalid("invalid attack list entry"), {{{ATTACK, 2, -1}}, {{ATTACK, 2, 3}}}},
    };
    for (const auto& c : cases) {
        for (const std::vector<Patch>& fault : c.faults) {
            EXPECT_EQ(getRefusal(patch(fault)), c.refusal) << fault[0].value << " at " << fault[0].offset;
        }
    }
}

TEST_F(FleetDatabase, AcceptsEquipmentUpToItsLimits)
{
    const struct {
        int offset, min, max;
    } fields[] = {
        {32, 0, VUSK_MAX_BEAMS}, {34, 1, NUM_BEAMS},     {36, 0, VUSK_MAX_LAUNCHERS}, {38, 0, INT16_MAX},
        {40, 1, NUM_TORPS},      {42, 0, VUSK_MAX_BAYS}, {44, 0, INT16_MAX},          {46, 0, INT16_MAX},
    };
    for (const auto& field : fields) {
        // Stored in two bytes, INT16_MAX + 1 reads back as -32768 and so falls below the minimum.
        for (const int value : {field.min - 1, field.min, field.max, field.max + 1}) {
            const bool valid = value >= field.min && value <= field.max;
            EXPECT_EQ(getRefusal(patch({{SHIP + field.offset, 2, value}})),
                      valid ? "" : "vusk1.dat: Invalid file format (invalid ship equipment)")
                << value << " at " << field.offset;
        }
    }
    EXPECT_EQ(getRefusal(patch({{CARRIER + 34, 2, 77}, {CARRIER + 40, 2, -5}})), "") << "types of absent weapons";
}

TEST_F(FleetDatabase, RefusesEveryCut)
{
    for (size_t length = 0; length < file.size(); ++length) {
        EXPECT_EQ(getRefusal(file.substr(0, length)),
                  length < RECORD ? "vusk1.dat: File damaged (missing header)" : "vusk1.dat: File damaged (truncated)")
            << length;
    }
}

// The sanitizers do most of the checking here.
TEST_F(FleetDatabase, AnyChangedByteIsRefusedOrPlayed)
{
    int played = 0;
    for (size_t offset = 0; offset < file.size(); ++offset) {
        // Changes the lowest bit, then all bits but the top one, then the top one, which turns the
        // sign if the byte is the high one of a signed number.
        for (const int flipped : {0x01, 0x7F, 0x80}) {
            std::string bytes = file;
            bytes[offset] = static_cast<char>(bytes[offset] ^ flipped);
            if (!getRefusal(bytes).empty()) {
                continue;
            }
            const Ptr<GVuskVcrDatabase> database = read(bytes);
            for (int n = 0; n < database->getNumBattles(); ++n, ++played) {
                playUnwatched(database->getBattle(n).battle);
            }
        }
    }
    // Makes sure that enough changed files get past the reader. If nearly all were refused, the
    // playing above would show little.
    EXPECT_GT(played, 500);
}

TEST_F(FleetDatabase, TheSignatureDecidesTheKind)
{
    struct KindVisitor : GVcrDatabaseVisitor {
        void visitClassic(GClassicVcrDatabase&) override { kinds += "classic "; }
        void visitVusk(GVuskVcrDatabase&) override { kinds += "fleet "; }
        std::string kinds;
    } visitor;

    for (const std::string& bytes : {file, std::string(2, '\0'), patch({{0, 2, 1}})}) {
        MemoryStream stream(simple_string(bytes.data(), bytes.size()));
        // The signature has to be looked for at the start of the file, wherever the stream stands.
        // Without it, as in the two zero bytes and the patched copy, the file is taken as classic.
        stream.setPos(2);
        openVcrDatabase(stream)->accept(visitor);
    }
    EXPECT_EQ(visitor.kinds, "fleet classic classic ");
}

} // namespace
