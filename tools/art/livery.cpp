/*
 * Reads the colours of the races from a table and maps a ship's material to a colour, either its
 * own, a fixed one or a fixed one tinted by the hull.
 */
#include "art/livery.h"

#include "common/table.h"

Color Livery::getColor(Material material) const
{
    switch (material) {
    case Material::Hull:
        return hull;
    case Material::Trim:
        return trim;
    case Material::Steel:
        return mix(rgb(0x9CA2AC), hull, 0.15F);
    case Material::Dark:
        return mix(rgb(0x404550), hull, 0.08F);
    case Material::Glow:
    case Material::Flame:
        return glow;
    case Material::Warhead:
        return rgb(0xF04830);
    case Material::Crate:
        break;
    }
    return rgb(0x4888A8);
}

std::vector<Livery> readLiveries(const std::string& path)
{
    std::vector<Livery> liveries;
    for (Row& row : readTable(path)) {
        const auto takeColor = [&row] { return rgb(row.takeInteger(0, 0xFFFFFF, 16)); };
        // A braced list is evaluated from left to right, so the columns are name, hull, trim, glow
        // and sky.
        liveries.push_back({row.takeText(), takeColor(), takeColor(), takeColor(), takeColor()});
        row.expectEnd();
    }
    return liveries;
}
