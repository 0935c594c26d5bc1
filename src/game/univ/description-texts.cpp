/*
 * Turns numeric game values into words for display. Two helpers do the work: describe() walks a
 * table of thresholds from the highest down, for values that form a scale, and lookUp() indexes a
 * list of names, for values that are codes. The public functions each pair one value with one
 * table, except the heading, which is computed from the angle. Tables hold untranslated text, and
 * translation happens at the call, so a change of language needs no new tables.
 */
#include "game/univ/description-texts.h"

#include "util/translate.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

/// A text for every value from `lowest` up to the next row's.
struct Threshold {
    int lowest;
    const char* text;
};

/// The rows in descending order; the last one takes everything below.
template <size_t N>
simple_string describe(int value, const Threshold (&rows)[N])
{
    // The first row that the value reaches wins, so a table out of descending order would hide
    // rows. A temperature of 70 fails 85 and stops at 65, "tropical".
    for (const Threshold& row : rows) {
        if (value >= row.lowest) {
            return translate(row.text);
        }
    }
    // Tables that end in INT32_MIN return from the loop. This covers a table whose last bound is
    // higher.
    return translate(rows[N - 1].text);
}

template <size_t N>
simple_string lookUp(int index, const char* const (&names)[N])
{
    // The negative test comes first, and N is cast to int so that the comparison stays signed. The
    // placeholder is not translated.
    if (index < 0 || index >= static_cast<int>(N)) {
        return "???";
    }
    return translate(names[index]);
}

constexpr Threshold CLIMATES[] = {{85, "desert"}, {65, "tropical"}, {40, "warm"}, {15, "cool"}, {INT32_MIN, "arctic"}};

constexpr const char* NATIVE_RACES[] = {"none",      "Humanoid",  "Bovinoid",  "Reptilian",  "Avian",
                                        "Amorphous", "Insectoid", "Amphibian", "Ghipsoldal", "Siliconoid"};

constexpr const char* NATIVE_GOVERNMENTS[] = {"none",   "Anarchy",  "Pre-Tribal",     "Early-Tribal",  "Tribal",
                                              "Feudal", "Monarchy", "Representative", "Participatory", "Unity"};

constexpr Threshold HAPPINESS[] = {{90, "happy"},      {70, "calm"},    {50, "unhappy"},
                                   {40, "very angry"}, {20, "rioting"}, {INT32_MIN, "fighting"}};

// Only 0 itself is undecided: 1 to 4 is liking, -1 to -5 is anger, and -6 falls through to the
// last row.
constexpr Threshold HAPPINESS_CHANGES[] = {{5, "They LOVE you."},
                                           {1, "They like your leadership."},
                                           {0, "They are undecided about you."},
                                           {-5, "They are angry about you!"},
                                           {INT32_MIN, "They HATE you!"}};

constexpr const char* BASE_MISSIONS[] = {
    "none",        "Refuel ships",   "Maximize defense", "Load torpedoes onto ships", "Unload incoming ships",
    "Repair base", "Force surrender"};

constexpr Threshold INDUSTRIES[] = {
    {4, "heavy"}, {3, "substantial"}, {2, "moderate"}, {1, "light"}, {INT32_MIN, "minimal"}};

// The bound of 1 sets the last traces apart from nothing: 1 to 99 is "very rare", 0 is "none".
constexpr Threshold MINERAL_AMOUNTS[] = {{5000, "abundant"}, {1200, "very common"}, {600, "common"},
                                         {100, "rare"},      {1, "very rare"},      {INT32_MIN, "none"}};

constexpr Threshold MINERAL_DENSITIES[] = {
    {70, "large masses"}, {40, "concentrated"}, {30, "dispersed"}, {10, "scattered"}, {INT32_MIN, "very scattered"}};

constexpr Threshold WORMHOLE_STABILITIES[] = {{5, "completely unstable"}, {4, "very unstable (<80%)"},
                                              {3, "unstable (<50%)"},     {2, "mostly stable (<30%)"},
                                              {1, "stable (<15%)"},       {INT32_MIN, "very stable (<5%)"}};

constexpr const char* COMPASS_POINTS[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                          "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};

// The bounds are the same 50 volt steps that GIonStorm::getStormClass() uses, so the two must
// change together.
constexpr Threshold STORM_CLASSES[] = {
    {200, "VERY dangerous"}, {150, "dangerous"}, {100, "strong"}, {50, "moderate"}, {INT32_MIN, "harmless"}};

} // namespace

simple_string getClimateName(int temperature)
{
    return describe(temperature, CLIMATES);
}

simple_string getNativeRaceName(int race)
{
    return lookUp(race, NATIVE_RACES);
}

simple_string getNativeGovernmentName(int government)
{
    return lookUp(government, NATIVE_GOVERNMENTS);
}

simple_string getHappinessName(int happiness)
{
    return describe(happiness, HAPPINESS);
}

simple_string getHappinessChangeName(int change)
{
    return describe(change, HAPPINESS_CHANGES);
}

simple_string getBaseMissionName(int mission)
{
    return lookUp(mission, BASE_MISSIONS);
}

simple_string getIndustryName(int level)
{
    return describe(level, INDUSTRIES);
}

simple_string getMineralAmountName(int amount)
{
    return describe(amount, MINERAL_AMOUNTS);
}

simple_string getMineralDensityName(int density)
{
    return describe(density, MINERAL_DENSITIES);
}

simple_string getWormholeStabilityName(int code)
{
    return describe(code, WORMHOLE_STABILITIES);
}

simple_string getHeadingName(int angle)
{
    // A negative angle would also give a negative index below: -40 gives -115 / 90 = -1.
    if (angle < 0) {
        return translate("unknown");
    }
    // Wide, so that no angle overflows.
    const long long index = (4LL * angle + 45) / 90;
    // In quarter degrees a point spans 90, and the added 45 centres it on its direction. Angle 11
    // gives 89 / 90 = 0, N, and 12 gives 93 / 90 = 1, NNE. From 349 on the index is 16, which the
    // remainder brings back to N.
    return COMPASS_POINTS[index % 16];
}

simple_string getIonStormClassName(int voltage)
{
    return describe(voltage, STORM_CLASSES);
}
