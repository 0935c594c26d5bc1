#include "vusk/view/rotated-ship-picture.h"

#include "game/ship-list.h"
#include "resmgr/manager.h"
#include "support/game/small-ship-list.h"
#include "support/screens/screen-test.h"

namespace {

using RotatedShipPictureTest = ScreenTest;

TEST_F(RotatedShipPictureTest, KeepsTheKeyAndIsCachedByPicture)
{
    const Ptr<GfxPixmap> source = res_manager.getPixmap(ResId("rship", getHull(hull_Picket).getPictureNumber()));
    ASSERT_TRUE(source);
    const uint32_t key = source->convertToDisplayFormat()->getColorKey();
    ASSERT_NE(key, TRANSPARENT_COLOR);

    for (const int heading : {0, 2, 4, 15}) {
        const Ptr<GfxPixmap> turned = getRotatedShipPicture(hull_Picket, heading);
        ASSERT_TRUE(turned) << heading;
        EXPECT_EQ(turned->getColorKey(), key) << heading;
        EXPECT_EQ(turned.ptr(), getRotatedShipPicture(hull_Picket, heading).ptr()) << heading;
    }
    // A corner that the turned picture does not cover is clear.
    EXPECT_EQ(getRotatedShipPicture(hull_Picket, 2)->getPixel({0, 0}), key);

    // The cache is by picture: a hull that another game gives the same picture finds the same one.
    EXPECT_TRUE(res_manager.getPixmap(ResId("ship.rotated", getHull(hull_Picket).getPictureNumber(), 3)));
    EXPECT_FALSE(getRotatedShipPicture(0, 0));
    EXPECT_FALSE(getRotatedShipPicture(getNumHulls() + 1, 0));
}

} // namespace
