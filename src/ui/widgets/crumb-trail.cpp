/*
 * Walks from a directory up through its parents and shows that chain as the items of an icon box.
 * The chain is stored from the bottom up while the items run from the top down, and item 0 stands
 * for no directory, so getDirectory converts between the two. Text, width and drawing of an item
 * build on it.
 */
#include "ui/widgets/crumb-trail.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "io/host-name.h"
#include "io/path-name.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "util/translate.h"

namespace {

constexpr UIFont FONT = font_Normal;
constexpr int WIDTH = 40; ///< In "m" widths.
constexpr GfxPoint PAD(4, 2);

} // namespace

UIDirectoryCrumbTrail::UIDirectoryCrumbTrail()
    : UIIconBox(WIDTH * font_m_width[FONT], font_line_height[FONT] + 2 * PAD.y)
{
    select_on_release = true;
}

void UIDirectoryCrumbTrail::setDirectory(Ptr<Directory> dir)
{
    if (isShowing(dir)) {
        return;
    }
    crumbs.clear();
    for (; dir; dir = dir->getParentDirectory()) {
        crumbs.push_back(dir);
    }
    requestRedraw();
    // Has to wait until the crumbs are complete, since getNumItems() counts them.
    setCurrentRightAligned(getNumItems() - 1);
}

Ptr<Directory> UIDirectoryCrumbTrail::getDirectory(int index) const
{
    ASSERT(index >= 0 && index < getNumItems());
    // With the crumbs c, b, a, where a is the root, item 1 is crumbs[2], which is a, and item 3 is
    // crumbs[0], which is c.
    return index == 0 ? Ptr<Directory>() : crumbs[crumbs.size() - index];
}

simple_string UIDirectoryCrumbTrail::getItemText(int index) const
{
    const Ptr<Directory> dir = getDirectory(index);
    if (!dir) {
        return translate("[Places]");
    }
    const simple_string path = dir->getDirectoryName();
    const simple_string name = getFileNamePart(path);
    // The path of a root may have no file part. Then the whole path serves as its name.
    return toHostName(name.empty() ? path : name);
}

int UIDirectoryCrumbTrail::getItemWidth(int index) const
{
    return font_table[FONT]->getTextWidth(getItemText(index)) + 2 * PAD.x;
}

int UIDirectoryCrumbTrail::getNumItems() const
{
    return static_cast<int>(crumbs.size()) + 1;
}

void UIDirectoryCrumbTrail::drawItem(int index, GfxCanvas& canvas, const GfxRect& area, ItemMode mode)
{
    GfxContext ctx(canvas, *skin);
    if (mode == im_Normal) {
        ::drawBackground(ctx, area);
    } else {
        drawSolidBar(ctx, area, mode == im_Current ? skin_Text : skin_Faded);
    }
    ctx.setFont(*font_table[FONT]).setColor(mode == im_Current ? skin_Inverse : skin_Text);
    outText(ctx, area.x + PAD.x, area.y + PAD.y, getItemText(index));
}

bool UIDirectoryCrumbTrail::isShowing(const Ptr<Directory>& dir) const
{
    if (!dir || crumbs.empty()) {
        return !dir && crumbs.empty();
    }
    const simple_string name = dir->getDirectoryName();
    // Two objects can stand for the same directory, so the names decide if the pointers differ. An
    // empty name proves nothing.
    return dir.ptr() == crumbs.front().ptr() || (!name.empty() && name == crumbs.front()->getDirectoryName());
}
