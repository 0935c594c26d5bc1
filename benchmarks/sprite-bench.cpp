/*
 * Times moving and drawing a container of 60 sprites that share one ship picture, set up once
 * before the loop so that positions carry over from frame to frame.
 */
#include "gfx/draw.h"
#include "gfx/pixmap-sprite.h"
#include "gfx/sprite-container.h"
#include "support/gfx/canvases.h"

#include <benchmark/benchmark.h>

namespace {

constexpr GfxRect SCREEN(0, 0, 640, 480);
constexpr int NUM_SPRITES = 60;
constexpr int SHIP_RADIUS = 16;

class DriftingSprite : public GfxPixmapSprite3D {
public:
    // Fixed arithmetic on the number makes each run start alike: number 10 starts at (330, 110)
    // with depth 0 and speed (3, 2).
    DriftingSprite(int number, const Ptr<GfxPixmap>& picture)
        : GfxPixmapSprite3D(number * 97 % SCREEN.w, number * 59 % SCREEN.h, number % 5, picture),
          speed(1 + number % 4, 1 + number % 3)
    {}

    // Speeds are positive, so the remainder stays on the screen: x = 638 at speed 4 wraps to 2.
    void tick() override { moveTo((getExtent().x + speed.x) % SCREEN.w, (getExtent().y + speed.y) % SCREEN.h); }

private:
    GfxPoint speed;
};

Ptr<GfxPixmap> makeShip()
{
    const Ptr<GfxPixmap> ship = makeCanvas(2 * SHIP_RADIUS, 2 * SHIP_RADIUS);
    drawFilledCircle(GfxContext(*ship, standard_color_scheme).setColor(color_Khaki), SHIP_RADIUS, SHIP_RADIUS,
                     SHIP_RADIUS);
    ship->setColorKey(0);
    return ship;
}

/// One frame with sprites all over the screen, on black or in front of a picture. The budget is 1 ms.
void spriteFrame(benchmark::State& state, bool with_background)
{
    const MemoryScreen screen(SCREEN.w, SCREEN.h, 32);
    GfxSprite3DContainer container(SCREEN);
    if (with_background) {
        // Depth 9 lies behind the ships' 0 to 4. The clone keeps the picture apart from the canvas
        // being drawn on.
        container.add(new GfxPixmapSprite3D(0, 0, 9, screen->clone()));
    }
    const Ptr<GfxPixmap> ship = makeShip();
    for (int number = 0; number < NUM_SPRITES; ++number) {
        container.add(new DriftingSprite(number, ship));
    }
    for (auto _ : state) {
        container.tick();
        container.draw(*screen);
    }
}

} // namespace

BENCHMARK_CAPTURE(spriteFrame, onBlack, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(spriteFrame, onPicture, true)->Unit(benchmark::kMillisecond);
