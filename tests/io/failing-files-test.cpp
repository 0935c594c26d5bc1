/*
 * Checks the stream and folder helpers that fail at a chosen byte: a read that would touch that
 * byte throws with the file's name, while reads that stop short of it deliver their bytes. The
 * folder wraps a real temporary directory, spoils one chosen file and passes the others through.
 * The last test compares its answers with those of the bare directory while listings are made to
 * fail.
 */
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/stream-text.h"
#include "support/base/temp-dir.h"
#include "support/host-faults.h"

#include <gtest/gtest.h>

TEST(FailingFiles, ReadsUpToTheBadByteAndThenFailsWithTheFilesName)
{
    // The bad byte is at index 4, so "abcd" can be read and "ef" cannot.
    FailingStream stream("/g/vcr1.dat", "abcdef", 4);
    char buffer[8] = {};
    EXPECT_EQ(fileProblemOf([&] { stream.read(buffer, 5); }), "/g/vcr1.dat: Input/output error");
    // The refused read of 5 bytes left the position at 0, so 4 bytes from there end just before
    // the bad one.
    EXPECT_EQ(stream.read(buffer, 4), 4U);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    EXPECT_EQ(fileProblemOf([&] { stream.read(buffer, 1); }), "/g/vcr1.dat: Input/output error");
    // Seeking back makes the stream readable again, and the size stays that of the whole content,
    // 6, not the 4 readable bytes.
    stream.setPos(1);
    EXPECT_EQ(stream.read(buffer, 2), 2U);
    EXPECT_EQ(stream.getSize(), 6);

    FailingStream at_start("/g/x", "abc", 0);
    EXPECT_EQ(fileProblemOf([&] { at_start.read(buffer, 1); }), "/g/x: Input/output error");
}

TEST(FailingFiles, OnlyTheChosenFileOfTheFolderFailsWhateverTheNamesCase)
{
    TempDir temp;
    temp.write("RACE.NM", "0123456789");
    temp.write("other", "0123456789");
    const Ptr<Directory> folder = new FailingDirectory(temp.directory(), "race.nm", 3);
    char buffer[16] = {};

    EXPECT_EQ(folder->openFile("other", om_Read)->read(buffer, sizeof(buffer)), 10U);
    const Ptr<Stream> failing = folder->openFile("race.nm", om_Read);
    EXPECT_EQ(failing->read(buffer, 3), 3U);
    EXPECT_EQ(fileProblemOf([&] { failing->read(buffer, 1); }), temp.hostName("race.nm") + ": Input/output error");
    // Two files have been opened by now, but only the chosen one counts.
    EXPECT_EQ(static_cast<FailingDirectory&>(*folder).getOpenCount(), 1);

    // A listing is a second way to the same file, so its entries have to fail too. The counter
    // proves that the loop met the entry at all.
    int listed_failing = 0;
    for (const auto list = folder->getDirectoryEntries(); list->hasMore();) {
        if (const Ptr<DirectoryEntry> entry = list->getNext(); entry->getTitle() == "RACE.NM") {
            EXPECT_EQ(entry->getFileSize(), 10);
            EXPECT_THROW(entry->openFile(om_Read)->fullRead(buffer, 4), FileIOException);
            ++listed_failing;
        }
    }
    EXPECT_EQ(listed_failing, 1);
}

TEST(FailingFiles, AChosenOpeningFailsAloneAndTheOthersReadWhole)
{
    TempDir temp;
    temp.write("race.nm", "0123456789");
    // The last argument picks the second opening; the first and third read all 10 bytes, yet the
    // count includes them.
    const Ptr<FailingDirectory> folder = new FailingDirectory(temp.directory(), "race.nm", 3, 2);
    char buffer[16] = {};

    EXPECT_EQ(folder->openFile("race.nm", om_Read)->read(buffer, sizeof(buffer)), 10U);
    EXPECT_THROW(folder->openFile("race.nm", om_Read)->fullRead(buffer, 4), FileIOException);
    EXPECT_EQ(folder->openFile("race.nm", om_Read)->read(buffer, sizeof(buffer)), 10U);
    EXPECT_EQ(folder->getOpenCount(), 3);
}

TEST(FailingFiles, OpensAndChecksItsFolderAsTheFolderItselfDoes)
{
    // Through to the real folder, with no look of its own: a second look at a name would show where a listing fails for
    // a moment, since a name in another letter case is found through the listing.
    TempDir temp;
    temp.write("RACE.NM", "0123456789");
    temp.write("Other", "names");
    // Turns every outcome into text, so that two folders can be compared as plain lists.
    const auto answersOf = [](const Ptr<Directory>& folder) {
        std::vector<std::string> answers;
        for (const char* name : {"race.nm", "other", "missing"}) {
            const std::vector<std::string> opened = answerWhileEachListingFails([&] {
                const FileOpening opening = folder->openForReading(name);
                const std::string problem = fileProblemOf([&] { opening.getFileOrThrow(); });
                return opening.isOpen() ? readText(*opening.getFileOrNull())
                                        : (opening.isMissing() ? "missing " : "broken ") + problem;
            });
            answers.insert(answers.end(), opened.begin(), opened.end());
        }
        const std::vector<std::string> checked =
            answerWhileEachListingFails([&] { return fileProblemOf([&] { folder->checkListable(); }); }, 1);
        answers.insert(answers.end(), checked.begin(), checked.end());
        return answers;
    };
    const Ptr<Directory> real = temp.directory();
    // Byte 100 lies far beyond the 10 bytes of RACE.NM, so the helper has no failure of its own to
    // add and a difference can only come from how it passes calls on.
    EXPECT_EQ(answersOf(new FailingDirectory(real, "race.nm", 100)), answersOf(real));
}
