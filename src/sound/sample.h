#pragma once

#include "sound/format.h"
#include "tolvek/object.h"

#include <vector>

class Stream;

/// A sound effect. It is converted once, to mono in the output's format, so that playing it only scales and adds.
class SfxSampleData : public Object {
public:
    /// See load.
    explicit SfxSampleData(Stream& stream) { load(stream); }

    /// Reads a WAV file from a stream that can seek, for the output as it is now (getSoundFormat). Throws
    /// FileFormatException.
    void load(Stream& stream);

    /// The number of values.
    int getLength() const;

    /// Adds the values from `position` on to the `length` bytes of an output buffer, saturating. Gives the position to
    /// go on from, or 0 when the sample has ended. A mono output ignores `pan`.
    int mix(uint8_t* buffer, int length, uint8_t volume, uint8_t pan, int position) const;

private:
    SoundFormat format;
    std::vector<uint8_t> data;
};
