#include "table/hud/GoldCounter.h"
#include "table/hud/ScoreBar.h"
#include "table/hud/UndoPrice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Steps until the bar stops (at most 20 s); answers the frames it took and
// checks that the fill moves one way only.
int runBar(ScoreBar& bar, std::vector<float>* fills = nullptr) {
    int frames = 0;
    while (frames < 1200) {
        bar.step(kDt);
        ++frames;
        if (fills) fills->push_back(bar.percent());
        if (!bar.isAnimating()) break;
    }
    return frames;
}

} // namespace

// Level 1's thresholds 20, 35, 50: F = 52.63 points.
TEST(ScoreBar, MarkersSitAtTheirThresholdsAndTheThirdAt95Percent) {
    const ScoreBar bar({20, 35, 50});
    EXPECT_NEAR(bar.fullScore(), 52.6316f, 1e-3f);
    EXPECT_NEAR(bar.markerX(0), 20 / 52.6316f * 219 - 302.62f, 1e-3f);
    EXPECT_NEAR(bar.markerX(1), 35 / 52.6316f * 219 - 302.62f, 1e-3f);
    EXPECT_NEAR(bar.markerX(2), -94.57f, 1e-3f);
    // A broken threshold table must not divide by zero.
    const ScoreBar broken({0, 0, 0});
    EXPECT_GT(broken.fullScore(), 0);
}

TEST(ScoreBar, EasesUpInOneAndAHalfSecondsAndStopsExactly) {
    ScoreBar bar({20, 35, 50});
    bar.setTarget(10);
    std::vector<float> fills;
    const int frames = runBar(bar, &fills);
    // 10 points are 19 % of the bar, covered at 12.67 % a second.
    EXPECT_NEAR(bar.speed(), 10 / bar.fullScore() * 100 / 1.5f, 1e-3f);
    EXPECT_NEAR(frames, 90, 1);
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
    EXPECT_FLOAT_EQ(bar.percent(), 100 * 10 / bar.fullScore());
    EXPECT_FLOAT_EQ(bar.sparkX(), bar.percent() * 219 / 100);
    EXPECT_EQ(bar.shownNumber(), 10);
    EXPECT_FALSE(bar.starReached(0));
    EXPECT_FALSE(bar.step(kDt)) << "an idle bar does nothing";
}

TEST(ScoreBar, NumberCountsThroughTheFillWhileEasing) {
    ScoreBar bar({20, 35, 50});
    bar.setTarget(40);
    for (int i = 0; i < 30; ++i) bar.step(kDt);
    EXPECT_TRUE(bar.isAnimating());
    EXPECT_GT(bar.shownNumber(), 0);
    EXPECT_LT(bar.shownNumber(), 40);
    EXPECT_LE(bar.shownNumber(), static_cast<int>(bar.percent() / 100 * bar.fullScore()));
}

// Where the bar comes to rest for a score, and which stars it reaches.
TEST(ScoreBar, RestingFillAndStars) {
    struct Case {
        int score;
        float percent; // expected resting fill
        int stars;     // stars reached
    };
    const float F = 50 / 0.95f;
    const std::vector<Case> cases = {
        {0, 0, 0},
        {19, 100 * 19 / F, 0},
        {20, 100 * (20 / F + 0.044f), 1},  // exactly t1: pushed past the marker
        {21, 100 * (20 / F + 0.044f), 1},  // just above t1: still pushed
        {24, 100 * 24 / F, 1},             // far enough past: no push
        {35, 100 * (35 / F + 0.044f), 2},
        {49, 100 * 49 / F, 2},
        {50, 100, 3}, // the third star fills the bar
        {80, 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ScoreBar bar({20, 35, 50});
        bar.setTarget(c.score);
        runBar(bar);
        EXPECT_NEAR(bar.percent(), c.percent, 1e-3f);
        int stars = 0;
        for (int i = 0; i < 3; ++i) stars += bar.starReached(i);
        EXPECT_EQ(stars, c.stars);
        EXPECT_EQ(bar.shownNumber(), c.score);
    }
}

// An undo that lowers the score runs the bar backwards ten times faster,
// and the stars it passes go dark.
TEST(ScoreBar, RunsBackwardsFastWhenTheScoreDrops) {
    ScoreBar bar({20, 35, 50});
    bar.setTarget(40);
    const int up = runBar(bar);
    ASSERT_TRUE(bar.starReached(1));
    bar.setTarget(10);
    std::vector<float> fills;
    const int down = runBar(bar, &fills);
    EXPECT_LT(bar.speed(), 0);
    EXPECT_NEAR(bar.speed(), -30 / bar.fullScore() * 100 / 1.5f * 10, 1e-2f);
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_LE(fills[i], fills[i - 1]);
    EXPECT_LT(down, up / 5);
    EXPECT_FALSE(bar.starReached(0));
    EXPECT_NEAR(bar.percent(), 100 * 10 / bar.fullScore(), 1e-3f);
    EXPECT_EQ(bar.shownNumber(), 10);
}

TEST(ScoreBar, TheSameTargetAgainSettlesAtOnceAndTheLastTargetOfAFrameWins) {
    ScoreBar bar({20, 35, 50});
    bar.setTarget(10);
    runBar(bar);
    const float rest = bar.percent();
    bar.setTarget(10);
    EXPECT_TRUE(bar.step(kDt));
    EXPECT_FALSE(bar.isAnimating());
    EXPECT_FLOAT_EQ(bar.percent(), rest);

    bar.setTarget(30);
    bar.setTarget(45);
    runBar(bar);
    EXPECT_EQ(bar.shownNumber(), 45);
    EXPECT_NEAR(bar.speed(), 35 / bar.fullScore() * 100 / 1.5f, 1e-3f);
}

TEST(GoldCounter, StepsByDistance) {
    struct Case {
        int from, to;
        std::vector<int> firstSteps; // the shown value's first changes
        int frames;                  // frames until easing ends
    };
    // 1,000 up: 11 steps of 48 (to 528), 47 of 8 (to 904), 47 of 2 (to 998),
    // then the landing step.
    const std::vector<Case> cases = {
        {0, 1000, {48, 48, 48}, 11 + 47 + 47 + 1},
        {100, 101, {1}, 1},
        {100, 102, {2}, 1},
        {100, 103, {2, 1}, 2},
        {100, 90, {-2, -2, -2, -2, -2}, 5},
        {1000, 0, {-2}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        GoldCounter gold;
        gold.easeTo(c.from, c.to);
        int frames = 0, last = c.from;
        std::vector<int> steps;
        while (gold.step()) {
            ++frames;
            steps.push_back(gold.shown() - last);
            last = gold.shown();
            if (!gold.isEasing()) break;
            ASSERT_LT(frames, 10000);
        }
        EXPECT_EQ(gold.shown(), c.to);
        EXPECT_EQ(frames, c.frames);
        steps.resize(std::min(steps.size(), c.firstSteps.size()));
        EXPECT_EQ(steps, c.firstSteps);
    }
}

TEST(GoldCounter, ShowAtStopsEasing) {
    GoldCounter gold;
    gold.easeTo(0, 900);
    gold.step();
    gold.showAt(300);
    EXPECT_FALSE(gold.isEasing());
    EXPECT_FALSE(gold.step());
    EXPECT_EQ(gold.shown(), 300);
}

TEST(UndoPrice, RisesByTenToFiftyOnlyWithoutBoosters) {
    int price = kFirstUndoPrice;
    std::vector<int> prices;
    for (int press = 0; press < 5; ++press) prices.push_back(price = nextUndoPrice(price, 0, 2));
    EXPECT_EQ(prices, (std::vector<int>{30, 40, 50, 50, 50}));
    EXPECT_EQ(nextUndoPrice(20, 1, 7), 20) << "undo boosters held";
    EXPECT_EQ(nextUndoPrice(20, -1, 7), 30);
    EXPECT_EQ(nextUndoPrice(20, 0, 1), 20) << "old installations keep one price";
}
