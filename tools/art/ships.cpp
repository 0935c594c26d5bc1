/*
 * Turns text descriptions of ships and small craft into picture files. The rows of a ship each add
 * a part to one model, which is then photographed as a portrait and from above. The rows of a
 * small craft are strings of letters that become pixels directly. Both take their colours from a
 * livery named in the head of the section, so the liveries are read first.
 */
#include "art/ships.h"

#include "art/parts.h"
#include "art/space.h"
#include "art/studio.h"
#include "common/table.h"

namespace {

constexpr int DEFAULT_PICTURE = 0;
constexpr int CUSTOM_SHIP_PICTURE = 200;

void makeShip(Section& ship, const std::vector<Livery>& liveries, const std::string& target)
{
    const int number = ship.head.takeInteger(DEFAULT_PICTURE, CUSTOM_SHIP_PICTURE);
    const Livery& livery = ship.head.takeChoice(liveries);
    // The ship is centred, so even the longest one, at 62 of 64 pixels, leaves a pixel free at
    // either end.
    const int length = ship.head.takeInteger(1, SPRITE_SIZE - 2);
    ship.head.expectEnd();

    Model model;
    for (Row& row : ship.rows) {
        addPart(model, row);
    }

    // The default picture has no number in its name: 0 gives "ship.png", 7 gives "ship7.png".
    const std::string ending = (number == DEFAULT_PICTURE ? "" : std::to_string(number)) + ".png";
    photographPortrait(model, livery, length, paintPortraitSky(livery.sky, number)).savePng(target + "/ship" + ending);
    const Picture sprite = photographFromAbove(model, livery, length);
    sprite.saveSprite(target + "/rship" + ending);
    sprite.mirrored().saveSprite(target + "/lship" + ending);
    if (number == DEFAULT_PICTURE) {
        sprite.saveSprite(target + "/vcr/ship.png");
    }
}

// A capital is the lit shade of a colour and the small letter its dark one. A dot leaves the pixel
// empty, and `row` only serves to say where an unknown letter stands.
Pixel findPixel(const Row& row, char letter, const Livery& livery)
{
    const std::pair<char, Color> palette[] = {
        {'H', livery.hull * 1.25F},
        {'h', livery.hull * 0.8F},
        {'T', livery.trim * 1.25F},
        {'t', livery.trim * 0.8F},
        {'G', livery.glow},
        {'g', livery.glow * 0.55F},
        {'W', WHITE},
    };
    for (const auto& [name, color] : palette) {
        if (name == letter) {
            return {color, 1};
        }
    }
    if (letter != '.') {
        row.fail(std::string("unknown colour '") + letter + "'");
    }
    return {};
}

/// Too small to be photographed, these are drawn pixel by pixel.
void makeSmallCraft(Section& craft, const std::vector<Livery>& liveries, const std::string& target)
{
    const std::string name = craft.head.takeText();
    const Livery& livery = craft.head.takeChoice(liveries);
    craft.head.expectEnd();

    // Works on a copy of the first row, because taking the text uses it up and the loop below has
    // to take it again. There is a first row, since readSections refuses a section without any.
    const int width = static_cast<int>(Row(craft.rows.front()).takeText().size());
    const int height = 2 * static_cast<int>(craft.rows.size()) - 1;
    Picture picture(width, height);
    int y = 0;
    for (Row& row : craft.rows) {
        const std::string letters = row.takeText();
        if (std::ssize(letters) != width) {
            row.fail("the rows differ in length");
        }
        for (int x = 0; x < width; ++x) {
            picture.at(x, y) = picture.at(x, height - 1 - y) = findPixel(row, letters[x], livery);
        }
        ++y;
    }
    picture.saveSprite(target + "/" + name + ".png");
}

} // namespace

void makeShipPictures(const std::string& source, const std::string& target)
{
    const std::vector<Livery> liveries = readLiveries(source + "/liveries.txt");
    for (Section& ship : readSections(source + "/ships.txt", "ship")) {
        makeShip(ship, liveries, target);
    }
    for (Section& craft : readSections(source + "/small-craft.txt", "craft")) {
        makeSmallCraft(craft, liveries, target);
    }
}
