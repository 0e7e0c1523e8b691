/*
 * Checks the arithmetic of lives that come back one per 900 s. Nothing counts them up: a stored
 * pair of number and time, the mark, is turned into the present number whenever it is asked for,
 * and spending a life writes a new pair. The first tests pass the time in as an argument; the
 * StoredLives tests go through the settings and a fixed clock.
 */
#include "map/Lives.h"

#include "app/common/Settings.h"
#include "engine/services/Clock.h"
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNow = 1'700'000'000;

TEST(Lives, DerivedFromTheMarkAndCappedAtTheMaximum) {
    struct Case {
        LifeMark mark;
        int now;
        int lives;
    };
    const int ten = 36000; // 10:00:00 of some day
    // Whole steps since the mark are added and the sum is capped: 1799 s make one step, so 2
    // becomes 3, and 2700 s make three, so 2 becomes 5. A time before the mark adds nothing and
    // takes nothing.
    for (Case c : {Case{{2, ten}, ten + 29 * 60 + 59, 3}, // 2 stored at 10:00:00: 3 at 10:29:59
                   Case{{2, ten}, ten + 45 * 60, 5},      // full at 10:45:00
                   Case{{2, ten}, ten + 10 * 3600, 5},
                   Case{{5, 0}, kNow, 5},                 // a mark of 0: full
                   Case{{3, ten}, ten - 1000, 3},         // clock set back: no life is taken
                   Case{{3, ten}, ten - 100 * 900, 3},
                   Case{{3, ten}, ten - 1, 3}}) {
        EXPECT_EQ(getLivesAt(c.mark, c.now, 5), c.lives) << c.mark.lastHeart << " @" << c.now;
    }
}

TEST(Lives, TimeToTheNextLife) {
    const int ten = 36000;
    for (auto [now, seconds] : {std::pair{ten, 900}, std::pair{ten + 29 * 60 + 59, 1}, std::pair{ten + 901, 899},
                                std::pair{ten - 5000, 900}}) // clock set back: a whole step to wait
        EXPECT_EQ(getSecondsToNextLife({2, ten}, now), seconds) << now;
}

TEST(Lives, SpendingKeepsTheRegenerationProgress) {
    struct Case {
        const char* what;
        LifeMark before;
        int maximum;
        LifeMark after;
    };
    // When lives are missing, the mark moves by whole steps only, so waiting time is kept: 1 life
    // and 1900 s give 3, spending leaves 2, and the mark lands 100 s ago. From a full stock, or
    // with a mark in the future, the wait starts now.
    for (Case c : {
             Case{"3 of 5 with 10 minutes stored", {3, kNow - 600}, 5, {2, kNow - 600}},
             Case{"2 regenerated since the mark", {1, kNow - 2 * 900 - 100}, 5, {2, kNow - 100}},
             Case{"full: regeneration starts now", {5, kNow - 40}, 5, {4, kNow}},
             Case{"regenerated past the maximum", {2, kNow - 100 * 900}, 6, {5, kNow}},
             Case{"the last life", {1, kNow - 300}, 5, {0, kNow - 300}},
             Case{"none left stays at none", {0, kNow - 300}, 5, {0, kNow - 300}},
             Case{"clock set back before the mark", {3, kNow + 5000}, 5, {2, kNow}},
         }) {
        EXPECT_EQ(spendLifeAt(c.before, kNow, c.maximum), c.after) << c.what;
    }
}

class StoredLives : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::useInMemoryStore();
        engine::Clock::setFixed(kNow);
    }
    // The fixed clock is shared by the whole process, so it is handed back for the tests that
    // follow.
    void TearDown() override { engine::Clock::useSystem(); }
};

TEST_F(StoredLives, MaximumFallsBackToFiveOutsideFiveToSeven) {
    for (auto [stored, maximum] : {std::pair{0, 5}, std::pair{5, 5}, std::pair{7, 7}, std::pair{8, 5}, std::pair{-1, 5}}) {
        setDefaultInt("max_live", stored);
        EXPECT_EQ(getMaxLives(), maximum) << stored;
    }
}

TEST_F(StoredLives, UnlimitedForADayFromThePurchase) {
    EXPECT_FALSE(isUnlimitedLives()) << "never bought";
    // The day includes its first second and excludes 86400. A purchase time in the future, as
    // after a clock set back, does not count as unlimited.
    for (auto [boughtAgo, unlimited] : {std::pair{0, true}, std::pair{86399, true}, std::pair{86400, false},
                                        std::pair{-1, false}}) {
        setDefaultInt("unlimited_time", kNow - boughtAgo);
        EXPECT_EQ(isUnlimitedLives(), unlimited) << boughtAgo;
    }
}

TEST_F(StoredLives, SpendLifeWritesThePair) {
    setDefaultInt("max_live", 5);
    EXPECT_EQ(getLives(), 5) << "nothing stored: full";
    spendLife();
    EXPECT_EQ(getDefaultInt("lastHeart", -1), 4);
    EXPECT_EQ(getDefaultInt("lastHeartTime", -1), kNow);
    engine::Clock::advance(600);
    spendLife();
    EXPECT_EQ(getDefaultInt("lastHeart", -1), 3);
    // The second life is spent 600 s later, but the mark stays at the first spending, so those 600
    // s still count towards the next life.
    EXPECT_EQ(getDefaultInt("lastHeartTime", -1), kNow);
    EXPECT_EQ(getLives(), 3);
}

} // namespace
