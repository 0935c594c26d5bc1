/*
 * Walks directories in a listbox by replacing the whole list at each step. A double click goes
 * through enterCurrent, which picks a mode from the kind of the current entry; setDirectory and
 * goUp come in from outside, and all of them end in loadList. That builds the new entries, swaps
 * them in together with the directory, chooses the current line and then raises the signals. The
 * entries, the directory and the listbox's size and current line must agree, so they change
 * together there.
 */
#include "client/directory-chooser.h"

#include "gfx/context.h"
#include "gfx/text.h"
#include "io/exceptions.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "util/charset.h"
#include "util/packed-string.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>
#include <array>

namespace {

constexpr int LINES = 14;
constexpr int WIDTH = 200;
constexpr int TEXT_INDENT = 10;

// "gamestat.dat" of the game's client: one record for each of its game slots.
constexpr int NUM_GAME_SLOTS = 8;
constexpr size_t SLOT_RECORD_SIZE = 206;
constexpr size_t SLOT_NAME_OFFSET = 184;
constexpr size_t SLOT_NAME_SIZE = 20;

using Entry = WDirectoryChooser::Entry;

/// False if the directory has no complete "gamestat.dat".
bool addGameSlots(Directory& d, std::vector<Entry>& list)
{
    std::array<char, NUM_GAME_SLOTS * SLOT_RECORD_SIZE> records;
    // All 8 * 206 = 1648 bytes must arrive. A shorter file counts as none, and the list is still
    // untouched then, so the caller can fill it with subdirectories instead.
    if (!d.readFileFor(fr_FileStart, "gamestat.dat",
                       [&](Stream& file) { return file.read(records.data(), records.size()) == records.size(); })) {
        return false;
    }
    for (int slot = 1; slot <= NUM_GAME_SLOTS; ++slot) {
        // The slots count from 1 and the records from 0: the name of slot 1 starts at byte 184,
        // that of slot 2 at 206 + 184 = 390.
        const char* name = &records[(slot - 1) * SLOT_RECORD_SIZE + SLOT_NAME_OFFSET];
        list.push_back({WDirectoryChooser::dk_Directory, " " + recodeGameToUtf8(fromFixedString(name, SLOT_NAME_SIZE)),
                        d.openSubdirectory(strFormat("vpwork%d", slot))});
    }
    // The slots take the place of the ordinary subdirectories, and this line is the way to those.
    list.push_back({WDirectoryChooser::dk_Content, translate("[Directory Content]"), nullptr});
    return true;
}

void addSubdirectories(Directory& d, std::vector<Entry>& list)
{
    const size_t first = list.size();
    for (const auto content = d.getDirectoryEntries(); content->hasMore();) {
        const Ptr<DirectoryEntry> entry = content->getNext();
        if (entry->getFileType() == ft_Directory) {
            list.push_back({WDirectoryChooser::dk_Directory, entry->getTitle(), entry->openDirectory()});
        }
    }
    // Sorting starts at the first line added here, so that a line to go up stays on top.
    std::sort(list.begin() + first, list.end(),
              [](const Entry& a, const Entry& b) { return strCaseCompare(a.name, b.name) < 0; });
}

} // namespace

WDirectoryChooser::WDirectoryChooser(const Ptr<Directory>& directory, bool select_in_parent, int id)
    : UIListbox(id, LINES, WIDTH, 0)
{
    sig_double_click.add(this, &WDirectoryChooser::enterCurrent);

    const Ptr<Directory> parent = select_in_parent && directory ? directory->getParentDirectory() : nullptr;
    if (parent && tryLoadList(lm_Normal, parent)) {
        // The directory was still null when loadList ran, so it had no previous place to select.
        // The line is looked up here instead.
        selectChild(directory);
    } else {
        setDirectory(directory);
    }
}

void WDirectoryChooser::setDirectory(const Ptr<Directory>& d)
{
    loadList(d ? lm_Normal : lm_Places, d);
}

void WDirectoryChooser::enterCurrent()
{
    // The list of places can be empty, and the current line is 0 even then.
    if (current >= static_cast<int>(entries.size())) {
        return;
    }
    const Entry& entry = entries[current];
    bool loaded = false;
    switch (entry.kind) {
    case dk_Places:
        loaded = tryLoadList(lm_Places, nullptr);
        break;
    case dk_Content:
        loaded = tryLoadList(lm_Content, dir);
        break;
    // Going up and entering a directory are the same step, since both kinds carry their target.
    default:
        loaded = tryLoadList(lm_Normal, entry.dir);
        break;
    }
    // Nothing is said: the list coming back, at its top, shows that the entry led nowhere.
    if (!loaded) {
        // This reload is always a normal one, so a failure within the content of a directory with
        // game slots leads back to the slots.
        tryLoadList(dir ? lm_Normal : lm_Places, dir);
    }
}

void WDirectoryChooser::goUp()
{
    if (dir) {
        if (const Ptr<Directory> parent = dir->getParentDirectory()) {
            loadList(lm_Normal, parent);
        }
    }
}

Ptr<Directory> WDirectoryChooser::getSelectedDirectory() const
{
    // The line to go up holds a directory too, but does not count as a choice.
    if (current < static_cast<int>(entries.size()) && entries[current].kind == dk_Directory) {
        return entries[current].dir;
    }
    return nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the reload frees the entry it names
void WDirectoryChooser::loadList(ListMode mode, Ptr<Directory> d)
{
    // What can throw while reading directories fills this local list, so a failure leaves the
    // members as they were.
    std::vector<Entry> list;
    if (mode == lm_Places) {
        for (const auto roots = getRootDirectories(); roots->hasMore();) {
            const Ptr<Directory> root = roots->getNext();
            list.push_back({dk_Directory, root->getTitle(), root});
        }
    } else {
        if (const Ptr<Directory> parent = d->getParentDirectory()) {
            list.push_back({dk_Up, translate("[Up one level]"), parent});
        }
        // In content mode the slot file is not even looked at; otherwise the same slots would come
        // up again.
        if (mode == lm_Content || !addGameSlots(*d, list)) {
            addSubdirectories(*d, list);
        }
        list.push_back({dk_Places, translate("[Other Places]"), nullptr});
    }

    // The old directory is kept before it is overwritten. The entries and the new directory must
    // be in place before selectChild, which reads both, and the size before normalize.
    const Ptr<Directory> previous = dir;
    entries = std::move(list);
    dir = mode == lm_Places ? nullptr : d;
    size = static_cast<int>(entries.size());
    selectChild(previous);
    normalize();

    requestRedraw();
    // The signals come last, so that a listener that asks for the directory or the selection gets
    // the new state.
    sig_dir_change.raise();
    sig_change.raise(getId());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the reload frees the entry it names
bool WDirectoryChooser::tryLoadList(ListMode mode, Ptr<Directory> d)
{
    try {
        loadList(mode, d);
        return true;
    } catch (const FileProblemException&) {
        return false;
    }
}

void WDirectoryChooser::selectChild(const Ptr<Directory>& previous)
{
    current = 0;
    const Ptr<Directory> child = previous ? findWayBack(dir, previous) : nullptr;
    if (!child) {
        return;
    }
    const simple_string name = child->getDirectoryName();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        // The names are compared because the entries hold directory objects of their own. The kind
        // is tested first, since the lines for places and content have a null directory.
        return entry.kind == dk_Directory && entry.dir->getDirectoryName() == name;
    });
    if (found != entries.end()) {
        current = static_cast<int>(found - entries.begin());
    }
}

void WDirectoryChooser::drawItems(GfxCanvas& canvas, int from, int to)
{
    GfxContext ctx(canvas);
    ctx.setFont(*font_table[font_Normal]);
    for (int line = from; line < to; ++line) {
        // Lines past the last entry are prepared as well, and just get no text.
        const GfxRect rect = prepareItem(ctx, look_Menu, line);
        if (top + line < size) {
            outTextFitted(ctx, rect.x + TEXT_INDENT, rect.y, rect.w - TEXT_INDENT, entries[top + line].name);
        }
    }
}
