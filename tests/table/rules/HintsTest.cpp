/*
 * Checks when a hint appears, what it points at and which booster is suggested when a match leaves
 * the player stuck. The clock tests drive stepTipClock frame by frame and follow its state from
 * restart through counting to idle, with the delay and the number of hints shown kept in the
 * TipClock between calls. The other tests build a stage and ask a single function for its answer,
 * without any clock.
 */
#include "table/rules/Hints.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

constexpr float kFrame = 1.0f / 60;

// Frames from a restart to the hint.
int framesToHint(TipClock& clock, int level) {
    // Only the state is reset. The delay and shownCount survive, so calling this repeatedly on one
    // clock adds up its hints.
    clock.state = kTipRestart;
    // The cap of about one minute of frames turns a hint that never comes into −1 instead of an
    // endless loop.
    for (int frame = 1; frame < 60 * 60; ++frame)
        if (stepTipClock(clock, level, kFrame) == TipStep::ShowHint) return frame;
    return -1;
}

TEST(HintClock, DelayByLevel) {
    // Levels 4 and 5 pin the border between the two delays, and 31 and 33 show that 32 is a single
    // exception.
    struct Case {
        int level;
        float delay;
    } cases[] = {{1, 0.7f}, {3, 0.7f}, {4, 0.7f}, {5, 5}, {7, 5}, {31, 5}, {32, 0.7f}, {33, 5}, {220, 5}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(tipDelayFor(c.level), c.delay) << c.level;
        TipClock clock;
        clock.delay = tipDelayFor(c.level);
        // One frame restarts, then the countdown reaches the delay.
        const int expected = 1 + static_cast<int>(std::ceil(c.delay * 60 - 1e-3));
        // A delay of 0.7 gives 1 + 42 = 43 frames and a delay of 5 gives 301. Adding up a float
        // 1/60 drifts a little, so one frame either way is accepted.
        EXPECT_NEAR(framesToHint(clock, c.level), expected, 1) << c.level;
        EXPECT_EQ(clock.state, kTipIdle);
        EXPECT_EQ(clock.shownCount, 1);
    }
}

TEST(HintClock, LevelThirtyTwoSlowsDownAfterFourHints) {
    TipClock clock;
    clock.delay = tipDelayFor(32);
    for (int shown = 0; shown < 4; ++shown) {
        framesToHint(clock, 32);
        EXPECT_FLOAT_EQ(clock.delay, 0.7f) << shown;
    }
    // The delay is still 0.7 after the fourth hint, so the fifth comes quickly too and the 4
    // seconds apply from the sixth on.
    framesToHint(clock, 32);
    EXPECT_FLOAT_EQ(clock.delay, 4.0f) << "the fifth hint sets the slower delay";
    EXPECT_EQ(clock.shownCount, 5);

    TipClock other;
    other.delay = tipDelayFor(3);
    for (int shown = 0; shown < 6; ++shown) framesToHint(other, 3);
    EXPECT_FLOAT_EQ(other.delay, 0.7f) << "only level 32 slows down";
}

TEST(HintClock, RestartAndOffClearTheGlows) {
    TipClock clock;
    clock.timer = 3;
    clock.state = kTipRestart;
    EXPECT_EQ(stepTipClock(clock, 5, kFrame), TipStep::RemoveTips);
    EXPECT_EQ(clock.state, kTipCounting);
    EXPECT_FLOAT_EQ(clock.timer, 0);

    clock.state = kTipOff;
    EXPECT_EQ(stepTipClock(clock, 5, kFrame), TipStep::RemoveTips);
    EXPECT_EQ(clock.state, kTipIdle);
    // 600 frames are ten seconds, twice the delay of level 5, so an idle clock is shown not to
    // count at all until it is restarted.
    for (int frame = 0; frame < 600; ++frame) EXPECT_EQ(stepTipClock(clock, 5, kFrame), TipStep::None);
}

TEST(HintClock, WhatTheHintShows) {
    // An ace and a two in the stock form no pair, yet the answer is Pair: the function goes by the
    // hasMove flag and does not search the cards again.
    StageState pair = stateOf({onTable(kKindNormal, code(1, 1), 0, 0), inPile(kPlaceStock, code(2, 1), 0, 0)});
    pair.hasMove = true;
    StageState stock = pair;
    stock.hasMove = false;
    StageState redeal = stateOf({onTable(kKindNormal, code(1, 1), 0, 0), inPile(kPlaceOpen, code(2, 1), 0)});
    redeal.passesLeft = 1;
    StageState noRedeal = redeal;
    noRedeal.passesLeft = 0;
    StageState emptyPiles = stateOf({onTable(kKindNormal, code(1, 1), 0, 0)});
    emptyPiles.passesLeft = 2;

    EXPECT_EQ(hintTargetOf(pair), HintTarget::Pair);
    EXPECT_EQ(hintTargetOf(stock), HintTarget::TopStockCard);
    EXPECT_EQ(hintTargetOf(redeal), HintTarget::RedealSign);
    EXPECT_EQ(hintTargetOf(noRedeal), HintTarget::Nothing);
    EXPECT_EQ(hintTargetOf(emptyPiles), HintTarget::Nothing);
}

TEST(BoosterGuide, AfterAMatchWithNoPairNoRedealAndAStock) {
    auto table = [](int tableCards, int stock, int passes, bool hasMove) {
        std::vector<CardEntry> cards;
        for (int i = 0; i < tableCards; ++i) cards.push_back(onTable(kKindNormal, code(i + 1, 1), 200 * i, 0));
        for (int i = 0; i < stock; ++i) cards.push_back(inPile(kPlaceStock, code(i + 1, 2), i, 0));
        StageState s = stateOf(cards);
        s.passesLeft = passes;
        s.hasMove = hasMove;
        return s;
    };
    // With five table cards a tie of 1 to 1 gives 4, and one more joker gives 2. With two table
    // cards the counts do not matter, as 0 against 5 still gives 2. The last four rows each break
    // one condition for a guide and expect 0.
    struct Case {
        const char* what;
        StageState state;
        int jokers, shuffles, guide;
    } cases[] = {
        {"many table cards, no more jokers than shuffles", table(5, 3, 0, false), 1, 1, 4},
        {"more jokers than shuffles", table(5, 3, 0, false), 2, 1, 2},
        {"fewer than three table cards", table(2, 3, 0, false), 0, 5, 2},
        {"a pair is left", table(5, 3, 0, true), 0, 0, 0},
        {"a redeal is left", table(5, 3, 1, false), 0, 0, 0},
        {"the stock is empty", table(5, 0, 0, false), 0, 0, 0},
        {"the table is cleared", table(0, 3, 0, false), 0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(boosterGuideAfterMatch(c.state, c.jokers, c.shuffles), c.guide) << c.what;
}

} // namespace
} // namespace rules
