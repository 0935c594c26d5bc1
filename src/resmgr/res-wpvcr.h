#pragma once

#include "resmgr/provider.h"

#include <array>

/// Provides the pictures "rship" and "lship" of the game client's combat resource file: the ships as they look on the
/// right and on the left of a battle. The colour of a picture's top left pixel is transparent.
class ResProviderClientVcr : public ResSimpleProvider {
public:
    /// Both read the file's tables at once, and throw if they cannot. The name is an internal one.
    explicit ResProviderClientVcr(const Ptr<Stream>& file);
    explicit ResProviderClientVcr(const simple_string& file_name);

    Ptr<GfxPixmap> getPixmap(const ResId& id) override;

private:
    static constexpr int NUM_PICTURES = 160;

    /// The tables of one side, as the file has them.
    struct Block {
        std::array<int32_t, NUM_PICTURES> positions{}; ///< Counted from 1. Negative means out of our reach.
        std::array<uint16_t, NUM_PICTURES> sizes{};
    };

    void readIndex();
    Ptr<GfxPixmap> readShip(const Block& block, int number);

    Ptr<Stream> file;
    Block right_ships;
    Block left_ships;
};
