/*
 * Works out which of the drawn texts can still be read on the surface. A watched font draws as
 * usual and then reports the text, which is kept with a growing number. Reading goes from the
 * newest text to the oldest, traces each again with its font on a canvas of its own, and compares
 * that shape with the pixels on the screen. A text that passes claims its pixels, and one that
 * fails is forgotten.
 */
#include "support/ui/screen-texts.h"

#include "gfx/context.h"
#include "support/gfx/canvases.h"
#include "util/string-utils.h"

#include <algorithm>

namespace {

// A cursor, an underline or the edge of a clip may touch a text without making it unreadable.
constexpr int MIN_INK_PERCENT = 90;
// The share of the halo that must differ from the colour of the text.
constexpr int MIN_CONTRAST_PERCENT = 70;

constexpr GfxPoint NEIGHBOURS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The pixels that a text sets, and those right beside them, from its corner.
struct TextShape {
    std::vector<GfxPoint> ink;
    std::vector<GfxPoint> halo;
};

GfxPoint measureText(const GfxFont& font, const std::string& text)
{
    return {font.getTextWidth(text.c_str()), font.getTextHeight(text.c_str())};
}

TextShape traceText(const GfxFont& font, const std::string& text)
{
    const GfxPoint size = measureText(font, text);
    // The extra column and row hold the right and lower neighbours of ink at the edge.
    const Ptr<GfxPixmap> mask = makeCanvas(size.x + 1, size.y + 1);
    GfxContext ctx(*mask);
    ctx.color = 0xFFFFFF;
    font.outText(ctx, {}, text.c_str());

    const auto isInk = [&](GfxPoint point) { return mask->getPixel(point) == ctx.color; };
    TextShape shape;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!isInk({x, y})) {
                continue;
            }
            shape.ink.emplace_back(x, y);
            for (const GfxPoint& step : NEIGHBOURS) {
                if (!isInk(GfxPoint(x, y) + step)) {
                    // A pixel beside several ink pixels is added once for each of them and so
                    // weighs more.
                    shape.halo.push_back(GfxPoint(x, y) + step);
                }
            }
        }
    }
    return shape;
}

// Groups texts into lines by the height of their middles, then sorts each line from left to right.
// A line reaches a quarter of its first text's height down from that text's middle: with a middle
// at 20 and a height of 16, it takes in middles up to 24.
void sortForReading(std::vector<ScreenText>& texts)
{
    const auto getMiddle = [](const ScreenText& text) { return text.area.getCenter().y; };
    std::ranges::stable_sort(texts, {}, getMiddle);
    for (auto line = texts.begin(); line != texts.end();) {
        const int limit = getMiddle(*line) + line->area.h / 4;
        const auto end = std::find_if(line, texts.end(), [&](const ScreenText& t) { return getMiddle(t) > limit; });
        std::ranges::stable_sort(line, end, {}, [](const ScreenText& text) { return text.area.x; });
        line = end;
    }
}

} // namespace

// Passes all measurements on unchanged, so that a layout is the same with or without watching.
class ReadableSurface::WatchedFont : public GfxFont {
public:
    WatchedFont(const Ptr<GfxFont>& font, ReadableSurface& surface) : font(font), surface(surface) {}

    void outText(const GfxContext& ctx, GfxPoint pt, const simple_string& text) const override
    {
        font->outText(ctx, pt, text);
        // Reports the wrapped font rather than this one, so that tracing the text later does not
        // report it again.
        surface.noteText(*font, ctx, pt, text);
    }

    int getTextWidth(const simple_string& text) const override { return font->getTextWidth(text); }
    int getTextHeight(const simple_string& text) const override { return font->getTextHeight(text); }
    bool testEqual(int a, int b) const override { return font->testEqual(a, b); }
    GfxPoint getUnitPair() const override { return font->getUnitPair(); }
    int getFixedNumber() const override { return font->getFixedNumber(); }

private:
    Ptr<GfxFont> font;
    ReadableSurface& surface;
};

Ptr<GfxFont> ReadableSurface::watchFont(const Ptr<GfxFont>& font)
{
    return new WatchedFont(font, *this);
}

// Leaves a trace of each read, even through a const surface, from which noteText learns where a
// point ends up.
uint32_t ReadableSurface::getPixel(const GfxPoint& pt) const
{
    last_read = pt;
    ++num_reads;
    return GfxSurface::getPixel(pt);
}

void ReadableSurface::noteText(const GfxFont& font, const GfxContext& ctx, GfxPoint pt, const simple_string& text)
{
    // A read through the filters tells whether the canvas leads here, and where on the screen the point lies.
    const int reads_before = num_reads;
    // Only the side effect counts. If the canvas leads to some other surface, `num_reads` stays as
    // it was and the text is ignored.
    ctx.canvas->getPixel(pt);
    const simple_string trimmed = strTrim(text);
    if (num_reads != reads_before && !trimmed.empty()) {
        // Leading blanks move the corner to the first visible character: two blanks of 8 pixels
        // turn x = 10 into 26.
        const int indent = font.getTextWidth(text.substr(0, text.find(trimmed)));
        // The same text in the same place, colour and font has one entry, so drawing it again only
        // renews its number.
        drawings[{trimmed.c_str(), last_read.x + indent, last_read.y, ctx.color, &font}] = ++num_drawn;
    }
}

/// Whether the text stands out on the screen with pixels that no later text has claimed. If so, it claims them.
bool ReadableSurface::claimPixels(const Drawing& drawing, std::vector<bool>& claimed) const
{
    const GfxPoint corner(std::get<1>(drawing), std::get<2>(drawing));
    const uint32_t pixel = std::get<3>(drawing);
    const GfxRect bounds(*this);
    const auto hasColor = [&](GfxPoint offset) {
        const GfxPoint point = corner + offset;
        return bounds.contains(point.x, point.y) && GfxSurface::getPixel(point) == pixel;
    };

    const TextShape shape = traceText(*std::get<4>(drawing), std::get<0>(drawing));
    std::vector<size_t> own;
    for (const GfxPoint& offset : shape.ink) {
        const size_t index = (corner.y + offset.y) * bounds.w + corner.x + offset.x;
        // The colour test must come first: it fails for points outside the surface, whose index
        // may lie beyond `claimed`.
        if (hasColor(offset) && !claimed[index]) {
            own.push_back(index);
        }
    }
    const size_t contrasting = shape.halo.size() - std::ranges::count_if(shape.halo, hasColor);
    // Of 50 ink pixels, 45 must be the text's own, and of 100 halo entries, 70 must contrast. A
    // shape without ink would pass the percentages, hence the separate test for an empty list.
    if (own.empty() || 100 * own.size() < MIN_INK_PERCENT * shape.ink.size()
        || 100 * contrasting < MIN_CONTRAST_PERCENT * shape.halo.size()) {
        return false;
    }
    for (const size_t index : own) {
        claimed[index] = true;
    }
    return true;
}

std::vector<ScreenText> ReadableSurface::readTexts()
{
    // Newer texts must claim first, or an old text could take the pixels of an equal one drawn
    // over it. Being a copy, this also lets the loop below erase from `drawings`.
    std::map<int, Drawing, std::greater<>> newest_first;
    for (const auto& [drawing, number] : drawings) {
        newest_first.emplace(number, drawing);
    }

    std::vector<bool> claimed(static_cast<size_t>(getSize().x) * getSize().y);
    std::vector<ScreenText> texts;
    for (const auto& [number, drawing] : newest_first) {
        if (claimPixels(drawing, claimed)) {
            const auto& [text, x, y, pixel, font] = drawing;
            texts.push_back({text, GfxRect(x, y, measureText(*font, text)), pixel});
        } else {
            // Gone for good: if its pixels come back, the text counts only once it is drawn again
            // through a watched font.
            drawings.erase(drawing);
        }
    }
    sortForReading(texts);
    return texts;
}
