/*
 * Fills the global configuration from the host's files, in text or packed form. Either form ends
 * in finishLoading, which settles what depends on the values read and records the kind of host.
 * Both loaders write over the current values, so loadHostConfig resets them first; a caller that
 * uses a loader directly keeps whatever the file does not give.
 */
#include "game/config-loader.h"

#include "game/config-file.h"
#include "game/config.h"
#include "game/directories.h"
#include "game/host-version.h"
#include "io/exceptions.h"
#include "tolvek/format.h"
#include "util/charset.h"
#include "util/log.h"
#include "util/translate.h"

#include <algorithm>

const ModuleHook host_config_hooks[] = {
    {hook_Start | hook_Reset, resetHostConfig},
    {hook_LoadConfig, loadHostConfig},
    {},
};

namespace {

constexpr int MAX_PACKED_SIZE = 1000;

void announce(Stream& stream)
{
    logInfo(strFormat(translate("Reading configuration from %s..."), stream.getName()));
}

void readSection(Stream& stream, bool in_section_at_start, ConfigSource source)
{
    announce(stream);
    ConfigFileParser parser(config, true, source);
    parser.setCharset(getGameCharset());
    // With in_section_at_start, lines ahead of the first section header count as well. The main
    // file is read that way; the extra one has to open the section itself.
    parser.setSection("dravn", in_section_at_start);
    parser.parseFile(stream);
}

void finishLoading(GHostKind kind)
{
    config.setDerivedDefaults();

    // Levels index tables all over the program.
    config.NumExperienceLevels.setValue(std::clamp(config.NumExperienceLevels(), 0, MAX_EXPERIENCE_LEVEL));

    // A kind that is already known stays; the form of the file decides only when there is none.
    if (host_version.kind == hk_None) {
        host_version.kind = kind;
    }
}

} // namespace

void resetHostConfig()
{
    config.setDefaults();
}

void loadHostConfig()
{
    resetHostConfig();
    bool passed_over = false;
    if (const Ptr<Stream> text = spec_directory->openFileFor(fr_GameOptional, "dconfig.src", &passed_over)) {
        loadHostConfigText(text, spec_directory->openFileFor(fr_GameOptional, "shiplist.txt"), src_Host);
    } else if (const Ptr<Stream> packed = spec_directory->openFileFor(fr_GameOptional, "hconfig.hst", &passed_over)) {
        loadHostConfigBinary(*packed, src_Host);
    } else if (passed_over) {
        // The warning of the file passed over has said why; "not found" would deny that it is there.
        logWarning(translate("No host configuration file could be read -- using defaults"));
    } else {
        logWarning(translate("No host configuration file found -- using defaults"));
    }
}

void loadHostConfigText(const Ptr<Stream>& main, const Ptr<Stream>& extra, ConfigSource source)
{
    readSection(*main, true, source);
    if (extra) {
        readSection(*extra, false, source);
    }
    finishLoading(hk_Dravn);
}

void loadHostConfigBinary(Stream& stream, ConfigSource source)
{
    const int size = stream.getSize();
    // Keeps the read within the buffer and comes before anything is changed: 1000 bytes pass, 1001
    // don't.
    if (size < 0 || size > MAX_PACKED_SIZE) {
        throw FileFormatException(stream, translate("File has invalid size"));
    }
    uint8_t data[MAX_PACKED_SIZE];
    stream.fullRead(data, size);

    announce(stream);
    config.unpackHConfig(data, size, source);
    finishLoading(hk_Host);
    host_version.size = size;
}
