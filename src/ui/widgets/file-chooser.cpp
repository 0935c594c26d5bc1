/*
 * Lists a directory, or the root places if dir is null, and lets the user move about by key, mouse
 * or typed name. loadList fills dir_items and files, which act as one list: indexes below
 * getNumDirItems() are directories, the rest files, and size, current and top count across both.
 * Changes of place go through setDirectory, which reloads, selects where the user came from and
 * raises sig_dir_change. Files end in chooseFile, which stores the full name and raises
 * sig_file_chosen. Items fill each column from top to bottom, in a layout that computeColumns
 * derives from the extent.
 */
#include "ui/widgets/file-chooser.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "io/exceptions.h"
#include "io/host-name.h"
#include "io/path-name.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "ui/widgets/message-box.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr UIFont FONT = font_Normal;
constexpr int TEXT_INDENT = 10;

int getLineHeight()
{
    return font_line_height[FONT];
}

int getMinColumnWidth()
{
    return 15 * font_m_width[FONT];
}

void showProblem(const simple_string& text)
{
    showMessageBox(text, translate("File Selection"));
}

simple_string describeUnreadable(const FileProblemException& problem)
{
    return strFormat(translate("Unable to read directory %s: %s"), problem.getFileName(), problem.what());
}

} // namespace

UIFileChooser::UIFileChooser(int id, const Ptr<Directory>& dir, const simple_string& pattern, int width_units,
                             int lines)
    : UIScrollable(id), width_units(width_units), lines(lines), dir(dir), pattern(pattern)
{
    // Shows no message box during construction. After an error the list holds what was read until
    // then.
    loadList(false);
}

void UIFileChooser::setDirectory(const Ptr<Directory>& new_dir)
{
    const Ptr<Directory> previous = dir;
    // new_dir may refer to an element of dir_items, as it does when activateCurrent calls.
    // loadList clears that vector, so the pointer must be copied before and new_dir not used
    // afterwards.
    dir = new_dir;
    loadList(true);
    // Has to follow loadList, which makes the first item current.
    selectChild(previous);
    sig_dir_change.raise();
}

bool UIFileChooser::processName(const simple_string& typed)
{
    // An internal file part holds no backslash, so it always makes a valid pattern.
    const simple_string name = fromHostName(typed);
    const simple_string file_part = getFileNamePart(name);
    const FileNamePattern typed_pattern(file_part);

    Ptr<Directory> target = dir;
    // A bare pattern such as "*.txt" applies to the directory on view, and is accepted at the
    // places too, where dir is null. A name with a directory part, or one without a wildcard,
    // needs its directory opened first.
    if (file_part != name || !typed_pattern.hasWildcard()) {
        target = openTypedDirectory(getDirectoryPart(name));
        if (!target) {
            return false;
        }
    }

    if (typed_pattern.hasWildcard()) {
        // With an empty file part only the directory changes, and the old pattern stays.
        if (!file_part.empty()) {
            pattern = typed_pattern;
        }
        setDirectory(target);
        return true;
    }
    // target is not null here, since a name without a wildcard went through openTypedDirectory. A
    // directory is entered, and anything else is chosen as a file.
    const Ptr<DirectoryEntry> entry = target->getDirectoryEntryByName(file_part);
    if (entry->getFileType() == ft_Directory) {
        setDirectory(entry->openDirectory());
    } else {
        chooseFile(*entry);
    }
    return true;
}

void UIFileChooser::activateCurrent()
{
    // The way up is one of these items. For a root its directory is null, which makes setDirectory
    // list the places. In an empty list neither test holds, and nothing happens.
    if (current < getNumDirItems()) {
        setDirectory(dir_items[current].dir);
    } else if (current < size) {
        chooseFile(*files[current - getNumDirItems()]);
    }
}

simple_string UIFileChooser::getItemText(int index) const
{
    ASSERT(index >= 0 && index < size);
    return index < getNumDirItems() ? dir_items[index].name : files[index - getNumDirItems()]->getTitle();
}

void UIFileChooser::setCurrent(int position, int)
{
    // Callers may pass a position outside the list, such as -1 for Up on the first item, and rely
    // on normalize() to correct it. An empty list has no valid position, so it is left alone.
    if (size == 0) {
        return;
    }
    const int old_current = current;
    const int old_top = top;
    current = position;
    normalize();
    if (current != old_current || top != old_top) {
        sig_change.raise(getId());
        requestRedraw();
    }
}

void UIFileChooser::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ::drawBackground(ctx, extent);
    const int rows = getNumRows();
    for (int place = 0; place < std::min(rows * columns, size - top); ++place) {
        // With 10 rows, place 23 lands in column 2, row 3. If there are no rows, the loop bound is
        // 0, so the divisions by rows are not reached.
        const GfxRect cell(extent.x + place / rows * column_width, extent.y + place % rows * getLineHeight(),
                           column_width, getLineHeight());
        // Column widths are rounded up, so the last column can stick out of the extent and has to
        // be cut.
        drawCell(ctx, cell.getIntersection(extent), top + place);
    }
    canvas.update(extent);
}

bool UIFileChooser::handleEvent(const UIEvent& event, bool second_pass)
{
    if (!hasState(st_Disabled)) {
        if (event.type == ev_Key && hasState(st_Focused) && handleKey(event.key)) {
            return true;
        }
        if (event.type == ev_Mouse && (event.isButtonDown() || event.isDoubleClick())) {
            if (isUnderPointer(event)) {
                handleClick(event);
                return true;
            }
            if (second_pass && hasState(st_Focused) && handleDragOutside({event.x, event.getY()})) {
                return true;
            }
        }
    }
    return UIScrollable::handleEvent(event, second_pass);
}

void UIFileChooser::onStateChange(uint32_t changed, bool set)
{
    if (changed & st_Focused) {
        // The current item has a solid bar with the focus and a frame without it.
        requestRedraw();
    }
    UIScrollable::onStateChange(changed, set);
}

void UIFileChooser::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(width_units * getMinColumnWidth(), lines * getLineHeight(), li_GrowH | li_GrowV);
}

void UIFileChooser::onExtentChange(const GfxRect& old_extent, bool silent)
{
    computeColumns();
    UIScrollable::onExtentChange(old_extent, silent);
}

void UIFileChooser::loadList(bool report_errors)
{
    dir_items.clear();
    files.clear();
    simple_string error;
    if (dir) {
        try {
            listDirectory();
        } catch (const FileProblemException& problem) {
            error = describeUnreadable(problem);
        }
        sortItems();
    } else {
        // The places keep the order in which they are listed. They have no way up that would have
        // to stay first.
        listPlaces();
    }

    current = top = 0;
    size = static_cast<int>(dir_items.size() + files.size());
    computeColumns();
    requestRedraw();
    sig_change.raise(getId());
    // Comes last, when the items, size and current agree again, as the list may be drawn while the
    // message box is up.
    if (report_errors && !error.empty()) {
        showProblem(error);
    }
}

void UIFileChooser::listPlaces()
{
    for (const auto roots = getRootDirectories(); roots->hasMore();) {
        const Ptr<Directory> root = roots->getNext();
        dir_items.push_back({root->getTitle(), root});
    }
}

void UIFileChooser::listDirectory()
{
    const Ptr<Directory> parent = dir->getParentDirectory();
    dir_items.push_back({parent ? translate("[Up one level]") : translate("[Other Places]"), parent});
    for (const auto entries = dir->getDirectoryEntries(); entries->hasMore();) {
        const Ptr<DirectoryEntry> entry = entries->getNext();
        // The pattern applies to files alone, so that each directory can still be entered. Entries
        // of other types are left out.
        if (entry->getFileType() == ft_Directory) {
            dir_items.push_back({entry->getTitle(), entry->openDirectory()});
        } else if (entry->getFileType() == ft_File && pattern.match(getFileNamePart(entry->getPathName()))) {
            files.push_back(entry);
        }
    }
}

/// The way up stays first.
void UIFileChooser::sortItems()
{
    // Relies on listDirectory to add the way up before it reads the entries, so that this item
    // exists even if the reading fails.
    std::sort(dir_items.begin() + 1, dir_items.end(),
              [](const DirItem& a, const DirItem& b) { return strCaseCompare(a.name, b.name) < 0; });
    std::sort(files.begin(), files.end(), [](const Ptr<DirectoryEntry>& a, const Ptr<DirectoryEntry>& b) {
        return strCaseCompare(a->getTitle(), b->getTitle()) < 0;
    });
}

void UIFileChooser::selectChild(const Ptr<Directory>& previous)
{
    const Ptr<Directory> child = findWayBack(dir, previous);
    // Without a way back to the previous directory, the first item stays current.
    if (!child) {
        return;
    }
    const auto item = std::find_if(dir_items.begin(), dir_items.end(), [&](const DirItem& candidate) {
        // The way up can have a null directory, hence the first test. Names are compared because
        // the reloaded list holds other objects than the ones the user came through.
        return candidate.dir && candidate.dir->getDirectoryName() == child->getDirectoryName();
    });
    if (item != dir_items.end()) {
        setCurrent(static_cast<int>(item - dir_items.begin()), 1);
    }
}

void UIFileChooser::chooseFile(const DirectoryEntry& entry)
{
    file_name = getAbsolutePathName(entry.getPathName());
    sig_file_chosen.raise();
}

/// Null, after a message box, if it cannot be listed.
Ptr<Directory> UIFileChooser::openTypedDirectory(const simple_string& name) const
{
    const bool is_absolute = Directory::isAbsoluteName(name);
    // A relative name needs a directory to start from, and at the places there is none. Absolute
    // names work there as well.
    if (!is_absolute && !dir) {
        showProblem(translate("You cannot create files here. Please choose a place (drive, partition) first."));
        return {};
    }
    const Ptr<Directory> target =
        openDirectory(getAbsolutePathName(is_absolute ? name : makePathName(dir->getDirectoryName(), name)));
    try {
        // The result is not used. The call is there to bring out the exception for an unreadable
        // directory while the present list is still untouched.
        target->getDirectoryEntries();
    } catch (const FileProblemException& problem) {
        showProblem(describeUnreadable(problem));
        return {};
    }
    return target;
}

bool UIFileChooser::handleKey(int key)
{
    if (key == key_Backspace) {
        requestSelect();
        // From a root this leads to the places. There the key has no effect but still counts as
        // handled.
        if (dir) {
            setDirectory(dir->getParentDirectory());
        }
        return true;
    }

    // Built anew for each key, as the positions depend on current. With 10 rows, Right goes from
    // item 4 to 14, the same row one column on. Positions outside the list are left to setCurrent.
    const struct {
        int key;
        int position;
    } moves[] = {
        {key_Up, current - 1},
        {key_Down, current + 1},
        {key_WheelUp, current - 1},
        {key_WheelDown, current + 1},
        {key_Left, current - getNumRows()},
        {key_Right, current + getNumRows()},
        {key_PageUp, current - visible},
        {key_PageDown, current + visible},
        {key_Home, 0},
        {key_End, size - 1},
    };
    for (const auto& move : moves) {
        if (move.key == key) {
            requestSelect();
            setCurrent(move.position, 1);
            return true;
        }
    }
    return false;
}

void UIFileChooser::handleClick(const UIEvent& event)
{
    requestSelect();
    requestFocus();
    const int row = (event.getY() - extent.y) / getLineHeight();
    const int column = (event.x - extent.x) / column_width;
    // A strip below the last full row belongs to no item: at a height of 105 and lines of 10, a
    // click at 103 gives row 10, but the rows end at 9.
    if (row < getNumRows() && column < columns) {
        const int index = top + column * getNumRows() + row;
        setCurrent(index, 1);

        // A click on empty space makes the last item current, but nobody meant to overwrite that file.
        if (event.isDoubleClick() && index < size) {
            activateCurrent();
        }
    }
}

/// The line above the first column and the line below the last one scroll the list.
bool UIFileChooser::handleDragOutside(GfxPoint point)
{
    const GfxRect before(extent.x, extent.y - getLineHeight(), column_width + 1, getLineHeight());
    const GfxRect behind(extent.getRight() - column_width, extent.getBottom(), column_width, getLineHeight());
    if (before.contains(point.x, point.y)) {
        // Counts from top and not from current, so the item just before the visible ones becomes
        // current and the view has to move. The other end works likewise with the first item
        // behind them.
        setCurrent(top - 1, -1);
    } else if (behind.contains(point.x, point.y)) {
        setCurrent(top + visible, 1);
    } else {
        return false;
    }
    return true;
}

void UIFileChooser::computeColumns()
{
    // At least one column, so that a narrow or empty extent causes no division by zero below.
    columns = std::max(extent.w / getMinColumnWidth(), 1);
    // Rounded up, so that the columns cover the whole width: 100 pixels in 3 columns give 34 each.
    column_width = (extent.w + columns - 1) / columns;
    // Counts whole rows only, and is the distance that Page Up and Page Down move.
    visible = getNumRows() * columns;
}

int UIFileChooser::getNumRows() const
{
    return extent.h / getLineHeight();
}

int UIFileChooser::getNumDirItems() const
{
    return static_cast<int>(dir_items.size());
}

void UIFileChooser::drawCell(GfxContext& ctx, const GfxRect& cell, int index) const
{
    ctx.setFont(*font_table[index < getNumDirItems() ? font_Bold : FONT]).setColor(skin_Text);
    if (index == current && getFocusState() != fs_None) {
        drawSolidBar(ctx, cell, skin_Text);
        ctx.setColor(skin_Inverse);
    } else if (index == current) {
        drawRectangle(ctx, cell);
    }
    outTextFitted(ctx, cell.x + TEXT_INDENT, cell.y, cell.w - TEXT_INDENT, getItemText(index));
}
