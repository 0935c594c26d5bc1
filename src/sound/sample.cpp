#include "sound/sample.h"

#include "gfx/stream-rwops.h"
#include "io/exceptions.h"
#include "sound/device.h"
#include "sound/mixer.h"
#include "tolvek/format.h"
#include "util/translate.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

struct Wave {
    SDL_AudioSpec spec{};
    std::vector<uint8_t> bytes;
};

Wave readWave(Stream& stream)
{
    Wave wave;
    StreamRWops ops(stream);
    uint8_t* bytes = nullptr;
    uint32_t length = 0;
    if (SDL_LoadWAV_RW(&ops, 0, &wave.spec, &bytes, &length) == nullptr) {
        throw FileFormatException(stream, strFormat(translate("Unable to load sample: %s"), SDL_GetError()));
    }
    const std::unique_ptr<uint8_t, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    wave.bytes.assign(bytes, bytes + length);
    return wave;
}

/// Gives null on success, else the reason. SDL's converter believes whatever the file claims, so we check first.
const char* convertToMono(Wave& wave, const SoundFormat& format)
{
    if (!isValidSoundFrequency(wave.spec.freq)) {
        return translate("unsupported sampling rate");
    }
    if (!isMonoOrStereo(wave.spec.channels)) {
        return translate("unsupported number of channels");
    }
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, wave.spec.format, wave.spec.channels, wave.spec.freq, format.encoding, 1,
                          format.frequency)
        < 0) {
        return SDL_GetError();
    }
    if (conversion.needed == 0 || wave.bytes.empty()) {
        return nullptr;
    }
    if (wave.bytes.size() > static_cast<size_t>(INT_MAX / conversion.len_mult)) {
        return translate("File is too large");
    }

    conversion.len = static_cast<int>(wave.bytes.size());
    wave.bytes.resize(wave.bytes.size() * conversion.len_mult);
    conversion.buf = wave.bytes.data();
    if (SDL_ConvertAudio(&conversion) < 0) {
        return SDL_GetError();
    }
    wave.bytes.resize(conversion.len_cvt);
    wave.bytes.shrink_to_fit();
    return nullptr;
}

/// Adds `count` values to every `stride`th of the output.
template <typename Value>
void addScaled(Value* output, int stride, const Value* input, int count, int volume)
{
    using Limits = std::numeric_limits<Value>;
    for (int i = 0; i < count; ++i) {
        Value& sum = output[i * stride];
        const int scaled = volume * (input[i] - SILENCE<Value>) / 256;
        sum = static_cast<Value>(std::clamp<int>(sum + scaled, Limits::min(), Limits::max()));
    }
}

} // namespace

void SfxSampleData::load(Stream& stream)
{
    Wave wave = readWave(stream);
    if (const char* problem = convertToMono(wave, getSoundFormat())) {
        throw FileFormatException(stream, strFormat(translate("Unable to convert sample: %s"), problem));
    }
    format = getSoundFormat();
    data = std::move(wave.bytes);
}

int SfxSampleData::getLength() const
{
    return withValueType(format.encoding, [&](auto value) { return static_cast<int>(data.size() / sizeof(value)); });
}

int SfxSampleData::mix(uint8_t* buffer, int length, uint8_t volume, uint8_t pan, int position) const
{
    const int num_left = getLength() - position;
    return withValueType(format.encoding, [&]<typename Value>(Value) {
        auto* const output = reinterpret_cast<Value*>(buffer);
        const Value* const input = reinterpret_cast<const Value*>(data.data()) + position;
        const int count = std::min(length / static_cast<int>(format.channels * sizeof(Value)), num_left);
        if (format.channels == 1) {
            addScaled(output, 1, input, count, volume);
        } else {
            addScaled(output, 2, input, count, volume * pan / pan_Left);
            addScaled(output + 1, 2, input, count, volume * (pan_Left - pan) / pan_Left);
        }
        return count < num_left ? position + count : 0;
    });
}
