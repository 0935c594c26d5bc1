#include "sound/sample.h"

#include "gfx/stream-rwops.h"
#include "io/exceptions.h"
#include "io/stream.h"
#include "sound/device.h"
#include "sound/mixer.h"
#include "tolvek/format.h"
#include "tolvek/growable-buffer.h"
#include "util/little-endian.h"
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

/// SDL's loader divides by the block size of a compressed file, reads its description without looking at how long
/// that is, and allocates every chunk up to the sound data at the length that it claims before it finds the file
/// shorter; of a chunk header that the file cuts short it takes the length from beyond the end. Gives null if SDL can
/// be left to find every other fault, else the reason to refuse the file. The stream stays where it is.
const char* findUnsafeChunk(Stream& stream)
{
    constexpr uint16_t PCM = 1;
    constexpr uint32_t MIN_PCM_DESCRIPTION = 16;
    constexpr uint32_t MIN_COMPRESSED_DESCRIPTION = 20;
    constexpr size_t BLOCK_SIZE_OFFSET = 12;
    constexpr size_t CHUNK_HEADER_SIZE = 8;

    const int32_t start = stream.getPos();
    GrowableBuffer<uint8_t> file;
    stream.readAll(file);
    stream.setPos(start);

    const uint8_t* const bytes = file.getData();
    const auto hasTag = [&](size_t pos, const char* tag) { return std::equal(tag, tag + 4, bytes + pos); };

    // SDL also accepts a file that lacks its first four bytes, and refuses one without the tag itself.
    const auto hasTagAt = [&](size_t pos) { return file.getSize() >= pos + 4 && hasTag(pos, "WAVE"); };
    if (!hasTagAt(4) && !hasTagAt(8)) {
        return nullptr;
    }
    bool seen_description = false;
    size_t pos = hasTagAt(4) ? 8 : 12;
    while (true) {
        const size_t body = pos + CHUNK_HEADER_SIZE;
        const uint32_t length = body <= file.getSize() ? getUint32LE(bytes, pos + 4) : 0;
        if (body + length > file.getSize()) {
            return translate("file is too short");
        }
        if (hasTag(pos, "fmt ") && !seen_description) {
            seen_description = true;
            if (length < MIN_PCM_DESCRIPTION
                || (getUint16LE(bytes, body) != PCM
                    && (length < MIN_COMPRESSED_DESCRIPTION || getUint16LE(bytes, body + BLOCK_SIZE_OFFSET) == 0))) {
                return translate("invalid format description");
            }
        }
        if (hasTag(pos, "data")) {
            return nullptr;
        }
        pos = body + length;
    }
}

[[noreturn]] void refuseToLoad(Stream& stream, const char* reason)
{
    throw FileFormatException(stream, strFormat(translate("Unable to load sample: %s"), reason));
}

Wave readWave(Stream& stream)
{
    if (const char* problem = findUnsafeChunk(stream)) {
        refuseToLoad(stream, problem);
    }

    // Closing the adapter does nothing. Told not to close, SDL would seek to the end that the file claims to have,
    // and the failure of that would replace its message.
    constexpr int CLOSE_SOURCE = 1;
    Wave wave;
    StreamRWops ops(stream);
    uint8_t* bytes = nullptr;
    uint32_t length = 0;
    if (SDL_LoadWAV_RW(&ops, CLOSE_SOURCE, &wave.spec, &bytes, &length) == nullptr) {
        refuseToLoad(stream, SDL_GetError());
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
