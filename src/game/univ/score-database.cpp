/*
 * Keeps a table of score values by turn, score and player, and reads and writes it as a statistics
 * file. A record holds the values of one turn, and the position of an id in score_ids is the index
 * of that score in all records, so addScore widens them together. Values come from load,
 * loadOldFormat, the game's score block or messages; the last three go through getTurnRecord,
 * which finds, replaces or inserts the record of a turn. Names and parameters of scores live in a
 * separate list, and a score can do without them. A value that was not supplied is -1.
 */
#include "game/univ/score-database.h"

#include "game/player-set.h"
#include "game/univ/message-info.h"
#include "io/exceptions.h"
#include "io/stream.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/charset.h"
#include "util/little-endian.h"
#include "util/packed-string.h"
#include "util/struct-layout.h"
#include "util/translate.h"

#include <algorithm>
#include <cstring>

namespace {

// Exactly eight characters without a terminating zero, so it must be compared by size and not as a
// string.
constexpr char SCORE_FILE_SIGNATURE[8] = {'Z', 'V', 's', 't', 'a', 't', '0', '\x1A'};
constexpr char OLD_SCORE_FILE_SIGNATURE[8] = {'Z', 'V', '-', 'S', 't', 'a', 't', '\x1A'};

constexpr uint16_t SCORE_FILE_VERSION = 2;
// The order matters: the first four match the columns of turn_scores in an old record, and the
// fifth stands for its build_points. A new database starts with the same five.
constexpr int16_t OLD_FILE_SCORE_IDS[] = {SCORE_ID_PLANETS, SCORE_ID_CAPITAL_SHIPS, SCORE_ID_FREIGHTERS, SCORE_ID_BASES,
                                          SCORE_ID_BUILD_POINTS};
// Scores that the game's block and the old records store side by side for a player. It also serves
// as the index of the build points in OLD_FILE_SCORE_IDS, right after these four.
constexpr int NUM_TURN_SCORES = 4;
constexpr size_t MAX_FILE_COUNT = UINT16_MAX;

/// The first number from which scores that a message names without an id are numbered.
constexpr int16_t FIRST_FREE_SCORE_ID = 1000;

struct GScoreRecordHeader {
    int16_t turn;
    char timestamp[GTimestamp::SIZE];
};

struct GOldScoreFileHeader {
    char signature[8];
    int16_t record_count;
    int16_t record_size;
};

struct GOldScoreRecord {
    int16_t turn;
    char timestamp[GTimestamp::SIZE];
    int16_t turn_scores[NUM_PLAYERS][NUM_TURN_SCORES];
    int16_t build_points[NUM_PLAYERS];
};

constexpr int SCORE_FILE_HEADER_SIZE = 24;
constexpr int SCORE_RECORD_HEADER_SIZE = 20;
constexpr int SCORE_DEFINITION_SIZE = 58;
constexpr int OLD_SCORE_RECORD_SIZE = 130;

/// Where the turn number stands in the game's score block.
constexpr size_t TURN_SCORE_BLOCK_TURN = 156;

} // namespace

// The layouts name the fields in file order. A field added to a struct must be added here too, and
// changes the file format.
template <>
struct RecordLayout<GScoreFileHeader> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GScoreFileHeader, signature),
        STRUCT_FIELD(GScoreFileHeader, records_offset),
        STRUCT_FIELD(GScoreFileHeader, version),
        STRUCT_FIELD(GScoreFileHeader, record_count),
        STRUCT_FIELD(GScoreFileHeader, record_header_size),
        STRUCT_FIELD(GScoreFileHeader, score_count),
        STRUCT_FIELD(GScoreFileHeader, score_ids_offset),
        STRUCT_FIELD(GScoreFileHeader, score_names_offset),
    };
};

template <>
struct RecordLayout<GScoreDefinition> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GScoreDefinition, name),
        STRUCT_FIELD(GScoreDefinition, score_id),
        STRUCT_FIELD(GScoreDefinition, param16),
        STRUCT_FIELD(GScoreDefinition, param32),
    };
};

template <>
struct RecordLayout<GScoreRecordHeader> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GScoreRecordHeader, turn),
        STRUCT_FIELD(GScoreRecordHeader, timestamp),
    };
};

template <>
struct RecordLayout<GOldScoreFileHeader> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GOldScoreFileHeader, signature),
        STRUCT_FIELD(GOldScoreFileHeader, record_count),
        STRUCT_FIELD(GOldScoreFileHeader, record_size),
    };
};

template <>
struct RecordLayout<GOldScoreRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GOldScoreRecord, turn),
        STRUCT_FIELD(GOldScoreRecord, timestamp),
        STRUCT_FIELD(GOldScoreRecord, turn_scores),
        STRUCT_FIELD(GOldScoreRecord, build_points),
    };
};

// These tie the layouts to the sizes used for offsets and for skipping. For the old record: 2
// bytes of turn, 18 of timestamp, 11 players with 4 scores of 2 bytes (88), and 11 build points of
// 2 bytes (22) make 130.
static_assert(PACKED_SIZE<GScoreFileHeader> == SCORE_FILE_HEADER_SIZE);
static_assert(PACKED_SIZE<GScoreDefinition> == SCORE_DEFINITION_SIZE);
static_assert(PACKED_SIZE<GScoreRecordHeader> == SCORE_RECORD_HEADER_SIZE);
static_assert(PACKED_SIZE<GOldScoreRecord> == OLD_SCORE_RECORD_SIZE);

// All values start as -1, which is also what getValue returns for a score that the record does not
// have.
GScoreRecord::GScoreRecord(int turn, const GTimestamp& timestamp, uint16_t num_scores)
    : turn(turn), timestamp(timestamp), values(size_t{num_scores} * NUM_PLAYERS, -1)
{}

// Values are grouped by score and then by player, so a new score only appends cells and the
// present ones keep their place. Going from 5 to 6 scores adds 11 cells of -1 to the 55.
void GScoreRecord::setNumScores(size_t count)
{
    values.resize(count * NUM_PLAYERS, -1);
}

// Players count from 1 and scores from 0: score 2 of player 3 is at 2 * 11 + 2 = 24. A score index
// past the end is no error here and gives -1.
int GScoreRecord::getValue(int score_index, int player) const
{
    ASSERT(score_index >= 0 && isPlayer(player));
    const size_t index = static_cast<size_t>(score_index) * NUM_PLAYERS + static_cast<size_t>(player - 1);
    return index < values.size() ? values[index] : -1;
}

// Unlike getValue, this throws std::out_of_range for a score that the record has no room for, so
// the score must have been added to the database first.
void GScoreRecord::setValue(int score_index, int player, int value)
{
    ASSERT(score_index >= 0 && isPlayer(player));
    values.at(static_cast<size_t>(score_index) * NUM_PLAYERS + static_cast<size_t>(player - 1)) = value;
}

// Reads as many values as the constructor made room for, 4 bytes each: 220 bytes for 5 scores. The
// count is not stored with the record but comes from the file header.
void GScoreRecord::readValues(Stream& stream)
{
    std::vector<uint8_t> bytes(values.size() * 4);
    stream.fullRead(bytes.data(), bytes.size());
    unpackInt32Values(bytes.data(), values.data(), values.size());
}

// Writes the counterpart of what load reads for a record: turn and timestamp, then all values. The
// turn is stored in 16 bits.
void GScoreRecord::write(Stream& stream) const
{
    GScoreRecordHeader record_header{static_cast<int16_t>(turn), {}};
    std::memcpy(record_header.timestamp, timestamp.getBytes().data(), GTimestamp::SIZE);
    writeRecord(stream, record_header);

    std::vector<uint8_t> bytes(values.size() * 4);
    packInt32Values(bytes.data(), values.data(), values.size());
    stream.fullWrite(bytes.data(), bytes.size());
}

GScoreDatabase::GScoreDatabase()
{
    reset();
}

// Leaves no scores at all, not even the standard five, and does not touch the header; load and
// reset fill in both afterwards.
void GScoreDatabase::clear()
{
    score_ids.clear();
    score_definitions.clear();
    loaded_records.clear();
}

// An empty database still has the five standard scores, at indexes 0 to 4 and without definitions.
// The offsets stay 0 until save knows them.
void GScoreDatabase::reset()
{
    clear();
    score_ids.assign(std::begin(OLD_FILE_SCORE_IDS), std::end(OLD_FILE_SCORE_IDS));
    header.records_offset = 0;
    header.version = SCORE_FILE_VERSION;
    header.record_count = 0;
    header.record_header_size = SCORE_RECORD_HEADER_SIZE;
    header.score_count = static_cast<uint16_t>(score_ids.size());
    header.score_ids_offset = 0;
    header.score_names_offset = 0;
}

// Replaces the contents. The old ones are dropped before the file is checked, so even a file with
// a wrong signature leaves the database empty.
void GScoreDatabase::load(Stream& stream)
{
    clear();

    GScoreFileHeader file_header;
    readRecord(stream, file_header);
    if (std::memcmp(file_header.signature, SCORE_FILE_SIGNATURE, sizeof(SCORE_FILE_SIGNATURE)) != 0) {
        throw FileFormatException(stream, translate("Invalid file"));
    }
    // No section can begin inside the 24-byte header. The upper limit on records_offset keeps the
    // cast to a signed stream position below from overflowing.
    if (file_header.records_offset < SCORE_FILE_HEADER_SIZE || file_header.version < SCORE_FILE_VERSION
        || file_header.record_header_size < SCORE_RECORD_HEADER_SIZE
        || file_header.score_ids_offset < SCORE_FILE_HEADER_SIZE
        || file_header.score_names_offset < SCORE_FILE_HEADER_SIZE || file_header.records_offset > INT32_MAX) {
        throw FileFormatException(stream, translate("Unsupported file format"));
    }
    // A newer version or a longer record header can carry data that is skipped here and that save,
    // which writes version 2 with 20-byte record headers, would lose.
    if (file_header.version > SCORE_FILE_VERSION || file_header.record_header_size > SCORE_RECORD_HEADER_SIZE) {
        read_only = true;
    }

    // The sections are found by their offsets and not by reading on, so gaps between them do no
    // harm.
    stream.setPos(file_header.score_ids_offset);
    std::vector<uint8_t> id_bytes(size_t{file_header.score_count} * 2);
    stream.fullRead(id_bytes.data(), id_bytes.size());
    score_ids.resize(file_header.score_count);
    unpackInt16Values(id_bytes.data(), score_ids.data(), score_ids.size());

    // The number of definitions stands in front of them and is independent of score_count, as a
    // score need not have a definition.
    stream.setPos(file_header.score_names_offset);
    uint16_t num_definitions;
    readRecord(stream, num_definitions);
    for (uint16_t i = 0; i < num_definitions; ++i) {
        GScoreDefinition definition;
        readRecord(stream, definition);
        score_definitions.push_back(definition);
    }

    stream.setPos(static_cast<int32_t>(file_header.records_offset));
    for (uint16_t i = 0; i < file_header.record_count; ++i) {
        GScoreRecordHeader record_header;
        readRecord(stream, record_header);
        // Skips the part of a longer record header that is unknown here; the values begin behind
        // it. With a size of 24, that is 4 bytes.
        if (file_header.record_header_size > SCORE_RECORD_HEADER_SIZE) {
            stream.setPos(stream.getPos() + (file_header.record_header_size - SCORE_RECORD_HEADER_SIZE));
        }
        GScoreRecord* record = loaded_records.pushBackNew(
            new GScoreRecord(record_header.turn, GTimestamp(record_header.timestamp), file_header.score_count));
        record->readValues(stream);
    }

    // Taken over only when everything has been read.
    header = file_header;
}

// The old format has no table of ids: its five scores are fixed. The records are not copied in
// file order but go through getTurnRecord, so they end up sorted by turn.
void GScoreDatabase::loadOldFormat(Stream& stream)
{
    reset();

    GOldScoreFileHeader file_header;
    readRecord(stream, file_header);
    // A longer record is accepted, as its surplus can be skipped, but a shorter one would make the
    // reads run into the next record.
    if (std::memcmp(file_header.signature, OLD_SCORE_FILE_SIGNATURE, sizeof(OLD_SCORE_FILE_SIGNATURE)) != 0
        || file_header.record_size < OLD_SCORE_RECORD_SIZE || file_header.record_count < 0) {
        throw FileFormatException(stream, translate("Unsupported file format"));
    }

    int indexes[std::size(OLD_FILE_SCORE_IDS)];
    for (size_t i = 0; i < std::size(OLD_FILE_SCORE_IDS); ++i) {
        // After reset the ids are all present, so this only looks up their indexes.
        indexes[i] = addScore(OLD_FILE_SCORE_IDS[i]);
    }

    for (int16_t i = 0; i < file_header.record_count; ++i) {
        GOldScoreRecord old_record;
        readRecord(stream, old_record);
        if (file_header.record_size > OLD_SCORE_RECORD_SIZE) {
            stream.setPos(stream.getPos() + (file_header.record_size - OLD_SCORE_RECORD_SIZE));
        }
        GScoreRecord& record = getTurnRecord(old_record.turn, GTimestamp(old_record.timestamp));
        for (int player = 1; player <= NUM_PLAYERS; ++player) {
            for (int score = 0; score < NUM_TURN_SCORES; ++score) {
                record.setValue(indexes[score], player, old_record.turn_scores[player - 1][score]);
            }
            record.setValue(indexes[NUM_TURN_SCORES], player, old_record.build_points[player - 1]);
        }
    }
}

// The header stores counts and the two score offsets in 16 bits. The definitions begin behind the
// header and the ids, which is the larger of these offsets: starting at 0, 32755 ids give 24 +
// 65510 = 65534 and fit, but one more gives 65536 and does not.
void GScoreDatabase::checkSizes(Stream& stream, int32_t start) const
{
    const int64_t names_offset = int64_t{start} + SCORE_FILE_HEADER_SIZE + 2 * static_cast<int64_t>(score_ids.size());
    if (score_ids.size() > MAX_FILE_COUNT || score_definitions.size() > MAX_FILE_COUNT
        || loaded_records.size() > MAX_FILE_COUNT || start < 0 || names_offset > UINT16_MAX) {
        throw FileFormatException(stream, translate("Too many scores for the statistics file"));
    }
}

void GScoreDatabase::save(Stream& stream)
{
    const int32_t start = stream.getPos();
    // Must come before the first write, so that a database that is too large leaves the stream as
    // it was.
    checkSizes(stream, start);

    // This first header only reserves the space, since the offsets are not known yet. With its
    // signature spoilt, a file whose writing breaks off is rejected by load.
    header.signature[0] = 0;
    writeRecord(stream, header);

    header.score_ids_offset = static_cast<uint16_t>(stream.getPos());
    header.score_count = static_cast<uint16_t>(score_ids.size());
    std::vector<uint8_t> id_bytes(score_ids.size() * 2);
    packInt16Values(id_bytes.data(), score_ids.data(), score_ids.size());
    stream.fullWrite(id_bytes.data(), id_bytes.size());

    header.score_names_offset = static_cast<uint16_t>(stream.getPos());
    writeRecord(stream, static_cast<uint16_t>(score_definitions.size()));
    for (const GScoreDefinition& definition : score_definitions) {
        writeRecord(stream, definition);
    }

    header.records_offset = static_cast<uint32_t>(stream.getPos());
    header.version = SCORE_FILE_VERSION;
    header.record_count = static_cast<uint16_t>(loaded_records.size());
    header.record_header_size = SCORE_RECORD_HEADER_SIZE;
    for (const GScoreRecord* record : loaded_records) {
        record->write(stream);
    }

    // Only now, with all data written, does the header become valid and replace the one at the
    // start.
    std::memcpy(header.signature, SCORE_FILE_SIGNATURE, sizeof(SCORE_FILE_SIGNATURE));
    const int32_t end = stream.getPos();
    stream.setPos(start);
    writeRecord(stream, header);
    // Leaves the stream behind the data and not behind the header, so that a caller can go on
    // writing.
    stream.setPos(end);
}

int GScoreDatabase::getScoreIndex(int16_t id) const
{
    const auto it = std::find(score_ids.begin(), score_ids.end(), id);
    return it == score_ids.end() ? -1 : static_cast<int>(it - score_ids.begin());
}

// Adding a known id changes nothing. Ids are only appended, so an index stays valid until the
// database is cleared or loaded.
int GScoreDatabase::addScore(int16_t id)
{
    if (const int index = getScoreIndex(id); index >= 0) {
        return index;
    }
    score_ids.push_back(id);
    // All records must have as many scores as score_ids, because the file stores a single
    // score_count for them.
    for (GScoreRecord* record : loaded_records) {
        record->setNumScores(score_ids.size());
    }
    return static_cast<int>(score_ids.size() - 1);
}

// Null is a normal result: the standard scores have no definition until one is added.
const GScoreDefinition* GScoreDatabase::getScoreDefinition(int16_t id) const
{
    for (const GScoreDefinition& definition : score_definitions) {
        if (definition.score_id == id) {
            return &definition;
        }
    }
    return nullptr;
}

// Returns whether anything changed. A definition with the same id is overwritten in place, so
// there is one per id; no room for values is made, which is the task of addScore.
bool GScoreDatabase::addScoreDefinition(const GScoreDefinition& definition)
{
    for (GScoreDefinition& existing : score_definitions) {
        if (existing.score_id == definition.score_id) {
            if (existing == definition) {
                return false;
            }
            existing = definition;
            return true;
        }
    }
    score_definitions.push_back(definition);
    return true;
}

// Returns the record for a turn, creating it with all values -1 if needed. The timestamp tells
// versions of a turn apart, so asking with another one discards the values stored for that turn.
GScoreRecord& GScoreDatabase::getTurnRecord(int turn, const GTimestamp& timestamp)
{
    // Searches from the end, where the newest turns are. With turns 5, 7 and 9, a request for 8
    // stops at behind = 2; the new record is appended at 3 and swapped once, to stand between 7
    // and 9.
    size_t behind = loaded_records.size();
    while (behind > 0 && loaded_records[behind - 1]->getTurnNumber() > turn) {
        --behind;
    }

    GScoreRecord* result;
    size_t index;
    if (behind > 0 && loaded_records[behind - 1]->getTurnNumber() == turn) {
        index = behind - 1;
        result = loaded_records[index];
        if (!(result->getTimestamp() == timestamp)) {
            // Another version of the turn: what we had of it is no longer true.
            result = loaded_records.replaceElement(
                index, new GScoreRecord(turn, timestamp, static_cast<uint16_t>(score_ids.size())));
        }
    } else {
        result = loaded_records.pushBackNew(new GScoreRecord(turn, timestamp, static_cast<uint16_t>(score_ids.size())));
        index = loaded_records.size() - 1;
        while (index > behind) {
            loaded_records.swapElements(index, index - 1);
            --index;
        }
    }
    ASSERT(loaded_records[index]->getTurnNumber() == turn);
    return *result;
}

// The block begins with the timestamp, followed by 16-bit values grouped by player. It must reach
// at least to the end of the turn number, 158 bytes.
void GScoreDatabase::addTurnScores(const uint8_t* block)
{
    const int turn = getInt16LE(block, TURN_SCORE_BLOCK_TURN);
    GScoreRecord& record = getTurnRecord(turn, GTimestamp(reinterpret_cast<const char*>(block)));

    const int16_t ids[NUM_TURN_SCORES] = {SCORE_ID_PLANETS, SCORE_ID_CAPITAL_SHIPS, SCORE_ID_FREIGHTERS,
                                          SCORE_ID_BASES};
    int indexes[NUM_TURN_SCORES];
    for (int score = 0; score < NUM_TURN_SCORES; ++score) {
        // This can widen the record fetched above, but the reference stays good: the list holds
        // pointers, and only the values inside the record are resized.
        indexes[score] = addScore(ids[score]);
    }
    const uint8_t* values = block + GTimestamp::SIZE;
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        for (int score = 0; score < NUM_TURN_SCORES; ++score) {
            // Score 1 of player 2 is at (1 * 4 + 1) * 2 = 10, which is byte 28 of the block.
            record.setValue(indexes[score], player,
                            getInt16LE(values, static_cast<size_t>((player - 1) * NUM_TURN_SCORES + score) * 2));
        }
    }
}

// With 1000 and 1001 defined, the result is 1002. The upper bound keeps the id from overflowing.
int16_t GScoreDatabase::findFreeScoreId() const
{
    int16_t id = FIRST_FREE_SCORE_ID;
    while (getScoreDefinition(id) != nullptr && id < INT16_MAX) {
        ++id;
    }
    return id;
}

// Stores the scores of a message in three steps: collect what it says of the score itself,
// complete that from a known definition or with defaults, then enter the values of the players. An
// id of 0 means that the message gives none.
void GScoreDatabase::addMessageScores(const GMessageInformation& info, const GTimestamp& timestamp)
{
    GScoreDefinition definition;
    definition.score_id = static_cast<int16_t>(info.id);
    bool has_name = false, has_param16 = false, has_param32 = false;
    for (const Object* value : info.values) {
        if (const auto* number = dynamic_cast<const GMessageIntValue*>(value)) {
            if (number->getIndex() == mi_ScoreParam32) {
                definition.param32 = number->getValue();
                has_param32 = true;
            } else if (number->getIndex() == mi_ScoreParam16) {
                definition.param16 = static_cast<int16_t>(number->getValue());
                has_param16 = true;
            }
        } else if (const auto* text = dynamic_cast<const GMessageStringValue*>(value)) {
            if (text->getIndex() == ms_Name) {
                setFixedString(definition.name, recodeUtf8ToGame(text->getValue()));
                has_name = true;
            }
        }
    }

    // Either the id or the name identifies a score. Names are compared in the game's character set
    // over the whole field, so the name had to be converted first.
    const GScoreDefinition* found = nullptr;
    for (const GScoreDefinition& existing : score_definitions) {
        if ((definition.score_id != 0 && existing.score_id == definition.score_id)
            || (has_name && std::memcmp(existing.name, definition.name, sizeof(definition.name)) == 0)) {
            found = &existing;
            break;
        }
    }

    // What the message leaves out is kept from the known definition, because addScoreDefinition
    // replaces the whole entry.
    if (found) {
        if (!has_name) {
            std::memcpy(definition.name, found->name, sizeof(definition.name));
        }
        if (!has_param32) {
            definition.param32 = found->param32;
        }
        if (!has_param16) {
            definition.param16 = found->param16;
        }
        // The known id wins: a message without an id, whose name belongs to score 1003, adds to
        // 1003 and does not open a new score.
        definition.score_id = found->score_id;
    } else if (definition.score_id == 0) {
        // With neither id nor name the values cannot be assigned to a score, so the message is
        // dropped before anything is changed.
        if (!has_name) {
            return;
        }
        definition.score_id = findFreeScoreId();
    } else if (!has_name) {
        // A score known only by its number gets a name made from it, such as "Score #57".
        setFixedString(definition.name, recodeUtf8ToGame(strFormat(translate("Score #%d"), definition.score_id)));
    }

    addScoreDefinition(definition);
    const int index = addScore(definition.score_id);
    GScoreRecord& record = getTurnRecord(info.turn, timestamp);
    for (const Object* value : info.values) {
        if (const auto* score = dynamic_cast<const GMessageScoreValue*>(value)) {
            // setValue asserts a valid player, so values for other indexes are left out here.
            if (isPlayer(score->getIndex())) {
                record.setValue(index, score->getIndex(), score->getValue());
            }
        }
    }
}
