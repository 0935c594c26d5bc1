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

/// A compressed format that SDL decodes block by block, four bits to a sample. Each block begins with a header for
/// each channel, which holds the first samples of that channel.
struct BlockCoding {
    uint16_t encoding;
    uint32_t header_size;
    uint32_t samples_in_header;
};

constexpr uint16_t PCM = 1;
constexpr uint16_t MS_ADPCM = 2;
constexpr uint16_t IMA_ADPCM = 0x11;

constexpr BlockCoding BLOCK_CODINGS[] = {
    {.encoding = MS_ADPCM, .header_size = 7, .samples_in_header = 2},
    {.encoding = IMA_ADPCM, .header_size = 4, .samples_in_header = 1},
};

/// Whether SDL can be left to read the description of a format chunk of that length. It divides by the block size of
/// a compressed format, takes the number of samples per block from beyond a description that is too short for it, and
/// reserves room for as many samples as that number claims before it finds that a block cannot hold them. A block
/// that holds what it claims keeps the room within four times the file; without channels nothing is reserved.
bool isSafeDescription(const uint8_t* description, uint32_t length)
{
    constexpr uint32_t MIN_PCM_DESCRIPTION = 16;
    constexpr size_t CHANNELS_OFFSET = 2;
    constexpr size_t BLOCK_SIZE_OFFSET = 12;
    constexpr size_t SAMPLES_PER_BLOCK_OFFSET = 18;
    constexpr uint32_t MIN_COMPRESSED_DESCRIPTION = SAMPLES_PER_BLOCK_OFFSET + 2;

    if (length < MIN_PCM_DESCRIPTION) {
        return false;
    }
    const uint16_t encoding = getUint16LE(description, 0);
    if (encoding == PCM) {
        return true;
    }
    const uint32_t block_size = getUint16LE(description, BLOCK_SIZE_OFFSET);
    if (length < MIN_COMPRESSED_DESCRIPTION || block_size == 0) {
        return false;
    }
    const uint32_t channels = getUint16LE(description, CHANNELS_OFFSET);
    const uint32_t samples_per_block = getUint16LE(description, SAMPLES_PER_BLOCK_OFFSET);
    for (const BlockCoding& coding : BLOCK_CODINGS) {
        if (coding.encoding == encoding && channels != 0) {
            const uint32_t headers = coding.header_size * channels;
            return block_size >= headers
                   && samples_per_block <= (block_size - headers) * 2 / channels + coding.samples_in_header;
        }
    }
    return true;
}

/// SDL's loader allocates every chunk up to the sound data at the length that it claims before it finds the file
/// shorter; of a chunk header that the file cuts short it takes the length from beyond the end. It believes the first
/// format description too (isSafeDescription). Gives null if SDL can be left to find every other fault, else the
/// reason to refuse the file. The stream stays where it is.
const char* findUnsafeChunk(Stream& stream)
{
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
            if (!isSafeDescription(bytes + body, length)) {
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
