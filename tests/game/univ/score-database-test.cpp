/*
 * Checks GScoreDatabase, which keeps per turn a score for each of eleven players, and its binary
 * file format. Input is built by hand: a file byte by byte, a turn's score block, or message
 * information. The database files the values under score ids, whose index in the id list is also
 * their place in each turn record. Saving and loading must preserve ids, definitions and records,
 * and -1 marks a score that is not known.
 */
#include "game/univ/score-database.h"

#include "game/univ/message-info.h"
#include "io/memory-stream.h"
#include "support/base/file-problem.h"
#include "util/little-endian.h"
#include "util/packed-string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Ten characters of date and eight of time make the 18 bytes that both the file and the turn's
// score block store. Two different times stand for two versions of the same turn.
const GTimestamp FIRST_TIME("01-02-200310:11:12");
const GTimestamp SECOND_TIME("01-09-200310:11:12");

/// Bytes of a file, built field by field.
struct Bytes {
    std::string data;

    Bytes& text(const std::string& value)
    {
        data += value;
        return *this;
    }
    // Writes the low byte first whatever the machine's own byte order, and the masks let negative
    // numbers through in two's complement. The 32-bit variant follows the same order by writing
    // its low half first.
    Bytes& int16(int value)
    {
        data += static_cast<char>(value & 0xFF);
        data += static_cast<char>((value >> 8) & 0xFF);
        return *this;
    }
    Bytes& int32(int value) { return int16(value & 0xFFFF).int16((value >> 16) & 0xFFFF); }
};

/// A score file with the given version and record header size: one id (7), one definition, one record of turn 4.
std::string makeScoreFile(int version, int record_header_size)
{
    Bytes file;
    // The sum, 86, is the offset where the turn record begins: 24 bytes of header, 2 for the id, 2
    // for the count of definitions and 58 for the definition. The later 24 and 26 are the offsets
    // of the ids and definitions, so a change to the layout must adjust these numbers too.
    file.text(std::string("ZVstat0\x1A", 8)).int32(24 + 2 + 2 + 58).int16(version).int16(1).int16(record_header_size);
    file.int16(1).int16(24).int16(26);
    file.int16(7);
    // The name is padded with spaces to 50 bytes; with two 16-bit fields and one 32-bit field the
    // definition comes to 58.
    file.int16(1).text(std::string("Ships sunk") + std::string(40, ' ')).int16(7).int16(3).int32(99);
    // The turn number and the timestamp fill 20 bytes, and a larger header is padded with filler
    // that a reader has to skip. The size must not be below 20, since the length of the filler
    // would turn negative.
    file.int16(4).text(std::string(FIRST_TIME.getBytes().data(), 18)).text(std::string(record_header_size - 20, 'x'));
    for (int player = 1; player <= 11; ++player) {
        file.int32(player * 10);
    }
    return file.data;
}

std::unique_ptr<GScoreDatabase> loadFrom(const std::string& content)
{
    auto database = std::make_unique<GScoreDatabase>();
    // The size is passed along because the data contains zero bytes, at which a plain C string
    // would end.
    MemoryStream stream(simple_string(content.data(), content.size()));
    database->load(stream);
    return database;
}

/// A block of message information about a score; the values live as long as the block.
struct ScoreMessage {
    ScoreMessage(int id, const char* name, int turn)
    {
        info.kind = msg_Score;
        info.id = id;
        info.turn = turn;
        if (name) {
            values.push_back(std::make_unique<GMessageStringValue>(ms_Name, name));
        }
    }
    // Returning the object itself allows a message to be written as one chained expression. A
    // temporary lives until the end of that full expression, hence through the call that reads it.
    ScoreMessage& param(GMessageIntIndex index, int value)
    {
        values.push_back(std::make_unique<GMessageIntValue>(index, value));
        return *this;
    }
    ScoreMessage& score(int player, int value)
    {
        values.push_back(std::make_unique<GMessageScoreValue>(player, value));
        return *this;
    }
    const GMessageInformation& get()
    {
        // The information holds plain pointers into the owned values, so the list is rebuilt on
        // each call and must not be used after this object is gone.
        info.values.clear();
        for (const auto& value : values) {
            info.values.push_back(value.get());
        }
        return info;
    }

    GMessageInformation info;
    std::vector<std::unique_ptr<Object>> values;
};

} // namespace

TEST(ScoreDatabase, ReadsFilesOfEveryVersionItCanAndRefusesTheOthers)
{
    const auto current = loadFrom(makeScoreFile(2, 20));
    EXPECT_FALSE(current->isReadOnly());
    ASSERT_EQ(current->getRecords().size(), 1U);
    EXPECT_EQ(current->getScoreIds(), std::vector<int16_t>{7});
    EXPECT_EQ(current->getRecords()[0]->getValue(0, 11), 110);

    // A newer file is read whole, but must not be written back.
    for (const auto& [version, header_size] : {std::pair{3, 20}, std::pair{2, 24}}) {
        const auto newer = loadFrom(makeScoreFile(version, header_size));
        EXPECT_TRUE(newer->isReadOnly()) << version << " " << header_size;
        ASSERT_EQ(newer->getRecords().size(), 1U);
        EXPECT_EQ(newer->getRecords()[0]->getValue(0, 3), 30);
        EXPECT_EQ(newer->getRecords()[0]->getTimestamp(), FIRST_TIME);
    }

    std::string zeroed = makeScoreFile(2, 20);
    zeroed[0] = 0;
    EXPECT_EQ(fileProblemOf([&] { loadFrom(zeroed); }), ": Invalid file");
    EXPECT_EQ(fileProblemOf([&] { loadFrom(makeScoreFile(1, 20)); }), ": Unsupported file format");
}

TEST(ScoreDatabase, SavesWhatItReadsAndTheHeaderOfItsOwnVersion)
{
    GScoreDatabase database;
    // The bases score is one of the five a new database already has, so adding it just returns its
    // index.
    database.getTurnRecord(5, FIRST_TIME).setValue(database.addScore(SCORE_ID_BASES), 2, 8);
    GScoreDefinition definition;
    setFixedString(definition.name, "Ships sunk");
    definition.score_id = 12;
    database.addScoreDefinition(definition);
    // Score 12 is new and is added after the record of turn 9 has been created, so that record has
    // to grow before it can take the value. The negative score for player 11 tests both the sign
    // and the last column.
    database.getTurnRecord(9, SECOND_TIME).setValue(database.addScore(12), 11, -5);

    MemoryStream stream;
    database.save(stream);
    const simple_string content = stream.getContent();
    const auto* bytes = reinterpret_cast<const uint8_t*>(content.data());
    EXPECT_EQ(std::string(content.data(), 8), std::string("ZVstat0\x1A", 8));
    EXPECT_EQ(getUint16LE(bytes, 12), 2);
    EXPECT_EQ(getUint16LE(bytes, 16), 20);
    EXPECT_EQ(getUint16LE(bytes, 20), 24);
    // Five initial scores and score 12 make six ids of 2 bytes each, so the definitions start at
    // 24 + 12 = 36.
    EXPECT_EQ(getUint16LE(bytes, 22), 24 + 2 * 6);

    const auto copy = loadFrom(std::string(content.data(), content.size()));
    EXPECT_EQ(copy->getScoreIds(), database.getScoreIds());
    EXPECT_EQ(copy->getScoreDefinitions(), database.getScoreDefinitions());
    ASSERT_EQ(copy->getRecords().size(), 2U);
    // The records are reached through pointers, so their contents are compared one by one;
    // comparing the lists would compare addresses.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(copy->getRecords()[i]->getTurnNumber(), database.getRecords()[i]->getTurnNumber());
        EXPECT_EQ(copy->getRecords()[i]->getTimestamp(), database.getRecords()[i]->getTimestamp());
        EXPECT_EQ(copy->getRecords()[i]->getValues(), database.getRecords()[i]->getValues());
    }
}

TEST(ScoreDatabase, RefusesToWriteWhatItsCountsCannotHold)
{
    GScoreDatabase database;
    // One more than a 16-bit count can hold, as 65536 would be written as 0. The empty stream
    // below shows that the count is checked before the first byte goes out.
    for (int turn = 1; turn <= 65536; ++turn) {
        database.getTurnRecord(turn, FIRST_TIME);
    }
    MemoryStream stream;
    EXPECT_EQ(fileProblemOf([&] { database.save(stream); }), "<memory>: Too many scores for the statistics file");
    EXPECT_EQ(stream.getSize(), 0);
}

TEST(ScoreDatabase, KeepsOneRecordForEachTurnInOrder)
{
    GScoreDatabase database;
    const int index = database.addScore(SCORE_ID_PLANETS);
    // The turns arrive out of order, and the list must come out as 3, 4, 5.
    for (int turn : {5, 3, 4}) {
        database.getTurnRecord(turn, FIRST_TIME).setValue(index, 1, turn);
    }
    EXPECT_EQ(database.getTurnRecord(4, FIRST_TIME).getValue(index, 1), 4);
    ASSERT_EQ(database.getRecords().size(), 3U);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(database.getRecords()[size_t(i)]->getTurnNumber(), 3 + i);
    }

    // Another version of the turn replaces what we knew of it.
    EXPECT_EQ(database.getTurnRecord(4, SECOND_TIME).getValue(index, 1), -1);
    EXPECT_EQ(database.getRecords().size(), 3U);

    // A new score is unknown in the old records.
    const int added = database.addScore(55);
    // Five initial scores plus the new one, times eleven players. Older records are widened at
    // once, so an index from addScore is valid in each of them.
    EXPECT_EQ(database.getRecords()[0]->getValues().size(), 6U * 11);
    EXPECT_EQ(database.getRecords()[0]->getValue(added, 5), -1);
}

TEST(ScoreDatabase, MergesTheTurnScoreBlock)
{
    uint8_t block[TURN_SCORE_BLOCK_SIZE] = {};
    std::memcpy(block, FIRST_TIME.getBytes().data(), 18);
    for (int player = 1; player <= 11; ++player) {
        for (int score = 0; score < 4; ++score) {
            const int16_t value = static_cast<int16_t>(score == 3 ? -player : player * 100 + score);
            // After the 18 timestamp bytes come four 16-bit scores for each player in turn. Player
            // 7's first score, for example, lies at 18 + 6 * 4 * 2 = 66 and holds 700.
            packInt16Values(block + 18 + ((player - 1) * 4 + score) * 2, &value, 1);
        }
    }
    const int16_t turn = 17;
    // The turn number has a fixed place at byte 156, well past the scores, which end at 18 + 88 =
    // 106.
    packInt16Values(block + 156, &turn, 1);

    GScoreDatabase database;
    database.addTurnScores(block);
    const GScoreRecord& record = database.getTurnRecord(17, FIRST_TIME);
    EXPECT_EQ(record.getValue(database.getScoreIndex(SCORE_ID_PLANETS), 7), 700);
    EXPECT_EQ(record.getValue(database.getScoreIndex(SCORE_ID_FREIGHTERS), 7), 702);
    // The negative value shows that the 16-bit score is widened with its sign. Build points are
    // not part of the block and therefore stay unknown.
    EXPECT_EQ(record.getValue(database.getScoreIndex(SCORE_ID_BASES), 7), -7);
    EXPECT_EQ(record.getValue(database.getScoreIndex(SCORE_ID_BUILD_POINTS), 7), -1);
}

TEST(ScoreDatabase, NamesAndNumbersTheScoresOfMessages)
{
    GScoreDatabase database;

    // Neither id nor name: nothing to file it under.
    database.addMessageScores(ScoreMessage(0, nullptr, 3).score(1, 5).get(), FIRST_TIME);
    EXPECT_TRUE(database.getRecords().empty());

    // A name without an id gets a number from 1000 upwards, in order of arrival, so this score
    // becomes 1000 and the next one 1001. The second message carries no scores at all, yet still
    // defines its name.
    database.addMessageScores(ScoreMessage(0, "Tons sunk", 3).param(mi_ScoreParam16, 4).score(2, 50).get(), FIRST_TIME);
    database.addMessageScores(ScoreMessage(0, "Ships sunk", 3).get(), FIRST_TIME);
    // An id without a name is kept as it is, and a name is made from the number.
    database.addMessageScores(ScoreMessage(30, nullptr, 3).score(11, 9).get(), FIRST_TIME);

    // A later report by name finds the score, and keeps what it does not say.
    database.addMessageScores(ScoreMessage(0, "Tons sunk", 4).param(mi_ScoreParam32, 77).score(2, 60).get(),
                              FIRST_TIME);

    const GScoreDefinition* tons = database.getScoreDefinition(1000);
    ASSERT_NE(tons, nullptr);
    EXPECT_EQ(getFixedString(tons->name), "Tons sunk");
    EXPECT_EQ(tons->param16, 4);
    EXPECT_EQ(tons->param32, 77);
    ASSERT_NE(database.getScoreDefinition(1001), nullptr);
    EXPECT_EQ(getFixedString(database.getScoreDefinition(1001)->name), "Ships sunk");
    ASSERT_NE(database.getScoreDefinition(30), nullptr);
    EXPECT_EQ(getFixedString(database.getScoreDefinition(30)->name), "Score #30");
    EXPECT_EQ(database.getScoreDefinitions().size(), 3U);

    const int index = database.getScoreIndex(1000);
    // Both reports went to the same index but to different turns, so the later 60 leaves the
    // earlier 50 in place.
    EXPECT_EQ(database.getTurnRecord(3, FIRST_TIME).getValue(index, 2), 50);
    EXPECT_EQ(database.getTurnRecord(4, FIRST_TIME).getValue(index, 2), 60);
    EXPECT_EQ(database.getTurnRecord(3, FIRST_TIME).getValue(database.getScoreIndex(30), 11), 9);
}

TEST(ScoreDatabase, ReplacesADefinitionOnlyByAnotherOne)
{
    GScoreDatabase database;
    GScoreDefinition definition;
    definition.score_id = 5;
    // The result tells whether anything changed: an identical definition gives false, while one
    // with the same id and other contents replaces the old entry and gives true.
    EXPECT_TRUE(database.addScoreDefinition(definition));
    EXPECT_FALSE(database.addScoreDefinition(definition));
    definition.param16 = 2;
    EXPECT_TRUE(database.addScoreDefinition(definition));
    EXPECT_EQ(database.getScoreDefinitions().size(), 1U);
    EXPECT_EQ(database.getScoreDefinition(5)->param16, 2);
}
