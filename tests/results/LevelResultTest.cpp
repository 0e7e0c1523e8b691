#include "results/LevelResult.h"

#include "app/common/Settings.h"
#include "engine/services/Clock.h"
#include "engine/services/UserDefault.h"
#include "levels/MatchData.h"
#include "map/AchievementLayer.h"
#include "map/LevelLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Both conditions are needed: three stars with one card left is a loss, and so is an empty table
// without a star.
TEST(LevelResult, AClearedTableWithAStarWins) {
    struct Case {
        int stars, left;
        bool won;
    };
    for (Case c : {Case{1, 0, true}, Case{3, 0, true}, Case{0, 0, false}, Case{3, 1, false}, Case{0, 12, false}})
        EXPECT_EQ(isLevelWon(c.stars, c.left), c.won) << c.stars << " stars, " << c.left << " left";
}

TEST(LevelResult, ThresholdsAndStarCoinsOfALevel) {
    EXPECT_EQ(starThresholds(1), (std::array<int, 3>{MatchData::Mstage[0][MatchData::kStar1],
                                                     MatchData::Mstage[0][MatchData::kStar2],
                                                     MatchData::Mstage[0][MatchData::kStar3]}));
    // Levels count from 1 while rows count from 0, so level 0 would mean row -1; numbers without a
    // level must give zeros instead.
    EXPECT_EQ(starThresholds(0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(starThresholds(221), (std::array<int, 3>{0, 0, 0}));

    // Takes the first level marked 1 from the data itself, so the test survives a change of which
    // levels are hard. Entry i belongs to level i + 1. Hard levels pay double.
    const int* hard = std::find(std::begin(LevelLayer::anHardLevel), std::end(LevelLayer::anHardLevel), 1);
    ASSERT_NE(hard, std::end(LevelLayer::anHardLevel));
    const int hardLevel = static_cast<int>(hard - LevelLayer::anHardLevel) + 1;
    EXPECT_EQ(starCoins(1), (std::array<int, 3>{10, 20, 40}));
    EXPECT_EQ(starCoins(hardLevel), (std::array<int, 3>{20, 40, 80})) << "level " << hardLevel;
    EXPECT_EQ(starCoins(0), (std::array<int, 3>{10, 20, 40}));
}

TEST(LevelResult, AchievementsOfAWinInTheirOrder) {
    struct Case {
        const char* what;
        int level, stars, oldStars;
        bool stockTouched;
        // The streak excludes the win being judged: 9 before a first win makes ten and reports 25,
        // while 8 does not.
        int streakBefore, starTotal;
        std::vector<int> reported;
    };
    // The order of the numbers is part of the result: streak (25), untouched stock (24), star
    // total (21 to 23), then the level's own achievement. Star totals count only when the win
    // improves the level, and the streak only on a first win. Level 135 shows all four: a streak
    // of 12 gives 25, the untouched stock 24, 300 stars 23, and three stars on that level 15.
    const Case cases[] = {
        {"level 1, stock untouched", 1, 1, 0, false, 0, 1, {24, 1}},
        {"level 3 with 3 stars: not a milestone", 3, 3, 0, true, 0, 9, {9}},
        {"level 3 again with 3 stars", 3, 3, 3, true, 0, 9, {9}},
        {"level 9, tenth first win in a row", 9, 2, 0, true, 9, 20, {25, 2}},
        {"level 9 replayed after the streak", 9, 2, 1, true, 9, 20, {2}},
        {"level 10 with 3 stars reaching 100 stars", 10, 3, 0, true, 8, 100, {21, 10}},
        {"level 50 improved to 3 at 150 stars", 50, 3, 1, true, 0, 150, {21, 12}},
        {"level 50 not improved", 50, 3, 3, true, 0, 150, {12}},
        {"level 128 improved at 250 stars", 128, 3, 2, false, 0, 250, {24, 22, 7}},
        {"level 135, everything at once", 135, 3, 0, false, 12, 300, {25, 24, 23, 15}},
        {"level 2: nothing", 2, 1, 0, true, 0, 99, {}},
        {"levels 20, 39, 65, 99", 20, 1, 0, true, 0, 50, {3}},
        {"level 39", 39, 2, 2, true, 0, 50, {4}},
        {"level 65", 65, 1, 1, true, 0, 50, {5}},
        {"level 99", 99, 3, 3, true, 0, 50, {6}},
        {"3 stars on 30, 80 and 110", 30, 3, 3, true, 0, 50, {11}},
        {"level 80", 80, 3, 3, true, 0, 50, {13}},
        {"level 110", 110, 3, 3, true, 0, 50, {14}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(winAchievements(c.level, c.stars, c.oldStars, c.stockTouched, c.streakBefore, c.starTotal),
                  c.reported)
            << c.what;
}

// Gives each test an empty store and star counts loaded from it. The order in SetUp matters: the
// store is replaced and isinitlsn cleared before loadLevelStarNum(), or stars from an earlier test
// could remain in the static array.
class RecordedResult : public ::testing::Test {
protected:
    static constexpr int kNow = 1'700'000'000;
    void SetUp() override {
        engine::UserDefault::useInMemoryStore();
        engine::Clock::setFixed(kNow);
        setDefaultInt("max_live", 5);
        LevelLayer::isinitlsn = false;
        AchievementLayer::isfirst = true;
        LevelLayer::loadLevelStarNum();
    }
    void TearDown() override { engine::Clock::useSystem(); }

    // The stock counts as touched by default, which keeps achievement 24 out of the expected
    // lists.
    static LevelEnding ending(int level, bool stockTouched = true) {
        LevelEnding e;
        e.level = level;
        e.stockTouched = stockTouched;
        return e;
    }
};

TEST_F(RecordedResult, StarsAreStoredOnlyWhenImproved) {
    EXPECT_EQ(recordWin(ending(9), 2, 0, false).achievements, (std::vector<int>{2}));
    EXPECT_EQ(getDefaultInt("lv9sn"), 2);
    EXPECT_EQ(LevelLayer::levelStarNum[8], 2);
    EXPECT_EQ(getDefaultInt("swintimes"), 1);
    EXPECT_EQ(getDefaultInt("achievementstatus2"), 1);

    setDefaultInt("lv9sn", 77); // shows whether it is written again
    recordWin(ending(9), 2, 2, false);
    EXPECT_EQ(getDefaultInt("lv9sn"), 77) << "the same stars again: no write";
    EXPECT_EQ(getDefaultInt("swintimes"), 1) << "not a first win";
    recordWin(ending(9), 1, 2, false);
    EXPECT_EQ(getDefaultInt("lv9sn"), 77) << "fewer stars: no write";
    EXPECT_EQ(LevelLayer::levelStarNum[8], 2);

    recordWin(ending(9), 3, 2, false);
    EXPECT_EQ(getDefaultInt("lv9sn"), 3);
    EXPECT_EQ(LevelLayer::levelStarNum[8], 3);
    EXPECT_EQ(getDefaultInt("swintimes"), 1);
}

TEST_F(RecordedResult, TheStarTotalCountsEveryLevel) {
    std::fill(std::begin(LevelLayer::levelStarNum), std::begin(LevelLayer::levelStarNum) + 33, 3); // 99 stars
    EXPECT_EQ(recordWin(ending(40), 1, 0, false).achievements, (std::vector<int>{21}));
    EXPECT_EQ(getDefaultInt("achievementstatus21"), 1);
}

TEST_F(RecordedResult, AFailureResetsTheStreakAndCostsALifeUnlessUnlimited) {
    setDefaultInt("swintimes", 6);
    setDefaultInt("lastHeart", 3);
    setDefaultInt("lastHeartTime", kNow - 600);
    EXPECT_TRUE(recordFailure());
    EXPECT_EQ(getDefaultInt("swintimes"), 0);
    EXPECT_EQ(getDefaultInt("lastHeart", -1), 2);
    EXPECT_EQ(getDefaultInt("lastHeartTime", -1), kNow - 600) << "the 10 minutes stored are kept";

    setDefaultInt("swintimes", 4);
    // A stamp one hour in the past still counts as unlimited. The return value tells whether a
    // life was taken; the streak is reset either way.
    setDefaultInt("unlimited_time", kNow - 3600);
    EXPECT_FALSE(recordFailure());
    EXPECT_EQ(getDefaultInt("swintimes"), 0);
    EXPECT_EQ(getDefaultInt("lastHeart", -1), 2);
    EXPECT_EQ(getDefaultInt("lastHeartTime", -1), kNow - 600);
}

} // namespace
