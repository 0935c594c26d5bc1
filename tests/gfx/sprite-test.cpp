/*
 * Tests a sprite container by what it paints, which areas it reports as updated and how often its
 * sprites tick and draw. The fixture sends draws through a recorder to a 300 x 100 memory screen,
 * so that pixels and reported areas can be checked separately. A randomized test paints one scene
 * both by partial draws and by full redraws and compares the images after each frame. The tests
 * hold their own Ptr to a sprite where they use it after its removal.
 */
#include "gfx/animation.h"
#include "gfx/draw.h"
#include "gfx/pixmap-sprite.h"
#include "gfx/sprite-container.h"
#include "support/gfx/canvases.h"
#include "support/gfx/update-recorder.h"

#include <functional>
#include <random>

namespace {

// Counts its ticks and draws. Setting the public fields tells the container nothing, so a new
// colour needs markChanged() as well, as in RandomScene::change().
class BarSprite : public GfxSprite3D {
public:
    BarSprite(const GfxRect& rect, int z, int id, uint32_t color) : GfxSprite3D(rect, z, id), color(color) {}

    void tick() override
    {
        ++num_ticks;
        on_tick();
    }

    void draw(GfxCanvas& canvas) override
    {
        ++num_draws;
        canvas.drawBar(getExtent(), color, TRANSPARENT_COLOR, GfxFillPattern::SOLID, alpha);
    }

    uint32_t color;
    uint8_t alpha = OPAQUE_ALPHA;
    int num_ticks = 0;
    int num_draws = 0;
    std::function<void()> on_tick = [] {};
};

class Sprites : public testing::Test {
protected:
    Ptr<BarSprite> addBar(const GfxRect& rect, int z = 0, int id = 0, uint32_t color = 1)
    {
        const Ptr<BarSprite> sprite = new BarSprite(rect, z, id, color);
        container.add(sprite);
        return sprite;
    }

    /// Draws, and gives the first pixels of the top row.
    std::string drawRow(int width)
    {
        container.draw(recorder);
        return readPixels(*screen, {0, 0, width, 1}).front();
    }

    MemoryScreen screen{300, 100, 8};
    UpdateRecorder recorder{*screen};
    GfxSprite3DContainer container{{0, 0, 300, 100}};
};

/// Does to a container whatever a battle might. It keeps removed sprites, and goes on changing them.
class RandomScene {
public:
    RandomScene(GfxSprite3DContainer& container, int depth) : container(container), random(depth)
    {
        const Ptr<GfxPixmap> keyed = makePixmap({"f.f.f.f.f", ".9.9.9.9.", "444444444"}, depth);
        keyed->setColorKey(0);
        animation->addFrame(keyed, 1, 2);
        animation->addFrame(makePixmap({"3333", "6666"}, depth), GfxAnimation::END, 3);
    }

    void change()
    {
        // The first eight changes add sprites, because the pick below reaches back up to eight
        // from the end: with 8 sprites and 7 drawn it takes index 0.
        const int choice = sprites.size() < 8 ? 0 : draw(12);
        if (choice == 0) {
            add();
            return;
        }
        GfxSprite3D& sprite = *sprites[sprites.size() - 1 - draw(8)];
        const GfxRect rect = sprite.getExtent();
        if (choice == 1) {
            sprite.remove();
        } else if (choice == 2) {
            sprite.setExtent(rect, draw(4) - 1);
        } else if (choice == 3) {
            sprite.setId(draw(3));
        } else if (auto* bar = dynamic_cast<BarSprite*>(&sprite); bar != nullptr && choice < 6) {
            bar->color = drawColor();
            bar->markChanged();
        } else {
            sprite.moveTo(rect.x + draw(81) - 40, rect.y + draw(81) - 40);
        }
    }

private:
    int draw(int range) { return static_cast<int>(random() % range); }
    uint32_t drawColor() { return standard_palette_pixels[1 + draw(12)]; }

    void add()
    {
        // Positions run from -20 to 199 and from -20 to 139, and sizes from 0 to 39, so a sprite
        // may be empty or stick out of the container's area.
        const GfxRect rect{draw(220) - 20, draw(160) - 20, draw(40), draw(40)};
        const int z = draw(4) - 1;
        if (draw(3) == 0) {
            sprites.push_back(new GfxAniSprite(rect.x, rect.y, z, animation));
        } else {
            const Ptr<BarSprite> bar = new BarSprite(rect, z, 0, drawColor());
            bar->alpha = draw(2) == 0 ? OPAQUE_ALPHA : 150;
            sprites.push_back(bar);
        }
        container.add(sprites.back());
    }

    GfxSprite3DContainer& container;
    std::mt19937 random;
    const Ptr<GfxAnimation> animation = new GfxAnimation;
    std::vector<Ptr<GfxSprite3D>> sprites;
};

class SpritesAtDepth : public testing::TestWithParam<int> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(All, SpritesAtDepth, testing::ValuesIn(ALL_DEPTHS), testing::PrintToStringParamName());

TEST_P(SpritesAtDepth, ChangedAreaRedrawEqualsFullRedraw)
{
    const GfxRect area(10, 5, 180, 130);
    const MemoryScreen screen(200, 140, GetParam());
    drawSolidBar(*screen, GfxRect(*screen), standard_palette_pixels[color_White]);
    GfxSprite3DContainer container(area);
    container.redraw(*screen);
    const Ptr<GfxPixmap> full = screen->clone();
    const Ptr<GfxPixmap> display = screen->clone();

    RandomScene scene(container, GetParam());
    UpdateRecorder recorder(*screen);
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < frame % 5; ++i) {
            scene.change();
        }
        container.tick();
        container.draw(recorder);
        container.redraw(*full);

        // The display gets only what has been updated.
        display->blit({0, 0}, *screen, recorder.updates.back());
        ASSERT_TRUE(haveSamePixels(*display, *full)) << "frame " << frame;
    }
    // The display misses pixels painted outside the reported area, so the screen itself is
    // compared as well.
    EXPECT_TRUE(haveSamePixels(*screen, *full));
}

TEST_F(Sprites, RepaintsOnlyTheCellsThatChanged)
{
    const Ptr<BarSprite> mover = addBar({65, 10, 10, 10});
    const Ptr<BarSprite> bystander = addBar({0, 70, 10, 10});
    container.draw(*screen);
    drawSolidBar(*screen, GfxRect(*screen), 9);

    // Only the place last drawn and the final one count. The stop at x 150 lies in the cell from
    // 128 to 192, which must keep its colour 9.
    mover->moveTo(150, 10);
    mover->setCenter(290, 15);
    container.draw(recorder);
    container.draw(recorder);
    // The report is one rectangle around both repainted cells, from x 64 to the screen's edge at
    // 300. The pixel count shows that only 64 + 44 columns were painted, the last cell being cut
    // off at 300. The second draw has nothing to do and reports an empty area.
    EXPECT_EQ(recorder.updates, (UpdateRecorder::Rects{{64, 0, 236, 64}, {}}));
    EXPECT_EQ(countPixels(*screen, GfxRect(*screen), 9), 300 * 100 - (64 + 44) * 64);
    EXPECT_EQ(countPixels(*screen, {285, 10, 10, 10}, 1), 100);
    EXPECT_EQ(bystander->num_draws, 1);
    EXPECT_EQ(recorder.num_locks, 2);
    EXPECT_EQ(recorder.num_unlocks, 2);
    EXPECT_EQ(roundToRedrawGrid({-1, -1, 2, 2}), GfxRect(-64, -64, 128, 128));
}

TEST_F(Sprites, LargerZAndIdLieBehind)
{
    addBar({0, 0, 1, 1}, 1, 9, 1);
    const Ptr<BarSprite> second = addBar({0, 0, 2, 1}, 2, 0, 2);
    addBar({0, 0, 4, 1}, 2, 1, 4);
    addBar({0, 0, 3, 1}, 2, 1, 3);
    addBar({0, 0, 5, 1}, -1, 0, 5);
    // At x 0 the bar with z 1 wins in spite of its larger id. Of the two bars with z 2 and id 1
    // the later one lies in front, and the bar with z -1 is not drawn at all.
    EXPECT_EQ(drawRow(5), "1234.");
    second->setId(2);
    EXPECT_EQ(drawRow(5), "1334.");
    second->setCenter(1, 0, 0);
    EXPECT_EQ(drawRow(5), "2234.");
}

TEST_F(Sprites, RemovalTakesEffectAtTheNextDraw)
{
    for (int z = 0; z < 6; ++z) {
        addBar({z, 0, 1, 1}, z, 10 + z);
    }
    // The end of the range is not included, so this takes z 1 and leaves z 2, whereas
    // removeFromZ(5) does include 5.
    container.removeZRange(1, 2);
    container.removeFromZ(5);
    container.removeById(13);
    EXPECT_TRUE(container.hasZRange(1, 2));
    EXPECT_TRUE(container.hasId(13));
    container.redraw(*screen);
    EXPECT_EQ(readPixels(*screen, {0, 0, 6, 1}), PixelRows{"1.1.1."});

    container.applyChanges();
    EXPECT_FALSE(container.hasZRange(1, 2));
    EXPECT_FALSE(container.hasId(13));
    container.draw(recorder);
    EXPECT_EQ(recorder.updates, UpdateRecorder::Rects(1));
}

TEST_F(Sprites, ASpriteAddedInAPassWaitsForTheNext)
{
    std::vector<Ptr<BarSprite>> children;
    const Ptr<BarSprite> parent = addBar({});
    const Ptr<BarSprite> victim = addBar({});
    parent->on_tick = [&] {
        children.push_back(addBar({}));
        // The victim's turn would come after the parent's in the same pass, and its removal must
        // cancel that turn.
        victim->remove();
    };
    container.tick();
    container.tick();
    // A direct call outside a pass does not tick a sprite that has had its turn, so the parent's
    // count stays at 2.
    parent->doTick();
    EXPECT_EQ(parent->num_ticks, 2);
    EXPECT_EQ(victim->num_ticks, 0);
    EXPECT_EQ(children.at(0)->num_ticks, 1);
    EXPECT_EQ(children.at(1)->num_ticks, 0);
}

TEST_F(Sprites, ASpriteOutlivesItsContainerAndCanBeAddedAgain)
{
    const Ptr<GfxSprite3D> sprite = GfxPixmapSprite3D::createCentered(2, 0, 0, makePixmap({"123"}, 8));
    auto other = std::make_unique<GfxSprite3DContainer>(GfxRect());
    other->add(sprite);
    other.reset();
    EXPECT_EQ(sprite->getOwner(), nullptr);
    sprite->remove();

    for (int round = 0; round < 2; ++round) {
        container.add(sprite);
        EXPECT_EQ(drawRow(5), ".123.");
        sprite->remove();
        EXPECT_EQ(drawRow(5), ".....");
    }
}

TEST_F(Sprites, AnimationsKeepTheirDelaysAndEndThemselves)
{
    const Ptr<GfxAnimation> animation = new GfxAnimation;
    EXPECT_DEATH(GfxAniSprite(0, 0, 0, animation), "i >= 0 && unsigned\\(i\\) < data.size");
    animation->addFrame(makePixmap({"1"}, 8), 2, 2);
    animation->addFrame(makePixmap({"3", "3"}, 8), 0, 3);
    animation->addFrame(makePixmap({"2"}, 8), 1, 0);
    // Frame 1 would otherwise lead back to frame 0 and the sprite would never end. It now shows
    // frame 0 for two ticks, frame 2 for one although its delay is 0, and frame 1 for three.
    animation->getFrame(1).next = GfxAnimation::END;
    EXPECT_EQ(animation->getSize(), GfxPoint(1, 1));

    std::vector<std::string> shown;
    for (int tick = 0; tick < 9; ++tick) {
        // Two sprites share the animation two ticks apart, in columns 0 and 1, so each must keep
        // its own frame and countdown.
        if (tick == 0 || tick == 2) {
            container.add(new GfxAniSprite(tick / 2, 0, 0, animation));
        }
        shown.push_back(drawRow(2));
        container.tick();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1.", "1.", "21", "31", "32", "33", ".3", ".3", ".."}));
    EXPECT_FALSE(container.hasId(0));
}
