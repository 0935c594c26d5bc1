#include "io/directory.h"
#include "io/path-name.h"
#include "io/reading-rule.h"

#include "support/allocations.h"
#include "support/base/console-capture.h"
#include "support/base/file-problem.h"
#include "support/base/stream-text.h"
#include "support/base/temp-dir.h"
#include "support/host-faults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

/// Reads a file, giving its content or, where the way of reading lets it go, nothing.
using Reader = std::function<std::optional<std::string>(Directory& folder, const char* name)>;

std::optional<std::string> contentOf(const Ptr<Stream>& file)
{
    return file ? std::optional(readText(*file)) : std::nullopt;
}

/// The openers of a way of reading: the two that take any row, and the one that names this row, if any.
std::vector<std::pair<std::string, Reader>> getReaders(FileReading reading)
{
    std::vector<std::pair<std::string, Reader>> readers = {
        {"Directory::openFileFor",
         [reading](Directory& folder, const char* name) { return contentOf(folder.openFileFor(reading, name)); }},
        {"Directory::readFileFor",
         [reading](Directory& folder, const char* name) {
             std::optional<std::string> content;
             folder.readFileFor(reading, name, [&](Stream& file) { return (content = readText(file)).has_value(); });
             return content;
         }},
    };
    const auto path = [](Directory& folder, const char* name) { return makePathName(folder.getDirectoryName(), name); };
    if (reading == fr_Needed) {
        readers.emplace_back("Directory::openFile", [](Directory& folder, const char* name) {
            return contentOf(folder.openFile(name, om_Read));
        });
        readers.emplace_back("openFile", [path](Directory& folder, const char* name) {
            return contentOf(openFile(path(folder, name), om_Read));
        });
    }
    if (reading == fr_Extra) {
        readers.emplace_back("Directory::tryOpenFile", [](Directory& folder, const char* name) {
            return contentOf(folder.tryOpenFile(name, om_Read));
        });
        readers.emplace_back("tryOpenFile", [path](Directory& folder, const char* name) {
            return contentOf(tryOpenFile(path(folder, name), om_Read));
        });
    }
    return readers;
}

} // namespace

TEST(ReadingRules, EveryWayOfReadingAnswersAFailingFileAsItsUsersRelyOn)
{
    // A way's users depend on its answers: a load that must stop, one that goes on with a word, a look that must not
    // stop. A row that changes must change here, knowingly.
    const struct {
        FileReading reading;
        const char* missing;
        const char* unopenable;
        const char* failing_read;
    } rules[] = {
        {fr_Needed, "thrown", "thrown", "thrown"},       {fr_Extra, "silent", "silent", "thrown"},
        {fr_GameOptional, "silent", "warned", "thrown"}, {fr_FileStart, "silent", "warned", "warned"},
        {fr_Statistics, "silent", "thrown", "thrown"},   {fr_Settings, "silent", "thrown", "thrown"},
        {fr_Resource, "silent", "silent", "thrown"},     {fr_Font, "silent", "thrown", "thrown"},
    };
    static_assert(std::size(rules) == NUM_FILE_READINGS, "every way of reading has its row");

    const TempDir dir;
    dir.write("vcr1.dat", "battles");
    dir.makeFolder("vcr2.dat");
    dir.write("vcr3.dat", "battles");
    const Ptr<Directory> folder = dir.directory();
    const struct {
        const char* name;
        const char* reason; ///< Of a failure, in its message and in a warning.
    } files[] = {{"vcr9.dat", "No such file or directory"}, {"vcr2.dat", "Not a regular file"}, {"vcr3.dat", nullptr}};
    const std::string read_error = dir.hostName("vcr3.dat") + ": Input/output error";

    for (const auto& rule : rules) {
        ASSERT_EQ(&rule - rules, rule.reading) << "rows in the order of FileReading";
        for (const auto& [opener, read] : getReaders(rule.reading)) {
            EXPECT_EQ(read(*folder, "vcr1.dat"), "battles") << opener;
            std::vector<std::string> answers;
            for (const auto& file : files) {
                const std::string problem =
                    file.reason != nullptr ? dir.hostName(file.name) + ": " + file.reason : read_error;
                const ConsoleCapture console;
                std::optional<std::string> content;
                std::string thrown;
                {
                    HostFaults faults;
                    faults.failReadsOf(dir.hostName("vcr3.dat"), 2);
                    // Named again, since Debian 12's clang cannot capture a structured binding.
                    thrown = fileProblemOf([&, &read = read] { content = read(*folder, file.name); });
                }
                if (thrown != "nothing thrown") {
                    EXPECT_EQ(thrown, problem) << opener << " " << file.name;
                    answers.push_back("thrown");
                } else if (console.empty()) {
                    answers.push_back(content ? "read " + *content : "silent");
                } else {
                    EXPECT_EQ(console.getLines(lvl_Warning),
                              (ConsoleCapture::Lines{problem + " -- file has been ignored"}))
                        << opener << " " << file.name;
                    answers.push_back(content ? "read " + *content : "warned");
                }
            }
            EXPECT_EQ(answers, (std::vector<std::string>{rule.missing, rule.unopenable, rule.failing_read})) << opener;
        }
    }
}

TEST(ReadingRules, AFileThatIsThereButIsLetGoIsPassedOver)
{
    const TempDir dir;
    dir.makeFolder("dconfig.src");
    dir.write("hconfig.hst", "packed");
    const Ptr<Directory> folder = dir.directory();
    const ConsoleCapture console;
    const auto passedOver = [&](FileReading reading, const char* name) {
        bool passed_over = false;
        folder->openFileFor(reading, name, &passed_over);
        return passed_over;
    };
    EXPECT_TRUE(passedOver(fr_GameOptional, "dconfig.src"));
    EXPECT_TRUE(passedOver(fr_Extra, "dconfig.src"));
    EXPECT_FALSE(passedOver(fr_GameOptional, "missing"));
    EXPECT_FALSE(passedOver(fr_GameOptional, "hconfig.hst"));
}

TEST(ReadingRules, AnExtraIsNoneWhateverElseGoesWrong)
{
    // Beyond the answers of its row, an extra gives null for any failure at all, want of memory included: its users
    // go on without it.
    const TempDir dir;
    dir.write("vcr1.dat", "battles");
    const Ptr<Directory> folder = dir.directory();
    const simple_string name = "vcr1.dat";
    const simple_string path = makePathName(folder->getDirectoryName(), name);
    const struct {
        const char* opener;
        std::function<Ptr<Stream>()> open;
    } openers[] = {
        {"Directory::tryOpenFile", [&] { return folder->tryOpenFile(name, om_Read); }},
        {"tryOpenFile", [&] { return tryOpenFile(path, om_Read); }},
    };
    for (const auto& [opener, open] : openers) {
        Ptr<Stream> file = open();
        ASSERT_TRUE(file) << opener;
        // Named again, since Debian 12's clang cannot capture a structured binding.
        EXPECT_FALSE(failsWithoutMemory([&, &open = open] { file = open(); })) << opener;
        EXPECT_FALSE(file) << opener;
    }
}
