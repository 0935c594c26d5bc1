/*
 * Operations on 8 x 8 patterns that work in place and return the pattern for chaining. Horizontal
 * operations rearrange the bits within each row, vertical ones rearrange the rows, and the bitwise
 * operators pair up rows of equal index.
 */
#include "gfx/fill-pattern.h"

#include <algorithm>
#include <bit>
#include <functional>

// constinit guarantees that these exist before any dynamic initialisation, so constructors of
// other static objects can use them.
constinit const GfxFillPattern GfxFillPattern::SOLID(0xFF);
constinit const GfxFillPattern GfxFillPattern::GRAY50(Rows{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55});
constinit const GfxFillPattern GfxFillPattern::GRAY25(Rows{0xAA, 0x00, 0x55, 0x00, 0xAA, 0x00, 0x55, 0x00});
constinit const GfxFillPattern GfxFillPattern::GRAY50_ALT(Rows{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA});
constinit const GfxFillPattern GfxFillPattern::DIAGONAL(Rows{0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11});

namespace {

template <typename Operation>
void combine(GfxFillPattern::Rows& rows, const GfxFillPattern::Rows& other, Operation operation)
{
    std::transform(rows.begin(), rows.end(), other.begin(), rows.begin(), operation);
}

} // namespace

GfxFillPattern& GfxFillPattern::shiftLeft(int n)
{
    for (uint8_t& row : rows) {
        // The mask also handles negative counts: shiftRight(3) arrives as -3, which becomes 5, and
        // five bits left equals three bits right in a row of eight.
        row = std::rotl(row, n & (SIZE - 1));
    }
    return *this;
}

GfxFillPattern& GfxFillPattern::shiftUp(int n)
{
    // Row n becomes row 0, and the rows above it follow at the bottom. Masking keeps the middle
    // iterator inside the array for any n.
    std::rotate(rows.begin(), rows.begin() + (n & (SIZE - 1)), rows.end());
    return *this;
}

GfxFillPattern& GfxFillPattern::flipHorizontal()
{
    for (uint8_t& row : rows) {
        uint8_t mirrored = 0;
        for (int x = 0; x < SIZE; ++x) {
            if ((row & getPatternBit(x)) != 0) {
                // Bit x moves to position 7 - x, so a row of 0xC0 becomes 0x03.
                mirrored |= getPatternBit(SIZE - 1 - x);
            }
        }
        row = mirrored;
    }
    return *this;
}

GfxFillPattern& GfxFillPattern::flipVertical()
{
    std::reverse(rows.begin(), rows.end());
    return *this;
}

GfxFillPattern& GfxFillPattern::operator|=(const GfxFillPattern& other)
{
    combine(rows, other.rows, std::bit_or<uint8_t>());
    return *this;
}

GfxFillPattern& GfxFillPattern::operator&=(const GfxFillPattern& other)
{
    combine(rows, other.rows, std::bit_and<uint8_t>());
    return *this;
}

GfxFillPattern& GfxFillPattern::operator^=(const GfxFillPattern& other)
{
    combine(rows, other.rows, std::bit_xor<uint8_t>());
    return *this;
}
