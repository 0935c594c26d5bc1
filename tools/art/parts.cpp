/*
 * Turns one line of a ship's description into solids or markings on the model. addPart picks a
 * reader from PARTS by the line's first word; the reader takes the other fields from left to right
 * and passes them to the shape functions, so the order of its calls is the format of the line.
 * Some readers place their part on top of what the model already holds, which makes the order of
 * lines matter as well.
 */
#include "art/parts.h"

#include "art/noise.h"
#include "art/shapes.h"
#include "common/table.h"

namespace {

// The materials that a line may name. Flame, Warhead and Crate are missing because only the
// readers of engines, tubes and cargo set them.
const struct {
    const char* name;
    Material material;
} MATERIALS[] = {{"hull", Material::Hull},
                 {"trim", Material::Trim},
                 {"steel", Material::Steel},
                 {"dark", Material::Dark},
                 {"glow", Material::Glow}};

Material takeMaterial(Row& row)
{
    return row.takeChoice(MATERIALS).material;
}

Vector takeVector(Row& row)
{
    // The braces matter: they fix the order of the three calls, which the arguments of an ordinary
    // function call would not.
    return {row.takeNumber(), row.takeNumber(), row.takeNumber()};
}

Vector takeTop(Row& row, const Model& model)
{
    // Taken in a statement of its own, because two takes among the arguments of one call could run
    // in either order.
    const float x = row.takeNumber();
    return model.findTop(x, row.takeNumber());
}

/// The groups of two or three numbers that end a line, each after a bar.
std::vector<Vector> takePoints(Row& row, int dimensions)
{
    std::vector<Vector> points;
    while (row.accept("|")) {
        points.push_back({row.takeNumber(), row.takeNumber(), dimensions == 3 ? row.takeNumber() : 0});
    }
    // Two points are the least from which a body or rod can be made, and roundCorners relies on
    // them for its open lines.
    if (points.size() < 2) {
        row.fail("too few points");
    }
    return points;
}

void readBody(Model& model, Row& row)
{
    const Material material = takeMaterial(row);
    const CrossSection& section = row.takeChoice(getCrossSections());
    const Vector origin = {0, row.takeNumber(), row.takeNumber()};
    // The points run to the end of the line, so they have to be taken after all other fields. They
    // carry the position along the ship, which is why the origin has x = 0.
    addBody(model, material, section, origin, takePoints(row, 3));
}

template <Finish finish>
void readWing(Model& model, Row& row)
{
    const Material material = takeMaterial(row);
    const auto [height, thickness, slope] = takeVector(row);
    Ring outline = takePoints(row, 2);
    for (Vector& point : outline) {
        // Tilts the wing along its span: height 2 and slope 0.1 put a point at y = 10 at height 3.
        // The slab then reaches `thickness` both above and below this surface.
        point.z = height + slope * point.y;
    }
    addSlab(model, material, outline, {0, 0, thickness}, finish);
}

void readFin(Model& model, Row& row)
{
    const Material material = takeMaterial(row);
    const float y = row.takeNumber();
    const float lean = row.takeNumber();
    Ring outline = takePoints(row, 2);
    for (Vector& point : outline) {
        // The second number of each pair is a height, so it moves to z and also pushes the point
        // sideways. With y = 5 and lean 0.2, the pair 3, 10 becomes (3, 7, 10).
        point = {point.x, y + lean * point.y, point.y};
    }
    addSlab(model, material, outline, {0, 0.6F, 0}, Finish::Faceted);
}

// Blocks and balls share this reader, because both are given by a middle and three half sizes.
template <void (*add)(Model&, Material, Vector, Vector)>
void readLump(Model& model, Row& row)
{
    const Material material = takeMaterial(row);
    const Vector middle = takeVector(row);
    add(model, material, middle, takeVector(row));
}

void readRod(Model& model, Row& row)
{
    const Material material = takeMaterial(row);
    const float first_radius = row.takeNumber();
    const float last_radius = row.takeNumber();
    addRod(model, material, takePoints(row, 3), first_radius, last_radius);
}

template <bool upright>
void readWheel(Model& model, Row& row)
{
    const Material material = takeMaterial(row);
    const Vector middle = takeVector(row);
    const float radius = row.takeNumber();
    // An upright wheel turns its face to the bow, the other lies flat. The last number of the line
    // is the radius of its tube, not its full thickness.
    const Vector spoke = upright ? Vector{0, 0, radius} : Vector{radius, 0, 0};
    addWheel(model, material, middle, {spoke, {0, radius, 0}}, row.takeNumber());
}

void readPaint(Model& model, Row& row)
{
    // The fields follow the members of Marking: back, front, inner, outer and slant.
    model.addMarking(
        {takeMaterial(row), row.takeNumber(), row.takeNumber(), row.takeNumber(), row.takeNumber(), row.takeNumber()});
}

// Nests pipes around the nozzle's mouth at x = 0: the flame trails 2.4 radii behind it and the
// casing runs forward. The casing's stations keep their order only if `length` is more than r +
// 1.5, so above 3.5 for a radius of 2.
void readEngine(Model& model, Row& row)
{
    const Vector nozzle = takeVector(row);
    const float r = row.takeNumber();
    const float length = row.takeNumber();
    addPipe(model, Material::Flame, nozzle, {{-2.4F * r, 0.1F}, {-1.2F * r, 0.55F * r}, {0, 0.78F * r}});
    addPipe(model, Material::Dark, nozzle, {{0, 0.95F * r}, {2, 0.75F * r}});
    addPipe(model, Material::Steel, nozzle, {{1.5F, r}, {length - r, r}, {length, 0.5F * r}});
    addPipe(model, Material::Trim, nozzle, {{2.6F, 1.08F * r}, {3.8F, 1.08F * r}});
}

// Everything scales with r. The flat ball is centred on the surface, so its lower half sinks in
// and hides the joint on a sloping hull.
void readGun(Model& model, Row& row)
{
    const Vector foot = takeTop(row, model);
    const float r = row.takeNumber();
    addBall(model, Material::Dark, foot, Vector{1.25F, 1.25F, 0.45F} * r);
    addBlock(model, Material::Steel, foot + Vector{0, 0, 0.5F * r}, Vector{0.85F, 0.8F, 0.5F} * r);
    for (const float side : {-0.42F, 0.42F}) {
        addPipe(model, Material::Dark, foot + Vector{0, side, 0.6F} * r, {{0, 0.3F * r}, {2.7F * r, 0.22F * r}});
    }
}

void readLance(Model& model, Row& row)
{
    const Vector breech = takeVector(row);
    const float length = row.takeNumber();
    addPipe(model, Material::Dark, breech, {{0, 1.2F}, {0.45F * length, 1.1F}});
    addPipe(model, Material::Steel, breech, {{0, 0.8F}, {length - 1, 0.65F}});
    // Centred on the muzzle at length - 1, so the glow reaches about 0.4 beyond `length`.
    addBall(model, Material::Glow, breech + Vector{length - 1}, {1.4F, 0.8F, 0.8F});
}

void readTubes(Model& model, Row& row)
{
    constexpr float SPACING = 2;
    const Vector mouth = takeVector(row);
    const int count = row.takeInteger(1, 5);
    addBlock(model, Material::Dark, mouth - Vector{4.5F}, {2.6F, count * SPACING / 2 + 0.4F, 1.2F});
    for (int i = 0; i < count; ++i) {
        // Spreads the tubes evenly about the middle: three lie at -2, 0 and 2, two at -1 and 1.
        const Vector tube = mouth + Vector{0, (i - (count - 1) / 2.0F) * SPACING, 0.6F};
        addPipe(model, Material::Steel, tube, {{-6, 0.85F}, {-1, 0.85F}});
        addPipe(model, Material::Warhead, tube, {{-1, 0.8F}, {0.2F, 0.7F}, {1.2F, 0.15F}});
    }
}

void readBridge(Model& model, Row& row)
{
    const Vector foot = takeTop(row, model);
    const float s = row.takeNumber();
    // The storeys overlap so that no gap shows. In units of s, the steel ends at 0.55, the glow
    // runs from 0.52 to 0.8 and the roof starts at 0.7.
    addBlock(model, Material::Steel, foot + Vector{-0.3F * s}, Vector{1.5F, 0.95F, 0.55F} * s);
    addBlock(model, Material::Glow, foot + Vector{0.2F, 0, 0.66F} * s, Vector{0.7F, 0.85F, 0.14F} * s);
    addBlock(model, Material::Hull, foot + Vector{-0.2F, 0, 0.9F} * s, Vector{0.8F, 1.1F, 0.2F} * s);
    addRod(model, Material::Steel, {foot + Vector{-0.6F, 0, 1} * s, foot + Vector{-0.8F, 0, 2.2F} * s}, 0.35F, 0.2F);
}

void readDeck(Model& model, Row& row)
{
    const Vector start = takeVector(row);
    const float length = row.takeNumber();
    const float half_width = row.takeNumber();
    addBlock(model, Material::Dark, start + Vector{length / 2}, {length / 2, half_width, 0.5F});
    addBlock(model, Material::Trim, start + Vector{1.2F, 0, 1}, {1.8F, half_width + 0.5F, 1.3F});
    addBlock(model, Material::Glow, start + Vector{3, 0, 0.9F}, {0.6F, half_width * 0.8F, 0.7F});
    // Lights start clear of the trim and each reaches 1 to either side, so none passes the end. A
    // deck of length 20 gets them at 6, 10, 14 and 18; one of length 7 or less gets none.
    for (float x = 6; x < length - 1; x += 4) {
        addBlock(model, Material::Glow, start + Vector{x, 0, 0.5F}, {1, 0.5F, 0.1F});
    }
}

void readCargo(Model& model, Row& row)
{
    constexpr float PITCH = 6;
    constexpr Material CRATES[] = {Material::Trim, Material::Crate, Material::Hull};
    const Vector first = takeVector(row);
    const int count = row.takeInteger(1, 10);
    for (int i = 0; i < count; ++i) {
        // The row's distance from the middle shifts the colours, so rows side by side can differ:
        // y = 0 starts with Trim, y = 4 with Crate. The absolute value comes first because a
        // negative number must not be cast to an unsigned type.
        const Material material = CRATES[(i + static_cast<size_t>(std::abs(first.y))) % std::size(CRATES)];
        addBlock(model, material, first + Vector{i * PITCH}, {2.6F, 2.1F, 2.3F});
    }
}

void readClutter(Model& model, Row& row)
{
    const Vector from = {row.takeNumber(), row.takeNumber()};
    const Vector to = {row.takeNumber(), row.takeNumber()};
    const int count = row.takeInteger(1, 50);
    // The number of triangles so far serves as the seed. The same lines thus give the same clutter
    // on each run, and two clutter lines differ, but a change to an earlier part can rearrange
    // what follows.
    const int seed = static_cast<int>(model.getTriangles().size());
    for (int i = 0; i < count; ++i) {
        // Steps evenly along x, with four pieces at 1/8, 3/8, 5/8 and 7/8 of the way, and scatters
        // only y. A piece can land on top of an earlier one.
        const Vector foot =
            model.findTop(mix(from.x, to.x, (i + 0.5F) / count), mix(from.y, to.y, scatter(seed, i, 0)));
        const Vector size = {0.7F + 1.2F * scatter(seed, i, 1), 0.5F + 0.5F * scatter(seed, i, 2), 0.6F};
        addBlock(model, i % 2 == 0 ? Material::Dark : Material::Steel, foot, size);
    }
}

void readLamp(Model& model, Row& row)
{
    const Vector foot = takeTop(row, model);
    const float length = row.takeNumber();
    const float width = row.takeNumber();
    // Wider than the glowing ball but half as high, so it shows as a dark rim around the light.
    addBall(model, Material::Dark, foot, {length + 0.7F, width + 0.7F, 0.4F * width});
    addBall(model, Material::Glow, foot, {length, width, 0.8F * width});
}

// Words that share a reader differ in its template argument: `leaf` is a smooth `wing`, and `hoop`
// is an upright `wheel`.
const struct {
    const char* name;
    void (*read)(Model&, Row&);
} PARTS[] = {
    {"body", readBody},
    {"wing", readWing<Finish::Faceted>},
    {"leaf", readWing<Finish::Smooth>},
    {"fin", readFin},
    {"block", readLump<addBlock>},
    {"ball", readLump<addBall>},
    {"rod", readRod},
    {"wheel", readWheel<false>},
    {"hoop", readWheel<true>},
    {"paint", readPaint},
    {"engine", readEngine},
    {"lance", readLance},
    {"tubes", readTubes},
    {"deck", readDeck},
    {"cargo", readCargo},
    {"gun", readGun},
    {"bridge", readBridge},
    {"lamp", readLamp},
    {"clutter", readClutter},
};

} // namespace

void addPart(Model& model, Row& row)
{
    row.takeChoice(PARTS).read(model, row);
    row.expectEnd();
}
