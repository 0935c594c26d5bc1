/*
 * Photographs a model by looking up what a View has recorded for each sample. A Scene joins two
 * views of the same model: the camera tells which triangle is visible, and the view from the sun
 * tells whether something stands before it. The samples become a picture, which is then sharpened.
 * For a portrait, the shining parts are photographed a second time, blurred and added as a glow.
 */
#include "art/studio.h"

#include "art/noise.h"
#include "art/view.h"

namespace {

// Samples for each pixel in either direction. The grid of a camera must be this many times as
// large as the picture, because photograph multiplies positions by it.
constexpr int SAMPLES = 3;
constexpr int SHADOW_GRID = 160;

constexpr Color SUNLIGHT = {1.0F, 0.96F, 0.88F};
constexpr Color SKYLIGHT = {0.36F, 0.40F, 0.50F};
constexpr Color CABIN_LIGHT = rgb(0xFFE8A8);

/// Plates of slightly different shades with dark seams, laid like bricks along the ship.
float findPlating(Vector place, Vector normal)
{
    // Surfaces that face up or down have their courses counted from the middle line, so both
    // halves of the ship match. Others have them counted by height. The added half keeps a seam
    // off the middle line, where `across` is 0.5.
    const float across = (std::abs(normal.z) > 0.5F ? std::abs(place.y) : place.z) / 2.6F + 0.5F;
    // Rounding down, rather than towards 0, keeps the courses and plates equally large on both
    // sides of 0.
    const int course = static_cast<int>(std::floor(across));
    // Each course is shifted by its own amount, so that the joints of neighbours don't line up.
    const float along = place.x / 5 + scatter(course, 0, 0);
    const int plate = static_cast<int>(std::floor(along));
    const bool is_seam = along - plate < 0.08F || across - course < 0.1F;
    return mix(0.9F, 1.06F, scatter(course, plate, 1)) * (is_seam ? 0.8F : 1);
}

bool isPorthole(Vector place, Vector normal)
{
    const float along = place.x / 1.3F;
    const int number = static_cast<int>(std::floor(along));
    return std::abs(normal.y) > 0.85F && std::abs(place.z - 0.3F) < 0.22F && along - number < 0.5F
           && scatter(number, 0, 2) < 0.6F;
}

/// A model in the sun, with a camera on it.
class Scene {
public:
    // A perspective of 0 makes the sun's rays parallel. The `sun` among the arguments is the
    // direction passed in, not the member being built.
    Scene(const Model& model, const Livery& livery, const View& camera, Vector sun)
        : model(model), livery(livery), camera(camera), sun(model, sun, 0, SHADOW_GRID, SHADOW_GRID, 0.98F)
    {}

    /// With `only_lights`, the picture holds just what shines by itself.
    Picture photograph(int width, int height, bool only_lights) const
    {
        return Picture::paint(width, height, SAMPLES,
                              [=, this](float x, float y) { return shade(x * SAMPLES, y * SAMPLES, only_lights); });
    }

private:
    // The order of the cases matters. Glow and flame return before the test of `only_lights`, so
    // they appear in both kinds of picture, unshaded. Portholes come after it and therefore cast
    // no glow.
    Pixel shade(float x, float y, bool only_lights) const
    {
        const View::Hit& hit = camera.getHit(x, y);
        if (hit.triangle == nullptr) {
            return {};
        }
        const auto& corners = hit.triangle->corners;
        const Vector place = blend(corners, hit.weights);
        // The triangle is seen from behind. Its normal is turned round, so that the light falls on
        // the visible side.
        const bool is_back = dot(cross(corners[1] - corners[0], corners[2] - corners[0]), camera.getEye()) < 0;
        const Vector normal = normalize(blend(hit.triangle->normals, hit.weights)) * (is_back ? -1.0F : 1.0F);
        const float facing = std::abs(dot(normal, camera.getEye()));

        const Material material = model.getMaterial(*hit.triangle, place);
        Color color = livery.getColor(material);
        if (material == Material::Glow || material == Material::Flame) {
            const float heat = material == Material::Flame ? 0.8F : 0.35F;
            // Whitest where the surface faces the camera, which makes a flame look hot in its
            // core: at a `facing` of 0.5 only a 32nd of the heat is left.
            return {mix(color, WHITE, heat * std::pow(facing, 5.0F)), 1};
        }
        if (only_lights) {
            return {};
        }
        if (material == Material::Hull && isPorthole(place, normal)) {
            return {CABIN_LIGHT, 1};
        }
        if (material == Material::Hull || material == Material::Trim) {
            color = color * findPlating(place, normal);
        }
        return {light(color, place, normal) * findOpenness(x, y), 1};
    }

    Color light(Color color, Vector place, Vector normal) const
    {
        // Starting a little above the surface keeps it from shading itself through the coarse
        // shadow grid.
        const float sunshine = findSunshine(place + normal * 0.45F);
        // Clamped first, since a negative number has no power of 1.4.
        const float diffuse = std::pow(std::max(dot(normal, sun.getEye()), 0.0F), 1.4F);
        const float gleam = std::pow(std::max(dot(normal, normalize(sun.getEye() + camera.getEye())), 0.0F), 36.0F);
        const float rim = std::pow(1 - std::min(std::abs(dot(normal, camera.getEye())), 1.0F), 3.0F);
        // Shadow takes away the sun's share only. The light of the sky remains, from half strength
        // on surfaces facing down to full on those facing up, and so does the rim in the colour of
        // the livery's sky.
        return color * (SKYLIGHT * (0.75F + 0.25F * normal.z) + SUNLIGHT * (0.9F * diffuse * sunshine))
               + SUNLIGHT * (0.22F * gleam * sunshine) + livery.sky * (0.8F * rim);
    }

    float findSunshine(Vector place) const
    {
        // Both depths are measured towards the sun in units of the model. What the sun sees there
        // must be nearer by more than 0.3 to cast a shadow. Beyond the grid the nearness is minus
        // infinity, which counts as sunlit.
        const Vector point = sun.project(place);
        return sun.getHit(point.x, point.y).nearness > point.z + 0.3F ? 0.15F : 1;
    }

    /// Less than 1 in corners and beside anything taller, which sets the parts off from one another.
    float findOpenness(float x, float y) const
    {
        constexpr Vector PROBES[] = {{0.7F, 0}, {0, 0.7F}, {1.1F, 1.1F}, {1.1F, -1.1F}};
        const float nearness = camera.getHit(x, y).nearness;
        float openness = 1;
        // Each pair of probes can take off up to 0.16, so the openness never falls below 0.36.
        for (const Vector& probe : PROBES) {
            // Opposite probes cancel out on a plain slope.
            const Vector step = probe * camera.getScale();
            const auto rise = [&](float side) {
                // Beside the ship the nearness is minus infinity, which the clamp turns into a
                // modest drop. The nearness of the point itself is finite, as shade gets here only
                // after a hit.
                return std::clamp(camera.getHit(x + side * step.x, y + side * step.y).nearness - nearness, -1.5F, 4.0F);
            };
            openness -= 0.16F * ramp(0.1F, 1.8F, rise(1) + rise(-1));
        }
        return openness;
    }

    // These three are only referred to, so they must outlive the scene.
    const Model& model;
    const Livery& livery;
    const View& camera;
    View sun;
};

/// The picture with every pixel replaced by a bell-shaped mean of those up to `reach` away.
Picture blur(Picture picture, int reach)
{
    // Blurs down the columns first, then along the rows of that result, which takes far fewer
    // steps than visiting a whole square for each pixel.
    for (const int dx : {0, 1}) {
        Picture blurred(picture.getWidth(), picture.getHeight());
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                Pixel& sum = blurred.at(x, y);
                for (int i = -reach; i <= reach; ++i) {
                    if (picture.contains(x + i * dx, y + i * (1 - dx))) {
                        const Pixel& other = picture.at(x + i * dx, y + i * (1 - dx));
                        // The weights add up to 1: a reach of 1 gives 1/4, 2/4 and 1/4. Neighbours
                        // outside the picture add nothing, so light fades towards the border.
                        const float weight = (reach + 1.0F - std::abs(i)) / ((reach + 1) * (reach + 1));
                        sum = {sum.color + other.color * weight, sum.cover + other.cover * weight};
                    }
                }
            }
        }
        picture = blurred;
    }
    return picture;
}

/// Adds `other`, times `factor`, to the colours of `picture`.
void addColors(Picture& picture, const Picture& other, float factor)
{
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            picture.at(x, y).color = picture.at(x, y).color + other.at(x, y).color * factor;
        }
    }
}

/// Gives back the crispness that averaging the samples took.
Picture sharpen(Picture picture)
{
    constexpr float STRENGTH = 0.45F;
    // Must be taken before the picture changes. An even area stays as it is, as 1.45 - 0.45 = 1,
    // while a pixel of 1 with a mean of 0.5 rises to 1.225. The cover is left alone.
    const Picture soft = blur(picture, 1);
    addColors(picture, picture, STRENGTH);
    addColors(picture, soft, -STRENGTH);
    return picture;
}

} // namespace

Picture photographFromAbove(const Model& model, const Livery& livery, int length)
{
    constexpr int GRID = SPRITE_SIZE * SAMPLES;
    // Without perspective, the share of the grid is the length itself: 32 of 64 pixels fill half
    // of it. The sun used below has no y component, so it favours neither side.
    const View camera(model, {0, 0, 1}, 0, GRID, GRID, static_cast<float>(length) / SPRITE_SIZE);
    Picture sprite =
        sharpen(Scene(model, livery, camera, {0.55F, 0, 0.83F}).photograph(SPRITE_SIZE, SPRITE_SIZE, false));

    // Rounding alone would let the halves differ here and there.
    for (int y = 0; y < SPRITE_SIZE / 2; ++y) {
        for (int x = 0; x < SPRITE_SIZE; ++x) {
            sprite.at(x, SPRITE_SIZE - 1 - y) = sprite.at(x, y);
        }
    }
    return sprite;
}

Picture photographPortrait(const Model& model, const Livery& livery, int length, Picture sky)
{
    const int width = sky.getWidth();
    const int height = sky.getHeight();
    // Small ships are enlarged in comparison, to remain recognizable: a length of 32 fills 0.71 of
    // the portrait rather than half.
    const float fill = mix(0.46F, 0.96F, static_cast<float>(length) / SPRITE_SIZE);
    const View camera(model, {0.58F, -0.66F, 0.6F}, 1.0F / 130, width * SAMPLES, height * SAMPLES, fill);
    const Scene scene(model, livery, camera, {0.55F, 0.05F, 0.83F});
    sky.draw(sharpen(scene.photograph(width, height, false)), 0, 0);
    // Added after the ship is drawn, so that the glow spills over both the hull and the sky around
    // it.
    addColors(sky, blur(scene.photograph(width, height, true), 5), 0.8F);
    return sky;
}
