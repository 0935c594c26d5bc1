/*
 * Tests the tables that lead from a text or number to a text: dictionaries, static and pooled
 * strings, keyed lists and atoms. The fixture makes its own dictionary the current language, and
 * what a test adds there reaches translate(), exception texts and static tables. Named
 * dictionaries and atoms outlive a single test, so those tests take an unused name or clear the
 * atoms before they count on numbers.
 */
#include "util/atom.h"
#include "util/string-dictionary.h"
#include "util/string-table.h"
#include "util/translate.h"

#include "io/exceptions.h"
#include "support/base/internal-error.h"
#include "support/base/scoped-language.h"
#include "util/string-utils.h"

#include <gtest/gtest.h>

namespace {

class Translation : public testing::Test {
protected:
    // Must stay ahead of `language`, which is bound to a member of it.
    ScopedLanguage scope;
    StringDictionary& language = scope.language;
};

} // namespace

TEST_F(Translation, FallsBackToTheTextItself)
{
    // Both temporaries are gone after their statements, so the dictionary has to keep copies. The
    // second add() for a key replaces the text of the first.
    language.add(simple_string("Ship").c_str(), "Boot");
    language.add("Ship", simple_string("Schiff").c_str());
    language.add("OK", "OK");
    EXPECT_STREQ(translate("Ship"), "Schiff");
    EXPECT_EQ(language.find("OK"), nullptr);

    const char* unknown = "ship";
    // Compares addresses: a text without an entry comes back as the same pointer. Case counts, so
    // "ship" does not find "Ship".
    EXPECT_EQ(translate(unknown), unknown);
    const ScopedLanguage none(nullptr);
    EXPECT_STREQ(translate("Ship"), "Ship");
}

TEST_F(Translation, NumberedTextsAndClearing)
{
    language.add("Ship", "Schiff");
    EXPECT_TRUE(language.setNumbered(1000, "last"));
    EXPECT_FALSE(language.setNumbered(1001, "beyond"));
    EXPECT_STREQ(language.getNumbered(1000), "last");
    for (const int n : {-1, 999, 1001}) {
        EXPECT_EQ(language.getNumbered(n), nullptr) << n;
    }
    language.clear();
    EXPECT_EQ(language.getNumbered(1000), nullptr);
    EXPECT_EQ(language.find("Ship"), nullptr);
    language.add("Hull", "Rumpf");
    EXPECT_STREQ(translate("Hull"), "Rumpf");
}

TEST_F(Translation, ReachesExceptionsAndStaticTables)
{
    language.add("File is too short", "Datei zu kurz");
    language.add("Ship", "Schiff");
    EXPECT_EQ(describeException(FileTooShortException("gäme.dat")), "gäme.dat: Datei zu kurz");
    EXPECT_EQ(describeException(FileWriteException("a")), "a: Write error");
    EXPECT_EQ(describeException(GError("reason", "message")), "message");

    const char* const texts[] = {"Ship", nullptr, "Planet"};
    EXPECT_EQ(StaticStringTable(texts).size(), 1);
    EXPECT_EQ(StaticStringTable(texts).get(0), "Ship");
    const StaticTranslatedStringTable table(texts, 3);
    EXPECT_EQ(table.get(-1) + table.get(0) + table.get(1) + table.get(2) + table.get(3), "???Schiff???Planet???");
}

TEST(StringDictionary, IsRegisteredOnFirstUse)
{
    const simple_string name = unusedDictionaryName("registry test");
    StringDictionary* first = nullptr;
    StringDictionary* second = nullptr;
    EXPECT_EQ(findDictionary(name), nullptr);
    // Returns false when it had to create the dictionary, true when it found one.
    EXPECT_FALSE(getDictionary(name, first));
    EXPECT_TRUE(getDictionary(name, second));
    EXPECT_EQ(second, first);
    EXPECT_EQ(findDictionary(name), first);
}

TEST(StringPool, LargeBlockLeavesTheCurrentChunkInUse)
{
    StringPool pool;
    const char* first = pool.allocate(10);
    std::fill_n(pool.allocate(10000), 10000, 'x');
    // A chunk is handed out from its end downwards: these 8182 bytes end where the first 10 begin.
    // They could not touch if the block of 10000 had taken the place of the chunk.
    EXPECT_EQ(pool.allocate(8182) + 8182, first);
    EXPECT_STREQ(pool.copy("in a new chunk"), "in a new chunk");
}

TEST(StringList, SortsStablyAndFindsKeys)
{
    StringList list;
    list.add(2, "a");
    list.add(3, "b");
    list.add(2, "c");
    list.addFront(1, "b");
    list.sortAlphabetically();

    simple_string entries;
    for (const StringList::Entry& entry : list) {
        entries += formatNumber(entry.key) + entry.text;
    }
    EXPECT_EQ(entries, "2a1b3b2c");
    EXPECT_EQ(list.findIndexOfKey(2), 0);
    EXPECT_EQ(list.findIndexOfKey(3), 2);
    EXPECT_EQ(list.findIndexOfKey(4), -1);
    EXPECT_EQ(list.get(-1), "a");
    EXPECT_EQ(list.get(9), "");
}

TEST(Atom, SameTextSameNumber)
{
    // Several blocks, and many texts with the same sum of bytes.
    constexpr int COUNT = 300;
    clearAtoms();
    for (int i = 0; i < COUNT; ++i) {
        // Looking up does not create an atom, so the next line still gets a fresh number.
        EXPECT_EQ(lookupAtom(formatNumber(i)), 0);
        EXPECT_EQ(atomFromString(formatNumber(i)), 20000 + i);
    }
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_EQ(atomFromString(formatNumber(i)), 20000 + i);
        EXPECT_EQ(atomToString(20000 + i), formatNumber(i));
    }
    EXPECT_EQ(atomFromString(""), 0);
    for (const int value : {0, 19999, 20000 + COUNT}) {
        EXPECT_FALSE(isAtom(value));
        EXPECT_EQ(atomToString(value), "");
    }
}

TEST(AtomDeathTest, ClearingForgetsAll)
{
    const int atom = atomFromString("old");
    clearAtoms();
    // Numbers start again at 20000 after clearing, so an atom kept across it may later stand for
    // another text.
    EXPECT_INTERNAL_ERROR(getAtomText(atom), "atom >= ATOM_LOWER_BOUND && atom < tab.next");
    EXPECT_EQ(lookupAtom("old"), 0);
    EXPECT_EQ(atomFromString("new"), 20000);
}
