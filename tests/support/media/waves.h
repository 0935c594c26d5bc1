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
