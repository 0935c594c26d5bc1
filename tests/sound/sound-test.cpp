/*
 * Drives the mixer from the outside and checks exact output values, console lines and error
 * messages. The file defines its own SDL_OpenAudio, which records the mixer's callback in the
 * global card and hands SDL an idle one, so that the fixture's tests pull buffers themselves and
 * get repeatable results. Sounds come from a provider of constant levels or from waves built in
 * memory, which makes a mixed value traceable to the level, volume and pan behind it. The last
 * test leaves the card empty and lets SDL's real audio thread run.
 */
#include "io/memory-stream.h"
#include "sound/mixer.h"
#include "support/allocations.h"
#include "support/base/console-capture.h"
#include "support/base/file-problem.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"
#include "support/gfx/picture-files.h"
#include "support/media/resources.h"
#include "support/media/waves.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <optional>

namespace {

using Values = std::vector<int>;
using Lines = ConsoleCapture::Lines;

/// How a test bends SDL's dummy driver, which by itself grants every wish and runs by the clock.
struct TestCard {
    // Left empty, this and the next field grant what was asked for. A value overrides the wish, as
    // if the hardware had insisted on it.
    std::optional<uint16_t> format;
    std::optional<uint8_t> channels;
    bool refuses = false;
    SDL_AudioSpec wish{}; ///< As it was last given. The test calls the callback, in the audio thread's stead.
};

// Engaged for the lifetime of a Sound fixture. While it is empty, SDL_OpenAudio passes the request
// on unchanged and SDL's own thread calls the mixer.
std::optional<TestCard> card;

/// Gives sound number n the level 256 * n, which volume v turns into n * v.
class LevelProvider : public ResSimpleProvider {
public:
    std::unique_ptr<SfxSampleData> getSound(const ResId& id) override
    {
        if (!id.matches("level", 1)) {
            return nullptr;
        }
        // A level has to stay below 128, since 256 * 127 = 32512 still fits a signed 16-bit value
        // and 256 * 128 does not.
        MemoryStream stream{simple_string(makeWave(Values(LENGTH, 256 * id.a)))};
        return std::make_unique<SfxSampleData>(stream);
    }

    static constexpr int LENGTH = 64;
};

// The stream gets a name because the error messages start with it, which the tests of damaged
// files compare.
SfxSampleData loadSample(const std::string& bytes)
{
    MemoryStream stream{simple_string(bytes)};
    stream.setName("x.wav");
    return SfxSampleData(stream);
}

class Sound : public testing::Test {
protected:
    Sound()
    {
        card.emplace();
        // The fixture does not open the sound itself. A test first sets up the card, then calls
        // openTestSound(), and until then there are no samples to get.
        res_manager.addProvider(new LevelProvider());
    }
    ~Sound() override { card.reset(); }

    static SoundHandle level(int n) { return res_manager.getSound(ResId("level", n)); }
    // Stamps the sample with the current generation, because a handle from before a change of the
    // output no longer plays. The sound therefore has to be open in its final format before this
    // is called.
    static void play(const SfxSampleData& sample, int volume, int pan = pan_Left)
    {
        playSound({&sample, sound_generation}, volume, pan, 0);
    }

    /// One call of the mixer, for a buffer of that many frames. The values are raw.
    static Values mixFrames(int count = 1)
    {
        // Calls the lambda with a value of the type that the open format uses, so that one body
        // serves 8 and 16 bits, signed and unsigned. Needs an open sound, as the callback is known
        // only from then on.
        return withValueType(getSoundFormat().encoding, [&]<typename Value>(Value) {
            // The filler of 77 shows up in the results if the mixer leaves part of the buffer
            // unwritten, even where silence is expected.
            std::vector<Value> buffer(count * getSoundFormat().channels, 77);
            auto* const bytes = reinterpret_cast<uint8_t*>(buffer.data());
            // The callback normally runs in the audio thread, where an allocation could stall the
            // output, so none is tolerated. The length is passed in bytes, not in values or
            // frames.
            EXPECT_EQ(countAllocations([&] { card->wish.callback(nullptr, bytes, buffer.size() * sizeof(Value)); }), 0);
            return Values(buffer.begin(), buffer.end());
        });
    }

    // The mono value, or the left one in stereo. It also moves the mixer on by one buffer, which
    // ages the channels.
    static int mixValue() { return mixFrames()[0]; }

    // Channels age by buffers, not by frames. With one frame each, a sound of 64 frames outlives
    // many of these.
    static void skipBuffers(int count)
    {
        for (int i = 0; i < count; ++i) {
            mixFrames();
        }
    }

    ScopedMedia media;
    ConsoleCapture console;
};

} // namespace

// Takes the place of SDL's function in this program, and calls it.
extern "C" int SDL_OpenAudio(SDL_AudioSpec* desired, SDL_AudioSpec* obtained)
{
    SDL_AudioSpec granted = *desired;
    if (card) {
        if (card->refuses) {
            return -1;
        }
        // Keeps the mixer's real callback for mixFrames(), before the copy that SDL gets is given
        // an empty one. Otherwise the audio thread would mix at the same time as the test and use
        // up the sounds.
        card->wish = *desired;
        granted.format = card->format.value_or(desired->format);
        granted.channels = card->channels.value_or(desired->channels);
        granted.callback = [](void*, uint8_t*, int) {};
    }
    // RTLD_NEXT looks up the definition after this one, which is SDL's. A plain call by name would
    // end up here again.
    return reinterpret_cast<decltype(&SDL_OpenAudio)>(dlsym(RTLD_NEXT, "SDL_OpenAudio"))(&granted, obtained);
}

TEST_F(Sound, OpensAsTheSettingsSay)
{
    const struct {
        SoundSettings settings;
        const char* description;
    } cases[] = {
        {{.frequency = 11025, .stereo = false}, "11025 Hz, 1 channels, 16 bit, signed; 512 samples"},
        {{.frequency = 15360}, "15360 Hz, 2 channels, 16 bit, signed; 512 samples"},
        {{.frequency = 3999}, "22050 Hz, 2 channels, 16 bit, signed; 1024 samples"},
        {{.frequency = 44100, .bits16 = false}, "44100 Hz, 2 channels, 8 bit, signed; 2048 samples"},
        {{.frequency = 192001}, "22050 Hz, 2 channels, 16 bit, signed; 1024 samples"},
    };
    for (const auto& c : cases) {
        console.clear();
        openTestSound(c.settings);
        EXPECT_TRUE(isSoundOpen());
        EXPECT_EQ(console.getLines(lvl_Info), Lines{std::string("Sound driver: dummy (") + c.description + ")"});
    }
    // The last case asked for 192001, so the settings themselves were corrected, not just the
    // request to the driver.
    EXPECT_EQ(getSoundSettings().frequency, 22050);
}

TEST_F(Sound, AFailureIsOneLineAndTheNextAttemptWorks)
{
    const struct {
        TestCard card;
        const char* message;
    } cases[] = {
        {{.format = AUDIO_S16MSB, .channels = {}}, "Sound disabled: unsupported audio format."},
        {{.format = {}, .channels = 6}, "Sound disabled: unsupported audio format."},
        {{.format = {}, .channels = {}, .refuses = true}, "Sound disabled: unable to get desired sound parameters"},
    };
    for (const auto& c : cases) {
        // Without this, the sound left open by the previous round would have the same settings,
        // and there would be no new attempt to fail.
        shutDownSound();
        console.clear();
        card = c.card;
        openTestSound();
        EXPECT_FALSE(isSoundOpen());
        EXPECT_EQ(console.getLines(lvl_Info), Lines{c.message});

        card.emplace();
        openTestSound();
        EXPECT_TRUE(isSoundOpen());
    }

    shutDownSound();
    // SDL fails to start a driver of this name before it comes to opening a device. The rest of
    // the line is SDL's wording, so the check covers the prefix alone.
    const ScopedVariable driver("SDL_AUDIODRIVER", "missing");
    setSoundSettings({});
    EXPECT_FALSE(isSoundOpen());
    EXPECT_TRUE(console.getLines().back().starts_with("Sound disabled: "));
}

TEST_F(Sound, OnlyAChangeOfTheOutputSilencesSoundsAndHandles)
{
    EXPECT_EQ(level(1).sample, nullptr);
    openTestSound();
    const SoundHandle handle = level(1);
    // A further argument in the id does not lead to a second sample.
    EXPECT_EQ(res_manager.getSound(ResId("level", 1, 5)).sample, handle.sample);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED);

    playSound(handle, 100, pan_Left, 0);
    // Neither setting concerns the device, so the sound plays on. Its left value remains 100
    // despite the reversal, because the pan is worked out when a sound starts.
    openTestSound({.headphone = true, .reverse = true});
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);
    EXPECT_EQ(mixValue(), 100);

    // The new rate makes the handle stale. None of the next three calls may start anything: a
    // stale handle, an id without a sound, and a volume of zero. The device thus stays paused.
    openTestSound({.frequency = 44100});
    playSound(handle, 100, pan_Left, 0);
    playSound(res_manager.getSound(ResId("missing")), 100, pan_Left, 0);
    playSound(level(1), 0, pan_Left, 0);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED);
    EXPECT_EQ(mixValue(), 0);
    // The stale sample is still there in its old length, while a newly fetched one has been
    // converted from 22050 to 44100 Hz and has twice as many values.
    EXPECT_EQ(handle.sample->getLength(), LevelProvider::LENGTH);
    EXPECT_EQ(level(1).sample->getLength(), 2 * LevelProvider::LENGTH);

    openTestSound({.frequency = 44100, .enabled = false});
    EXPECT_FALSE(isSoundOpen());
    EXPECT_EQ(level(1).sample, nullptr);
}

TEST_F(Sound, VolumeAndPanInEveryFormat)
{
    // At volume 200, pan 191 gives 149 on the left and 50 on the right.
    const Values mono8 = {50, -78, 0, 0};
    // Follows from the 16-bit values divided by 256 and rounded towards zero: 9536 / 256 gives 37,
    // and -14900 / 256 gives -58. The quiet third value vanishes.
    const Values stereo8 = {37, 12, -58, -19, 0, 0, 0, 0};
    const Values mono16 = {12800, -20000, 200, 0};
    // The volumes 149 and 50 are 200 * 191 / 255 and 200 * 64 / 255, rounded down. The first value
    // is 64 * 256 * 149 / 256 = 9536 on the left. Mono ignores the pan and uses the full 200.
    const Values stereo16 = {9536, 3200, -14900, -5000, 149, 50, 0, 0};
    const struct {
        uint16_t format;
        int silence;
        const Values &mono, &stereo;
    } cases[] = {
        {AUDIO_S8, 0, mono8, stereo8},
        {AUDIO_U8, 0x80, mono8, stereo8},
        {AUDIO_S16LSB, 0, mono16, stereo16},
        {AUDIO_U16LSB, 0x8000, mono16, stereo16},
    };
    for (const auto& c : cases) {
        // Switching between mono and stereo changes the output in each round, so the card's new
        // format takes effect without a shut-down.
        for (const bool stereo : {false, true}) {
            SCOPED_TRACE(c.format);
            card->format = c.format;
            openTestSound({.stereo = stereo});
            const SfxSampleData sample = loadSample(makeWave({64 * 256, -100 * 256, 256}));
            play(sample, 200, 191);

            Values expected = stereo ? c.stereo : c.mono;
            for (int& value : expected) {
                // Unsigned formats have their silence in the middle of the range, so the same
                // signed results apply, shifted by that amount.
                value += c.silence;
            }
            EXPECT_EQ(mixFrames(4), expected);
            // The sample has ended by now, and the buffer must be filled with the format's
            // silence, which is not zero for unsigned values.
            EXPECT_EQ(mixFrames(2), Values(stereo ? 4 : 2, c.silence));
        }
    }
}

TEST_F(Sound, SumsSaturateInEveryFormat)
{
    const struct {
        uint16_t format;
        Values limits;
    } cases[] = {
        {AUDIO_S8, {127, -128}}, {AUDIO_U8, {255, 0}}, {AUDIO_S16LSB, {32767, -32768}}, {AUDIO_U16LSB, {65535, 0}}};
    for (const auto& c : cases) {
        // The settings are the same in each round, so the shut-down is what makes the mixer open
        // the card again in its new format.
        shutDownSound();
        card->format = c.format;
        openTestSound({.stereo = false});
        const SfxSampleData one = loadSample(makeWave({32767, -32768}));
        // A second sample: the same one started again would merge into its channel.
        const SfxSampleData other = one; // NOLINT(performance-unnecessary-copy-initialization)
        // One sound alone stays within the range: 32767 * 255 / 256 = 32639. Two add up to 65278,
        // which has to stop at 32767 and not wrap around to a negative value.
        play(one, MAX_VOLUME);
        play(other, MAX_VOLUME);
        EXPECT_EQ(mixFrames(2), c.limits) << c.format;
    }
}

// Level 1 at full volume yields the weight of each side directly. Headphones narrow the pan so
// that neither ear is left silent: 255 becomes 217 and 100 becomes 108, while both sides still add
// up to 255.
TEST_F(Sound, ReverseAndHeadphoneBendThePan)
{
    const struct {
        bool reverse, headphone;
        uint8_t pan;
        Values frame;
    } cases[] = {
        {false, false, pan_Left, {255, 0}}, {true, false, pan_Left, {0, 255}}, {false, true, pan_Left, {217, 38}},
        {true, true, pan_Left, {38, 217}},  {false, true, 100, {108, 147}},
    };
    for (const auto& c : cases) {
        openTestSound({.headphone = c.headphone, .reverse = c.reverse});
        playSound(level(1), MAX_VOLUME, c.pan, 0);
        EXPECT_EQ(mixFrames(), c.frame);
        // Plays the sound to its end. Changing these settings does not stop it, and it would mix
        // into the next case.
        mixFrames(LevelProvider::LENGTH);
    }
}

TEST_F(Sound, ARepeatWithinTwoBuffersJoinsItsChannel)
{
    openTestSound();
    playSound(level(1), 150, pan_Left, 0);
    playSound(level(1), 50, pan_Right, 0);
    // Two separate channels would give 150 on the left. Joined, they are one sound of volume 200
    // with the weighted pan (150 * 255 + 50 * 0) / 200 = 191, and 200 * 191 / 255 is 149.
    EXPECT_EQ(mixFrames(), (Values{149, 50}));

    skipBuffers(1);
    playSound(level(1), 200, 191, 0);
    // The joint volume of 400 is capped at 255, which pan 191 splits into 191 and 64.
    EXPECT_EQ(mixFrames(), (Values{191, 64}));

    playSound(level(1), 200, pan_Right, 0);
    // Three buffers after the first start, the repeat gets its own channel and adds 200 to the 64.
    // Just one buffer has passed since the last repeat, so joining does not renew the time.
    EXPECT_EQ(mixFrames(), (Values{191, 264}));
}

TEST_F(Sound, ALoudSoundTakesOverTheLeastImportantOldChannel)
{
    openTestSound({.stereo = false});
    // At volume 1, the output is the sum of the levels that play.
    int sum = 0;
    const auto start = [&](int n, int priority) {
        playSound(level(n), 1, pan_Left, priority);
        sum += n;
    };
    // Leaves the sum alone, since the attempt may fail. The priority of 99 shows that the
    // newcomer's own priority does not help it; its volume has to exceed the priority of the
    // channel it takes.
    const auto tryLoud = [&](int n, int volume) { playSound(level(n), volume, pan_Left, 99); };

    // A single silent value, which takes the first channel and frees it after one frame without
    // touching the sums.
    const SfxSampleData click = loadSample(makeWave({0}));
    play(click, 1);
    start(1, 9);
    start(2, 5);
    skipBuffers(1);
    start(3, 5); // Gets the click's channel, and so lies before the older sound of its priority.
    // Fills the remaining channels, so that a further sound can only get in by replacing another.
    for (int n = 4; n <= NUM_SOUND_CHANNELS; ++n) {
        start(n, 10);
    }

    skipBuffers(2);
    tryLoud(100, 10);
    EXPECT_EQ(mixValue(), sum) << "all are too young";
    tryLoud(100, 5);
    EXPECT_EQ(mixValue(), sum) << "too faint, whatever its priority";

    // Lowest priority goes first, and the older one among equals: 2 and 3 have priority 5, with 2
    // started a buffer earlier, and 1 has priority 9.
    for (const int victim : {2, 3, 1}) {
        tryLoud(100 + victim, 10);
        // The newcomer adds its level times volume 10 and the victim's level drops out. For victim
        // 2 that is 1020 - 2.
        sum += 10 * (100 + victim) - victim;
        EXPECT_EQ(mixValue(), sum) << victim;
    }
    // What is left has priority 10 or 99, and a volume of 10 does not exceed 10. With 11 it does,
    // and sound 4 gives way.
    tryLoud(100, 10);
    EXPECT_EQ(mixValue(), sum);
    tryLoud(100, 11);
    EXPECT_EQ(mixValue(), sum + 1100 - 4) << "the first of equals";
}

TEST_F(Sound, SamplesAreConvertedToMonoInTheOutputsFormat)
{
    openTestSound({.stereo = false});
    const struct {
        WaveFormat format;
        Values values, mixed;
    } cases[] = {
        {{.frequency = 44100, .channels = 2}, {100, 300, 100, 300, -800, 0, -800, 0}, {100, -200, 0}},
        {{.frequency = 11025, .bits = 8}, {10}, {1280, 1280, 0}},
        {{.frequency = 11025}, {}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const SfxSampleData sample = loadSample(makeWave(c.values, c.format));
        play(sample, 128);
        EXPECT_EQ(mixFrames(3), c.mixed);
    }
}

TEST_F(Sound, MixingEndsWithTheLastWholeValue)
{
    openTestSound({.stereo = false});
    // Calls the sample directly, without a channel. The result is the position to go on from, or 0
    // once the sample has ended. The buffer has room for 256 values of 16 bits, hence the
    // alignment.
    const auto mix = [](const SfxSampleData& sample, int position) {
        alignas(int16_t) uint8_t buffer[512] = {};
        return sample.mix(buffer, sizeof(buffer), MAX_VOLUME, pan_Left, position);
    };
    const SfxSampleData sample = loadSample(makeWave(Values(512, 1)));
    EXPECT_EQ(mix(sample, 0), 256);
    EXPECT_EQ(mix(sample, 255), 511);
    // The rest fits the buffer exactly. This already counts as the end, so no position equal to
    // the length is handed back.
    EXPECT_EQ(mix(sample, 256), 0);
    // Three bytes are one whole 16-bit value and half of another, which must not be read.
    EXPECT_EQ(mix(loadSample(wrapWave("odd")), 0), 0);
}

TEST_F(Sound, DamagedWavesAreRefused)
{
    const auto problemOf = [](const std::string& bytes) {
        return fileProblemOf<FileFormatException>([&] { loadSample(bytes); });
    };
    // These files are well-formed, so they load and fail in the conversion, as the message shows:
    // four impossible rates, then no channels and too many.
    for (const WaveFormat format : {WaveFormat{0}, {3999}, {192001}, {-1}, {22050, 0}, {22050, 4}}) {
        const std::string problem = problemOf(makeWave(Values(8, 1), format));
        EXPECT_TRUE(problem.starts_with("x.wav: Unable to convert sample: ")) << problem;
    }

    // Claims nine samples in a block of zero bytes. The other description in the loop breaks off
    // after two bytes.
    const std::string compressed = le16(17) + le16(1) + le32(22050) + le32(1) + le16(0) + le16(4) + le16(2) + le16(9);
    for (const std::string& description : {compressed, le16(1)}) {
        const std::string chunks =
            "LIST" + le32(2) + "ab" + "fmt " + le32(description.size()) + description + "data" + le32(4) + "abcd";
        // The RIFF size covers the four letters of WAVE as well as the chunks.
        EXPECT_EQ(problemOf("RIFF" + le32(chunks.size() + 4) + "WAVE" + chunks),
                  "x.wav: Unable to load sample: invalid format description");
    }
    EXPECT_NE(problemOf("This is no sound at all.").find("WAVE"), std::string::npos);

    // SDL would first allocate the four gigabytes that a chunk claims, or take a length from beyond the end of the
    // file where it cuts a chunk header short or ends before the sound data.
    const std::string without_data = wrapWave("").substr(0, 36);
    for (const std::string& damaged : {"RIFF" + le32(16) + "WAVE" + "JUNK" + le32(0xEDEDEDED) + "abcd",
                                       "RIFF" + le32(0x1844) + "WAVE" + "t \xFF\xFF?#\x0F", without_data}) {
        EXPECT_EQ(problemOf(damaged), "x.wav: Unable to load sample: file is too short") << damaged.size();
    }

    const std::string whole = makeWave({1, 2, 3, 4});
    // Cuts the file at each possible place, including an empty one. Whatever part is lost, loading
    // has to report it before the conversion starts.
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::string problem = problemOf(whole.substr(0, length));
        EXPECT_TRUE(problem.starts_with("x.wav: Unable to load sample: ")) << length << ": " << problem;
    }
}

TEST_F(Sound, ACompressedBlockMustHoldTheSamplesThatItClaims)
{
    openTestSound({.stereo = false});
    // Puts success and failure into one string, so that the table below can hold either.
    const auto outcomeOf = [](const BlockFormat& format) {
        try {
            return "length " + std::to_string(loadSample(makeBlockWave(format)).getLength());
        } catch (const FileFormatException& problem) {
            return std::string(describeException(problem).c_str());
        }
    };
    // An MS block starts with 7 bytes per channel that hold 2 samples, an IMA block with 4 that
    // hold 1; each further byte holds 2. A mono block of 256 bytes thus has room for 2 + 2 * 249 =
    // 500 or 1 + 2 * 252 = 505 samples. The cases lie on both sides of these limits.
    constexpr int MS = BlockFormat::MS_ADPCM, IMA = BlockFormat::IMA_ADPCM;
    const std::string refused = "x.wav: Unable to load sample: invalid format description";
    const struct {
        BlockFormat format;
        std::string outcome;
    } cases[] = {
        {{.encoding = MS, .samples_per_block = 500}, "length 1000"},
        {{.encoding = MS, .samples_per_block = 501}, refused},
        {{.encoding = MS, .samples_per_block = 65535}, refused},
        {{.encoding = MS, .channels = 2, .block_size = 512, .samples_per_block = 500}, "length 1000"},
        {{.encoding = MS, .channels = 2, .block_size = 512, .samples_per_block = 501}, refused},
        {{.encoding = MS, .block_size = 7, .samples_per_block = 2}, "length 4"},
        {{.encoding = MS, .block_size = 6, .samples_per_block = 2}, refused},
        {{.encoding = MS, .channels = 2, .block_size = 13, .samples_per_block = 2}, refused},
        {{.encoding = IMA, .samples_per_block = 505}, "length 1010"},
        {{.encoding = IMA, .samples_per_block = 506}, refused},
        {{.encoding = IMA, .channels = 2, .block_size = 512, .samples_per_block = 505}, "length 1010"},
        {{.encoding = IMA, .channels = 2, .block_size = 512, .samples_per_block = 506}, refused},
        {{.encoding = IMA, .block_size = 4, .samples_per_block = 1}, "length 2"},
        {{.encoding = IMA, .block_size = 3, .samples_per_block = 1}, refused},
        {{.encoding = IMA, .samples_per_block = 505, .description_size = 19}, refused},
        // Without channels nothing is reserved, and the conversion refuses the sample.
        {{.encoding = IMA, .channels = 0, .samples_per_block = 65535},
         "x.wav: Unable to convert sample: unsupported number of channels"},
    };
    for (const auto& c : cases) {
        const BlockFormat& f = c.format;
        EXPECT_EQ(outcomeOf(f), c.outcome) << f.encoding << ", " << f.channels << " channels, blocks of "
                                           << f.block_size << " for " << f.samples_per_block;
    }
}

TEST_F(Sound, ACompressedWaveReservesNoMoreThanAFewTimesItsSize)
{
    // SDL would reserve 4 GB for this file of 79 bytes, two bytes for each sample that it claims of each channel.
    const std::string greedy =
        makeBlockWave({.channels = 65535, .block_size = 1, .samples_per_block = 65535, .blocks = 1});
    const std::string fair = makeBlockWave({.block_size = 7, .samples_per_block = 2, .blocks = 29000});
    // Runs in the child process of EXPECT_EXIT, so neither the memory limit nor the exit affects
    // the other tests.
    const auto loadWithLittleRoom = [&] {
        // A quarter of a gigabyte more than the process has now.
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line) && !line.starts_with("VmSize:")) {
        }
        // VmSize is given in units of 1024 bytes and measures address space, which is also what
        // RLIMIT_AS limits.
        const rlim_t limit = std::stoull(line.substr(line.find(':') + 1)) * 1024 + (rlim_t{256} << 20);
        const rlimit room = {limit, limit};
        setrlimit(RLIMIT_AS, &room);
        // The fair file must still load under the limit. For the greedy one the exact message
        // matters, as it tells a refused description from a failed allocation.
        const bool as_expected = loadSample(fair).getLength() == 2 * 29000
                                 && fileProblemOf<FileFormatException>([&] { loadSample(greedy); })
                                        == "x.wav: Unable to load sample: invalid format description";
        _exit(as_expected ? 0 : 1);
    };
    EXPECT_EXIT(loadWithLittleRoom(), testing::ExitedWithCode(0), "");
}

// Does without the fixture, so the card is empty and SDL's thread calls the mixer. The disk driver
// writes the output to a file, where the test can look for it.
TEST(SoundThread, PlaysAndShutsDownAgainAndAgain)
{
    const TempDir folder;
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable delay("SDL_DISKAUDIODELAY", "1");
    // Level 10 at volume 100 gives 1000 on the left and nothing on the right, as 16-bit
    // little-endian values.
    const std::string frame = le16(1000) + le16(0);

    for (const std::string name : {"first.raw", "second.raw", "third.raw"}) {
        const ScopedVariable file("SDL_DISKAUDIOFILE", folder.hostName(name));
        // Declared after the file's variable and so destroyed before it, which ends the sound
        // while the variable is still set.
        const ScopedMedia media;
        res_manager.addProvider(new LevelProvider());
        setSoundSettings({});
        ASSERT_TRUE(isSoundOpen());

        const auto was_heard = [&] { return folder.read(name).find(frame) != std::string::npos; };
        playSound(res_manager.getSound(ResId("level", 10)), 100, pan_Left, 0);
        // The thread writes in its own time, so this polls for up to about five seconds and stops
        // as soon as the frame turns up.
        for (int waited = 0; waited < 5000 && !was_heard(); ++waited) {
            SDL_Delay(1);
        }
        EXPECT_TRUE(was_heard());

        // The shut-down finds this one playing.
        playSound(res_manager.getSound(ResId("level", 11)), 100, pan_Left, 0);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
