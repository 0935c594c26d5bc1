/*
 * Checks how a tile that shows the current object of a type hears of changes, and that it lets go
 * when it is destroyed. StormTile counts the calls of onObjectChanged() and draws the storm's
 * name, while the fixture supplies a universe and the set of its ion storms. A new current index
 * reaches the tile at once; renamed storms reach it when the universe notifies its listeners.
 */
#include "client/sim/object-observer-tile.h"

#include "game/univ/ion-storm.h"
#include "game/univ/universe.h"
#include "gfx/context.h"
#include "support/screens/screen-test.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/table-writer.h"

#include <memory>

namespace {

/// Shows the name of the current storm, and counts how often it is told to redraw.
class StormTile final : public WObjectTypeObserverTile {
public:
    explicit StormTile(GObjectType& type) : WObjectTypeObserverTile(getTileSize(20, 1).x, getTileSize(20, 1).y, type) {}

    void drawTileContent(GfxCanvas& canvas) override
    {
        GfxContext ctx(canvas, *skin);
        UITableWriter table(ctx, getContentArea(0, 0), font_Normal);
        table.addLeftColumn(0);
        addLabelCells(table, {"Storm:"});
        table.addLeftColumnUntil(getContentArea(0, 0).w);
        // Null is a normal case: there is no current object until an index has been set.
        const GObject* storm = getCurrentObject();
        addValueCell(table, storm ? storm->getName() : simple_string("none"));
        table.finish();
    }

    int changes = 0;

protected:
    void onObjectChanged() override
    {
        // The base class must still be called, or counting would replace its own reaction to the
        // change.
        ++changes;
        WObjectTypeObserverTile::onObjectChanged();
    }
};

class ObjectObserverTileTest : public ScreenTest {
protected:
    ObjectObserverTileTest()
    {
        universe.createObjects();
        storms.setUniverse(&universe);
    }

    GIonStorm& show(int id, const char* name)
    {
        GIonStorm& storm = *universe.getIonStorm(id);
        storm.assign({1500, 1500, 10, 40, 0, 0});
        storm.setName(name);
        return storm;
    }

    // Declared before storms, which is given its address, so that it is destroyed after it.
    GUniverse universe;
    GIonStormType storms;
};

} // namespace

TEST_F(ObjectObserverTileTest, RedrawsOnceForEveryChange)
{
    // The tile's own redraw at construction comes before this class exists.
    auto tile = std::make_unique<StormTile>(storms);
    EXPECT_EQ(tile->changes, 0);
    EXPECT_EQ(tile->getCurrentObject(), nullptr);

    GIonStorm& storm = show(3, "Ruth");
    storms.setCurrentIndex(3);
    EXPECT_EQ(tile->changes, 1);
    // Two renames before one notification count as one change: the counter goes from 1 to 2, not
    // to 3.
    storm.setName("Rita");
    storm.setName("Rosa");
    universe.notifyListeners();
    EXPECT_EQ(tile->changes, 2);

    // Nothing of the tile remains on the set or the storm.
    tile.reset();
    // These calls touch both things the tile has listened to. A listener left behind would be
    // called here after its tile is gone.
    show(4, "Vera");
    storms.setCurrentIndex(4);
    storm.setName("Ruth");
    storm.notifyIfDirty();
}

TEST_F(ObjectObserverTileTest, ShowsTheCurrentObject)
{
    UIDialog window("Storms");
    StormTile tile(storms);
    tile.setTitle("Current storm");
    tile.setTitleMode(tm_TitleAndContent);
    window.getContent().add(tile);
    showWindow(window, [&] {
        EXPECT_TRUE(shows("none"));
        GIonStorm& storm = show(7, "Ruth");
        storms.setCurrentIndex(7);
        tick();
        EXPECT_TRUE(shows("Ruth"));
        snapshot("observer-tile");

        storm.setName("Rosalind");
        universe.notifyListeners();
        tick();
        EXPECT_TRUE(shows("Rosalind"));
    });
}
