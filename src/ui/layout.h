#pragma once

#include "gfx/geometry.h"
#include "tolvek/object.h"
#include "ui/layout-info.h"

#include <vector>

class UIBaseWidget;

/// Measures and places the children of a container. It keeps nothing about them, so one can serve many containers.
class UILayoutManager : public Object {
public:
    virtual void doLayout(UIBaseWidget& container, const GfxRect& old_area, const GfxRect& new_area) const = 0;

    /// What the children need together, without the container's frame.
    virtual void computeLayoutInfo(const UIBaseWidget& container, UILayoutInfo& info) const = 0;
};

/// A row or a column. `spacing` lies between the children, `outer` before the first and behind the last. Across its
/// axis every child gets all there is.
class UIBoxLayout : public UILayoutManager {
public:
    void doLayout(UIBaseWidget& container, const GfxRect& old_area, const GfxRect& new_area) const override;
    void computeLayoutInfo(const UIBaseWidget& container, UILayoutInfo& info) const override;

protected:
    constexpr UIBoxLayout(bool vertical, int spacing, int outer) : vertical(vertical), spacing(spacing), outer(outer) {}

private:
    bool vertical;
    int spacing;
    int outer;
};

class UIHBoxLayout : public UIBoxLayout {
public:
    constexpr UIHBoxLayout(int spacing, int outer) : UIBoxLayout(false, spacing, outer) {}
};

class UIVBoxLayout : public UIBoxLayout {
public:
    constexpr UIVBoxLayout(int spacing, int outer) : UIBoxLayout(true, spacing, outer) {}
};

/// A table, filled row by row. Ignored children take no cell.
class UIGridLayout : public UILayoutManager {
public:
    UIGridLayout(size_t columns, int spacing, int outer) : columns(columns), spacing(spacing), outer(outer) {}

    /// Gives all cells one size, which does not grow. -1 leaves a dimension to the children.
    void setForcedCellSize(int width, int height);

    void doLayout(UIBaseWidget& container, const GfxRect& old_area, const GfxRect& new_area) const override;
    void computeLayoutInfo(const UIBaseWidget& container, UILayoutInfo& info) const override;

private:
    struct Cells;
    Cells collectCells(const UIBaseWidget& container) const;

    size_t columns;
    int spacing;
    int outer;
    int forced_height = -1;
    int forced_width = -1;
};

/// Leaves the children where they are within the container, and the container at the size that it has.
class UINullLayout : public UILayoutManager {
public:
    void doLayout(UIBaseWidget& container, const GfxRect& old_area, const GfxRect& new_area) const override;
    void computeLayoutInfo(const UIBaseWidget& container, UILayoutInfo& info) const override;
};

// The number is the spacing.
extern const UIHBoxLayout hbox_layout_0;
extern const UIHBoxLayout hbox_layout_5;
extern const UIVBoxLayout vbox_layout_0;
extern const UIVBoxLayout vbox_layout_5;
extern const UINullLayout null_layout;

/// The items along one axis.
struct UILayoutData {
    std::vector<int> pref_sizes;
    std::vector<int> min_sizes;
    std::vector<uint32_t> flags;

    // What computeLayout() has left of these two.
    int spacing = 0;
    int outer = 0;
};

/// Shares `length` among the items and returns their sizes, which are one of the lists of `data`, rewritten.
///
/// A surplus goes to the items with `grow_flag`, or to all if none has it. With less than they prefer, the items share
/// in proportion to their minimums. The spacing and then the pad give way as far as the minimums need.
const std::vector<int>& computeLayout(UILayoutData& data, int spacing, int outer, int length, uint32_t grow_flag);
