// Hints and the character on a headless table: the hint shows after the
// level's delay without a move, a missed pair is pointed out, and the
// character's states and idle swap.

#include "PlayFixture.h"

#include "engine/ui/SkeletonAnimation.h"
#include "table/hud/GameUILayer.h"
#include "table/rules/ComTitle.h"
#include "table/rules/Hints.h"

using namespace engine;

namespace {

class HintsTest : public PlayTest {
protected:
    // Frames from now to the hint's glow; −1 when none within 10 s.
    static int framesToHint(GameLayer* table) {
        for (int frame = 1; frame <= 10 * 60; ++frame) {
            frames(1);
            if (table->getTipState() == rules::kTipIdle) return frame;
        }
        return -1;
    }
};

} // namespace

TEST_F(HintsTest, HintShowsAfterTheLevelsDelay) {
    struct Case {
        int level;
        int frames; // the delay
    } cases[] = {{3, 42}, {7, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameLayer* table = open(c.level);
        // The countdown waits for the deal, whose end restarts it.
        for (int frame = 0; frame < 30 * 60 && !table->isTouchEnabled(); ++frame) frames(1);
        EXPECT_EQ(table->getTipShownCount(), 0);
        ASSERT_EQ(table->getTipState(), rules::kTipCounting);
        EXPECT_NEAR(framesToHint(table), c.frames, 1);
        // The pair glows, or the top stock card when there is none.
        const rules::StageState& s = table->getState();
        const int glowing = s.hasMove ? s.hintA : s.topOf(rules::kPlaceStock);
        EXPECT_TRUE(table->getUILayer()->hasTipMark(table->getCardModel(glowing)));
        if (s.hasMove) {
            EXPECT_TRUE(table->getUILayer()->hasTipMark(table->getCardModel(s.hintB)));
        }
        EXPECT_EQ(table->getTipShownCount(), 1);

        // A move puts the glow away and counts again.
        ASSERT_TRUE(playHint(table));
        EXPECT_FALSE(table->getUILayer()->hasTipMark(table->getCardModel(glowing)));
        EXPECT_EQ(table->getTipState(), rules::kTipCounting);
    }
}

TEST_F(HintsTest, StockTapWithAPairOnTheTableShakesIt) {
    GameLayer* table = dealt(10);
    const rules::StageState before = table->getState();
    ASSERT_TRUE(before.hasMove);
    const Vec2 a = table->getCardModel(before.hintA)->getPosition();
    takeSounds();
    touch(table->getStockPos());
    EXPECT_EQ(countOf(takeSounds(), "should_undo"), 1);
    frames(5);
    EXPECT_NE(table->getCardModel(before.hintA)->getPosition(), a) << "the missed card shakes";
    EXPECT_FALSE(table->isGuide3Shown()) << "the tutorial was seen";
}

TEST_F(HintsTest, AMissedPairShakenWhileMovingEndsWhereItRests) {
    {
        SCOPED_TRACE("stock taps while the last shake still runs");
        GameLayer* table = dealt(10);
        ASSERT_TRUE(table->getState().hasMove);
        for (int tap = 0; tap < 4; ++tap) {
            touch(table->getStockPos());
            frames(8);
        }
        ASSERT_TRUE(settle(table));
        expectAtRest(table);
    }
    {
        SCOPED_TRACE("a stock tap while a hinted card drops back from its pick");
        GameLayer* table = dealt(10);
        const rules::StageState& s = table->getState();
        ASSERT_TRUE(s.hasMove);
        const int hinted = s.hintA;
        int other = -1;
        for (int i = 0; i < static_cast<int>(s.cards.size()) && other < 0; ++i)
            if (i != hinted && s.cards[i].place == rules::kPlaceTable && rules::canPick(s, i) &&
                rules::classifyPick(s, hinted, i).action == rules::PickOutcome::NoMatch)
                other = i;
        ASSERT_GE(other, 0);
        pick(table, hinted);
        frames(20);
        pick(table, other); // the hinted card drops back
        touch(table->getStockPos());
        ASSERT_TRUE(settle(table));
        expectAtRest(table);
    }
}

TEST_F(HintsTest, CharacterStatesAndIdleSwap) {
    GameLayer* table = dealt(10);
    SkeletonAnimation* character = table->getCharacter();
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(character->isVisible()) << "it came in 1.3 s after the table was built";
    struct Case {
        int state;
        const char* animation;
    } cases[] = {{2, "lose"}, {4, "boring"}, {5, "win"}, {6, "poor"}, {3, "win"}, {1, "happy"}};
    for (const Case& c : cases) {
        table->showInTheGameSkeletonState(c.state);
        EXPECT_EQ(table->getCharacterState(), c.state);
        EXPECT_EQ(character->getCurrentAnimationName(), c.animation) << c.state;
    }
    // The cheer goes back to the idle animation.
    table->showInTheGameSkeletonState(3);
    EXPECT_EQ(character->getQueuedCount(), 1u);
    frames(2 * 60);
    EXPECT_EQ(character->getCurrentAnimationName(), "happy");

    // Idle, the animation alternates every 2000 frames; worried it stays.
    table->showInTheGameSkeletonState(1);
    frames(1990);
    EXPECT_EQ(character->getCurrentAnimationName(), "happy");
    frames(20);
    EXPECT_EQ(character->getCurrentAnimationName(), "stanby");
    frames(2000);
    EXPECT_EQ(character->getCurrentAnimationName(), "happy");
    table->showInTheGameSkeletonState(4);
    frames(2002);
    EXPECT_EQ(character->getCurrentAnimationName(), "boring");
}
