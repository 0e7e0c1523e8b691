// The tutorial guides on a headless table: guide 1 on level 1 and guide 6 on
// level 4 hold the table to the hinted pair for three matches (counted
// again from the start when the level is left early), and guide 3 holds the
// table after the first missed pair until an undo.

#include "PlayFixture.h"

#include "app/common/Settings.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

class GuidesTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        for (const char* guide : {"guide1", "guide3", "guide6"}) setDefaultBool(guide, false);
    }

    // The deal's end and the short hint delay: the guide shows.
    static void untilHint(GameLayer* table) {
        for (int frame = 0; frame < 30 * 60 && table->getTipState() != 3; ++frame) frames(1);
    }

    // A face-up card on the table that the hint does not name.
    static int otherCard(const GameLayer* table) {
        const rules::StageState& s = table->getState();
        for (int i = 0; i < static_cast<int>(s.cards.size()); ++i)
            if (s.cards[i].place == rules::kPlaceTable && s.cards[i].faceUp == 1 && i != s.hintA && i != s.hintB &&
                !table->isCardBusy(i))
                return i;
        return -1;
    }

    // One guided move: the overlay shows the hinted pair alone (or, with no
    // pair, the top stock card), guide 6 adding its fixed spot once a pair
    // was matched under it; other cards are refused, and so is the stock
    // while a pair is there. The pair is taken (a counted step) or the stock
    // turned (none). Answers whether a pair was taken.
    bool guidedMove(GameLayer* table) {
        untilHint(table);
        const rules::StageState before = table->getState();
        const bool six = table->isGuide6();
        const int steps = six ? table->getGuide6Steps() : table->getGuide1Steps();
        const size_t fixedSpot = six && steps < 3 ? 1 : 0;
        EXPECT_TRUE(table->getGuideShade()->isVisible());
        EXPECT_TRUE(table->getGuideOverlay()->isVisible());
        const int first = before.hasMove ? before.hintA : before.topOf(rules::kPlaceStock);
        EXPECT_EQ(table->getGuideStencil()->getChildrenCount(), (before.hasMove ? 2u : 1u) + fixedSpot);
        EXPECT_EQ(table->getGuideStencil()->getChildren().front()->getPosition(),
                  table->getCardModel(first)->getPosition());

        if (const int other = otherCard(table); other >= 0) {
            pick(table, other);
            EXPECT_NE(table->getSelect1(), other) << "only the hinted cards";
        }
        if (!before.hasMove) {
            touch(table->getStockPos());
            EXPECT_EQ(table->getState().count(rules::kPlaceStock), before.count(rules::kPlaceStock) - 1);
            EXPECT_EQ(six ? table->getGuide6Steps() : table->getGuide1Steps(), steps) << "a stock tap counts nothing";
            EXPECT_TRUE(settle(table));
            return false;
        }
        touch(table->getStockPos());
        EXPECT_EQ(table->getState().count(rules::kPlaceStock), before.count(rules::kPlaceStock)) << "no stock tap";
        pick(table, before.hintA);
        pick(table, before.hintB);
        EXPECT_EQ(table->getState().cards[before.hintA].place, rules::kPlaceRemoved);
        EXPECT_EQ(six ? table->getGuide6Steps() : table->getGuide1Steps(), steps - 1);
        EXPECT_TRUE(settle(table));
        return true;
    }

    // Guided moves until `matches` pairs were taken; answers the stock taps.
    int guidedMatches(GameLayer* table, int matches) {
        int taps = 0;
        for (int move = 0; move < 40 && matches > 0 && !::testing::Test::HasFailure(); ++move)
            if (guidedMove(table))
                --matches;
            else
                ++taps;
        EXPECT_EQ(matches, 0);
        return taps;
    }
};

} // namespace

TEST_F(GuidesTest, GuideOneHoldsLevelOneForThreeMatches) {
    GameLayer* table = open(1);
    EXPECT_TRUE(table->isGuide1());
    EXPECT_EQ(table->getGuide1Steps(), 3);
    EXPECT_FALSE(table->isGuide6());
    EXPECT_TRUE(table->getGuideShade()->getParent() != nullptr);
    EXPECT_FALSE(table->getGuideShade()->isVisible()) << "nothing shows before the first hint";

    guidedMatches(table, 2);
    EXPECT_EQ(table->getGuide1Steps(), 1);
    EXPECT_FALSE(getDefaultBool("guide1")) << "not done yet";

    // Leaving after two matches: the next play starts the guide over.
    table = open(1);
    EXPECT_TRUE(table->isGuide1());
    EXPECT_EQ(table->getGuide1Steps(), 3);
    guidedMatches(table, 3);
    EXPECT_FALSE(table->isGuide1());
    EXPECT_TRUE(getDefaultBool("guide1"));
    frames(60);
    EXPECT_FALSE(table->getGuideShade()->isVisible()) << "the overlay faded out";
    EXPECT_FALSE(open(1)->isGuide1()) << "done once, it never shows again";
}

TEST_F(GuidesTest, GuideSixAddsItsFixedHighlightAndPointsAtTheStock) {
    GameLayer* table = open(4);
    ASSERT_TRUE(table->isGuide6());
    EXPECT_FALSE(table->isGuide1());
    EXPECT_GT(guidedMatches(table, 3), 0) << "with no pair left the guide points at the stock";
    EXPECT_FALSE(table->isGuide6());
    EXPECT_TRUE(getDefaultBool("guide6"));
}

TEST_F(GuidesTest, GuideThreeHoldsTheTableUntilAnUndo) {
    setDefaultBool("guide1", true);
    GameLayer* table = dealt(10);
    ASSERT_TRUE(table->isGuide3Armed());
    ASSERT_TRUE(table->getState().hasMove);
    touch(table->getStockPos()); // a pair was on the table
    EXPECT_TRUE(table->isGuide3Shown());
    EXPECT_TRUE(getDefaultBool("guide3")) << "persisted at once";
    EXPECT_TRUE(table->getGuide3Shade()->isVisible());
    EXPECT_EQ(table->getFinger()->getPositionX(), 631);
    EXPECT_NEAR(table->getFinger()->getPositionY(), 206, 10.01) << "bobbing above the undo button";
    ASSERT_TRUE(settle(table));

    const rules::StageState held = table->getState();
    pick(table, held.hintA);
    touch(table->getStockPos());
    EXPECT_EQ(table->getState(), held) << "touches on the table do nothing";

    // The undo hides it even when it cannot be paid for.
    setDefaultInt("gold", 0);
    table->backStep(20);
    EXPECT_FALSE(table->isGuide3Shown());
    EXPECT_FALSE(table->isGuide3Armed());
    EXPECT_EQ(table->getState(), held);
    touch(table->getStockPos());
    EXPECT_FALSE(table->isGuide3Shown()) << "once per level";
    EXPECT_FALSE(open(12)->isGuide3Armed()) << "and once per installation";
}
