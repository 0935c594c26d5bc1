/*
 * Measures and places the children of containers in rows, columns and grids, or just moves them
 * along. Both passes ask the children through measure() and collect the answers as items in a
 * UILayoutData. Measuring adds the items up into one UILayoutInfo; placing sends them through
 * computeLayout(), turns the sizes into spans and sets the children's extents. The layout objects
 * stay unchanged meanwhile, and the working data lives on the stack of each call. An Axis picks
 * the members to use, so that the same helpers serve widths and heights.
 */
#include "ui/layout.h"

#include "tolvek/assert.h"
#include "ui/base-widget.h"

#include <algorithm>

constinit const UIHBoxLayout hbox_layout_0(0, 0);
constinit const UIHBoxLayout hbox_layout_5(5, 0);
constinit const UIVBoxLayout vbox_layout_0(0, 0);
constinit const UIVBoxLayout vbox_layout_5(5, 0);
constinit const UINullLayout null_layout;

namespace {

/// What belongs to one direction, so that rows and columns share their code.
struct Axis {
    int UILayoutInfo::*min;
    int UILayoutInfo::*pref;
    uint32_t grow_flag;
    // Also picks the width or height out of getSize(), which is a GfxPoint as well.
    int GfxPoint::*coordinate;
};

constexpr Axis HORIZONTAL = {&UILayoutInfo::min_width, &UILayoutInfo::pref_width, li_GrowH, &GfxPoint::x};
constexpr Axis VERTICAL = {&UILayoutInfo::min_height, &UILayoutInfo::pref_height, li_GrowV, &GfxPoint::y};

/// A stretch of an axis.
struct Span {
    int start;
    int size;
};

bool isCounted(const UILayoutData& data, size_t item)
{
    return (data.flags[item] & li_Ignore) == 0;
}

int countItems(const UILayoutData& data, uint32_t required_flags)
{
    // li_Ignore is in the mask but not in the wanted value, so ignored items never match. With
    // `required_flags` 0 this counts all the others.
    return static_cast<int>(std::ranges::count_if(
        data.flags, [=](uint32_t flags) { return (flags & (li_Ignore | required_flags)) == required_flags; }));
}

int sumSizes(const UILayoutData& data, const std::vector<int>& sizes)
{
    int total = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        total += isCounted(data, i) ? sizes[i] : 0;
    }
    return total;
}

/// How much of a gap remains if `count` of them must fit into `room`.
int fitGap(int gap, int count, int room)
{
    // Three gaps of 5 with room for 9 shrink to 3 each. Negative room gives 0. A gap that is not
    // positive stays as it is.
    return gap > 0 && count > 0 ? std::clamp(room / count, 0, gap) : gap;
}

/// Replaces weights by their shares of `delta`. Each share is taken from what is left, so that they add up exactly.
const std::vector<int>& shareByWeight(const UILayoutData& data, std::vector<int>& sizes, int delta)
{
    // From here on this is the weight still to be served, as `delta` is the length still to be
    // given out.
    int total_min = sumSizes(data, sizes);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int weight = isCounted(data, i) ? sizes[i] : 0;
        // Weights 1, 1, 1 and a `delta` of 10 give 10 * 1 / 3 = 3, then 7 * 1 / 2 = 3, then 4 * 1
        // / 1 = 4. The last weight equals what is left of the total, so it takes the whole rest.
        // The product is made in 64 bits because it can exceed an int.
        sizes[i] = total_min != 0 ? static_cast<int>(int64_t{delta} * weight / total_min) : 0;
        delta -= sizes[i];
        total_min -= weight;
    }
    ASSERT(total_min == 0);
    return sizes;
}

/// Adds equal parts of `delta` to the preferred sizes of the items with those flags. The last get the odd pixels.
void shareSurplus(UILayoutData& data, int delta, uint32_t required_flags)
{
    // Counts just the items that the loop picks, so the divisor is at least 1 whenever it is used.
    // The caller must choose flags that some item has, or a surplus would remain. A `delta` of 10
    // among three items becomes 3, 3 and 4.
    int num_flex = countItems(data, required_flags);
    for (size_t i = 0; i < data.flags.size(); ++i) {
        if (isCounted(data, i) && (data.flags[i] & required_flags) == required_flags) {
            const int share = delta / num_flex--;
            data.pref_sizes[i] += share;
            delta -= share;
        }
    }
    ASSERT(num_flex == 0);
    ASSERT(delta == 0);
}

/// Makes item number `index` large enough for a widget. The item after the last is appended.
void includeItem(UILayoutData& data, size_t index, const UILayoutInfo& info, const Axis& axis)
{
    // An index may be at most one past the end. The callers keep to that by adding children in
    // order.
    if (index == data.flags.size()) {
        data.pref_sizes.push_back(info.*axis.pref);
        data.min_sizes.push_back(info.*axis.min);
        data.flags.push_back(info.flags);
    } else {
        data.pref_sizes[index] = std::max(data.pref_sizes[index], info.*axis.pref);
        data.min_sizes[index] = std::max(data.min_sizes[index], info.*axis.min);
        // One growing widget makes its whole row or column grow.
        data.flags[index] |= info.flags;
    }
}

/// Enters what the items need along their axis.
void measureItems(const UILayoutData& data, int spacing, int outer, const Axis& axis, UILayoutInfo& info)
{
    // The maximum keeps an empty list from counting -1 gaps. Three items with a spacing of 5 and a
    // pad of 2 need 2 * 5 + 2 * 2 = 14 besides their own sizes.
    const int gaps = std::max(countItems(data, 0) - 1, 0) * spacing + 2 * outer;
    info.*axis.min = gaps + sumSizes(data, data.min_sizes);
    info.*axis.pref = gaps + sumSizes(data, data.pref_sizes);
    for (const uint32_t flags : data.flags) {
        // Flags are only added here, so the caller sets what `info.flags` starts with.
        info.flags |= flags & axis.grow_flag;
    }
}

/// Where the items go in the area. None of them may be ignored.
std::vector<Span> placeItems(UILayoutData& data, int spacing, int outer, const Axis& axis, const GfxRect& area)
{
    // This must run before `data.outer` and `data.spacing` are read, since it fills them in.
    // `sizes` refers to a list inside `data`, not to a copy.
    const auto& sizes = computeLayout(data, spacing, outer, area.getSize().*axis.coordinate, axis.grow_flag);
    std::vector<Span> spans;
    int start = area.getPosition().*axis.coordinate + data.outer;
    for (const int size : sizes) {
        spans.push_back({start, size});
        // Spacing follows each item without a look at its flags, hence the ban on ignored ones.
        start += size + data.spacing;
    }
    return spans;
}

void forceSize(UILayoutInfo& info, const Axis& axis, int size)
{
    // Zero is a size that can be forced; negative values mean that the widget decides.
    if (size >= 0) {
        info.*axis.min = size;
        info.*axis.pref = size;
        info.flags &= ~axis.grow_flag;
    }
}

} // namespace

const std::vector<int>& computeLayout(UILayoutData& data, int spacing, int outer, int length, uint32_t grow_flag)
{
    auto& pref_sizes = data.pref_sizes;
    auto& min_sizes = data.min_sizes;
    const auto& flags = data.flags;
    ASSERT(pref_sizes.size() == min_sizes.size());
    ASSERT(pref_sizes.size() == flags.size());

    const int count = countItems(data, 0);
    // Without this, `count - 1` would be a negative number of gaps.
    if (count == 0) {
        return pref_sizes;
    }
    const int total_min = sumSizes(data, min_sizes);
    const int total_pref = sumSizes(data, pref_sizes);

    // The spacing is fitted before the pad, so it gets the room first. Take two items with minimum
    // 40 and preference 50, spacing 5, pad 5 and length 88. The spacing keeps its 5 of the 8 to
    // spare, the pad shrinks to 3 / 2 = 1, and 81 remain for the items, which get 40 and 41. With
    // length 60 both gaps are 0 and the items get 30 each, less than their minimum.
    data.spacing = fitGap(spacing, count - 1, length - total_min);
    length -= (count - 1) * data.spacing;
    data.outer = fitGap(outer, 2, length - total_min);
    length -= 2 * data.outer;

    if (length < total_pref) {
        // If all minimums are 0 they cannot serve as weights, as each share would be 0. Then the
        // preferred sizes do.
        return shareByWeight(data, total_min != 0 ? min_sizes : pref_sizes, length);
    }
    // Flag 0 matches all counted items, so the surplus is used up even if nothing wants to grow.
    shareSurplus(data, length - total_pref, countItems(data, grow_flag) > 0 ? grow_flag : 0);
    return pref_sizes;
}

void UIBoxLayout::computeLayoutInfo(const UIBaseWidget& container, UILayoutInfo& info) const
{
    const Axis& along = vertical ? VERTICAL : HORIZONTAL;
    const Axis& across = vertical ? HORIZONTAL : VERTICAL;

    // A flag that all children have is the box's. Growing along the axis takes only one.
    info = {li_Ignore | li_GrowH | li_GrowV};
    UILayoutData items;
    for (const UIBaseWidget* child = container.getFirstChild(); child; child = child->getNext()) {
        const UILayoutInfo wish = child->measure();
        includeItem(items, items.flags.size(), wish, along);
        // One child that is not ignored clears li_Ignore. A box without children keeps it.
        info.flags &= wish.flags;
        if (!wish.isIgnored()) {
            // Across the axis the largest child decides, and `outer` is not added.
            info.*across.min = std::max(info.*across.min, wish.*across.min);
            info.*across.pref = std::max(info.*across.pref, wish.*across.pref);
        }
    }
    measureItems(items, spacing, outer, along, info);
}

void UIBoxLayout::doLayout(UIBaseWidget& container, const GfxRect&, const GfxRect& new_area) const
{
    const Axis& along = vertical ? VERTICAL : HORIZONTAL;
    // Without any length to share, the children keep their present extents.
    if (new_area.getSize().*along.coordinate == 0) {
        return;
    }

    std::vector<UIBaseWidget*> children;
    UILayoutData items;
    for (UIBaseWidget* child = container.getFirstChild(); child; child = child->getNext()) {
        // Ignored children are left out of both lists, so that `spans[i]` belongs to
        // `children[i]`.
        if (const UILayoutInfo wish = child->measure(); !wish.isIgnored()) {
            includeItem(items, children.size(), wish, along);
            children.push_back(child);
        }
    }

    const std::vector<Span> spans = placeItems(items, spacing, outer, along, new_area);
    for (size_t i = 0; i < children.size(); ++i) {
        // Starts from the whole area and replaces one direction, so the child fills the other.
        GfxPoint position = new_area.getPosition();
        GfxPoint size = new_area.getSize();
        position.*along.coordinate = spans[i].start;
        size.*along.coordinate = spans[i].size;
        children[i]->setExtent({position, size}, true);
    }
}

// Child number i belongs to column i % columns and row i / columns.
struct UIGridLayout::Cells {
    std::vector<UIBaseWidget*> children;
    UILayoutData columns;
    UILayoutData rows;
};

void UIGridLayout::setForcedCellSize(int width, int height)
{
    forced_width = width;
    forced_height = height;
}

UIGridLayout::Cells UIGridLayout::collectCells(const UIBaseWidget& container) const
{
    ASSERT(columns > 0);
    Cells cells;
    for (UIBaseWidget* child = container.getFirstChild(); child; child = child->getNext()) {
        if (UILayoutInfo wish = child->measure(); !wish.isIgnored()) {
            // Forcing comes before the merge, so neither a large child nor a growing one can alter
            // the cell size.
            forceSize(wish, HORIZONTAL, forced_width);
            forceSize(wish, VERTICAL, forced_height);
            // With three columns, the fourth child (number 3) widens column 0 if need be and opens
            // row 1.
            includeItem(cells.columns, cells.children.size() % columns, wish, HORIZONTAL);
            includeItem(cells.rows, cells.children.size() / columns, wish, VERTICAL);
            cells.children.push_back(child);
        }
    }
    return cells;
}

void UIGridLayout::computeLayoutInfo(const UIBaseWidget& container, UILayoutInfo& info) const
{
    const Cells cells = collectCells(container);
    // Cleared because measureItems() only adds grow flags. Unlike a box, an empty grid is
    // therefore not marked as ignored.
    info.flags = 0;
    measureItems(cells.columns, spacing, outer, HORIZONTAL, info);
    measureItems(cells.rows, spacing, outer, VERTICAL, info);
}

void UIGridLayout::doLayout(UIBaseWidget& container, const GfxRect&, const GfxRect& new_area) const
{
    if (new_area.isEmpty()) {
        return;
    }
    Cells cells = collectCells(container);
    // There are spans just for columns in use: two children in a grid of three columns share the
    // full width.
    const std::vector<Span> hsizes = placeItems(cells.columns, spacing, outer, HORIZONTAL, new_area);
    const std::vector<Span> vsizes = placeItems(cells.rows, spacing, outer, VERTICAL, new_area);
    for (size_t i = 0; i < cells.children.size(); ++i) {
        const size_t col = i % columns;
        const size_t row = i / columns;
        ASSERT(col < hsizes.size() && row < vsizes.size());
        cells.children[i]->setExtent({hsizes[col].start, vsizes[row].start, hsizes[col].size, vsizes[row].size}, true);
    }
}

void UINullLayout::doLayout(UIBaseWidget& container, const GfxRect& old_area, const GfxRect& new_area) const
{
    // Only the shift of the corner counts; a mere change of size leaves the children alone.
    const GfxPoint distance = new_area.getPosition() - old_area.getPosition();
    for (UIBaseWidget* child = container.getFirstChild(); child; child = child->getNext()) {
        if (!child->measure().isIgnored()) {
            child->setExtent(child->getExtent().movedBy(distance), true);
        }
    }
}

void UINullLayout::computeLayoutInfo(const UIBaseWidget& container, UILayoutInfo& info) const
{
    // Minimum and preference are both the present size, without grow flags.
    info.setSize(container.getExtent().w, container.getExtent().h);
}
