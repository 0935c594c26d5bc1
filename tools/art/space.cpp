/*
 * Paints skies and planets from noise alone. Each picture is a function of the position, handed to
 * Picture::paint, and planets are laid over a finished sky. The seed of a sky is a coordinate in
 * the noise and an argument of scatter, so no random state passes from one picture to the next.
 */
#include "art/space.h"

#include "art/noise.h"

namespace {

constexpr Color VOID_BLUE = rgb(0x03040A);
constexpr Color AIR = rgb(0x5C9CFF);
// Its length is 1 to within a thousandth, so the dot product with a unit normal is the cosine of
// the angle to the axis.
constexpr Vector POLE = {0.6F, 0.78F, -0.18F};
constexpr int PIXELS_PER_STAR = 230;

// Adds light to what is there, so stars that overlap each other or the gas get brighter. Only a
// star above 0.8 gets the wide halo, and the reach of 1 saves work on the many faint ones. Parts
// beyond the edge of the sky are skipped.
void addStar(Picture& sky, Vector place, Color color, float brightness)
{
    const int reach = brightness > 0.8F ? 4 : 1;
    const int middle_x = static_cast<int>(place.x);
    const int middle_y = static_cast<int>(place.y);
    for (int y = middle_y - reach; y <= middle_y + reach; ++y) {
        for (int x = middle_x - reach; x <= middle_x + reach; ++x) {
            if (sky.contains(x, y)) {
                const float distance = std::hypot(x - middle_x, y - middle_y);
                const float halo = reach > 1 ? 0.5F * std::exp(-distance * 0.9F) : 0;
                Color& pixel = sky.at(x, y).color;
                pixel = pixel + color * (brightness * (std::exp(-distance * distance * 2.2F) + halo));
            }
        }
    }
}

/// Stars over a band of gas in two colours, whose largest clouds measure about `cloud_size` pixels.
Picture paintSky(int width, int height, Color gas, Color other_gas, float cloud_size, int seed)
{
    Picture sky = Picture::paint(width, height, 1, [=](float x, float y) {
        // The seed picks another slice through the same three-dimensional noise.
        const Vector place = {x / cloud_size, y / cloud_size, seed * 3.7F};
        // This one value bends the band, shifts the clouds and chooses between the two gases,
        // which makes colour and shape flow together.
        const float swirl = clouds(place * 1.3F + Vector{11, 5, 0}, 3);
        // The band is densest where y / height + x / width / 2 is 0.7. Without swirl, it would run
        // from 70% of the height at the left edge up to 20% at the right. Away from it, the gas
        // keeps 15% of its density.
        const float band = ramp(0.75F, 0, std::abs(y / height + 0.5F * x / width - 0.7F + (swirl - 0.5F) * 0.6F));
        const float density = ramp(0.2F, 0.9F, clouds(place + Vector{swirl, swirl}, 5)) * mix(0.15F, 1.0F, band);
        return Pixel{VOID_BLUE + mix(gas, other_gas, ramp(0.35F, 0.7F, swirl)) * density, 1};
    });
    // The number follows the area: a portrait of 105 by 93 pixels gets 9765 / 230 = 42 stars.
    for (int i = 0; i < width * height / PIXELS_PER_STAR; ++i) {
        const Vector place = {scatter(seed, i, 0) * width, scatter(seed, i, 1) * height};
        const Color color = mix(rgb(0xA8C4FF), rgb(0xFFE4C0), scatter(seed, i, 2));
        const float rank = scatter(seed, i, 3);
        // The high powers keep most ranks faint: 0.5 gives a brightness of about 0.11, and only
        // ranks above about 0.994 pass the 0.8 that earns a halo.
        addStar(sky, place, color, 0.07F + 0.3F * std::pow(rank, 3.0F) + 0.55F * std::pow(rank, 40.0F));
    }
    return sky;
}

// The normal doubles as the place on a unit sphere, so the noise has no seam or pinched poles. The
// layers go on from the bottom up: sea, land, ice, clouds, then daylight and haze. Each covers
// those before it, so their order matters.
Color shadeGround(Vector normal, Vector sun, int octaves)
{
    const float height = clouds(normal * 1.9F + Vector{4.2F, 9.1F, 2.6F}, octaves);
    const float dryness = clouds(normal * 3.1F + Vector{20, 3, 8}, 3);
    // The narrow range makes a crisp coast, while the sea below already turns lighter from 0.43
    // on, as shallows.
    const float land = ramp(0.505F, 0.52F, height);
    const Color sea = mix(rgb(0x0C2E6C), rgb(0x1F86A8), ramp(0.43F, 0.52F, height));
    const Color plain = mix(rgb(0x3F8A3C), rgb(0xC8A460), ramp(0.4F, 0.6F, dryness));
    Color color = mix(sea, mix(plain, rgb(0x7A5A40), ramp(0.57F, 0.7F, height)), land);
    // The absolute value puts ice on both poles. The dryness frays its border: 0.6 adds 0.05, so
    // the ice begins at 0.81 instead of 0.86.
    color = mix(color, rgb(0xE8F0F8), ramp(0.86F, 0.92F, std::abs(dot(normal, POLE)) + (dryness - 0.5F) / 2));

    // The larger factor for y squeezes the clouds into streaks along x.
    const float cloud =
        ramp(0.52F, 0.7F, clouds(normal * Vector{2.2F, 3.8F, 2.2F} + Vector{dryness * 2, 1, 14}, octaves));
    // The sun mirrored towards a viewer on the z axis. Land has no glint, and clouds are mixed in
    // afterwards to hide it.
    const float glint = std::pow(std::max(dot(normal, normalize(sun + Vector{0, 0, 1})), 0.0F), 50.0F);
    color = mix(color + rgb(0xFFF0D0) * (0.35F * glint * (1 - land)), WHITE, 0.9F * cloud);

    // Starts below 0 to give a twilight: where the sun stands on the horizon, this is still about
    // 0.2.
    const float day = ramp(-0.3F, 0.75F, dot(normal, sun));
    const float haze = std::pow(1 - normal.z, 2.2F);
    return color * mix(0.1F, 1.1F, day) + AIR * (haze * mix(0.18F, 0.85F, day));
}

/// A planet whose air fades out over `air_depth` pixels.
Picture paintPlanet(int width, int height, Vector middle, float radius, float air_depth, Vector sun)
{
    // A planet this large gets finer noise but only one sample for each pixel.
    const bool is_large = radius > PORTRAIT_WIDTH;
    return Picture::paint(width, height, is_large ? 1 : 3, [=](float x, float y) {
        const Vector away = (Vector{x, y} - middle) * (1 / radius);
        // In pixels above the ground, and negative within the disc.
        const float altitude = (std::sqrt(dot(away, away)) - 1) * radius;
        if (altitude >= air_depth) {
            return Pixel();
        }
        // Full over the disc, and a quarter halfway up the air. The colour of the air is already
        // multiplied by its cover.
        const float thickness = std::pow(1 - std::max(altitude, 0.0F) / air_depth, 2.0F);
        const Pixel air = {AIR * (thickness * mix(0.2F, 1.0F, ramp(-0.3F, 0.75F, dot(away, sun)))), thickness};
        if (altitude >= 0) {
            return air;
        }
        // The half of the sphere that faces the viewer. Rounding at the edge must not put a
        // negative number under the root.
        const Vector normal = {away.x, away.y, std::sqrt(std::max(1 - dot(away, away), 0.0F))};
        // The ground fades into the air over the outermost 1.5 pixels, which softens the edge of
        // the disc.
        return Pixel{mix(air.color, shadeGround(normal, sun, is_large ? 7 : 5), ramp(0, -1.5F, altitude)), 1};
    });
}

} // namespace

Picture paintPortraitSky(Color nebula, int seed)
{
    return paintSky(PORTRAIT_WIDTH, PORTRAIT_HEIGHT, nebula, mix(nebula, rgb(0x182860), 0.6F), 55, seed);
}

void makeSpacePictures(const std::string& target)
{
    const Vector day_sun = normalize({-0.65F, -0.4F, 0.62F});
    // The radius and the air add up to 45, half the picture, so the planet just fits.
    paintPlanet(90, 90, {45, 45}, 43, 2, day_sun).saveSprite(target + "/vcr/planet.png");

    Picture portrait = paintPortraitSky(rgb(0x2C2858), 0);
    portrait.draw(paintPlanet(PORTRAIT_WIDTH, PORTRAIT_HEIGHT, {52.5F, 46.5F}, 38, 5, day_sun), 0, 0);
    portrait.savePng(target + "/planet.png");

    paintSky(640, 240, rgb(0x142450), rgb(0x34183C), 170, 1).savePng(target + "/vcr/bg.png");
    paintSky(640, 480, rgb(0x0C2834), rgb(0x181C44), 210, 2).savePng(target + "/vusk/background.png");

    // Text is written straight on this one, so its planet shows the night side.
    Picture title = paintSky(640, 480, rgb(0x1A2C68), rgb(0x481C50), 220, 3);
    title.draw(paintPlanet(640, 480, {90, 760}, 420, 14, normalize({0.3F, -0.28F, -0.91F})), 0, 0);
    title.savePng(target + "/bg/vcr.png");
}
