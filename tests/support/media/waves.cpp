/*
 * Builds WAV files in memory as strings of bytes. The public functions make the sample data and
 * the format description, and the local helpers nest both as chunks in a RIFF container. A chunk's
 * size is taken from its finished body, so inner chunks must be complete before an outer one goes
 * around them.
 */
#include "support/media/waves.h"

#include "support/gfx/picture-files.h"

#include <algorithm>

namespace {

constexpr int FREQUENCY = 22050;

std::string chunk(const char* name, const std::string& body)
{
    return name + le32(body.size()) + body;
}

std::string wrapData(const std::string& description, const std::string& data)
{
    return chunk("RIFF", "WAVE" + chunk("fmt ", description) + chunk("data", data));
}

} // namespace

std::string wrapWave(const std::string& data, const WaveFormat& format)
{
    constexpr int PCM = 1;
    // Bytes for one sample of every channel: 2 channels of 16 bits make 4.
    const int frame_size = format.channels * format.bits / 8;
    return wrapData(le16(PCM) + le16(format.channels) + le32(format.frequency) + le32(format.frequency * frame_size)
                        + le16(frame_size) + le16(format.bits),
                    data);
}

std::string makeBlockWave(const BlockFormat& format)
{
    // The decoder's table of predictors; silence needs only the first.
    constexpr int PREDICTORS = 7;
    std::string extra = le16(format.samples_per_block);
    if (format.encoding == BlockFormat::MS_ADPCM) {
        extra += le16(PREDICTORS);
        for (int i = 0; i < PREDICTORS; ++i) {
            extra += le16(256) + le16(0);
        }
    }
    // The lower bound of 1 keeps the division defined for zero samples per block. The defaults
    // give 22050 * 256 / 500 = 11289 bytes per second.
    std::string description = le16(format.encoding) + le16(format.channels) + le32(FREQUENCY)
                              + le32(FREQUENCY * format.block_size / std::max(format.samples_per_block, 1))
                              + le16(format.block_size) + le16(4) + le16(extra.size()) + extra;
    if (format.description_size >= 0) {
        // A size beyond the full description pads it with zero bytes.
        description.resize(format.description_size);
    }
    return wrapData(description, std::string(format.blocks * format.block_size, '\0'));
}

std::string makeWave(const std::vector<int>& values, const WaveFormat& format)
{
    std::string data;
    for (const int value : values) {
        // Samples of 8 bits are unsigned in a WAV file, so -128 becomes 0 and 127 becomes 255.
        data += format.bits == 16 ? le16(value) : bytesOf({value + 128});
    }
    return wrapWave(data, format);
}
