#include "support/media/waves.h"

#include "support/gfx/picture-files.h"

std::string wrapWave(const std::string& data, const WaveFormat& format)
{
    constexpr int PCM = 1;
    const int frame_size = format.channels * format.bits / 8;
    const std::string description = le16(PCM) + le16(format.channels) + le32(format.frequency)
                                    + le32(format.frequency * frame_size) + le16(frame_size) + le16(format.bits);
    const auto chunk = [](const char* name, const std::string& body) { return name + le32(body.size()) + body; };
    return chunk("RIFF", "WAVE" + chunk("fmt ", description) + chunk("data", data));
}

std::string makeWave(const std::vector<int>& values, const WaveFormat& format)
{
    std::string data;
    for (const int value : values) {
        data += format.bits == 16 ? le16(value) : bytesOf({value + 128});
    }
    return wrapWave(data, format);
}
