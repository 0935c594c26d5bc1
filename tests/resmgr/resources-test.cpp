/*
 * Tests how resources are found by id: in the manager with its providers and cache, in folders
 * with an index, in container files and through textual specifications. Helpers build small files,
 * in memory or in the fixture's temporary folder, and a provider is asked for ids. dotOf() and
 * textOf() reduce each answer to a number or a text that tells which source it came from. Some
 * tests use the shared res_manager, while those that try several sources in turn make a fresh
 * ResManager for each, so that earlier answers cannot interfere.
 */
#include "io/memory-stream.h"
#include "resmgr/res-directory.h"
#include "resmgr/res-file.h"
#include "resmgr/res-wp.h"
#include "resmgr/res-wpvcr.h"
#include "resmgr/resource-files.h"
#include "resmgr/resource-spec.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/scoped-environment.h"
#include "support/base/stream-text.h"
#include "support/base/temp-dir.h"
#include "support/gfx/canvases.h"
#include "support/gfx/fonts.h"
#include "support/gfx/picture-files.h"
#include "support/host-faults.h"
#include "support/media/resources.h"
#include "support/media/waves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using Names = std::vector<std::string>;

// Stands for "nothing found" where a test compares numbers.
constexpr int NONE = -1;

/// Tells the pictures of makeDotPicture apart.
int dotOf(const Ptr<GfxPixmap>& picture)
{
    return picture ? static_cast<int>(picture->getPixel({0, 0})) : NONE;
}

std::string textOf(const Ptr<Stream>& stream)
{
    // A missing stream gets a text of its own, so that it differs from an empty one.
    return stream ? readText(*stream) : "no stream";
}

Ptr<Stream> streamOf(const std::string& bytes)
{
    return new MemoryStream(simple_string(bytes));
}

/// Has a picture and a stream for each of some flat names, and notes what it is asked for.
class ListedProvider : public ResSimpleProvider {
public:
    ListedProvider(int mark, std::set<std::string> names) : mark(mark), names(std::move(names)) {}

    Ptr<GfxPixmap> getPixmap(const ResId& id) override
    {
        return has(id) ? makePixmap({std::to_string(mark)}) : Ptr<GfxPixmap>();
    }

    Ptr<Stream> openStream(const ResId& id) override
    {
        return has(id) ? streamOf(std::to_string(mark)) : Ptr<Stream>();
    }

    // The flat names in the order of the requests, misses included.
    Names asked;

private:
    // Notes the name before looking it up, so a request leaves a trace even when the answer is no.
    bool has(const ResId& id) { return names.contains(asked.emplace_back(id.getFlatName().view())); }

    int mark;
    std::set<std::string> names;
};

class BrokenProvider : public ResSimpleProvider {
public:
    // An int is no std::exception, so a manager that passes this over must catch more than the
    // usual types.
    Ptr<GfxPixmap> getPixmap(const ResId&) override { throw 1; }
    Ptr<GfxFont> getFont(const ResId&) override { throw FileTooShortException("font"); }
    Ptr<Stream> openStream(const ResId&) override { throw FileTooShortException("text"); }
};

struct ContainerMember {
    int number;
    std::string content;
};

// The two letters, a 32-bit directory position and a 16-bit count: 2 + 4 + 2.
constexpr size_t CONTAINER_HEADER_SIZE = 8;
// A 16-bit number, a 32-bit position and a 32-bit size: 2 + 4 + 4.
constexpr size_t CONTAINER_ENTRY_SIZE = 10;

/// The directory comes first, so that a cut file can still have one.
std::string makeContainer(const std::vector<ContainerMember>& members)
{
    std::string head = "RZ" + le32(CONTAINER_HEADER_SIZE) + le16(members.size());
    std::string body;
    for (const ContainerMember& member : members) {
        // Must be worked out before the content is appended. With two members the directory ends
        // at 8 + 2 * 10 = 28, so the first content lies at 28 and, if it is 3 bytes long, the
        // second at 31.
        const size_t position = CONTAINER_HEADER_SIZE + members.size() * CONTAINER_ENTRY_SIZE + body.size();
        head += le16(member.number) + le32(position) + le32(member.content.size());
        body += member.content;
    }
    return head + body;
}

/// The combat resource file of the game client.
struct CombatFile {
    void setEntry(int block, int number, uint32_t position, int size)
    {
        // A block holds 4-byte positions from its start and 2-byte sizes from offset 649, both for
        // numbers from 1. Number 160 of block 1 has its position at 1636 and its size at 1967.
        bytes.replace(1000 * block + 4 * (number - 1), 4, le32(position));
        bytes.replace(1000 * block + 649 + 2 * (number - 1), 2, le16(size));
    }

    void add(int block, int number, const std::string& picture)
    {
        // Positions in this file count from 1, hence the + 1; the first picture starts at 1970.
        // The entry must be set before the picture is appended, while the size of `bytes` still
        // tells where it will begin.
        setEntry(block, number, bytes.size() + 1, picture.size());
        bytes += picture;
    }

    // The empty directory: the last size, at 1967, takes two bytes and so ends it at 1969.
    std::string bytes = std::string(1969, '\0');
};

class Resources : public testing::Test {
protected:
    /// The picture that an index gives with this value.
    Ptr<GfxPixmap> loadIndexed(const std::string& value)
    {
        // A new provider is made for each value, so the index just written is the one that counts.
        // The result is null if the index leads to no picture.
        folder.write("index.txt", "g.x = " + value);
        return ResDirectory(folder.directory()).getPixmap(ResId("x"));
    }

    TempDir folder;
    ScopedMedia media;
    ConsoleCapture console;
};

} // namespace

TEST_F(Resources, IdsWithAndWithoutNumbers)
{
    // `count` is how many numbers the id carries. A zero first number does not show in the flat
    // name but still counts when a second one follows, as in x_7; dropping a number from an id
    // without any changes nothing.
    const struct {
        ResId id;
        const char* flat;
        int count;
        ResId dropped;
    } cases[] = {
        {ResId("bg.vcr"), "bg.vcr", 0, ResId("bg.vcr")},
        {ResId("ship", -1), "ship-1", 1, ResId("ship")},
        {ResId("expl", 3, 2), "expl3_2", 2, ResId("expl", 3)},
        {ResId("x", 0, 7), "x_7", 2, ResId("x")},
    };
    for (const auto& c : cases) {
        ResId id = c.id;
        EXPECT_EQ(id.getFlatName(), c.flat);
        EXPECT_TRUE(id.matches(id.name, c.count)) << c.flat;
        id.dropLastNumber();
        EXPECT_TRUE(id == c.dropped) << c.flat;
    }
}

TEST_F(Resources, TheNewestProviderThatHasTheExactIdWins)
{
    // Provider 2 is the newer one and wins for "both", but its plain "ship" does not beat the
    // exact "ship3" of provider 1.
    res_manager.addProvider(new ListedProvider(1, {"both", "ship3"}));
    res_manager.addProvider(new ListedProvider(2, {"both", "ship"}));
    EXPECT_EQ(textOf(res_manager.openStream(ResId("both"))), "2");
    EXPECT_EQ(textOf(res_manager.openStream(ResId("ship", 3))), "1");
    // Streams do not fall back to a shorter name, although provider 2 has "ship".
    EXPECT_FALSE(res_manager.openStream(ResId("ship", 4)));

    // As the newest provider it is asked first. Its failure is passed over for pictures, where
    // older providers then answer, but reaches the caller for streams and fonts.
    res_manager.addProvider(new BrokenProvider());
    EXPECT_EQ(dotOf(res_manager.getPixmap(ResId("both"))), 2);
    EXPECT_EQ(dotOf(res_manager.getPixmap(ResId("ship", 3))), 1);
    // No provider has "ship4", so the number is dropped and "ship" of provider 2 is found.
    EXPECT_EQ(dotOf(res_manager.loadPixmap(ResId("ship", 4))), 2);
    EXPECT_THROW(res_manager.openStream(ResId("both")), FileTooShortException);
    EXPECT_THROW(res_manager.getFont(ResId("font", 1)), FileTooShortException);
    // loadPixmap() throws where getPixmap() would give null, and the message holds the flat name
    // behind a "g." prefix.
    EXPECT_EQ(fileProblemOf<FileOpenException>([] { res_manager.loadPixmap(ResId("bg.vcr", 2)); }),
              "g.bg.vcr2: Resource not found");
}

TEST_F(Resources, HitsFallbacksAndMissesAreAskedForOnce)
{
    // Handed over to the manager; the raw pointer serves to read the names asked for, which
    // happens before shutDown().
    auto* provider = new ListedProvider(1, {"expl"});
    res_manager.addProvider(provider);
    const Ptr<GfxPixmap> picture = res_manager.getPixmap(ResId("expl", 3, 2));
    EXPECT_FALSE(res_manager.getPixmap(ResId("late", 1)));

    // Has exact matches for names that were already answered. If the manager asked again, the
    // results below would change.
    res_manager.addProvider(new ListedProvider(2, {"expl3", "late"}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(res_manager.getPixmap(ResId("expl", 3, 2)), picture);
    // The fallback from "expl3_2" went through "expl3", which therefore has its answer too.
    EXPECT_EQ(res_manager.getPixmap(ResId("expl", 3)), picture);
    EXPECT_FALSE(res_manager.getPixmap(ResId("late")));
    // Five names, each asked for once: three on the way to the hit and two for the miss.
    EXPECT_EQ(provider->asked, (Names{"expl3_2", "expl3", "expl", "late1", "late"}));

    res_manager.shutDown();
    // The manager has let go of its references, so the one left is the test's own.
    EXPECT_EQ(picture->getRefCount(), 1);
    EXPECT_FALSE(res_manager.getPixmap(ResId("expl")));
}

TEST_F(Resources, WhatIsAddedReplacesAMissButNullReplacesNothing)
{
    const ResId id("made");
    // The first request leaves a remembered miss, which addPixmap() must replace for the picture
    // to be seen.
    EXPECT_FALSE(res_manager.getPixmap(id));
    res_manager.addPixmap(id, makePixmap({"7"}));
    res_manager.addPixmap(id, {});
    EXPECT_EQ(dotOf(res_manager.getPixmap(id)), 7);

    const Ptr<GfxAnimation> animation = new GfxAnimation();
    EXPECT_FALSE(res_manager.getAnimation(id));
    res_manager.addAnimation(id, animation);
    res_manager.addAnimation(id, {});
    // Animations fall back to the name without its number as well.
    EXPECT_EQ(res_manager.getAnimation(ResId("made", 5)), animation);
}

TEST_F(Resources, AFinalDotAsksForAnExtension)
{
    for (const char* name : {"a.one", "a.two", "b.two", "c"}) {
        folder.write(name, name);
    }
    const auto open = [&](const char* name) {
        // The extensions work with or without a dot of their own and are tried in the order given,
        // so "a." finds a.one before a.two. If none fits, as for "c.", the name without the dot is
        // tried. Without a final dot a name is taken as it stands.
        return textOf(openWithExtensions(*folder.directory(), name, {"one", ".two"}, fr_Resource));
    };
    EXPECT_EQ(open("a."), "a.one");
    EXPECT_EQ(open("b."), "b.two");
    EXPECT_EQ(open("c."), "c");
    EXPECT_EQ(open("a.two"), "a.two");
    EXPECT_EQ(open("a"), "no stream");
    EXPECT_EQ(open(""), "no stream");
}

TEST_F(Resources, AFolderServesEveryKindByName)
{
    folder.write("vcr/ship3.png", makeDotPicture(1));
    // Both files fit vcr.ship3 and the expected answer is 2, so the .gfx extension comes before
    // .png, and letter case does not matter.
    folder.write("vcr/SHIP3.GFX", makeDotPicture(2));
    folder.write("vcr/bang.wav", makeWave({1, 2, 3}));
    folder.write("font3.fnt", std::string(makeFontFile({{1, 2, {{'a', 5, {0, 0}}}}}).view()));
    folder.write("help/game.dat", "text");
    for (const char* name : {"bad.cd", "bad.wav", "bad.fnt"}) {
        // A header for 2 x 2 pixels followed by a single byte. This is too short for a picture and
        // of the wrong format for a font, which both throw, while a bad sound just counts as
        // absent.
        folder.write(name, makeRawPicture(2, 2, "x"));
    }

    ResDirectory provider(folder.directory());
    EXPECT_EQ(dotOf(provider.getPixmap(ResId("vcr.ship", 3))), 2);
    EXPECT_EQ(provider.getSound(ResId("vcr.bang"))->getLength(), 3);
    // Each "a" is 5 wide, so two make 10.
    EXPECT_EQ(provider.getFont(ResId("font", 3))->getTextWidth("aa"), 10);
    EXPECT_EQ(textOf(provider.openStream(ResId("help.game"))), "text");

    const ResId missing("missing");
    EXPECT_FALSE(provider.getPixmap(missing) || provider.getSound(missing) || provider.getFont(missing));
    EXPECT_THROW(provider.getPixmap(ResId("bad")), FileTooShortException);
    EXPECT_THROW(provider.getFont(ResId("bad")), FileFormatException);
    EXPECT_FALSE(provider.getSound(ResId("bad")));

    // A name that leads nowhere: a picture, a sound or a stream is passed over, and the shipped one may stand in; the
    // program cannot start without its fonts, so a font says why.
    for (const char* name : {"lost.png", "lost.wav", "lost.fnt", "lost.txt"}) {
        std::filesystem::create_symlink("/unmounted/disk/file", folder.hostName(name));
    }
    const ResId lost("lost");
    EXPECT_FALSE(provider.getPixmap(lost) || provider.getSound(lost) || provider.openStream(lost));
    EXPECT_EQ(fileProblemOf([&] { provider.getFont(lost); }),
              folder.hostName("lost.fnt") + ": No such file or directory");
}

TEST_F(Resources, AFolderWhoseListingFailsOnceAnswersFromTheLookThatDecides)
{
    // Each name is found whatever its letter case, so each look at one that the folder does not hold exactly lists
    // it. Where that fails, a font names the reason, and the rest are passed over in silence.
    folder.write("VCR/SHIP3.PNG", makeDotPicture(1));
    folder.write("VCR/BANG.WAV", makeWave({1, 2, 3}));
    folder.write("FONT3.FNT", std::string(makeFontFile({{1, 2, {{'a', 5, {0, 0}}}}}).view()));
    folder.write("HELP/GAME.DAT", "text");
    ResDirectory provider(folder.directory());
    const struct {
        const char* kind;
        // Reduces an answer of any kind to text, so that one loop can compare them.
        std::function<std::string()> find;
        const char* passed_over; ///< What it gives where it passes the name over; none where it names the reason.
        const char* named = "";  ///< The file that the reason is given for, as the user looks for it.
    } cases[] = {
        {"font", [&] { return std::to_string(provider.getFont(ResId("font", 3))->getTextWidth("aa")); }, nullptr,
         "font3.fnt"},
        {"missing font", [&] { return std::to_string(!provider.getFont(ResId("font", 4))); }, nullptr, "font4.fnt"},
        {"picture", [&] { return std::to_string(dotOf(provider.getPixmap(ResId("vcr.ship", 3)))); }, "-1"},
        {"sound",
         [&] {
             const auto sound = provider.getSound(ResId("vcr.bang"));
             return std::to_string(sound ? sound->getLength() : NONE);
         },
         "-1"},
        {"stream", [&] { return textOf(provider.openStream(ResId("help.game"))); }, "no stream"},
    };
    const std::string reason = getReadErrorMessage().c_str();
    for (const auto& c : cases) {
        const std::vector<std::string> answers = answerWhileEachListingFails([&] {
            // A capture for each try, so that an answer holds the messages of that try alone.
            const ConsoleCapture console;
            std::string found;
            const std::string problem = fileProblemOf([&] { found = c.find(); });
            // The console text follows the result. An answer of "-1" and a line break therefore
            // also proves that nothing was written.
            return (problem == "nothing thrown" ? found : problem) + "\n" + console.getText();
        });
        int differing = 0;
        // Answer 0 is what the others are measured against. Each of them must be the same, the
        // silent miss or the named reason, as the kind allows.
        for (std::size_t listing = 1; listing < answers.size(); ++listing) {
            const std::string& answer = answers[listing];
            differing += answer != answers[0];
            const bool is_passed_over = c.passed_over && answer == c.passed_over + std::string("\n");
            const bool names_reason = !c.passed_over && answer == folder.hostName(c.named) + ": " + reason + "\n";
            EXPECT_TRUE(answer == answers[0] || is_passed_over || names_reason)
                << c.kind << ", listing " << listing << " failing: " << answer;
        }
        // At least one failing listing must make a difference; otherwise the test would also pass
        // if the lookup never met the fault.
        EXPECT_GT(differing, 0) << c.kind;
    }
}

TEST_F(Resources, TheIndexNamesOtherFiles)
{
    folder.write("ships/big5.bmp", makeDotPicture(5));
    folder.write("größe.cd", makeDotPicture(6));
    folder.write("boom.wav", makeWave({1, 2}));
    folder.write("a=b", "text");
    folder.write("index.txt", "# Comment\n"
                              "g.ship5 = earlier.\n"
                              "  g.ship5 =  ships\\big5. ; later lines win\n"
                              "\n"
                              "nonsense ; = \n"
                              "G.ship6 = größe.cd\n"
                              "g.ship7 = größe.cd#\n"
                              "s.bang = boom.\n"
                              "help = a=b\n");

    ResDirectory provider(folder.directory());
    EXPECT_EQ(console.getLines(lvl_Error),
              Names{folder.hostName("index.txt") + ":5: file format error -- line ignored"});
    // The later of the two lines wins, its backslash separates folders, and its final dot finds
    // the .bmp file.
    EXPECT_EQ(dotOf(provider.getPixmap(ResId("ship", 5))), 5);
    // The key starts with a capital G and is not matched; ship7 names the same file with a small g
    // and is found.
    EXPECT_EQ(dotOf(provider.getPixmap(ResId("ship", 6))), NONE);
    EXPECT_EQ(dotOf(provider.getPixmap(ResId("ship", 7))), 6);
    EXPECT_TRUE(provider.getSound(ResId("bang")));
    // The line is split at its first equals sign, so the file name may contain another.
    EXPECT_EQ(textOf(provider.openStream(ResId("help"))), "text");
}

TEST_F(Resources, ANameCannotLeadOutOfTheFolder)
{
    folder.write("secret.cd", makeDotPicture(9));
    folder.write("secret.txt", "secret");
    folder.write("inner/plain", makeDotPicture(1));
    // The secrets lie in the working directory, so a name that is resolved there instead of in
    // "inner" would find them.
    const ScopedWorkingDirectory working_directory(folder.hostName());
    ResDirectory provider(folder.directory("inner"));

    // The names try a drive letter, the full path in the program's own form, the parent folder,
    // the full host path, and a drive letter behind the modifier sign.
    for (const simple_string& name : {simple_string("C:secret"),
                                      folder.internalName("secret"),
                                      {"../secret"},
                                      simple_string(folder.hostName("secret")),
                                      {"plain|C:secret"}}) {
        EXPECT_EQ(dotOf(provider.getPixmap(ResId(name))), NONE) << name;
        EXPECT_FALSE(provider.openStream(ResId(name))) << name;
    }
}

TEST_F(Resources, SizeModifier)
{
    folder.write("p.cd", makeRawPicture(2, 2, bytesOf({1, 2, 3, 4})));
    const GfxPoint unchanged(2, 2);
    // "screen" and percentages need a screen to refer to, but even a plain size is ignored without
    // one.
    EXPECT_EQ(loadIndexed("p. | size:4,4")->getSize(), unchanged) << "without a screen";

    const MemoryScreen screen(800, 600);
    // Percentages refer to the 800 x 600 screen: 25% of its height is 150, and 1% is 6. A side may
    // have 1 to 8192 pixels, and one bad side leaves both as they were. In the last case 5368710 *
    // 800 is 704 more than 2^32; in 32 bits it would wrap to 704 and pass as a width of 7.
    const struct {
        const char* size;
        GfxPoint result;
    } cases[] = {
        {"screen", {800, 600}}, {"50%,25%", {400, 150}}, {" 30 , +1%", {30, 6}}, {"8192,1", {8192, 1}},
        {"8193,1", unchanged},  {"50%", unchanged},      {"32,20x", unchanged},  {"0,100", unchanged},
        {"100,-5", unchanged},  {"screens", unchanged},  {"1,2,3", unchanged},   {"5368710%,1", unchanged},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadIndexed(std::string("p. | size:") + c.size)->getSize(), c.result) << c.size;
    }

    const Ptr<GfxPixmap> scaled = loadIndexed("p.|size:5,3");
    // Each pixel takes the source pixel at its scaled position, rounded down. Column 2 of 5 maps
    // to 2 * 2 / 5 = 0 and column 3 to 3 * 2 / 5 = 1, hence three columns of the first and two of
    // the second.
    EXPECT_EQ(readPixels(*scaled), (PixelRows{"11122", "11122", "33344"}));
    // The colours must come along with the pixel values.
    EXPECT_EQ(readRgb(*scaled, 4, 2), readRgb(*loadIndexed("p."), 1, 1));
}

TEST_F(Resources, AScreenSizedPictureScalesToItsLastPixel)
{
    const Ptr<GfxPixmap> large = makeCanvas(1600, 1200, 8);
    // Marks the bottom right corner alone. Column 1919 maps to 1919 * 1600 / 1920 = 1599, but
    // column 1918 to 1598, so the mark must show in exactly one pixel.
    large->drawPixel({1599, 1199}, 5, OPAQUE_ALPHA);
    folder.write("p.bmp", makeBmpPicture(*large));
    const MemoryScreen screen(1920, 1200, 8);
    EXPECT_EQ(readPixels(*loadIndexed("p.|size:screen"), {1917, 1198, 3, 2}), (PixelRows{"...", "..5"}));
}

TEST_F(Resources, AddAndOverlayModifiersApplyFromLeftToRight)
{
    folder.write("p.cd", makeRawPicture(3, 1, bytesOf({1, 2, 250})));
    // 255 is the transparent value of an overlay: the first pixel below shows through, the second
    // becomes 9, and the third lies beyond the overlay's width.
    folder.write("over.cd", makeRawPicture(2, 1, bytesOf({255, 9})));
    folder.write("cut.cd", makeRawPicture(2, 1, ""));
    folder.write("deep.bmp", makeBmpPicture(*makePixmap({"12"}, 24)));

    // Pixels show as digits, then letters from a = 10, with a dot for 0 and # for large values.
    // Adding wraps at 256: 250 + 10 gives 4. The order counts: overlay then add turns the 9 into
    // a, while add then overlay leaves it 9. Unreadable numbers and missing overlays are skipped,
    // and a 24-bit picture is not changed by adding.
    const struct {
        const char *value, *pixels;
    } cases[] = {
        {"p. | add:10", "bc4"},        {"p.|  |add:-1|", ".1#"},      {"p. | add:x | add:1y | missing.", "12#"},
        {"p. | over. | add:1", "2a#"}, {"p. | add:1 | over.", "29#"}, {"deep. | add:1", "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readPixels(*loadIndexed(c.value)), PixelRows{c.pixels}) << c.value;
    }
    // A missing overlay is skipped, but without the first picture there is nothing to lay it on.
    // An overlay that exists and is cut short throws.
    EXPECT_FALSE(loadIndexed("missing. | over."));
    EXPECT_THROW(loadIndexed("p. | cut."), FileTooShortException);
}

TEST_F(Resources, AContainerServesPicturesByMemberNumber)
{
    // Member 1012 comes twice, and the first one counts. Pictures may also be compressed or BMP
    // files.
    ResProviderResFile provider(streamOf(makeContainer({{1012, makeDotPicture(1)},
                                                        {1012, makeDotPicture(2)},
                                                        {306, compressPicture(makeDotPicture(3))},
                                                        {303, makeBmpPicture(*makePixmap({"4"}, 24))},
                                                        {4101, makeDotPicture(5)},
                                                        {3005, makeDotPicture(6)},
                                                        {65535, makeDotPicture(7)}})));
    // A name stands for a range of member numbers: ship 12 is 1012, planet 5 is 3005. Base 7 is
    // member 303, although base 6 is 306. Names are case-sensitive and take exactly one number.
    // Since 68541 is 65536 + 3005, it finds member 3005, but -1 does not find 65535. 1000 +
    // INT32_MAX does not fit an int, so the range must be checked before adding.
    const struct {
        ResId id;
        int dot;
    } cases[] = {
        {ResId("ship", 12), 1},           {ResId("base", 6), 3},    {ResId("base", 7), 4},
        {ResId("vcr.ftr", 1), 5},         {ResId("planet", 5), 6},  {ResId("res", 65535), 7},
        {ResId("res", 68541), 6},         {ResId("res", -1), NONE}, {ResId("ship", 13), NONE},
        {ResId("ship", 12, 1), NONE},     {ResId("base"), NONE},    {ResId("Ship", 12), NONE},
        {ResId("ship", INT32_MAX), NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dotOf(provider.getPixmap(c.id)), c.dot) << c.id.getFlatName();
    }
}

TEST_F(Resources, AResourceStreamShowsOneMember)
{
    std::string bytes = makeContainer({{1, "one"}, {2, "far"}, {3, "long"}, {4, "four"}});
    // Offset 2 in an entry is its position and offset 6 its size. Member 2 now starts far behind
    // the end, and member 3 claims more bytes than there are.
    bytes.replace(CONTAINER_HEADER_SIZE + CONTAINER_ENTRY_SIZE + 2, 4, le32(0x80000000));
    bytes.replace(CONTAINER_HEADER_SIZE + 2 * CONTAINER_ENTRY_SIZE + 6, 4, le32(0xFFFFFFFF));
    ResourceStream container(streamOf(bytes));
    // Until a member is open there is nothing to read.
    EXPECT_FALSE(container.hasCapabilities(cap_Read));

    ASSERT_TRUE(container.openMember(1));
    // A failed opening leaves member 1 open, as the text read below shows.
    EXPECT_FALSE(container.openMember(2) || container.openMember(3) || container.openMember(5));
    EXPECT_EQ(container.getCapabilities(), cap_Read | cap_Seek);
    EXPECT_EQ(readText(container), "one");
    // The stream ends with its member and does not run on into the bytes of the next.
    EXPECT_EQ(readText(container), "");
}

TEST_F(Resources, DamagedContainers)
{
    const auto problemOf = [](const std::string& bytes) {
        return fileProblemOf<FileFormatException>([&] { ResourceStream container(streamOf(bytes)); });
    };
    EXPECT_TRUE(problemOf("ZR" + le32(8) + le16(0)).ends_with("File is not a resource file"));
    EXPECT_TRUE(problemOf("RZ" + le32(0x80000000) + le16(1)).ends_with("File is too short"));
    // The directory position lies behind the end, but with no members there is no directory to
    // read.
    EXPECT_EQ(problemOf("RZ" + le32(99) + le16(0)), "nothing thrown");

    const std::string whole = makeContainer({{1, makeDotPicture(1)}, {2, makeDotPicture(2)}});
    const size_t directory_end = CONTAINER_HEADER_SIZE + 2 * CONTAINER_ENTRY_SIZE;
    // Cuts the file at each possible length. Below 8 bytes the header is incomplete, from 8 to 27
    // the directory is, and from 28 on the file opens and its members decide.
    for (size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        folder.write("cut.res", whole.substr(0, length));
        if (length < directory_end) {
            const char* message = length < CONTAINER_HEADER_SIZE ? "File is not a resource file" : "File is too short";
            EXPECT_TRUE(problemOf(whole.substr(0, length)).ends_with(message));
            continue;
        }
        ResManager manager;
        manager.addProvider(new ResProviderResFile(folder.internalName("cut.res")));
        for (const int n : {1, 2}) {
            // Both pictures have the same size, so picture n is whole once n of them fit behind
            // the directory. A cut one counts as missing, because the manager passes over the
            // failure.
            const bool is_complete = length >= directory_end + n * makeDotPicture(n).size();
            EXPECT_EQ(dotOf(manager.getPixmap(ResId("res", n))), is_complete ? n : NONE);
        }
    }
}

TEST_F(Resources, TheClientsCombatFileHasShipsForBothSides)
{
    // Block 0 holds the pictures for "rship" and block 1 those for "lship", each numbered from 1
    // to 160.
    CombatFile file;
    file.add(0, 1, makeRawPicture(2, 1, bytesOf({3, 4})));
    file.add(0, 160, makeDotPicture(5));
    file.add(1, 1, makeDotPicture(6));
    file.add(1, 160, makeDotPicture(7));
    // Three entries that must count as empty: a position inside the directory, a size of zero and
    // a position far behind the end.
    file.setEntry(0, 2, 1, 7);
    file.setEntry(0, 3, 1970, 0);
    file.setEntry(0, 4, 0x80000001, 7);

    ResProviderClientVcr provider(streamOf(file.bytes));
    // The first pixel of the picture, 3, is its transparent colour.
    EXPECT_EQ(provider.getPixmap(ResId("rship", 1))->getColorKey(), 3u);
    EXPECT_EQ(dotOf(provider.getPixmap(ResId("rship", 160))), 5);
    EXPECT_EQ(dotOf(provider.getPixmap(ResId("lship", 1))), 6);
    EXPECT_EQ(dotOf(provider.getPixmap(ResId("lship", 160))), 7);
    // Number 5 has an entry of zeros, while -1, 0 and 161 lie outside the block.
    for (const int absent : {-1, 0, 2, 3, 4, 5, 161}) {
        EXPECT_FALSE(provider.getPixmap(ResId("rship", absent))) << absent;
    }
    EXPECT_FALSE(provider.getPixmap(ResId("rship", 1, 1)) || provider.getPixmap(ResId("ship", 1)));
    // One byte less than the whole directory.
    EXPECT_THROW(ResProviderClientVcr(streamOf(file.bytes.substr(0, 1968))), FileTooShortException);
}

TEST_F(Resources, TheClientsFolderHasAllShipsButOne)
{
    folder.write("VPL199.BMP", makeDotPicture(1));
    folder.write("vpl200.bmp", makeDotPicture(2));
    ResProviderClientBitmaps provider(folder.directory());
    EXPECT_EQ(dotOf(provider.getPixmap(ResId("ship", 199))), 1);
    // Ship 200 is refused although its file is there, whereas 198 has none. A second number or
    // another name finds nothing either.
    for (const ResId& id : {ResId("ship", 200), ResId("ship", 198), ResId("ship", 199, 1), ResId("rship", 199)}) {
        EXPECT_FALSE(provider.getPixmap(id)) << id.getFlatName();
    }
}

TEST_F(Resources, SpecificationsNameAProviderAndAHostPath)
{
    CombatFile combat_file;
    combat_file.add(0, 1, makeDotPicture(4));
    folder.write("combat", combat_file.bytes);
    // On the host a colon and a backslash are ordinary characters of a file name, so the path
    // after the prefix must be taken literally and not as a drive or a folder.
    folder.write("a:b\\c/ship1.cd", makeDotPicture(1));
    folder.write("c:extra.res", makeContainer({{1001, makeDotPicture(2)}}));
    folder.write("vpl1.cd", makeDotPicture(3));
    const ScopedWorkingDirectory working_directory(folder.hostName());

    // A prefix may be in capitals and have spaces around its colon. Without one, the path is a
    // container, even if it has a colon itself. An empty path means the working directory, where
    // vpl1.cd is ship 1. A missing folder is accepted and serves nothing.
    const struct {
        std::string prefix, path;
        const char* picture;
        int dot;
    } cases[] = {
        {"dir:", folder.hostName("a:b\\c"), "ship", 1},
        {"DIR :  ", "a:b\\c", "ship", 1},
        {"dir:", "missing", "ship", NONE},
        {"res:", folder.hostName("c:extra.res"), "ship", 2},
        {"", "c:extra.res", "ship", 2},
        {"wp:", "", "ship", 3},
        {"wpvcr:", "./combat", "rship", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix + c.path);
        ResManager manager;
        console.clear();
        EXPECT_TRUE(addResourceSpec(manager, simple_string(c.prefix + c.path)));
        EXPECT_EQ(console.getLines(lvl_Info), Names{"Added resource `" + c.path + "'."});
        EXPECT_EQ(dotOf(manager.getPixmap(ResId(c.picture, 1))), c.dot);
    }

    console.clear();
    // Without a prefix the combat file is read as a container, which it is not.
    EXPECT_FALSE(addResourceSpec(res_manager, "combat"));
    EXPECT_FALSE(addResourceSpec(res_manager, "wpvcr:vpl1.cd"));
    EXPECT_EQ(console.getLines(lvl_Error),
              (Names{"combat: File is not a resource file", "vpl1.cd: File is too short"}));
    // Blanks before the prefix are not skipped here, unlike in the lines of a list.
    EXPECT_FALSE(addResourceSpec(res_manager, " dir:x"));
}

TEST_F(Resources, AListGoesOnAfterABadLine)
{
    folder.write("früh/one.cd", makeDotPicture(1));
    folder.write("früh/two.cd", makeDotPicture(1));
    folder.write("late/two.cd", makeDotPicture(2));
    // A semicolon starts a comment, and empty lines are skipped.
    const std::string first = " dir:" + folder.hostName("früh") + " ; my pictures\n\n; note\n";
    const std::string last = "dir:" + folder.hostName("late");

    // Here a # starts no comment, so "# note" is the bad line. The result is false, yet the lines
    // before and after it take effect.
    EXPECT_FALSE(loadResourceConfig(res_manager, *streamOf(first + "# note\n" + last)));
    EXPECT_EQ(console.getLevels(), (std::vector{lvl_Info, lvl_Error, lvl_Info}));
    EXPECT_EQ(dotOf(res_manager.getPixmap(ResId("one"))), 1);
    // Both folders have "two"; the later line wins.
    EXPECT_EQ(dotOf(res_manager.getPixmap(ResId("two"))), 2);
    EXPECT_TRUE(loadResourceConfig(res_manager, *streamOf(first + last)));
}

TEST_F(Resources, AFolderWhoseIndexCannotBeReadStillServes)
{
    folder.write("x.cd", makeDotPicture(1));
    // Reading it fails at once, as a failing disk does.
    std::filesystem::create_symlink("/proc/self/mem", folder.hostName("index.txt"));

    // The unreadable index is reported as an error, but the folder is still added and finds its
    // files by name.
    EXPECT_TRUE(addResourceSpec(res_manager, simple_string("dir:" + folder.hostName())));
    EXPECT_EQ(console.getLines(lvl_Error), Names{folder.hostName("index.txt") + ": Input/output error"});
    EXPECT_EQ(dotOf(res_manager.getPixmap(ResId("x"))), 1);
}
