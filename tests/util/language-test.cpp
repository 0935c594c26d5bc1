#include "util/language.h"

#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "support/base/console-capture.h"
#include "support/base/paths.h"
#include "support/base/scoped-environment.h"
#include "support/base/scoped-language.h"
#include "util/string-dictionary.h"
#include "util/string-utils.h"
#include "util/struct-layout.h"
#include "util/translate.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr size_t NOWHERE = 99;

/// Translates "Yes" and "No". One of its numbers can be replaced.
simple_string makeLanguageFile(size_t replaced = NOWHERE, uint32_t replacement = 0)
{
    std::array<uint32_t, 15> numbers = {2, 36, 52, 68, 7, 75, 8, 0, 4, 4, 3, 0, 3, 3, 5};
    if (replaced != NOWHERE) {
        numbers[replaced] = replacement;
    }
    MemoryStream file;
    file.fullWrite("ZVlang0\x1A", 8);
    writeRecord(file, numbers);
    file.fullWrite("Yes\0No\0Ja\0Nein", 15);
    return file.getContent();
}

/// Runs initLanguage for a user of that locale, with one more file beside the program, which `make` creates.
void initLanguageWith(const char* locale, const std::filesystem::path& path,
                      const std::function<void(const std::filesystem::path&)>& make)
{
    const ScopedVariable variable("LC_ALL", locale);
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    make(path);
    initLanguage();
    std::filesystem::remove(path);
}

void initLanguageWith(const char* locale, const char* file_name, const simple_string& content)
{
    initLanguageWith(locale, shippedPath("resource/") + file_name,
                     [&](const std::filesystem::path& path) { std::ofstream(path, std::ios::binary) << content; });
}

/// A language code in small letters whose dictionary, named by the code in capitals, this run has not loaded yet.
std::string unusedLanguageCode(const char* base)
{
    return std::string(strLCase(unusedDictionaryName(strUCase(base))));
}

/// The file of a language as the program asks for it, by the language code in capitals.
std::string askedFileOf(const std::string& code)
{
    return shippedPath("resource/") + std::string(strUCase(code.c_str())) + ".lang";
}

} // namespace

TEST(LanguageFile, RefusesDamagedFiles)
{
    const char* const foreign = "File is not a language file";
    const char* const invalid = "File has an invalid format";
    const struct {
        simple_string content;
        const char *message, *yes;
    } cases[] = {
        {makeLanguageFile().substr(0, 35), foreign, "Yes"}, {makeLanguageFile().replace(7, 1, "x"), foreign, "Yes"},
        {makeLanguageFile(0, 0x20000001), invalid, "Yes"}, // The size of the index wraps round in 32 bits.
        {makeLanguageFile(3, 83), invalid, "Yes"},         // The key area begins at the end.
        {makeLanguageFile(6, 9), invalid, "Yes"},          // The value area is too long.
        {makeLanguageFile(9, 0xFFFFFFFF), invalid, "Ja"},  // The second key lies outside.
        {makeLanguageFile(14, 4), invalid, "Ja"},          // The second value is not terminated.
    };
    for (const auto& c : cases) {
        StringDictionary dictionary;
        MemoryStream file(c.content);
        try {
            dictionary.loadFile(file);
            ADD_FAILURE() << "case " << &c - cases;
        } catch (const FileFormatException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_STREQ(dictionary.translate("Yes"), c.yes);
    }
}

TEST(LanguageFile, FollowsTheUsersLocale)
{
    // The user's language is the one that initLanguage loads, until the end of the test.
    const ScopedLanguage scope;
    const ConsoleCapture capture;
    const std::string damaged = unusedLanguageCode("qb");
    initLanguageWith((damaged + "_QB").c_str(), (damaged + ".lang").c_str(), "junk");
    EXPECT_EQ(capture.getText(),
              "Unable to initialize language support: " + askedFileOf(damaged) + ": File is not a language file\n");
    EXPECT_STREQ(translate("No"), "No");

    const std::string german = unusedLanguageCode("qa");
    initLanguageWith((german + "_AT.UTF-8").c_str(), (german + ".lang").c_str(), makeLanguageFile());
    EXPECT_STREQ(translate("No"), "Nein");
    EXPECT_STREQ(translate("Maybe"), "Maybe");

    EXPECT_EQ(loadLanguage("absent", german.c_str())->find("No"), nullptr);
}

TEST(LanguageFile, OneThatCannotBeReadIsNamedWithItsReason)
{
    const ScopedLanguage scope;
    const ConsoleCapture capture;
    // Reading it fails at once, as a failing disk does.
    const std::string code = unusedLanguageCode("qc");
    initLanguageWith(code.c_str(), shippedPath("resource/" + code + ".lang"), [](const std::filesystem::path& link) {
        std::filesystem::create_symlink("/proc/self/mem", link);
    });
    EXPECT_EQ(capture.getText(),
              "Unable to initialize language support: " + askedFileOf(code) + ": Input/output error\n");
    EXPECT_STREQ(translate("No"), "No");
}
