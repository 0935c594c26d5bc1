#pragma once

#include <cstdint>

constexpr uint32_t li_Ignore = 1; ///< Layouts neither measure nor place the widget.
constexpr uint32_t li_GrowH = 2;  ///< It takes extra width.
constexpr uint32_t li_GrowV = 4;  ///< It takes extra height.

/// What a widget needs of a layout.
struct UILayoutInfo {
    uint32_t flags = 0;
    int min_width = 0;
    int min_height = 0;
    int pref_width = 0;
    int pref_height = 0;

    /// For a widget whose minimum is the size that it prefers.
    void setSize(int width, int height, uint32_t new_flags = 0) { *this = {new_flags, width, height, width, height}; }

    bool isIgnored() const { return (flags & li_Ignore) != 0; }
    bool operator==(const UILayoutInfo&) const = default;
};
