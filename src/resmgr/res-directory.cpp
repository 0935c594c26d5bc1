/*
 * Turns a resource id into a file name and opens that file in one folder. The constructor fills a
 * map from the index, and each request then takes its entry from that map or builds a name from
 * the id. A built name ends in a dot unless it is empty, and that dot is what makes
 * openWithExtensions try the extensions of the kind asked for.
 */
#include "resmgr/res-directory.h"

#include "gfx/bitmap-font.h"
#include "io/exceptions.h"
#include "io/text-file.h"
#include "resmgr/picture-modifier.h"
#include "resmgr/resource-files.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>

ResDirectory::ResDirectory(const Ptr<Directory>& dir) : dir(dir)
{
    if (const Ptr<Stream> index = dir->tryOpenFile("index.txt", om_Read)) {
        try {
            readIndex(*index);
        } catch (const FileProblemException& problem) {
            // An index that cannot be read counts as one that cannot be opened, and the folder still serves.
            entries.clear();
            logError(describeException(problem));
        }
    }
}

void ResDirectory::readIndex(Stream& stream)
{
    TextFile file(stream);
    file.setUtf8(); // As the names of the files are.
    for (simple_string line; file.readLine(line);) {
        // The comment is cut off first, so a line with nothing else trims to an empty one and is
        // skipped in silence. Without either sign the search gives npos, and substr keeps the
        // whole line.
        line = strTrim(line.substr(0, line.find_first_of(";#")));
        if (simple_string key, value; strSplit(line, key, value, "=")) {
            // If a key comes twice, the later line wins.
            entries[strTrim(key)] = strTrim(value);
        } else if (!line.empty()) {
            logError(strFormat(translate("%s:%d: file format error -- line ignored"), stream.getName(),
                               file.getLineNumber()));
        }
    }
}

simple_string ResDirectory::findEntry(std::string_view key_prefix, const ResId& id) const
{
    simple_string name = id.getFlatName();
    // An indexed name is used as it stands: "title.bmp" is opened as such, and only one that ends
    // in a dot gets the extensions tried.
    if (const auto entry = entries.find(key_prefix + name); entry != entries.end()) {
        return entry->second;
    }

    // A help page can ask for any name, but must stay in the folder. Without its dots, only a colon could lead out.
    std::replace(name.begin(), name.end(), '.', '\\');
    return name.find(':') == simple_string::npos ? name + '.' : simple_string();
}

Ptr<GfxPixmap> ResDirectory::getPixmap(const ResId& id)
{
    simple_string entry = findEntry("g.", id);
    Ptr<GfxPixmap> picture = loadPictureFile(*dir, strRTrim(strFirst(entry, "|")));
    // Each round cuts the entry behind its next bar, so modifiers run from left to right, each on
    // the result of the one before.
    while (picture && strRemove(entry, "|")) {
        applyPictureModifier(picture, strTrim(strFirst(entry, "|")), *dir);
    }
    return picture;
}

std::unique_ptr<SfxSampleData> ResDirectory::getSound(const ResId& id)
{
    const Ptr<Stream> file = openWithExtensions(*dir, findEntry("s.", id), {"wav"}, fr_Resource);
    // Only a failure to decode becomes null here. An exception from opening the file arises before
    // the try and reaches the caller.
    try {
        return file ? std::make_unique<SfxSampleData>(*file) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

Ptr<GfxFont> ResDirectory::getFont(const ResId& id)
{
    const Ptr<Stream> file = openWithExtensions(*dir, findEntry("f.", id), {"fnt"}, fr_Font);
    if (!file) {
        return {};
    }
    const Ptr<GfxBitmapFont> font = new GfxBitmapFont();
    font->load(*file, 0);
    return font;
}

Ptr<Stream> ResDirectory::openStream(const ResId& id)
{
    return openWithExtensions(*dir, findEntry("", id), {"txt", "dat"}, fr_Resource);
}
