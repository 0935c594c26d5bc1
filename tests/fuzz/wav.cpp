// A WAV file, converted for each form of the output and mixed to its end. The first byte chooses the form.

#include "io/exceptions.h"
#include "sound/device.h"
#include "sound/sample.h"
#include "support/fuzz-game.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace {

/// The forms of output that the sound options can ask for.
constexpr std::array<SoundSettings, 4> OUTPUTS{{
    {.frequency = 22050, .stereo = true, .bits16 = true},
    {.frequency = 11025, .stereo = false, .bits16 = false},
    {.frequency = 44100, .stereo = true, .bits16 = false},
    {.frequency = 8000, .stereo = false, .bits16 = true},
}};

/// Bytes per call, as SDL asks the mixer for them.
constexpr int MIX_CHUNK = 1024;

void openOutput(size_t index)
{
    static size_t current = OUTPUTS.size();
    if (current != index) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setSoundSettings(OUTPUTS[index]);
        current = index;
    }
}

} // namespace

// SDL frees nothing when its decoder refuses the data of a compressed file whose format holds (docs/quirks.md). That
// leak is not ours, and the fuzzer is not to stop at it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:SDL_LoadWAV_RW\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    openOutput(data[0] % OUTPUTS.size());
    try {
        const SfxSampleData sample(*makeInputStream({data + 1, size - 1}));
        std::vector<uint8_t> buffer(MIX_CHUNK);
        for (int position = 0; (position = sample.mix(buffer.data(), MIX_CHUNK, 255, data[0], position)) != 0;) {
        }
    } catch (const FileProblemException&) {
    }
    return 0;
}
