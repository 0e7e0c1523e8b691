#include "map/GameTarget.h"

#include "levels/MatchData.h"
#include "map/BoostTip1.h"
#include "map/BoostTip2.h"
#include "tests/map/MapFixture.h"

namespace {

class GameTargetTest : public MapTest {
protected:
    // A map with level 1 won (boosters unlocked) and the dialog open for `level`.
    GameTarget* open(int level, bool unlocked = true) {
        if (unlocked) starLevels({{1, 2}});
        map = enter();
        GameTarget* target = map->getGameTarget();
        target->show(level);
        // Lets the opening run out before a test taps, then drops the sounds and notifications it
        // caused, so that later checks see what the test itself sets off.
        seconds(1.2f);
        takeEffects();
        posted.clear();
        return target;
    }
    // The stock key counts boosters from 0 but the choice key from 1: booster 3 keeps its stock in
    // booster_num_2 and its choice in boost3.
    static int stock(int b) { return getDefaultInt(settingKey("booster_num_%d", b - 1).c_str()); }
    static void setStock(int b, int n) { setDefaultInt(settingKey("booster_num_%d", b - 1).c_str(), n); }
    static bool taken(int b) { return getDefaultBool(settingKey("boost%d", b).c_str()); }

    LevelLayer* map = nullptr;
};

TEST_F(GameTargetTest, ShowsTheLevelItsTargetStarsAndLook) {
    starLevels({{1, 2}, {2, 3}});
    map = enter();
    GameTarget* target = map->getGameTarget();
    for (int level : {1, 2, 3, 32}) {
        target->show(level);
        EXPECT_EQ(label(target->findDescendant("text_level")), std::to_string(level));
        EXPECT_EQ(label(target->getTargetScoreLabel()), std::to_string(MatchData::Mstage[level - 1][MatchData::kStar1]));
        const bool hard = LevelLayer::anHardLevel[level - 1] == 1;
        EXPECT_EQ(target->findDescendant("sprite_hard_bg")->isVisible(), hard) << level;
        EXPECT_EQ(target->findDescendant("game_target_bg")->isVisible(), !hard) << level;
        // Star k is lit when the level has at least k stars: level 1 with 2 stars lights the first
        // and second and leaves the third dark.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(target->findDescendant("end_star_top_u" + std::to_string(k))->isVisible(),
                      k <= LevelLayer::levelStarNum[level - 1])
                << level;
        target->hide();
        EXPECT_EQ(target->getLevel(), 0);
    }
}

TEST_F(GameTargetTest, TakingABoosterUsesItsStockUntakingGivesItBack) {
    setStock(1, 2);
    GameTarget* target = open(5);
    tap(target->getBoostButton(1));
    EXPECT_TRUE(taken(1));
    EXPECT_EQ(stock(1), 1);
    EXPECT_TRUE(target->isBoostShownTaken(1));
    EXPECT_EQ(label(target->getBoostButton(1)->findDescendant("num")), "1");

    target->hide();
    target->show(5);
    EXPECT_TRUE(target->isBoostShownTaken(1)) << "the choice survives closing";
    EXPECT_EQ(stock(1), 1);
    seconds(1.2f);
    tap(target->getBoostButton(1));
    EXPECT_FALSE(taken(1));
    EXPECT_EQ(stock(1), 2);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/add_coin.ogg"});
}

TEST_F(GameTargetTest, AnEmptyStockSellsOneUseForFiftyCoins) {
    setDefaultInt("gold", 120);
    GameTarget* target = open(5);
    tap(target->getBoostButton(3));
    BoostTip1* tip = target->getBoostTip1();
    EXPECT_EQ(tip->getType(), 3);
    EXPECT_TRUE(tip->getPanel(3)->isVisible());
    EXPECT_FALSE(tip->getPanel(1)->isVisible());
    frames(1);
    EXPECT_TRUE(target->isHiddenByDialog());

    // A second tip replaces the panel; the dialog stays hidden.
    tip->show(1);
    EXPECT_TRUE(tip->getPanel(1)->isVisible());
    EXPECT_FALSE(tip->getPanel(3)->isVisible());
    EXPECT_TRUE(target->isHiddenByDialog());

    seconds(1.2f);
    // The tip was last shown for booster 1, so the purchase goes to that one and not to booster 3,
    // whose button opened the tip. 120 coins less 50 leave 70.
    tap(tip->findDescendant("btn_buy"));
    EXPECT_EQ(getDefaultInt("gold"), 70);
    EXPECT_TRUE(taken(1));
    EXPECT_EQ(stock(1), 0) << "the bought use is the selection";
    EXPECT_TRUE(target->isBoostShownTaken(1));
    EXPECT_EQ(tip->getType(), 0);
    EXPECT_FALSE(target->isHiddenByDialog()) << "the dialog comes back when the tip closes";

    // Starting the level clears the choice.
    seconds(1.2f);
    tap(target->getPlayButton());
    seconds(1.5f);
    EXPECT_FALSE(taken(1));
    GameLayer* table = runningTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getLevel(), 5);
}

TEST_F(GameTargetTest, CoinsShortOpenTheCoinShop) {
    // One coin below the price of 50, the closest balance that must still be refused: no coins are
    // taken and no booster is chosen.
    setDefaultInt("gold", 49);
    GameTarget* target = open(5);
    tap(target->getBoostButton(2));
    seconds(1.2f);
    takeEffects();
    tap(target->getBoostTip1()->findDescendant("btn_buy"));
    EXPECT_EQ(getDefaultInt("gold"), 49);
    EXPECT_FALSE(taken(2));
    EXPECT_EQ(postedCount("showGoldShop"), 1u);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/CantPick.ogg"});
}

TEST_F(GameTargetTest, LevelsTwoAndThreeGiveTheirBoosters) {
    struct Case {
        int level;
        std::array<bool, 3> given;
    };
    for (Case c : {Case{2, {false, true, false}}, Case{3, {false, true, true}}}) {
        // With this flag off the level 2 guide stays away and cannot interfere with the taps.
        // Stocks and choices are set again for each case because those made in the first case are
        // kept in the settings.
        setDefaultBool("firstinlevel2", false);
        for (int b = 1; b <= 3; ++b) {
            setStock(b, 3);
            setDefaultBool(settingKey("boost%d", b).c_str(), false);
        }
        GameTarget* target = open(c.level);
        for (int b = 1; b <= 3; ++b) {
            EXPECT_EQ(target->isBoostShownTaken(b), c.given[b - 1]) << c.level << " booster " << b;
            tap(target->getBoostButton(b));
            // At level 2 booster 2 keeps its 3 uses, while the taps on boosters 1 and 3 take one
            // use each and leave 2.
            EXPECT_EQ(stock(b), c.given[b - 1] ? 3 : 2) << "a given booster cannot be toggled";
            EXPECT_TRUE(target->isBoostShownTaken(b));
        }
    }
}

TEST_F(GameTargetTest, BeforeLevelOneIsWonBoostersOnlyExplain) {
    setStock(1, 3);
    GameTarget* target = open(1, false);
    EXPECT_TRUE(target->isLocked());
    for (int b = 1; b <= 3; ++b) {
        EXPECT_TRUE(target->getBoostButton(b)->findDescendant("mask")->isVisible());
        tap(target->getBoostButton(b));
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/CantPick.ogg"});
        EXPECT_TRUE(target->getBoostTip2()->isShown());
        target->getBoostTip2()->hide();
        seconds(1.2f); // the dialog comes back
    }
    EXPECT_EQ(stock(1), 3);
    EXPECT_FALSE(taken(1));
}

TEST_F(GameTargetTest, ANoticeClosedBeforeTheOpeningEndsLeavesTheDialogOpen) {
    // The notice covers the dialog while its opening still runs, and is
    // closed before that opening would have ended: the dialog must not
    // play its closing once the opening time is over.
    map = enter();
    GameTarget* target = map->getGameTarget();
    target->show(1);
    frames(10);
    tap(target->getBoostButton(1));
    ASSERT_TRUE(target->getBoostTip2()->isShown());
    frames(5);
    target->getBoostTip2()->hide();
    seconds(2);
    EXPECT_TRUE(target->isShown());
    EXPECT_FALSE(target->isHiddenByDialog());
    EXPECT_LT(target->getTimeline()->getCurrentFrame(), GameTarget::kCloseStartFrame) << "the dialog was played away";
}

TEST_F(GameTargetTest, PlayNeedsALife) {
    setDefaultInt("lastHeart", 0);
    // A life takes 900 s to come back, so 899 s after the mark there is still none, and the one
    // second added further down brings it.
    setDefaultInt("lastHeartTime", kNow - 899);
    GameTarget* target = open(4);
    EXPECT_FALSE(target->getPlayButton()->isEnabled());
    // The handler is called directly because the disabled button would not pass a tap on. This
    // shows that the handler checks the lives itself and does not rely on the button's state.
    target->onBtnPlayTouch(nullptr, engine::Widget::TouchEventType::ENDED);
    seconds(1.5f);
    EXPECT_EQ(runningTable(), nullptr);
    EXPECT_TRUE(target->isShown());

    engine::Clock::setFixed(kNow + 1); // the life comes back
    target->onBtnPlayTouch(nullptr, engine::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(target->isShown());
    seconds(1.5f);
    ASSERT_NE(runningTable(), nullptr);
    EXPECT_EQ(runningTable()->getLevel(), 4);
}

TEST_F(GameTargetTest, TheLevelTwoGuideRunsOnceAndStopsOnAnyButton) {
    GameTarget* target = open(2);
    // The default here is true, so reading false proves that opening level 2 stored the flag.
    EXPECT_FALSE(getDefaultBool("firstinlevel2", true));
    EXPECT_TRUE(target->isGuideRunning());
    seconds(3);
    EXPECT_FALSE(target->isGuideRunning());
    EXPECT_TRUE(target->isBoostShownTaken(2));
    target->hide();
    target->show(2);
    EXPECT_FALSE(target->isGuideRunning()) << "once per installation";

    // Setting the flag again brings the guide back. This run is cut short by a tap on another
    // booster, and the given booster 2 must be shown as taken even so.
    setDefaultBool("firstinlevel2", true);
    target->hide();
    target->show(2);
    EXPECT_TRUE(target->isGuideRunning());
    seconds(1.2f);
    tap(target->getBoostButton(1));
    EXPECT_FALSE(target->isGuideRunning());
    EXPECT_TRUE(target->isBoostShownTaken(2));
}

} // namespace
