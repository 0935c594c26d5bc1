#pragma once

#include "gfx/geometry.h"
#include "gfx/sprite.h"
#include "tolvek/string.h"
#include "ui/fonts.h"

class VcrPlayer;
struct VcrRecord;

/// A line of white text about one number of the battle. It asks to be drawn only when that number has changed.
class VcrTextSprite : public GfxSprite3D {
public:
    void tick() override;
    void draw(GfxCanvas& canvas) override;

protected:
    VcrTextSprite(const GfxRect& rect, int z, UIFont font, GfxAlignment align);

    virtual int getValue() const = 0;
    virtual simple_string getText(int value) const = 0;

private:
    UIFont font;
    GfxAlignment align;
    int shown_value = -1;
};

/// The battle's clock. (x, y) is its bottom right corner.
class VcrTimeSprite : public VcrTextSprite {
public:
    VcrTimeSprite(int x, int y, int z);

private:
    int getValue() const override;
    simple_string getText(int value) const override;
};

/// The distance between the units. (x, y) is its bottom left corner.
class VcrDistanceSprite : public VcrTextSprite {
public:
    VcrDistanceSprite(int x, int y, int z, const VcrPlayer& player);

private:
    int getValue() const override;
    simple_string getText(int value) const override;

    const VcrPlayer& player;
};

/// The outcome, while the battle stands at its end. The record must outlive it.
class VcrResultSprite : public VcrTextSprite {
public:
    VcrResultSprite(const GfxRect& rect, int z, const VcrRecord& record);

private:
    int getValue() const override;
    simple_string getText(int value) const override;

    const VcrRecord& record;
};
