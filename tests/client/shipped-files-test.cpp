// What the screens rely on in specs/ and resource/, checked through the program's own loaders.

#include "game/directories.h"
#include "game/friendly-codes.h"
#include "game/hull-function-definitions.h"
#include "game/race-names.h"
#include "game/ship-list.h"
#include "gfx/bitmap-font.h"
#include "gfx/context.h"
#include "sound/sample.h"
#include "support/base/console-capture.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/game/scoped-game.h"
#include "support/gfx/canvases.h"
#include "support/media/resources.h"
#include "util/charset.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

/// The numbers of the font files.
enum FontFile { file_Big = 1, file_Bold, file_Small, file_Fixed, file_Normal, file_BigBold, file_Spare };

constexpr int CUSTOM_SHIP_PICTURE = 200;

// Loads the shipped specs and resources for each test. The members are built before the
// constructor's body runs, so capture already listens when loadGame() reports its warnings, which
// the first test counts.
class ShippedFiles : public testing::Test {
protected:
    ShippedFiles()
    {
        installShippedResources();
        loadGame(game.folder.internalName(), internalNameOf(shippedPath("specs")), game.tables);
    }

    ScopedGame game;
    ConsoleCapture capture;
    MemoryScreen screen{800, 600};
    ScopedMedia media;
};

// Throws rather than returning null, so a missing font fails the test at once and callers may
// dereference the result.
Ptr<GfxFont> loadFont(int file)
{
    Ptr<GfxFont> font = res_manager.getFont(ResId("font", file));
    if (!font) {
        throw std::runtime_error("no font " + std::to_string(file));
    }
    return font;
}

/// Throws where the manager would fall back to the numberless picture.
Ptr<GfxPixmap> loadOwnPicture(const char* name, int number = 0)
{
    Ptr<GfxPixmap> picture = res_manager.loadPixmap(ResId(name, number));
    // For a number without a picture of its own the manager gives the picture of the bare name, so
    // equal pixels betray a missing file. Number 0 stands for the bare name itself and is not
    // compared.
    if (number != 0 && haveSamePixels(*picture, *res_manager.loadPixmap(ResId(name)))) {
        throw std::runtime_error(name + std::to_string(number) + " is only the fallback");
    }
    return picture;
}

/// The pixels that are not transparent, as '#'.
PixelRows readOutline(const GfxPixmap& sprite)
{
    PixelRows rows(sprite.getSize().y, std::string(sprite.getSize().x, '#'));
    for (int y = 0; y < sprite.getSize().y; ++y) {
        for (int x = 0; x < sprite.getSize().x; ++x) {
            if (sprite.getPixel({x, y}) == sprite.getColorKey()) {
                rows[y][x] = '.';
            }
        }
    }
    return rows;
}

// Checks a picture with a transparent surround. The corner must have the colour key, and that key
// must be black. The content must be wider than half the picture, so a 64-pixel sprite needs at
// least 33 columns, which catches a nearly empty one.
void expectSprite(const GfxPixmap& sprite, GfxPoint size)
{
    EXPECT_EQ(sprite.getSize(), size);
    EXPECT_FALSE(sprite.hasAlphaChannel());
    EXPECT_EQ(sprite.getPixel({0, 0}), sprite.getColorKey());
    EXPECT_EQ(readRgb(sprite, 0, 0), 0U) << "turning a sprite leaves black around it";
    EXPECT_GT(sprite.getContentBounds(sprite.getColorKey()).w, size.x / 2);
}

void expectOpaque(const GfxPixmap& picture, GfxPoint size)
{
    EXPECT_EQ(picture.getSize(), size);
    EXPECT_FALSE(picture.hasAlphaChannel());
    EXPECT_EQ(picture.getColorKey(), TRANSPARENT_COLOR);
}

/// From 0 to 255.
int getMeanBrightness(const GfxPixmap& picture)
{
    const GfxPoint size = picture.getSize();
    int sum = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const uint32_t color = readRgb(picture, x, y);
            // The top channel is not masked, so readRgb() must leave the bits above it clear.
            // Colour 0x204060 adds 32 + 64 + 96 = 192, and the division by three channels gives
            // 64. Even a white picture of 800 by 600 sums to 367,200,000, which fits an int.
            sum += static_cast<int>((color >> 16) + (color >> 8 & 0xFF) + (color & 0xFF));
        }
    }
    return sum / (3 * size.x * size.y);
}

// Starting from 0, the price test also demands that the first component costs something, and equal
// prices fail. The name must fit 100 pixels in the small font, and the short name must really be
// shorter.
template <typename List>
void expectRisingPricesAndShortNames(const List& components)
{
    const Ptr<GfxFont> font = loadFont(file_Small);
    int previous_price = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        const GComponent& component = *components[i];
        SCOPED_TRACE(component.getName());
        EXPECT_GT(component.getCost().get(el_Money), previous_price);
        EXPECT_LE(font->getTextWidth(component.getName()), 100);
        EXPECT_LT(component.getShortName().size(), component.getName().size());
        previous_price = component.getCost().get(el_Money);
    }
}

// Collects the code points that the fonts must have: the symbols and private-use glyphs listed
// here, Latin-1, and whatever the program's charsets map their 256 bytes to. The set drops
// duplicates.
std::set<uint32_t> listNeededCharacters()
{
    std::set<uint32_t> codes = {0x2010, 0x2012, 0x2022, 0x2191, 0x2193, 0x2264, 0x2265,
                                0x25A0, 0x25B6, 0x25C0, 0xE142, 0xE143, 0xE144};
    for (uint32_t code = 0xE100; code <= 0xE140; ++code) {
        codes.insert(code);
    }
    // An int, because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int byte = 0; byte <= UINT8_MAX; ++byte) {
        codes.insert(byte);
        for (unsigned n = 0; n < getNumCharsets(); ++n) {
            codes.insert(charsetToUnicode(getCharset(n), byte));
        }
    }
    // Control characters need no glyph: everything below 0x20 and from 0x7F to 0x9F goes, while
    // the no-break space 0xA0 stays.
    std::erase_if(codes, [](uint32_t code) { return code < ' ' || (code >= 0x7F && code < 0xA0); });
    return codes;
}

// Looks from first_row down to the bottom: 0 tests the whole glyph, the height minus 1 just the
// last row, and the row under the baseline whatever hangs below the line.
bool hasInk(const GfxGlyph& glyph, int first_row)
{
    for (int y = first_row; y < glyph.getHeight(); ++y) {
        for (int x = 0; x < glyph.getWidth(); ++x) {
            if (glyph.getBit(x, y)) {
                return true;
            }
        }
    }
    return false;
}

/// The values of a sound as a mono output plays them.
std::vector<int16_t> listenTo(const ResId& id)
{
    const SfxSampleData* sample = res_manager.getSound(id).sample;
    if (sample == nullptr) {
        throw std::runtime_error("no sound");
    }
    // One 16-bit value for each sample, hence twice the length in bytes below. This holds only
    // with the output opened as mono; a stereo one would need double the room.
    std::vector<int16_t> values(sample->getLength());
    sample->mix(reinterpret_cast<uint8_t*>(values.data()), 2 * sample->getLength(), UINT8_MAX, 0, 0);
    return values;
}

} // namespace

TEST_F(ShippedFiles, SpecsLoadWithOnlyTheWarningAboutTheConfiguration)
{
    EXPECT_EQ(capture.getLines(lvl_Error), ConsoleCapture::Lines());
    // This is an ASSERT because the next line reads the first entry. Searching for "onfig" finds
    // the word with a large or a small c.
    ASSERT_EQ(capture.getLines(lvl_Warning).size(), 1U) << capture.getText();
    EXPECT_NE(capture.getLines(lvl_Warning)[0].find("onfig"), std::string::npos);

    for (const int function :
         {hf_Hyperdrive, hf_Tow, hf_PlanetImmunity, hf_Boarding, hf_AntiCloakImmunity, hf_FullWeaponry, hf_Commander}) {
        EXPECT_NE(hullfunc_definitions.getBasicFunctionById(function), nullptr) << function;
    }
    for (const char* code : {"NTP", "NT0", "NT5", "NT9", "mkt", "lfm", "ATT", "NUK"}) {
        EXPECT_TRUE(isKnownFriendlyCode(code, false)) << code;
    }
    for (const char* file : {"shiplist.txt", "hullfunc.txt", "xtrfcode.txt"}) {
        EXPECT_FALSE(spec_directory->tryOpenFile(file, om_Read)) << file << " would apply to every game";
    }
}

TEST_F(ShippedFiles, ComponentsRiseInPriceAndStrength)
{
    expectRisingPricesAndShortNames(beam_spec);
    expectRisingPricesAndShortNames(torp_spec);
    expectRisingPricesAndShortNames(engine_spec);
    for (int id = 2; id <= NUM_BEAMS; ++id) {
        EXPECT_GT(getBeam(id).getDamagePower(), getBeam(id - 1).getDamagePower()) << id;
        EXPECT_GT(getTorpLauncher(id).getDamagePower(), getTorpLauncher(id - 1).getDamagePower()) << id;
    }
    for (int id = 1; id <= NUM_ENGINES; ++id) {
        EXPECT_EQ(getEngine(id).getMaxEfficientWarp(), id);
    }
}

TEST_F(ShippedFiles, HullsSuitTheCombatEngines)
{
    ASSERT_GE(getNumHulls(), 40);
    EXPECT_GT(getHull(1).getMaxBeams(), 0) << "the simulator's new ships have hull 1";
    std::set<int> pictures;
    for (int id = 1; id <= getNumHulls(); ++id) {
        const GHull& hull = getHull(id);
        SCOPED_TRACE(hull.getName());
        EXPECT_TRUE(hull.getMass() >= 20 && hull.getMass() <= 900);
        EXPECT_LE(std::max({hull.getMaxBeams(), hull.getMaxLaunchers(), hull.getNumBays()}), 10);
        EXPECT_TRUE(hull.getMaxLaunchers() == 0 || hull.getNumBays() == 0);
        EXPECT_TRUE(hull.getPictureNumber() >= 1 && hull.getPictureNumber() <= 160);
        // insert() reports false for a number that is already there, so no two hulls may share a
        // picture. The limit of 160 also keeps them apart from CUSTOM_SHIP_PICTURE.
        EXPECT_TRUE(pictures.insert(hull.getPictureNumber()).second);
    }
}

TEST_F(ShippedFiles, EveryRaceHasANarrowAdjectiveAndHullsOfItsOwn)
{
    const Ptr<GfxFont> font = loadFont(file_Normal);
    // Maps a hull number to the races that can build it. Looking up a hull that nobody builds adds
    // an empty set, which the check below then reports.
    std::map<int, std::set<int>> builders;
    for (int race = 1; race <= NUM_PLAYERS; ++race) {
        EXPECT_LE(font->getTextWidth(race_names.getAdjectiveName(race)), 7 * font->getTextWidth("m"));
        for (int slot = 1; slot <= NUM_HULLS_PER_PLAYER; ++slot) {
            builders[getTruehull(race, slot)].insert(race);
        }
    }
    EXPECT_EQ(race_names.getAdjectiveName(NUM_PLAYERS), "Pellam");

    std::set<int> races_with_own_hull;
    for (int id = 1; id <= getNumHulls(); ++id) {
        EXPECT_FALSE(builders[id].empty()) << id;
        if (builders[id].size() == 1) {
            // merge() empties the hull's own set, which is not read again. A race with several
            // hulls of its own counts once, so the size reaches NUM_PLAYERS only if no race is
            // left out.
            races_with_own_hull.merge(builders[id]);
        }
    }
    EXPECT_EQ(std::ssize(races_with_own_hull), NUM_PLAYERS);
}

TEST_F(ShippedFiles, FontsHaveEveryCharacterInTheirCell)
{
    const struct {
        int file, height;
        bool last_row_blank;
    } cases[] = {{file_Big, 21, false},   {file_Bold, 16, true},     {file_Small, 10, false}, {file_Fixed, 16, false},
                 {file_Normal, 16, true}, {file_BigBold, 21, false}, {file_Spare, 14, false}};
    const std::set<uint32_t> codes = listNeededCharacters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Ptr<GfxFont> loaded = loadFont(c.file);
        const auto& font = dynamic_cast<const GfxBitmapFont&>(*loaded);
        EXPECT_EQ(font.getTextHeight(""), c.height);
        for (const uint32_t code : codes) {
            const GfxGlyph* glyph = font.getGlyph(code);
            ASSERT_NE(glyph, nullptr) << code;
            EXPECT_EQ(hasInk(*glyph, 0), code != ' ' && code != 0xA0) << code;
            EXPECT_FALSE(c.last_row_blank && hasInk(*glyph, c.height - 1)) << code;
            EXPECT_TRUE(c.file != file_Fixed || glyph->getWidth() == 8) << code;
        }

        // First row below the baseline: 16 - 4 = 12 for a height of 16, so row 11 must have ink
        // and rows 12 to 15 none. The É must stand on the same row as the E, with its accent going
        // upwards.
        const int baseline = c.height - c.height / 4;
        for (const uint32_t letter : {U'E', U'É'}) {
            EXPECT_TRUE(hasInk(*font.getGlyph(letter), baseline - 1));
            EXPECT_FALSE(hasInk(*font.getGlyph(letter), baseline));
        }
    }
}

TEST_F(ShippedFiles, TheTypefacesNoticeGoesWithTheFonts)
{
    const std::string notice = readHostFile(shippedPath("resource/dejavu-copyright.txt"));
    for (const char* part : {"Copyright (c) 2003 by Bitstream, Inc.", "DejaVu changes are in public domain",
                             "this permission notice shall\n be included in all copies"}) {
        EXPECT_NE(notice.find(part), std::string::npos) << part;
    }
}

TEST_F(ShippedFiles, SampleOfEveryFontStaysInItsCells)
{
    const struct {
        int file;
        const char* role;
    } fonts[] = {{file_Big, "big"},       {file_Bold, "bold"},        {file_Small, "small"}, {file_Fixed, "fixed"},
                 {file_Normal, "normal"}, {file_BigBold, "big bold"}, {file_Spare, "spare"}};
    const simple_string samples[] = {
        "The Warden fires 10 beams: 0123456789 +-*/=%",
        "Àçcénts: ÅÉÎÕÜ ßæøñ ¿¡ «» ‐‒•↑↓≤≥■",
        "\uE142 versus \uE143   ▶ ◀ \uE144 \uE140   \uE100\uE10F\uE120\uE13F",
    };
    constexpr int MARGIN = 8;
    constexpr int LABEL_WIDTH = 160;
    const Ptr<GfxPixmap> sheet = makeCanvas(720, 440);
    const auto drawLine = [&](const GfxFont& font, const simple_string& text, GfxPoint pt) {
        // Drawn alone on a canvas of three lines, the ink must stay in the middle one.
        const int height = font.getTextHeight("");
        const Ptr<GfxPixmap> cell = makeCanvas(sheet->getSize().x, 3 * height);
        font.outText(GfxContext(*cell).setColor(standard_palette_pixels[color_White]), {0, height}, text);
        const GfxRect ink = cell->getContentBounds(0);
        // The width left on the sheet counts too: a sample starts at x = 168, so it may take 720 -
        // 168 - 8 = 544 pixels.
        EXPECT_TRUE(GfxRect(0, height, sheet->getSize().x - pt.x - MARGIN, height).contains(ink))
            << text << ": " << ink;
        cell->blitPartTo(*sheet, pt.x, pt.y, {0, height, sheet->getSize().x - pt.x, height});
    };

    int y = MARGIN;
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.role);
        const Ptr<GfxFont> font = loadFont(f.file);
        drawLine(*font, simple_string("font" + std::to_string(f.file) + ": " + f.role), {MARGIN, y});
        for (const simple_string& text : samples) {
            drawLine(*font, text, {MARGIN + LABEL_WIDTH, y});
            y += font->getTextHeight("");
        }
        y += MARGIN;
    }
    // The font heights add up to 114, so three rows of each, a margin after each font and one at
    // the top need 3 * 114 + 56 + 8 = 406 of the 440 pixels.
    EXPECT_LE(y, sheet->getSize().y);
    if (const char* folder = std::getenv("VANTREL_SNAPSHOTS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(savePicture(*sheet, std::string(folder) + "/fonts.bmp"));
    }
}

TEST_F(ShippedFiles, TextsFitTheFixedLayouts)
{
    // The room is a width in pixels. The limit of 13 for "m" bounds layouts measured in that
    // letter as well: the 7 of them that a race's adjective may take are at most 91 pixels.
    const struct {
        int file;
        const char* text;
        int room;
    } cases[] = {
        {file_Big, "ESC", 41},
        {file_Big, "Tab", 36},
        {file_Big, "▶▶", 20},
        {file_Big, "\uE144◀", 20},
        {file_Big, "↑", 16},
        {file_Big, "↓", 16},
        {file_Small, "Torpedoes: 999", 100},
        {file_Normal, "m", 13},
        {file_Normal, "Damage: 100%", 104},
        {file_Normal, "10000.0", 4 * loadFont(file_Normal)->getTextWidth("m")},
        {file_Normal, "\uE142 versus \uE143", 140},
    };
    for (const auto& c : cases) {
        EXPECT_LE(loadFont(c.file)->getTextWidth(c.text), c.room) << c.text;
    }
}

TEST_F(ShippedFiles, EveryHullHasItsOwnPortraitAndSprites)
{
    std::vector<int> numbers = {0, CUSTOM_SHIP_PICTURE};
    for (int id = 1; id <= getNumHulls(); ++id) {
        numbers.push_back(getHull(id).getPictureNumber());
    }
    for (const int number : numbers) {
        SCOPED_TRACE(number);
        expectOpaque(*loadOwnPicture("ship", number), {105, 93});

        // A clone, since the flips change the pixels in place. Flipping both ways is a half turn:
        // the pixel at (10, 20) goes to (63 - 10, 63 - 20) = (53, 43), and the left-facing sprite
        // must be just that.
        const Ptr<GfxPixmap> sprite = loadOwnPicture("rship", number)->clone();
        const Ptr<GfxPixmap> facing_left = loadOwnPicture("lship", number);
        expectSprite(*sprite, {64, 64});
        expectSprite(*facing_left, {64, 64});
        sprite->flipHorizontal();
        sprite->flipVertical();
        EXPECT_TRUE(haveSamePixels(*sprite, *facing_left));
    }
}

TEST_F(ShippedFiles, CombatSpritesHaveAColourKey)
{
    expectOpaque(*loadOwnPicture("planet"), {105, 93});
    expectSprite(*loadOwnPicture("vcr.planet"), {90, 90});
    expectSprite(*loadOwnPicture("vcr.ship"), {64, 64});
    expectSprite(*loadOwnPicture("vcr.torpedo"), {12, 5});
    for (int owner = 0; owner <= NUM_OWNERS; ++owner) {
        SCOPED_TRACE(owner);
        expectSprite(*loadOwnPicture("vcr.ftr", owner), {9, 7});
    }
    for (const char* name : {"expl", "shield", "ship.rotated"}) {
        EXPECT_FALSE(res_manager.getPixmap(ResId(name, 1, 1))) << "the program makes " << name;
    }
}

TEST_F(ShippedFiles, BackgroundsAreDarkEnoughForWhiteText)
{
    // The last field limits the mean brightness, not that of a single pixel, on a scale from 0 to
    // 255. Two of the pictures must be as large as the fixture's screen, 800 by 600.
    const struct {
        const char* name;
        GfxPoint size;
        int brightest;
    } cases[] = {
        {"vcr.bg", {640, 240}, 32}, {"bg.vcr", screen->getSize(), 32}, {"vusk.background", screen->getSize(), 32},
        {"winblue", {32, 32}, 90},  {"wingreen", {32, 32}, 90},        {"winred", {32, 32}, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ptr<GfxPixmap> picture = loadOwnPicture(c.name);
        expectOpaque(*picture, c.size);
        EXPECT_LE(getMeanBrightness(*picture), c.brightest);
    }
}

TEST_F(ShippedFiles, EitherStateOfAButtonCoversTheOther)
{
    for (const char* name : {"cb", "radio"}) {
        SCOPED_TRACE(name);
        const Ptr<GfxPixmap> off = res_manager.loadPixmap(ResId(name, 1));
        const Ptr<GfxPixmap> on = res_manager.loadPixmap(ResId(name, 2));
        expectSprite(*off, {18, 18});
        // With equal outlines, drawing one state over the other leaves no pixel of the old one
        // showing. This also holds the second picture to the size checked for the first.
        EXPECT_EQ(readOutline(*on), readOutline(*off));
        EXPECT_FALSE(haveSamePixels(*on, *off));
    }
}

TEST_F(ShippedFiles, IconIsABitmapThatSdlReads)
{
    SDL_Surface* icon = SDL_LoadBMP(shippedPath("resource/vantrel.bmp").c_str());
    ASSERT_NE(icon, nullptr);
    expectOpaque(GfxPixmap(icon, true), {32, 32});
}

TEST_F(ShippedFiles, SoundsAreDistinctShortAndClean)
{
    // listenTo() sizes its buffer for mono, so the output must be opened that way before the first
    // sound is read.
    openTestSound({.stereo = false});
    ASSERT_TRUE(isSoundOpen());

    const struct {
        const char* name;
        int last_number;
    } cases[] = {{"vcr.beam", NUM_BEAMS}, {"vcr.tlaun", NUM_TORPS}, {"vcr.flaun", 0},
                 {"vcr.bangf", 0},        {"vcr.bang", 0},          {"vcr.thit", 0}};
    std::set<std::vector<int16_t>> heard;
    for (const auto& c : cases) {
        for (int number = 0; number <= c.last_number; ++number) {
            SCOPED_TRACE(c.name + std::to_string(number));
            const std::vector<int16_t> values = listenTo(ResId(c.name, number));
            // Number 0 is the sound of the bare name, so a numbered one that merely repeats it
            // fails here, as do two equal numbered ones.
            EXPECT_TRUE(heard.insert(values).second);
            EXPECT_LT(std::ssize(values), 2 * getSoundFormat().frequency);
            // A sound that starts or ends away from 0 would jump there from silence, which is
            // heard as a click.
            EXPECT_EQ(values.front(), 0);
            EXPECT_EQ(values.back(), 0);
            const auto [lowest, highest] = std::ranges::minmax(values);
            // The negation is done in int, so even -32768 turns into 32768 without overflow. From
            // -12000 and 9000 the peak is 12000. The upper limit below stays short of 32767, where
            // 16-bit sound clips.
            const int peak = std::max<int>(-lowest, highest);
            EXPECT_TRUE(peak > 5000 && peak < 32000) << peak;
        }
    }
}
