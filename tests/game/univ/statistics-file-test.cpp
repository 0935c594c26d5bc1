/*
 * Checks how the global statistics database is loaded, converted from the old format and saved.
 * Loading reads score.zv if there is one and turns to stat.zv only if there is none; saving writes
 * score.zv and leaves stat.zv alone. A file that cannot be read in full is ignored as a whole with
 * a single error, which leaves an empty database. A loaded database stays until
 * unloadStatisticsFile(), so tests go through reload() to see what the folder holds, and the
 * fixture unloads at the end.
 */
#include "game/univ/statistics-file.h"

#include "game/directories.h"
#include "game/univ/message-info.h"
#include "game/univ/score-database.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/game/scoped-game.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const GTimestamp TURN_TIME("03-04-200520:00:01");

// Writes the low byte first, so 132 becomes 84 00 and -4 becomes FC FF in hex.
void put16(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

/// An old statistics file with records of 132 bytes: turn 6 twice (the second one counts), then turn 2.
std::string makeOldFile()
{
    std::string file("ZV-Stat\x1A", 8);
    put16(file, 3);
    // A record takes 2 bytes for the turn, 18 for the time, 11 * 4 * 2 = 88 for the scores, 11 * 2
    // = 22 for the build points and 2 unused ones: 132 in all.
    put16(file, 132);
    for (const int turn : {6, 6, 2}) {
        put16(file, turn);
        file.append(TURN_TIME.getBytes().data(), 18);
        for (int player = 1; player <= 11; ++player) {
            for (int score = 0; score < 4; ++score) {
                // Each value tells where it came from: 6113 is turn 6, player 11, score 3.
                put16(file, turn * 1000 + player * 10 + score);
            }
        }
        for (int player = 1; player <= 11; ++player) {
            put16(file, -player);
        }
        file += "pp";
    }
    return file;
}

class StatisticsFile : public testing::Test {
protected:
    StatisticsFile()
    {
        game.load();
        console.clear();
    }
    ~StatisticsFile() override { unloadStatisticsFile(); }

    /// Loads afresh what the game's folder holds.
    GScoreDatabase& reload()
    {
        // Without unloading first, loadStatisticsFile() would keep the present database.
        // References from an earlier call must not be used after this.
        unloadStatisticsFile();
        loadStatisticsFile();
        return getStatisticsFile();
    }

    ScopedGame game;
    ConsoleCapture console;
};

// True for a database without records and with just the five standard scores in their usual order,
// so nothing half-read may have stayed behind.
bool isEmpty(const GScoreDatabase& database)
{
    return database.getRecords().empty()
           && database.getScoreIds()
                  == std::vector<int16_t>{SCORE_ID_PLANETS, SCORE_ID_CAPITAL_SHIPS, SCORE_ID_FREIGHTERS, SCORE_ID_BASES,
                                          SCORE_ID_BUILD_POINTS};
}

} // namespace

TEST_F(StatisticsFile, ConvertsTheOldFileToTheNewOne)
{
    game.folder.write("stat.zv", makeOldFile());
    GScoreDatabase& old = reload();
    ASSERT_EQ(old.getRecords().size(), 2U);
    // The records come out sorted by turn, although turn 2 is last in the file.
    EXPECT_EQ(old.getRecords()[0]->getTurnNumber(), 2);
    EXPECT_EQ(old.getRecords()[1]->getValue(old.getScoreIndex(SCORE_ID_BASES), 11), 6113);
    EXPECT_EQ(old.getRecords()[1]->getValue(old.getScoreIndex(SCORE_ID_BUILD_POINTS), 4), -4);

    // A score message of turn 6 adds a new column to a record that was converted, so the saved
    // file must carry more than the old one could. The new score is found under id 1000 below.
    GMessageInformation info{msg_Score, 0, {}, 6};
    const GMessageStringValue name(ms_Name, "Tons sunk");
    const GMessageScoreValue score(5, 1234);
    info.values = {&name, &score};
    old.addMessageScores(info, TURN_TIME);
    saveStatisticsFile();
    EXPECT_TRUE(console.empty()) << console.getText();
    // Converting leaves the old file untouched, byte for byte.
    EXPECT_EQ(game.folder.read("stat.zv"), makeOldFile());
    ASSERT_TRUE(game.folder.exists("score.zv"));

    // Copied by value, because the reload() below unloads the database that the reference points
    // into.
    const std::vector<int32_t> values = old.getRecords()[1]->getValues();
    const std::vector<int16_t> ids = old.getScoreIds();
    GScoreDatabase& copy = reload();
    EXPECT_EQ(copy.getScoreIds(), ids);
    ASSERT_EQ(copy.getRecords().size(), 2U);
    EXPECT_EQ(copy.getRecords()[1]->getValues(), values);
    EXPECT_EQ(copy.getRecords()[1]->getValue(copy.getScoreIndex(1000), 5), 1234);
    EXPECT_TRUE(console.empty()) << console.getText();
}

TEST_F(StatisticsFile, ReadsOnlyTheNewFileWhenThereAreBoth)
{
    game.folder.write("stat.zv", makeOldFile());
    reload();
    saveStatisticsFile();
    // Had the old file been opened at all, its content would have caused an error.
    game.folder.write("stat.zv", "garbage");
    EXPECT_EQ(reload().getRecords().size(), 2U);
    EXPECT_TRUE(console.empty()) << console.getText();
}

TEST_F(StatisticsFile, IgnoresEveryTruncatedFileWithOneError)
{
    game.folder.write("stat.zv", makeOldFile());
    reload();
    saveStatisticsFile();
    const std::string whole = game.folder.read("score.zv");

    // Covers each proper prefix, from the empty file up to one byte short, so no cut may pass as a
    // shorter but valid file.
    for (size_t length = 0; length < whole.size(); ++length) {
        game.folder.write("score.zv", whole.substr(0, length));
        console.clear();
        const GScoreDatabase& database = reload();
        EXPECT_TRUE(isEmpty(database)) << length;
        // An assertion that ends the test, since the lines below read the first message.
        ASSERT_EQ(console.getLines(lvl_Error).size(), 1U) << length;
        EXPECT_EQ(console.getLines().size(), 1U) << length;
        EXPECT_NE(console.getLines()[0].find("score.zv: "), std::string::npos) << console.getText();
        EXPECT_NE(console.getLines()[0].find(", file has been ignored"), std::string::npos) << console.getText();
    }
}

TEST_F(StatisticsFile, ReportsAnInvalidSignature)
{
    game.folder.write("score.zv", std::string(30, 'x'));
    EXPECT_TRUE(isEmpty(reload()));
    // A rejected file still counts as loaded; the database is merely empty.
    EXPECT_TRUE(isStatisticsFileLoaded());
    ASSERT_EQ(console.getLines(lvl_Error).size(), 1U);
    EXPECT_EQ(console.getLines(lvl_Error)[0],
              game.folder.hostName("score.zv") + ": Invalid file, file has been ignored");
}

TEST_F(StatisticsFile, ReportsANewFileThatCannotBeOpenedAndDoesNotFallBack)
{
    game.folder.write("stat.zv", makeOldFile());
    // A folder of that name exists but cannot be opened as a file. The valid old file must not be
    // used in its place, as it could hide the problem.
    game.folder.makeFolder("score.zv");
    EXPECT_TRUE(isEmpty(reload()));
    EXPECT_EQ(console.getLines(),
              ConsoleCapture::Lines{game.folder.hostName("score.zv") + ": Not a regular file, file has been ignored"});
}

TEST_F(StatisticsFile, KeepsTheOldFileWhenTheNewOneCannotBeWritten)
{
    game.folder.write("stat.zv", makeOldFile());
    reload();
    saveStatisticsFile();
    const std::string before = game.folder.read("score.zv");

    GScoreDatabase& database = getStatisticsFile();
    // With 65536 more turns there are more records than 16 bits can count, and saving fails with
    // one error. The previous file must survive that.
    for (int turn = 10; turn < 10 + 65536; ++turn) {
        database.getTurnRecord(turn, TURN_TIME);
    }
    saveStatisticsFile();
    EXPECT_EQ(console.getLines(lvl_Error).size(), 1U);
    EXPECT_EQ(game.folder.read("score.zv"), before);
    // The list also shows that the failed save left no temporary file behind.
    EXPECT_EQ(game.folder.list(), (std::vector<std::string>{"score.zv", "stat.zv"}));
}

TEST_F(StatisticsFile, NeverWritesAFileOfANewerVersion)
{
    reload();
    saveStatisticsFile();
    std::string newer = game.folder.read("score.zv");
    // Changing this one byte to 3 makes the database read-only after loading, and saving then
    // warns and writes nothing.
    newer[12] = 3;
    game.folder.write("score.zv", newer);

    EXPECT_TRUE(reload().isReadOnly());
    saveStatisticsFile();
    EXPECT_EQ(console.getLines(lvl_Warning),
              ConsoleCapture::Lines{"The statistics file in game directory was written by a newer version of Orvex2; "
                                    "changes not written."});
    EXPECT_EQ(game.folder.read("score.zv"), newer);
}

TEST_F(StatisticsFile, KeepsWhatIsLoadedUntilItIsUnloaded)
{
    // Nothing is loaded yet, so saving must not create a file.
    saveStatisticsFile();
    EXPECT_FALSE(game.folder.exists("score.zv"));

    game.folder.write("stat.zv", makeOldFile());
    loadStatisticsFile();
    game.folder.remove("stat.zv");
    // The file is gone by now, so the two records can only come from the first load.
    loadStatisticsFile();
    EXPECT_EQ(getStatisticsFile().getRecords().size(), 2U);

    unloadStatisticsFile();
    EXPECT_FALSE(isStatisticsFileLoaded());
}

// The statistics file's rows of the failing-disk table: a file that fails at its first byte, in its header, in its
// middle or at its last byte is reported once, ignored and left as it was.
TEST_F(StatisticsFile, IgnoresAFileThatFailsOnReadingWithOneError)
{
    game.folder.write("stat.zv", makeOldFile());
    reload();
    saveStatisticsFile();

    const struct {
        const char* file;
        std::size_t header;
        // A failure in bytes that are not read goes unnoticed. The old file has 12 + 3 * 132 = 408
        // bytes, so its last useful offset is 408 - 2 - 1 = 405.
        std::size_t unread_tail;
        bool has_new_file;
    } rows[] = {{"score.zv", 8, 0, true}, {"stat.zv", 10, 2, false}}; // the old records end in two unused bytes
    for (const auto& row : rows) {
        // The old file is read only when there is no new one, so this row must come second and
        // remove the new file first.
        if (!row.has_new_file) {
            game.folder.remove("score.zv");
        }
        const std::string content = game.folder.read(row.file);
        const std::string problem = game.folder.hostName(row.file) + ": " + getReadErrorMessage().c_str();
        for (const std::size_t offset :
             {std::size_t{0}, row.header, content.size() / 2, content.size() - row.unread_tail - 1}) {
            // Wraps the real folder and fails only for this file at this offset; game.folder still
            // reads the true content for the comparison below.
            const Ptr<FailingDirectory> failing = new FailingDirectory(game.folder.directory(), row.file, offset);
            game_directory = failing;
            console.clear();
            EXPECT_TRUE(isEmpty(reload())) << row.file << " at " << offset;
            // One open means that a failed read is neither retried nor repeated.
            EXPECT_EQ(failing->getOpenCount(), 1) << row.file << " at " << offset;
            EXPECT_EQ(console.getLines(lvl_Error), ConsoleCapture::Lines{problem + ", file has been ignored"})
                << row.file << " at " << offset;
            EXPECT_EQ(game.folder.read(row.file), content) << row.file << " at " << offset;
        }
    }
}
