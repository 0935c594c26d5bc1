#pragma once

#include <string>
#include <vector>

struct WaveFormat {
    int frequency = 22050;
    int channels = 1;
    int bits = 16;
};

/// The bytes of a WAV file around this data.
std::string wrapWave(const std::string& data, const WaveFormat& format = {});

/// The bytes of a WAV file of these values, which are signed whatever the format.
std::string makeWave(const std::vector<int>& values, const WaveFormat& format = {});

/// A format that packs four bits to a sample in blocks, each with a header for every channel.
struct BlockFormat {
    static constexpr int MS_ADPCM = 2;
    static constexpr int IMA_ADPCM = 0x11;

    int encoding = MS_ADPCM;
    int channels = 1;
    int block_size = 256;
    int samples_per_block = 500;
    int blocks = 2;
    int description_size = -1; ///< The format chunk cut to this size, or whole.
};

/// The bytes of a WAV file of silent blocks in that format.
std::string makeBlockWave(const BlockFormat& format);
