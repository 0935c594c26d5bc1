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

/// A font that is there but cannot be read ends the loading too; the user must learn why.
Ptr<GfxFont> findFont(int number)
{
    try {
        return res_manager.getFont(ResId("font", number));
    } catch (const std::exception& problem) {
        logError(describeException(problem));
        return nullptr;
    }
}

} // namespace

bool loadFont(int number)
{
    const Ptr<GfxFont> font = number >= 1 && number <= MAX_FONTS ? findFont(number) : nullptr;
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

void loadFonts()
{
    int count = 0;
    while (loadFont(count + 1)) {
        ++count;
    }
    logInfo(strFormat(translate("%d font%!1{s%} loaded"), count));
    if (count < MIN_FONTS) {
        throw GraphicsIOException(strFormat(translate("Too few fonts available, need at least %d"), MIN_FONTS));
    }
}

void releaseFonts()
{
    font_table.fill(nullptr);
}
