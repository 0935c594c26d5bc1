/*
 * Keeps the one sound output in step with the wanted settings. When a setting that shapes the
 * output changes, setSoundSettings closes it and opens it anew; it then stays paused until
 * resumeSound. The file's variables hold the wanted settings, the format that SDL granted, and
 * whether the output is open and paused. Cached sounds are cleared at each opening and closing.
 */
#include "sound/device.h"

#include "resmgr/manager.h"
#include "sound/mixer.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

#include <SDL.h>

namespace {

// openSound casts SDL's format code straight to SfxEncoding, which needs these codes to agree.
static_assert(enc_Unsigned8 == AUDIO_U8 && enc_Signed8 == AUDIO_S8);
// The SYS codes follow the machine's byte order, so this also stops a build for a big-endian one,
// where the mixer's plain 16-bit values would not fit the format.
static_assert(enc_Unsigned16 == AUDIO_U16SYS && enc_Signed16 == AUDIO_S16SYS);

SoundSettings sound_settings;
SoundFormat obtained_format;
bool is_open = false;
bool is_paused = true;

/// Null for a format that we cannot mix.
const char* getEncodingName(uint16_t format)
{
    switch (format) {
    case AUDIO_U8:
        return translate("8 bit, unsigned");
    case AUDIO_S8:
        return translate("8 bit, signed");
    case AUDIO_U16LSB:
        return translate("16 bit, unsigned");
    case AUDIO_S16LSB:
        return translate("16 bit, signed");
    default:
        return nullptr;
    }
}

/// In frames: a power of two that lasts at least a thirtieth of a second.
uint16_t getBufferLength(int frequency)
{
    constexpr int MAX_BUFFERS_PER_SECOND = 30;
    uint16_t length = 512;
    // At 22050 Hz, 512 * 30 = 15360 is too little and 1024 * 30 = 30720 is enough, so the result
    // is 1024. The highest valid rate, 192000, gives 8192, which still fits 16 bits.
    while (length * MAX_BUFFERS_PER_SECOND < frequency) {
        length *= 2;
    }
    return length;
}

/// A failure leaves its reason in SDL's error text.
bool openDevice(SDL_AudioSpec& obtained)
{
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }

    SDL_AudioSpec desired{};
    desired.freq = sound_settings.frequency;
    desired.format = sound_settings.bits16 ? AUDIO_S16LSB : AUDIO_S8;
    desired.channels = sound_settings.stereo ? 2 : 1;
    desired.samples = getBufferLength(sound_settings.frequency);
    desired.callback = mixSound;

    // Some drivers fail without giving a reason.
    SDL_SetError("%s", translate("unable to get desired sound parameters"));
    // Because a second structure is passed, SDL may grant another format instead of converting to
    // the desired one, so the caller has to check what it got.
    return SDL_OpenAudio(&desired, &obtained) == 0;
}

void reportDriver(const SDL_AudioSpec& obtained)
{
    char driver[100];
    if (SDL_AudioDriverName(driver, sizeof(driver)) != nullptr) {
        logInfo(strFormat(translate("Sound driver: %s (%d Hz, %d channels, %s; %d samples)"), driver, obtained.freq,
                          obtained.channels, getEncodingName(obtained.format), obtained.samples));
    }
}

void openSound()
{
    SDL_AudioSpec obtained{};
    if (!openDevice(obtained)) {
        logInfo(simple_string(translate("Sound disabled: ")) + SDL_GetError());
        return;
    }
    if (getEncodingName(obtained.format) == nullptr || !isMonoOrStereo(obtained.channels)) {
        SDL_CloseAudio();
        logInfo(translate("Sound disabled: unsupported audio format."));
        return;
    }

    // SDL opens an output paused, so the mixer does not look at the format yet.
    obtained_format = {obtained.freq, static_cast<SfxEncoding>(obtained.format), obtained.channels};
    is_open = true;
    is_paused = true;
    res_manager.clearSounds();
    reportDriver(obtained);
}

void closeSound()
{
    if (is_open) {
        is_open = false;
        // Once this returns, the callback no longer runs, so the channels can be cleared without
        // the audio lock. They hold bare pointers to samples and have to let go before the manager
        // clears its sounds.
        SDL_CloseAudio();
        clearSoundChannels();
        res_manager.clearSounds();
    }
}

bool needSameOutput(const SoundSettings& a, const SoundSettings& b)
{
    // The settings `headphone` and `reverse` are left out because playSound applies them to the
    // pan of each new sound.
    return a.frequency == b.frequency && a.stereo == b.stereo && a.bits16 == b.bits16 && a.enabled == b.enabled;
}

} // namespace

const SoundSettings& getSoundSettings()
{
    return sound_settings;
}

void setSoundSettings(const SoundSettings& settings)
{
    SoundSettings wanted = settings;
    if (!isValidSoundFrequency(wanted.frequency)) {
        // Replaced before the comparison, so that a bad rate does not restart an output that
        // already runs at the default.
        wanted.frequency = DEFAULT_SOUND_FREQUENCY;
    }
    if (!needSameOutput(wanted, sound_settings)) {
        closeSound();
    }
    sound_settings = wanted;
    // After a failed opening is_open is still false, so the next call tries again even with
    // unchanged settings.
    if (sound_settings.enabled && !is_open) {
        openSound();
    }
}

bool isSoundOpen()
{
    return is_open;
}

const SoundFormat& getSoundFormat()
{
    return obtained_format;
}

void resumeSound()
{
    if (is_open && is_paused) {
        SDL_PauseAudio(0);
        is_paused = false;
    }
}

void shutDownSound()
{
    // The device has to be closed before its subsystem stops. On a repeated call both steps find
    // nothing to do.
    closeSound();
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    sound_settings = {};
    obtained_format = {};
}
