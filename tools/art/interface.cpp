/*
 * Each picture is a function from a point to a pixel, which Picture::paint samples and averages.
 * The two kinds of button share paintWell: they work out only how deep a point lies inside their
 * outline and whether the mark covers it. At the end the pictures are painted in turn and saved in
 * three ways: the tiles as plain PNG, the buttons as sprites with a colour key, the icon as BMP.
 */
#include "art/interface.h"

#include "art/picture.h"

namespace {

constexpr int SAMPLES = 6;
constexpr int TILE_SIZE = 32;
constexpr int ICON_SIZE = 32;
constexpr int BUTTON_SIZE = 18;
constexpr float BUTTON_MIDDLE = BUTTON_SIZE / 2.0F;

constexpr Color WINDOW_GREY = rgb(0xC2C2C2);
constexpr Color BUTTON_RIM = rgb(0x4A5060);
constexpr Color MARK_BLUE = rgb(0x1F4A9C);

// Clamping the projection keeps the nearest point on the segment, so a stroke drawn by this
// distance gets round ends. The two ends must differ, because their squared distance is a divisor.
float distanceToLine(Vector point, Vector from, Vector to)
{
    const Vector along = to - from;
    const Vector away = point - mix(from, to, std::clamp(dot(point - from, along) / dot(along, along), 0.0F, 1.0F));
    return std::sqrt(dot(away, away));
}

/// A fine twill. Its period divides the shift between rows of tiles, so there are no seams.
Picture paintFrameTile(Color color)
{
    return Picture::paint(TILE_SIZE, TILE_SIZE, 1, [=](float x, float y) {
        constexpr float SHADES[] = {1.07F, 1.0F, 0.95F, 1.0F};
        return Pixel{color * SHADES[static_cast<int>(x + y) % std::size(SHADES)], 1};
    });
}

/// A sunken well with a rim, `depth` pixels inside its outline.
Pixel paintWell(float depth, float y, bool marked)
{
    if (depth < 0) {
        return {};
    }
    if (depth < 1) {
        return {BUTTON_RIM, 1};
    }
    return {marked ? MARK_BLUE : mix(rgb(0xD4D8E0), WHITE, ramp(1, BUTTON_MIDDLE, y)), 1};
}

Picture paintCheckBox(bool on)
{
    return Picture::paint(BUTTON_SIZE, BUTTON_SIZE, SAMPLES, [=](float x, float y) {
        constexpr float CORNER_RADIUS = 2.5F;
        const auto beyond = [](float at) {
            // Zero within 5.5 of the middle (9 - 1 - 2.5), so only the corners are curved. At x =
            // 1 and y = 9 it gives 2.5 and 0, hence depth 0: the outline lies one pixel inside the
            // picture.
            return std::max(std::abs(at - BUTTON_MIDDLE) - (BUTTON_MIDDLE - 1 - CORNER_RADIUS), 0.0F);
        };
        const Vector knee = {7.7F, 12.3F};
        const float to_tick =
            std::min(distanceToLine({x, y}, {4.8F, 9.3F}, knee), distanceToLine({x, y}, knee, {13.2F, 5.4F}));
        return paintWell(CORNER_RADIUS - std::hypot(beyond(x), beyond(y)), y, on && to_tick < 1.3F);
    });
}

Picture paintRadioButton(bool on)
{
    return Picture::paint(BUTTON_SIZE, BUTTON_SIZE, SAMPLES, [=](float x, float y) {
        const float radius = std::hypot(x - BUTTON_MIDDLE, y - BUTTON_MIDDLE);
        return paintWell(BUTTON_MIDDLE - 1 - radius, y, on && radius < 4);
    });
}

/// A V of two hulls that dive at a spark.
Picture paintIcon()
{
    return Picture::paint(ICON_SIZE, ICON_SIZE, SAMPLES, [](float x, float y) {
        const float side = std::abs(x - ICON_SIZE / 2.0F);
        const float outer = (30 - y) * 0.5F;
        const float inner = (19 - y) * 0.6F;
        // Folding x into `side` draws both hulls at once. At y = 10 they cover sides 5.4 to 10;
        // below y = 19 `inner` is negative and they join.
        if (y > 3 + (13.5F - side) * 0.7F * (side > 6) && side < outer && side > inner) {
            // The comparison with the picture's half swaps the faces, so both hulls are lit from
            // the left.
            const bool lit = (side > (outer + std::max(inner, -outer)) / 2) == (x < ICON_SIZE / 2.0F);
            return Pixel{lit ? rgb(0xF0F4FC) : rgb(0x7F9CD0), 1};
        }
        const float rise = std::abs(y - 8);
        // Adding square roots makes a star with four points: 4 along an axis gives 2, but 2 along
        // both axes gives 2.83.
        const float spark = ramp(2.9F, 1.5F, std::sqrt(side) + std::sqrt(rise));
        const Color sky = mix(rgb(0x0A1230), rgb(0x24468C), y / ICON_SIZE);
        return Pixel{sky + rgb(0xFF8A20) * (0.7F * ramp(8, 0, std::hypot(side, rise))) + rgb(0xFFF0B0) * spark, 1};
    });
}

} // namespace

void makeInterfacePictures(const std::string& target)
{
    paintFrameTile(rgb(0x27407A)).savePng(target + "/winblue.png");
    paintFrameTile(rgb(0x1F5C40)).savePng(target + "/wingreen.png");
    paintFrameTile(rgb(0x84262A)).savePng(target + "/winred.png");
    paintCheckBox(false).saveSprite(target + "/cb1.png", WINDOW_GREY);
    paintCheckBox(true).saveSprite(target + "/cb2.png", WINDOW_GREY);
    paintRadioButton(false).saveSprite(target + "/radio1.png", WINDOW_GREY);
    paintRadioButton(true).saveSprite(target + "/radio2.png", WINDOW_GREY);
    paintIcon().saveBmp(target + "/vantrel.bmp");
}
