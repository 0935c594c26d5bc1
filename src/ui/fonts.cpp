#include "ui/fonts.h"

#include "io/exceptions.h"
#include "resmgr/manager.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

std::array<Ptr<GfxFont>, MAX_FONTS> font_table;
std::array<int, MAX_FONTS> font_line_height;
std::array<int, MAX_FONTS> font_m_width;
std::array<GfxPoint, MAX_FONTS> font_cell_size;

namespace {

/// Null if there is none. One that is there but cannot be opened or read throws, since the user must learn why.
Ptr<GfxFont> findFont(int number)
{
    return number >= 1 && number <= MAX_FONTS ? res_manager.getFont(ResId("font", number)) : nullptr;
}

/// False for no font, or one without size.
bool storeFont(int number, const Ptr<GfxFont>& font)
{
    if (!font) {
        return false;
    }

    // Widgets divide by these.
    const GfxPoint cell(font->getTextWidth("m"), font->getTextHeight("Tp"));
    if (cell.x <= 0 || cell.y <= 0) {
        return false;
    }

    const int index = number - 1;
    font_table[index] = font;
    font_line_height[index] = cell.y;
    font_m_width[index] = cell.x;
    font_cell_size[index] = cell;
    return true;
}

void logFontCount(int count)
{
    logInfo(strFormat(translate("%d font%!1{s%} loaded"), count));
}

/// As loadFont, except for a font that is there but cannot be opened, which throws its problem.
bool loadOpenableFont(int number)
{
    try {
        return storeFont(number, findFont(number));
    } catch (const FileOpenException&) {
        throw;
    } catch (const std::exception& problem) {
        logError(describeException(problem));
        return false;
    }
}

} // namespace

bool loadFont(int number)
{
    try {
        return loadOpenableFont(number);
    } catch (const FileOpenException& problem) {
        logError(describeException(problem));
        return false;
    }
}

void loadFonts()
{
    int count = 0;
    try {
        while (loadOpenableFont(count + 1)) {
            ++count;
        }
    } catch (const FileOpenException& problem) {
        // Such a font ends the loading as a missing one does. Where it is one that every screen needs, its own reason
        // ends the start: "too few fonts" would send the user looking for a missing file.
        if (count < MIN_FONTS) {
            logFontCount(count);
            throw;
        }
        logError(describeException(problem));
    }
    logFontCount(count);
    if (count < MIN_FONTS) {
        throw GraphicsIOException(strFormat(translate("Too few fonts available, need at least %d"), MIN_FONTS));
    }
}

void releaseFonts()
{
    font_table.fill(nullptr);
}
