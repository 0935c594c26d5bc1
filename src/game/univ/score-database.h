#pragma once

#include "game/univ/timestamp.h"
#include "tolvek/owning-ptr-vector.h"

#include <cstdint>
#include <vector>

class Stream;
struct GMessageInformation;

// The score ids of the game's own turn score block, in the order in which the block holds them, and the fifth value
// that the older file keeps per player.
inline constexpr int16_t SCORE_ID_PLANETS = -1;
inline constexpr int16_t SCORE_ID_CAPITAL_SHIPS = -2;
inline constexpr int16_t SCORE_ID_FREIGHTERS = -3;
inline constexpr int16_t SCORE_ID_BASES = -4;
inline constexpr int16_t SCORE_ID_BUILD_POINTS = 2;

/// The start of "score.zv". Offsets are stream positions.
struct GScoreFileHeader {
    char signature[8] = {};
    uint32_t records_offset = 0;
    uint16_t version = 0;
    uint16_t record_count = 0;
    uint16_t record_header_size = 0;
    uint16_t score_count = 0;
    uint16_t score_ids_offset = 0;
    uint16_t score_names_offset = 0;
};

/// What a score is called, and its two parameters (-1 when never given). The name is blank-padded game text.
struct GScoreDefinition {
    char name[50] = {};
    int16_t score_id = 0;
    int16_t param16 = -1;
    int32_t param32 = -1;

    bool operator==(const GScoreDefinition&) const = default;
};

/// The values of all scores of one turn for the 11 players; -1 is unknown.
class GScoreRecord {
public:
    GScoreRecord(int turn, const GTimestamp& timestamp, uint16_t num_scores);

    int getTurnNumber() const { return turn; }
    const GTimestamp& getTimestamp() const { return timestamp; }

    /// New values are unknown.
    void setNumScores(size_t count);

    /// The player is 1..11, the index one of the database's.
    int getValue(int score_index, int player) const;
    void setValue(int score_index, int player, int value);

    const std::vector<int32_t>& getValues() const { return values; }

    /// One number for every value, in order.
    void readValues(Stream& stream);

    /// The 20-byte header, then the values.
    void write(Stream& stream) const;

private:
    int turn;
    GTimestamp timestamp;
    std::vector<int32_t> values;
};

/// The scores of every turn that the player has seen. It lives in "score.zv", and the older "stat.zv" can be read.
class GScoreDatabase {
public:
    /// With the five fixed score ids.
    GScoreDatabase();
    GScoreDatabase(const GScoreDatabase&) = delete;
    GScoreDatabase& operator=(const GScoreDatabase&) = delete;

    /// No ids, definitions or records.
    void clear();

    /// Only the five fixed ids, and the header of an empty file.
    void reset();

    /// Reads "score.zv". A file of a newer version is read all the same and makes the database read-only.
    void load(Stream& stream);

    /// Reads "stat.zv".
    void loadOldFormat(Stream& stream);

    /// Writes "score.zv". What does not fit the file's 16-bit counts and offsets throws before anything is written.
    void save(Stream& stream);

    bool isReadOnly() const { return read_only; }
    const GScoreFileHeader& getHeader() const { return header; }

    /// -1 when the id is not there.
    int getScoreIndex(int16_t id) const;

    /// The index of the id, which is added when need be.
    int addScore(int16_t id);

    const std::vector<int16_t>& getScoreIds() const { return score_ids; }

    /// The first definition of the id, or null.
    const GScoreDefinition* getScoreDefinition(int16_t id) const;

    /// Replaces the definition of the same id, or adds it; false when an equal one is there already.
    bool addScoreDefinition(const GScoreDefinition& definition);

    const std::vector<GScoreDefinition>& getScoreDefinitions() const { return score_definitions; }

    /// The record of the turn, made when need be. A timestamp other than the stored one starts the turn afresh.
    GScoreRecord& getTurnRecord(int turn, const GTimestamp& timestamp);

    /// In ascending turns.
    const OwningPtrVector<GScoreRecord>& getRecords() const { return loaded_records; }

    /// Merges the score part of a turn's data: the timestamp, four values for each player, and the turn at byte 156.
    void addTurnScores(const uint8_t* block);

    /// Merges one score that a message announced.
    void addMessageScores(const GMessageInformation& info, const GTimestamp& timestamp);

private:
    void checkSizes(Stream& stream, int32_t start) const;
    int16_t findFreeScoreId() const;

    GScoreFileHeader header;
    std::vector<int16_t> score_ids;
    std::vector<GScoreDefinition> score_definitions;
    bool read_only = false;
    OwningPtrVector<GScoreRecord> loaded_records;
};

/// The number of bytes of the turn's score block that addTurnScores reads.
inline constexpr size_t TURN_SCORE_BLOCK_SIZE = 158;
