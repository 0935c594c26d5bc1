/*
 * Takes one storm through assign and then through update records, checking visibility, growth and
 * class on the way. The class is voltage / 50 + 1 with 5 as the highest, so 199 gives 4 and 1000
 * gives 5. A record that names another storm raises an internal error.
 */
#include "game/univ/ion-storm.h"

#include "support/base/internal-error.h"

#include <gtest/gtest.h>

TEST(IonStorm, TakesItsClassFromTheVoltage)
{
    GIonStorm storm(4);
    EXPECT_FALSE(storm.isVisible());
    EXPECT_EQ(storm.getLongName(), "Ion storm #4: ");

    storm.assign({1200, 1300, 40, 75, 6, 90});
    EXPECT_TRUE(storm.isVisible());
    EXPECT_TRUE(storm.isGrowing());
    EXPECT_EQ(storm.getStormClass(), 2);
    EXPECT_EQ(storm.getPosition(), (GPoint{1200, 1300}));
    EXPECT_EQ(storm.getRadiusSquared(), 1600);
    storm.assign({1200, 1300, 40, 76, 6, 90});
    EXPECT_FALSE(storm.isGrowing());

    const struct {
        int16_t voltage;
        int storm_class;
    } cases[] = {{0, 1}, {49, 1}, {50, 2}, {199, 4}, {200, 5}, {201, 5}, {1000, 5}};
    for (const auto& c : cases) {
        // Here the storm grows at even voltages such as 50 too, so growth does not follow the
        // voltage as it did after assign.
        storm.addUpdateRecord({4, 1000, 1000, c.voltage, 0, 0, 10, 77, 3});
        EXPECT_EQ(storm.getStormClass(), c.storm_class) << c.voltage;
        EXPECT_TRUE(storm.isGrowing());
    }
    EXPECT_INTERNAL_ERROR(storm.addUpdateRecord({5, 1000, 1000, 10, 0, 0, 10, 0, 0}), "ustorm.storm_id == id");
}
