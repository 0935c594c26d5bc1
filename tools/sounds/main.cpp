// make-sounds: synthesises the sounds from the recipes in data/sounds/, which also explain the terms.

#include "common/file-image.h"
#include "common/generator.h"
#include "common/table.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double ATTACK_SECONDS = 0.004;

using Samples = std::vector<double>;

/// A source of sound whose pitch may change with every sample.
class Voice {
public:
    double sine(double pitch) { return std::sin(advance(pitch)); }
    // A step of 1 sums every harmonic, each at 1/n of the strength, which gives a saw; a step of 2
    // keeps only the odd ones, which gives a square.
    double saw(double pitch) { return overtones(pitch, 1); }
    double square(double pitch) { return overtones(pitch, 2); }

    double bell(double pitch)
    {
        // As the ratio is not a whole number, the phase must not be wrapped at a full turn: the
        // inner sine would jump there.
        constexpr double INHARMONIC_RATIO = 1.41;
        advance(pitch);
        return std::sin(phase + 1.5 * std::sin(INHARMONIC_RATIO * phase));
    }

    double rumble(double pitch)
    {
        // The filter has to step before its output is read, hence the separate variable: in a
        // single product the order of the two would be unspecified.
        const double gain = filterNoise(pitch, 1.2);
        return low * gain;
    }

    double hiss(double pitch)
    {
        const double gain = filterNoise(pitch, 0.5);
        return band * gain;
    }

private:
    // Adding up the phase, instead of multiplying pitch by time, keeps the wave continuous while
    // the pitch changes.
    double advance(double pitch) { return phase += FULL_TURN * pitch / SAMPLE_RATE; }

    /// Overtones fade out below half the sample rate, from where they would fold back as whistles.
    double overtones(double pitch, int step)
    {
        // This is 6615 Hz. At a pitch of 1000 the sum ends with n = 6, weighted by 1 - 6000 /
        // 6615, or about 0.09; from 6615 upwards there is only silence.
        constexpr double CEILING = 0.3 * SAMPLE_RATE;
        advance(pitch);
        double sum = 0;
        for (int n = 1; n * pitch < CEILING; n += step) {
            sum += std::sin(n * phase) / n * (1 - n * pitch / CEILING);
        }
        return sum;
    }

    /// Steps a resonant filter over white noise, and returns the gain that makes up for what it takes away.
    double filterNoise(double pitch, double damping)
    {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The limit, reached at about 3158 Hz, keeps the feedback between the two steps below from
        // growing without bound. The second step relies on the new value of `low`.
        const double tuning = std::min(FULL_TURN * pitch / SAMPLE_RATE, 0.9);
        low += tuning * band;
        band += tuning * (white - low - damping * band);
        return std::sqrt(damping / tuning);
    }

    // Starts from the default seed in every Voice, so the same recipe gives the same noise each
    // time.
    std::minstd_rand random;
    double phase = 0, low = 0, band = 0;
};

const struct {
    const char* name;
    double (Voice::*play)(double pitch);
} WAVES[] = {{"sine", &Voice::sine}, {"saw", &Voice::saw},       {"square", &Voice::square},
             {"bell", &Voice::bell}, {"rumble", &Voice::rumble}, {"hiss", &Voice::hiss}};

void addLayer(Samples& sound, Row& row)
{
    // Each call takes the next column, so these lines must keep the order of the recipe's columns.
    const auto play = row.takeChoice(WAVES).play;
    const auto start = static_cast<size_t>(row.takeNumber() * SAMPLE_RATE);
    const auto length = static_cast<size_t>(row.takeNumber() * SAMPLE_RATE);
    const double from = row.takeNumber();
    const double to = row.takeNumber();
    const double level = row.takeNumber();
    const double decay = row.takeNumber();
    const bool warbles = row.accept("warble");
    const double warble_rate = warbles ? row.takeNumber() : 0;
    const double warble_depth = warbles ? row.takeNumber() : 0;
    row.expectEnd();

    // Never shortens what earlier layers have left, and new samples start at 0. A start of 1 s and
    // a length of 0.5 s need 33076 samples; the extra one keeps the sound from being empty, which
    // packWave relies on.
    sound.resize(std::max(sound.size(), start + length + 1));
    Voice voice;
    for (size_t i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = static_cast<double>(i) / static_cast<double>(length);
        // Glides by ratio, and fastest at the start: from 400 to 100, the pitch is already 200
        // after a quarter of the time.
        const double glide = from * std::pow(to / from, std::sqrt(progress));
        const double pitch = glide * (1 + warble_depth * std::sin(FULL_TURN * warble_rate * time));
        // Rises from 0 over the attack to avoid a click, then falls towards 0; with a decay of 2,
        // a quarter of the level is left halfway through.
        const double envelope = std::min(time / ATTACK_SECONDS, 1.0) * std::pow(1 - progress, decay);
        sound[start + i] += level * envelope * (voice.*play)(pitch);
    }
}

FileImage packWave(const Samples& sound, double peak)
{
    constexpr uint16_t PCM = 1;
    constexpr uint16_t CHANNELS = 1;
    constexpr uint16_t BYTES_PER_SAMPLE = 2;

    FileImage format;
    format.word(PCM).word(CHANNELS).dword(SAMPLE_RATE).dword(SAMPLE_RATE * BYTES_PER_SAMPLE);
    format.word(BYTES_PER_SAMPLE).word(8 * BYTES_PER_SAMPLE);

    const auto [lowest, highest] = std::ranges::minmax(sound);
    // Scales the largest swing in either direction to the peak, so the levels of the layers matter
    // only relative to one another.
    const double gain = peak * INT16_MAX / std::max(-lowest, highest);
    FileImage data;
    for (const double sample : sound) {
        data.word(static_cast<uint16_t>(std::lround(sample * gain)));
    }

    // The RIFF size counts all that follows it, so the inner part is built first.
    FileImage wave;
    wave.append("WAVEfmt ").dword(format.getSize()).append(format.getBytes());
    wave.append("data").dword(data.getSize()).append(data.getBytes());
    return FileImage().append("RIFF").dword(wave.getSize()).append(wave.getBytes());
}

void makeSounds(const std::string& source, const std::string& target)
{
    for (Section& recipe : readSections(source + "/sounds.txt", "sound")) {
        const std::string name = recipe.head.takeText();
        const int peak_percent = recipe.head.takeInteger(1, 99);
        recipe.head.expectEnd();

        Samples sound;
        for (Row& layer : recipe.rows) {
            addLayer(sound, layer);
        }
        packWave(sound, peak_percent / 100.0).save(target + "/" + name + ".wav");
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runGenerator(argc, argv, makeSounds);
}
