// The star chest: stars of a won level flying into the chest bar, the
// chest-ready state, the chest dialog's pages and what each opening pays.

#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "map/GameTarget.h"
#include "map/GameTreasureBoxLayer.h"
#include "map/StarChest.h"
#include "tests/map/MapFixture.h"

namespace {

// Drives both halves of the chest's life: stars flying in after a win, and a full chest being
// opened, revealed and paid.
class StarChestTest : public MapTest {
protected:
    // The rating prompts, the piggy bank's introduction and the automatic
    // starts, which the arrival runs after the chest and the boxes, are done
    // with.
    void SetUp() override {
        MapTest::SetUp();
        for (const char* key : {"rateclick", "bBiggyBankOpen", "auto_go_2", "auto_go_3"}) setDefaultBool(key, true);
    }
    // Levels 1 … level − 1 won with one star, `level` with `stars`; the map
    // is entered as Next does after winning `level`.
    LevelLayer* winAndArrive(int level, int stars, bool afterWin = false) {
        // Marks the process as already running, so the map uses the star counts written into the
        // array here instead of starting anew.
        LevelLayer::isinitlsn = true;
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);
        for (int l = 1; l < level; ++l) LevelLayer::levelStarNum[l - 1] = 1;
        LevelLayer::levelStarNum[level - 1] = stars;
        // Next names the following level, so its start dialog comes after the flight. Closing a
        // win screen passes 0 and the afterWin flag instead, and no start dialog follows.
        return enter(afterWin ? 0 : level + 1, false, afterWin);
    }
    // Long enough for three stars to land and the flight to end.
    static void waitForTheFlight() { seconds(5); }

    // Opens a full chest from the bar and reveals its three rewards; the
    // dialog has closed and the map has paid when this returns.
    static void openAndRevealAll(LevelLayer* map) {
        // The assertions below leave just this helper when they fail; the calling test goes on.
        // Once the dialog has gone, its pointer must no longer be used.
        tap(map->getChestBar());
        GameTreasureBoxLayer* box = map->getTreasureBoxLayer();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->getMode(), GameTreasureBoxLayer::kModeOpening);
        seconds(1.4f); // the chest lands and can be touched
        // A reveal gets a second to play out before the next tap.
        for (int i = 0; i < 3; ++i) {
            tap(box->getChestButton());
            seconds(1);
        }
        // Covers the rewards lining up, the dialog closing and the payment that comes after it.
        seconds(6);
    }
};

// The stored count runs past 20 while the bar's text stops there: 19 + 3 is stored as 22 and shown
// as "20 / 20".
TEST_F(StarChestTest, StarsFlyIntoTheChestAndTwentyMakeItReady) {
    struct Case {
        int before, stars;
        int after;
        const char* bar;
        bool ready;
    };
    for (Case c : {Case{0, 3, 3, "3 / 20", false}, Case{18, 1, 19, "19 / 20", false},
                   Case{17, 3, 20, "20 / 20", true}, Case{19, 3, 22, "20 / 20", true},
                   Case{25, 2, 27, "20 / 20", true}}) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.stars));
        setBoxStarNum(c.before);
        // The previous case left 6 here, which would mark level 5's stars as flown and suppress
        // this flight.
        setDefaultInt("collectedStarIndex", 0);
        LevelLayer* map = winAndArrive(5, c.stars);
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->isStarAnimating());
        // The index is already moved to 5 + 1 = 6 while the stars are still in the air, so an
        // arrival is not counted again if the map is left early.
        EXPECT_EQ(getDefaultInt("collectedStarIndex"), 6);
        waitForTheFlight();
        EXPECT_FALSE(map->isStarAnimating());
        EXPECT_EQ(getBoxStarNum(), c.after);
        EXPECT_EQ(map->getChestBarText(), c.bar);
        EXPECT_EQ(map->isChestReady(), c.ready);
        EXPECT_EQ(map->getGameTarget()->isShown(), !c.ready) << "a ready chest waits to be opened";
    }
}

// Three stars on top of 19 cross the limit in mid-flight: the first fills the chest and the other
// two still have to count.
TEST_F(StarChestTest, EachArrivalCountsAndSounds) {
    setBoxStarNum(19);
    LevelLayer* map = winAndArrive(3, 3);
    std::vector<std::string> played;
    std::vector<int> counts;
    // Steps 300 frames singly, the same five seconds as waitForTheFlight, so that a sound can be
    // matched with the count at that moment.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        frames(1);
        for (const std::string& sound : takeEffects()) {
            played.push_back(sound);
            // The stored count is read in the frame that played the sound. Expecting 20, 21, 22
            // shows that a star is saved as it lands, not in one sum at the end.
            if (sound.find("star_chest_collect") != std::string::npos) counts.push_back(getBoxStarNum());
        }
    }
    const auto collect = [&](const char* name) { return std::count(played.begin(), played.end(), name); };
    EXPECT_EQ(collect("sound/star_chest_collect_1.ogg"), 1);
    EXPECT_EQ(collect("sound/star_chest_collect_2.ogg"), 1);
    EXPECT_EQ(collect("sound/star_chest_collect_3.ogg"), 1);
    EXPECT_EQ(collect("sound/star_appear.ogg"), 3) << "the button's own stars pop in";
    EXPECT_EQ(counts, (std::vector<int>{20, 21, 22})) << "the arrivals past 20 still count";
    // The bar is full at 100 percent although 22 stars are stored.
    const engine::LoadingBar* bar = dynamic_cast<engine::LoadingBar*>(map->getChestBar()->findDescendant("loadingbar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
}

// A flight needs stars not yet marked as flown: level 5 flies with index 0 but not with index 9. A
// Retry suppresses it, and arriving from a closed win screen brings it back even with index 9.
TEST_F(StarChestTest, TheArrivalDecidesWhetherStarsFly) {
    struct Case {
        const char* name;
        bool retryBack;
        int collected;
        bool afterWin;
        bool flies;
    };
    for (Case c : {Case{"Next after a first win", false, 0, false, true},
                   Case{"Retry: no flight, retry_back taken", true, 0, false, false},
                   Case{"a level won before: flown already", false, 9, false, false},
                   Case{"a win screen closed: the frontier's stars again", false, 9, true, true}}) {
        SCOPED_TRACE(c.name);
        setBoxStarNum(0);
        setDefaultBool("retry_back", c.retryBack);
        setDefaultInt("collectedStarIndex", c.collected);
        LevelLayer* map = winAndArrive(5, 2, c.afterWin);
        EXPECT_EQ(map->isStarAnimating(), c.flies);
        // The flag is used up by the arrival, so it cannot suppress the flight of a later one.
        EXPECT_FALSE(getDefaultBool("retry_back"));
        waitForTheFlight();
        EXPECT_EQ(getBoxStarNum(), c.flies ? 2 : 0);
        EXPECT_EQ(map->getGameTarget()->isShown(), !c.afterWin) << "the level-start dialog follows";
    }
}

// The same bar is touched twice: ignored during the flight, answered afterwards.
TEST_F(StarChestTest, TouchesAreClaimedWhileTheStarsFly) {
    LevelLayer* map = winAndArrive(4, 3);
    ASSERT_TRUE(map->isStarAnimating());
    tap(map->getChestBar());
    EXPECT_EQ(map->getTreasureBoxLayer(), nullptr) << "the bar takes no touch during the flight";
    waitForTheFlight();
    // The level-start dialog has opened after the flight and would be in the way, so it is hidden
    // and given a second to leave.
    map->getGameTarget()->hide();
    seconds(1);
    tap(map->getChestBar());
    ASSERT_NE(map->getTreasureBoxLayer(), nullptr);
    // Three stars are short of 20, so the bar opens the information page and not the chest.
    EXPECT_EQ(map->getTreasureBoxLayer()->getMode(), GameTreasureBoxLayer::kModeInfo);
}

// The number of openings so far selects the reward row. Opening 43 is past the end of the table
// and pays row 10 again.
TEST_F(StarChestTest, OpeningsPayTheirScheduleRows) {
    struct Case {
        int opened; // openings before this one
        int coins, joker, shuffle;
        std::array<int, 3> boosters;
    };
    for (Case c : {Case{0, 130, 1, 1, {0, 0, 0}}, Case{1, 100, 0, 1, {0, 1, 0}}, Case{2, 130, 1, 0, {1, 0, 0}},
                   Case{42, 40, 0, 1, {0, 0, 1}}, Case{43, 30, 0, 1, {1, 0, 0}}}) {
        SCOPED_TRACE(c.opened);
        // Cases share the store and payments add up, so the stock goes back to zero to make totals
        // equal the row.
        for (const char* key : {"gold", "jokerprop", "shuffleprop", "booster_num_0", "booster_num_1", "booster_num_2"})
            setDefaultInt(key, 0);
        // An opening costs 20 stars and the rest is kept, hence 22 - 20 = 2 below.
        setBoxStarNum(22);
        setBoxOpenTimes(c.opened);
        LevelLayer* map = enter(3);
        // Entering for level 3 brings up its start dialog, which has to go before the chest bar
        // can be tapped.
        map->getGameTarget()->hide();
        seconds(1);
        openAndRevealAll(map);
        EXPECT_EQ(map->getTreasureBoxLayer(), nullptr) << "the dialog went away";
        EXPECT_EQ(getBoxStarNum(), 2);
        EXPECT_EQ(getBoxOpenTimes(), c.opened + 1);
        EXPECT_EQ(getDefaultInt("gold"), c.coins);
        EXPECT_EQ(getDefaultInt("jokerprop"), c.joker);
        EXPECT_EQ(getDefaultInt("shuffleprop"), c.shuffle);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(getDefaultInt(settingKey("booster_num_%d", b).c_str()), c.boosters[b]) << b;
        EXPECT_EQ(map->getGameTarget()->getLevel(), 3) << "the popup chain goes on";
    }
}

TEST_F(StarChestTest, ThreeRevealsThenNothingAndThePaymentIsMadeOnce) {
    setBoxStarNum(20);
    LevelLayer* map = enter(0);
    tap(map->getChestBar());
    GameTreasureBoxLayer* box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(getBoxStarNum(), 0);
    EXPECT_EQ(getBoxOpenTimes(), 1);
    EXPECT_EQ(getDefaultInt("gold"), 130) << "paid with the stars spent, so the program ending in the dialog loses nothing";
    EXPECT_FALSE(map->isChestReady());
    tap(box->getChestButton());
    EXPECT_EQ(box->getOpensLeft(), 3) << "the chest is still landing";
    seconds(1.4f);
    const ChestReward row0 = getChestReward(0);
    for (int i = 0; i < 3; ++i) {
        tap(box->getChestButton());
        EXPECT_EQ(box->getOpensLeft(), 2 - i);
        EXPECT_TRUE(box->isRevealed(i));
        seconds(1);
        EXPECT_TRUE(box->getTool(row0.types[i])->isVisible()) << "reward " << i << " shows";
        EXPECT_EQ(label(box->getTool(row0.types[i])->findDescendant("tx_num")), "+" + std::to_string(row0.amounts[i]));
    }
    tap(box->getChestButton());
    EXPECT_EQ(box->getOpensLeft(), 0) << "a fourth touch does nothing";
    seconds(4.2f); // the rewards lined up, the dialog closing
    EXPECT_FALSE(box->isShown());
    setBoxStarNum(3);
    tap(map->getChestBar());
    EXPECT_EQ(map->getTreasureBoxLayer(), box) << "the bar waits until the dialog has gone";
    seconds(1);
    EXPECT_EQ(map->getTreasureBoxLayer(), nullptr);
    EXPECT_EQ(getDefaultInt("gold"), 130);
    engine::NotificationCenter::getInstance()->postNotification("showTargetLayer");
    EXPECT_EQ(getDefaultInt("gold"), 130) << "a stray event pays nothing";
    EXPECT_EQ(getDefaultInt("jokerprop"), 1);
}

TEST_F(StarChestTest, TheInfoPageAndContinueOpenTheFrontiersStartDialog) {
    // Levels 1 and 2 are won, which makes level 3 the next one to play and the one Continue must
    // offer.
    starLevels({{1, 3}, {2, 2}});
    setBoxStarNum(5);
    LevelLayer* map = enter(0);
    tap(map->getChestBar());
    GameTreasureBoxLayer* box = map->getTreasureBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->getMode(), GameTreasureBoxLayer::kModeInfo);
    EXPECT_EQ(getBoxStarNum(), 5) << "the info page takes no stars";
    EXPECT_EQ(getBoxOpenTimes(), 0);
    EXPECT_TRUE(map->isWindowOpen());
    // A second tap on the bar must not replace the open dialog, whose pointer is used again below.
    tap(map->getChestBar());
    seconds(1.2f);
    tap(box->findDescendant("btn_collect"));
    seconds(0.5f);
    // The dialog removes itself once closed, so the map is asked again; the old pointer must not
    // be touched from here on.
    EXPECT_EQ(map->getTreasureBoxLayer(), nullptr);
    EXPECT_TRUE(map->getGameTarget()->isShown());
    EXPECT_EQ(map->getGameTarget()->getLevel(), 3);

    SCOPED_TRACE("closed: nothing follows");
    map->getGameTarget()->hide();
    seconds(1);
    tap(map->getChestBar());
    ASSERT_NE(map->getTreasureBoxLayer(), nullptr);
    seconds(1.2f);
    // Closing leaves by the other button: the dialog goes the same way, but no start dialog comes
    // after it.
    tap(map->getTreasureBoxLayer()->findDescendant("btn_close"));
    seconds(0.5f);
    EXPECT_EQ(map->getTreasureBoxLayer(), nullptr);
    EXPECT_FALSE(map->getGameTarget()->isShown());
}

// Rows 0 to 42 are used once, then the 33 rows from 10 to 42 repeat. So 43 gives 10, 75 gives 10 +
// 32 = 42, and 76 is back at 10. A negative count falls back to row 0.
TEST(StarChestRows, LaterOpeningsCycleTheSteadyRows) {
    struct Case {
        int opening, row;
    };
    for (Case c : {Case{0, 0}, Case{42, 42}, Case{43, 10}, Case{75, 42}, Case{76, 10}, Case{-3, 0}})
        EXPECT_EQ(chestRewardRow(c.opening), c.row) << c.opening;
    const ChestReward first = getChestReward(0);
    EXPECT_EQ(first.types, (std::array<int, 3>{kItemCoins, kItemJokerProp, kItemShuffleProp}));
    EXPECT_EQ(first.amounts, (std::array<int, 3>{130, 1, 1}));
}

} // namespace
