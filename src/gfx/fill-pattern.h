#pragma once

#include <array>
#include <cstdint>

/// The bit of a line pattern, or of a row of a fill pattern or bitmap, that decides the pixel at this coordinate.
constexpr uint8_t getPatternBit(int coordinate)
{
    return static_cast<uint8_t>(0x80 >> (coordinate & 7));
}

/// 8 x 8 bits: set for the foreground, clear for the background. A pattern is anchored to the surface that is
/// finally drawn on, so neighbouring bars join without a seam.
class GfxFillPattern {
public:
    static constexpr int SIZE = 8;
    using Rows = std::array<uint8_t, SIZE>;

    static const GfxFillPattern SOLID, GRAY50, GRAY25, GRAY50_ALT, DIAGONAL;

    constexpr GfxFillPattern() = default;
    constexpr explicit GfxFillPattern(const Rows& rows) : rows(rows) {}
    constexpr explicit GfxFillPattern(uint8_t every_row) { rows.fill(every_row); }

    /// The row for any y coordinate.
    constexpr uint8_t getRow(int y) const { return rows[y & (SIZE - 1)]; }

    bool isBlank() const { return *this == GfxFillPattern(); }
    bool isSolid() const { return *this == SOLID; }

    /// What leaves at one edge comes back at the other.
    GfxFillPattern& shiftLeft(int n);
    GfxFillPattern& shiftRight(int n) { return shiftLeft(-n); }
    GfxFillPattern& shiftUp(int n);
    GfxFillPattern& shiftDown(int n) { return shiftUp(-n); }

    GfxFillPattern& flipHorizontal();
    GfxFillPattern& flipVertical();
    GfxFillPattern& invert() { return *this ^= SOLID; }

    GfxFillPattern& operator|=(const GfxFillPattern& other);
    GfxFillPattern& operator&=(const GfxFillPattern& other);
    GfxFillPattern& operator^=(const GfxFillPattern& other);
    GfxFillPattern& operator|=(uint8_t every_row) { return *this |= GfxFillPattern(every_row); }
    GfxFillPattern& operator&=(uint8_t every_row) { return *this &= GfxFillPattern(every_row); }
    GfxFillPattern& operator^=(uint8_t every_row) { return *this ^= GfxFillPattern(every_row); }

    bool operator==(const GfxFillPattern&) const = default;

private:
    Rows rows{};
};
