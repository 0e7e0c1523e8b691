/*
 * Checks how reaching an achievement changes its status: 0 becomes 1, while 1 and 2 stay as they
 * are. A status lives in the settings and in a static array, where achievement n has index n - 1,
 * and the two must agree.
 */
#include "map/AchievementLayer.h"

#include "app/common/Settings.h"
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>

namespace {

class AchievementLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::useInMemoryStore();
        AchievementLayer::isfirst = true; // a new process
    }
    // Reads the setting and not the static array, so a status that was never saved shows up.
    static int stored(int n) { return getDefaultInt(settingKey("achievementstatus%d", n).c_str()); }
};

TEST_F(AchievementLayerTest, ReachingMarksOnlyOpenAchievements) {
    setDefaultInt("achievementstatus3", 1);
    setDefaultInt("achievementstatus7", 2);
    for (int n : {1, 3, 7, 25}) AchievementLayer::ReachAchievementIfNone(n);
    EXPECT_EQ(stored(1), 1);
    EXPECT_EQ(stored(3), 1);
    EXPECT_EQ(stored(7), 2) << "a collected achievement is not reopened, even before the statuses were loaded";
    EXPECT_EQ(stored(25), 1);
    EXPECT_EQ(AchievementLayer::AchievementStatus[0], 1);
    EXPECT_EQ(AchievementLayer::AchievementStatus[6], 2);
    EXPECT_EQ(stored(2), 0);
}

TEST_F(AchievementLayerTest, NumbersOutsideTheListChangeNothing) {
    // As indexes these numbers would be -1, 25 and -2, all outside the 25 entries.
    for (int n : {0, 26, -1}) AchievementLayer::ReachAchievementIfNone(n);
    for (int n = 1; n <= AchievementLayer::kAchievementCount; ++n) EXPECT_EQ(stored(n), 0) << n;
}

} // namespace
