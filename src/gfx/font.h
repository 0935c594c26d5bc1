#pragma once

#include "gfx/geometry.h"
#include "tolvek/object.h"
#include "tolvek/string.h"

struct GfxContext;

/// Draws and measures one line of UTF-8 text. Alignment and wrapping are in gfx/text.h.
class GfxFont : public Object {
public:
    /// Draws in the context's colour and alpha, without a background. `pt` is the top left corner.
    virtual void outText(const GfxContext& ctx, GfxPoint pt, const simple_string& text) const = 0;

    virtual int getTextWidth(const simple_string& text) const = 0;
    virtual int getTextHeight(const simple_string& text) const = 0;

    /// Fixed answers of a kind of font. Text output does not depend on them.
    virtual bool testEqual(int a, int b) const = 0;
    virtual GfxPoint getUnitPair() const = 0;
    virtual int getFixedNumber() const = 0;
};
