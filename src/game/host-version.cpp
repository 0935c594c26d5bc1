/*
 * Holds the one global record of the game's host program and answers the questions about it that
 * need a size table or the configuration.
 */
#include "game/host-version.h"

#include "game/config.h"

constinit GHostVersion host_version;

namespace {

constexpr int DRAVN_VERSION_GUESS = 304000;
constexpr int OLDEST_HOST_VERSION = 300000;

constexpr struct {
    int min_size;
    int version;
} HOST_VERSIONS[] = {
    {339, 322036}, {337, 322022}, {303, 320000}, {299, 313002}, {289, 312003}, {187, 311001}, {11, 310000},
};

int guessFromSize(int size)
{
    // The sizes fall from row to row, so the first that fits is the largest: 300 bytes fails 303,
    // passes 299 and gives 313002.
    for (const auto& row : HOST_VERSIONS) {
        if (size >= row.min_size) {
            return row.version;
        }
    }
    return OLDEST_HOST_VERSION;
}

} // namespace

void GHostVersion::guessVersion()
{
    if (version == 0) {
        version = kind == hk_Dravn ? DRAVN_VERSION_GUESS : guessFromSize(size);
    }
}

bool GHostVersion::hasFuelUsage() const
{
    return kind == hk_Dravn
           && (getPlayersWithOption(config.FuelUsagePerFightFor100KT).nonEmpty()
               || getPlayersWithOption(config.FuelUsagePerTurnFor100KT).nonEmpty());
}
