#include "map/LevelLayer.h"

#include "engine/ui/Text.h"
#include "frontend/SettingLayer.h"
#include "map/BuyHeartLayer.h"
#include "map/GameTarget.h"
#include "map/MapItemPos.h"
#include "shop/ShopLayer.h"
#include "tests/map/MapFixture.h"

namespace {

using LevelLayerTest = MapTest;

TEST_F(LevelLayerTest, StarsLoadOncePerProcess) {
    starLevels({{1, 3}, {2, 1}, {5, 2}});
    LevelLayer::loadLevelStarNum();
    EXPECT_EQ(LevelLayer::levelStarNum[0], 3);
    EXPECT_EQ(LevelLayer::levelStarNum[4], 2);
    EXPECT_EQ(LevelLayer::getTotalStars(), 6);
    // This changes the stored value only. The second load returns without reading it, so level 1
    // still has 3 stars in the array.
    starLevels({{1, 0}});
    LevelLayer::loadLevelStarNum();
    EXPECT_EQ(LevelLayer::levelStarNum[0], 3) << "the array, not the store, is current after the first load";
}

TEST_F(LevelLayerTest, FrontierIsOnePastTheHighestStarredLevel) {
    struct Case {
        std::initializer_list<std::pair<int, int>> stars;
        int frontier;
    };
    // Gaps do not matter: with stars on levels 1 and 7 alone the frontier is 8. Stars on level 220
    // give 221, which is past the last level, so code that indexes by the frontier has to allow
    // for it.
    for (const Case& c : {Case{{}, 1}, Case{{{1, 1}}, 2}, Case{{{1, 3}, {7, 1}}, 8}, Case{{{219, 2}}, 220},
                          Case{{{220, 1}}, 221}}) {
        // The array is filled directly, without the settings, because getFrontierLevel() works on
        // the array. Clearing it first keeps the stars of one case out of the next.
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);
        for (auto [level, n] : c.stars) LevelLayer::levelStarNum[level - 1] = n;
        EXPECT_EQ(LevelLayer::getFrontierLevel(), c.frontier);
    }
}

TEST_F(LevelLayerTest, SlotsRepeatPageByPageAndThePoolCoversTheScreen) {
    extendMapItemPos();
    // Page 0 is the pattern; page p repeats its x values and adds 4586 * p to y. The step of 23
    // samples slots 0, 23 and 46, the first, middle and last of a page of 47.
    for (int p = 1; p < kMapPages; ++p)
        for (int j = 0; j < kMapSlotsPerPage; j += 23) {
            EXPECT_EQ(mapItemPos[47 * p + j].x, mapItemPos[j].x);
            EXPECT_EQ(mapItemPos[47 * p + j].y, mapItemPos[j].y + 4586.0f * p);
        }
    // Whatever part of the map is on screen, 28 buttons reach past its top.
    for (int first = 0; first + LevelLayer::kPoolSize < kMapSlots; ++first)
        EXPECT_GT(mapItemPos[first + LevelLayer::kPoolSize - 1].y - mapItemPos[first].y, 1280 + 100) << first;
    EXPECT_EQ(firstVisibleSlot(0), 0);
    // An offset that puts every slot below the screen has no visible slot to report, and the
    // result falls back to 0 rather than to an index past the end.
    EXPECT_EQ(firstVisibleSlot(-1e9f), 0) << "above every slot";
    // Slot 59 stands exactly 100 below the screen: not yet on it.
    const float y = mapItemPos[59].y;
    // The argument is the vertical offset of the map's content, so a slot stands on screen at
    // offset + y. Here slot 59 comes out at exactly -100, and the limit is strict, so the search
    // goes on to slot 60.
    EXPECT_EQ(firstVisibleSlot(-100 - y), 60);
    // Half a unit higher, slot 59 stands at -99.5, inside the margin, and becomes the first one.
    EXPECT_EQ(firstVisibleSlot(-100 - y + 0.5f), 59);
}

TEST_F(LevelLayerTest, FrontierUnlocksLevelsAndMarksTheCurrentOne) {
    {
        SCOPED_TRACE("no stars anywhere");
        LevelLayer* map = enter();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(gameType, 1);
        EXPECT_EQ(map->getCurLevel(), 1);
        const auto* one = map->findLevelItem(1);
        ASSERT_NE(one, nullptr) << "the map opens at the frontier";
        EXPECT_TRUE(one->unlocked);
        EXPECT_TRUE(one->cur->isVisible());
        EXPECT_TRUE(one->button->isEnabled());
        const auto* two = map->findLevelItem(2);
        ASSERT_NE(two, nullptr);
        EXPECT_FALSE(two->unlocked);
        EXPECT_FALSE(two->button->isEnabled());
        EXPECT_TRUE(two->lock->isVisible());
        EXPECT_FALSE(two->cur->isVisible());
        engine::Node* marker = map->getMapView()->getInnerContainer()->findDescendant("img_user");
        EXPECT_EQ(marker->getPositionX(), mapItemPos[0].x + 5);
        engine::Node* particle = map->getMapView()->getInnerContainer()->findDescendant("particle_current_level");
        EXPECT_TRUE(particle->isVisible());
        EXPECT_EQ(particle->getPosition().x, mapItemPos[0].x);
    }
    {
        SCOPED_TRACE("all 220 starred");
        // Every level now has a star, and clearing the load flag makes the next map read them;
        // otherwise it would keep the empty array of the first block.
        starAllLevels(1);
        LevelLayer::isinitlsn = false;
        LevelLayer* map = enter();
        EXPECT_EQ(map->getCurLevel(), 221);
        // The position wanted for level 221 may lie outside the scroll range, so it is clamped to
        // 0..100 before the comparison.
        EXPECT_NEAR(map->getMapView()->getScrolledPercentVertical(),
                    std::clamp(scrollPercentForLevel(221), 0.0f, 100.0f), 0.01f);
        // The map has a pool of 28 buttons that are given new levels as it scrolls. Jumping to
        // four heights, with a frame for the update after each jump, checks the buttons under
        // different levels.
        for (int percent : {0, 30, 60, 100}) {
            map->getMapView()->jumpToPercentVertical(percent);
            frames(1);
            for (const auto& item : map->getLevelItems()) {
                // A pool button with level 0 stands for no level at the moment, so its other
                // fields are not checked.
                if (item.level == 0) continue;
                EXPECT_TRUE(item.unlocked) << item.level;
                EXPECT_EQ(item.stars_, 1);
                EXPECT_FALSE(item.cur->isVisible()) << item.level;
            }
        }
        // With the frontier past the last level there is no current level to mark, so the particle
        // is hidden.
        EXPECT_FALSE(map->getMapView()->getInnerContainer()->findDescendant("particle_current_level")->isVisible());
    }
}

TEST_F(LevelLayerTest, ButtonsShowStarsNumbersAndTheHardLook) {
    starLevels({{1, 3}, {2, 2}, {3, 1}, {11, 1}, {101, 2}});
    LevelLayer* map = enter();
    struct Case {
        int level;
        int stars;
        float scale;
    };
    // The number shrinks with its digits to fit the button: scale 1 for one digit, 0.84 for two
    // (11) and 0.74 for three (101).
    for (Case c : {Case{1, 3, 1}, Case{2, 2, 1}, Case{3, 1, 1}, Case{4, 0, 1}, Case{11, 1, 0.84f},
                   Case{101, 2, 0.74f}}) {
        const auto* item = levelButton(map, c.level);
        ASSERT_NE(item, nullptr) << c.level;
        EXPECT_EQ(label(item->num), std::to_string(c.level));
        EXPECT_FLOAT_EQ(item->num->getScale(), c.scale) << c.level;
        // The three star sprites count from 0, so sprite s is lit from s + 1 stars on: 2 stars
        // light sprites 0 and 1.
        for (int s = 0; s < 3; ++s) EXPECT_EQ(item->stars[s]->isVisible(), c.stars >= s + 1) << c.level;
        EXPECT_EQ(item->button->getTag(), c.level);
    }
    for (int level : {5, 12}) {
        const auto* item = levelButton(map, level);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->button->getCurrentFrame()->getTextureFilename(),
                  LevelLayer::anHardLevel[level - 1] ? "img/stage_btn_2.png" : "img/stage_btn_1.png");
    }
}

// A touch that begins on level `level`'s button (scrolled to the middle of
// the screen), moves the map up by `dy` and ends.
void dragFromLevel(LevelLayer* map, int level, float dy) {
    const auto* item = MapTest::levelButton(map, level);
    // A fatal failure leaves this helper only, not the test that called it; the caller goes on
    // with its own checks.
    ASSERT_NE(item, nullptr);
    const engine::Vec2 start = MapTest::centreOf(item->button);
    MapTest::touch(engine::TouchPhase::Began, start);
    MapTest::touch(engine::TouchPhase::Moved, start + engine::Vec2{0, dy});
    // A frame runs between the move and the release, so the map has taken up the drag by the time
    // the button gets the end of the touch.
    MapTest::frames(1);
    MapTest::touch(engine::TouchPhase::Ended, start + engine::Vec2{0, dy});
}

TEST_F(LevelLayerTest, AReleaseAfterTheMapMovedOpensNothing) {
    // Stars on levels 1 to 7 put the frontier at 8, so the button used below is unlocked and only
    // the drag decides whether it opens.
    starLevels({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
    // The limit is 50 in both directions and still counts as a tap; 51 is a drag. The pairs on
    // either side of it fix the comparison as "more than 50".
    for (auto [dy, opens] : {std::pair{50.0f, true}, std::pair{51.0f, false}, std::pair{-50.0f, true},
                             std::pair{-51.0f, false}, std::pair{0.0f, true}}) {
        LevelLayer::isinitlsn = false;
        LevelLayer* map = enter();
        dragFromLevel(map, 8, dy);
        EXPECT_EQ(map->getGameTarget()->isShown(), opens) << "dragged by " << dy;
        EXPECT_EQ(map->getGameTarget()->getLevel(), opens ? 8 : 0);
    }
}

TEST_F(LevelLayerTest, WithoutLivesAnyLevelButtonOpensTheLivesDialog) {
    setDefaultInt("lastHeart", 0);
    // Ten seconds into the 900 s wait no life has come back, so the count is 0 for the whole test.
    setDefaultInt("lastHeartTime", kNow - 10);
    starLevels({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
    // A drag of 200 is far past the limit at which a button with lives left opens nothing. Without
    // lives the dialog must open all the same, so that check comes before the one for movement.
    for (float dy : {0.0f, -200.0f}) {
        LevelLayer::isinitlsn = false;
        LevelLayer* map = enter();
        EXPECT_EQ(map->getLives(), 0);
        dragFromLevel(map, 8, dy);
        EXPECT_NE(map->getBuyHeartLayer(), nullptr) << "dragged by " << dy;
        EXPECT_FALSE(map->getGameTarget()->isShown());
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/Button.ogg"});
    }
}

TEST_F(LevelLayerTest, StatusBarShowsLivesAndTheirTimer) {
    struct Case {
        const char* what;
        int lastHeart, markAgo, unlimitedAgo; // unlimitedAgo < 0: never bought
        int later;                           // seconds after entering
        std::string lives, time;             // "" when hidden
        bool full, unlimited;
    };
    const int h = 3600;
    for (const Case& c : {
             // 29:59 is 1799 s, one whole step of 900 s and 899 s more: 2 + 1 = 3 lives with 1 s
             // to go. A second later two steps are complete, which makes 4 lives and a full 15:00.
             // At 45 minutes three steps reach the maximum of 5 and the timer is hidden. A mark in
             // the future takes no life away and shows a whole step.
             Case{"2 at 10:00:00, now 10:29:59", 2, 29 * 60 + 59, -1, 0, "3", "00:01", false, false},
             Case{"the next second a life comes back", 2, 29 * 60 + 59, -1, 1, "4", "15:00", false, false},
             Case{"full at 10:45:00", 2, 45 * 60, -1, 0, "5", "", true, false},
             Case{"clock set back before the mark", 3, -5000, -1, 0, "3", "15:00", false, false},
             Case{"unlimited just bought", 5, 0, 0, 0, "", "24:00", false, true},
             Case{"unlimited, a minute later", 5, 0, 0, 60, "", "23:59", false, true},
             Case{"unlimited ran out", 5, 0, 24 * h, 0, "5", "", true, false},
         }) {
        SCOPED_TRACE(c.what);
        setDefaultInt("lastHeart", c.lastHeart);
        setDefaultInt("lastHeartTime", kNow - c.markAgo);
        setDefaultInt("unlimited_time", c.unlimitedAgo < 0 ? 0 : kNow - c.unlimitedAgo);
        if (c.unlimitedAgo >= 0) engine::Clock::setFixed(kNow + 0);
        LevelLayer* map = enter();
        engine::Clock::setFixed(kNow + c.later);
        // 61 s of frames give the bar time to refresh even if it does so once a minute. The fixed
        // clock stays at the time set above, so the expected texts do not depend on the length of
        // this wait.
        seconds(c.later > 0 ? 61.0f : 0.1f);
        // A hidden label is read as an empty string, so an empty expectation means hidden,
        // whatever text the label still holds.
        EXPECT_EQ(map->getLivesLabel()->isVisible() ? label(map->getLivesLabel()) : "", c.lives);
        EXPECT_EQ(map->getTimeLabel()->isVisible() ? label(map->getTimeLabel()) : "", c.time);
        EXPECT_EQ(map->getChildByName("scene_level")->findDescendant("tx_full")->isVisible(), c.full);
        EXPECT_EQ(map->getChildByName("scene_level")->findDescendant("sprite_unlimited")->isVisible(), c.unlimited);
        engine::Clock::setFixed(kNow);
    }
}

TEST_F(LevelLayerTest, CoinCounterEasesTowardsTheBalance) {
    setDefaultInt("gold", 1000);
    LevelLayer* map = enter();
    EXPECT_EQ(map->getShownGold(), 1000);
    auto* centre = engine::NotificationCenter::getInstance();
    setDefaultInt("gold", 10);
    // Writing the balance alone does not move the counter; this notification starts the easing,
    // and the steps then come one per frame.
    centre->postNotification("easeshowmoney");
    frames(1);
    EXPECT_EQ(map->getShownGold(), 998) << "going down moves by 2 a frame, however far";
    setDefaultInt("gold", 1600);
    centre->postNotification("easeshowmoney");
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        shown.push_back(map->getShownGold());
    }
    // From 998 to 1600 there are 602 to go, so the counter adds 48 three times: 1046, 1094, 1142.
    // Then 458 are left, no longer over 500, and the step falls to 8, giving 1150.
    EXPECT_EQ(shown, (std::vector<int>{1046, 1094, 1142, 1150})) << "+48 a frame while over 500 below, then +8";
    setDefaultInt("gold", 5);
    centre->postNotification("showmoney");
    // No frame runs after the notification: the counter has to be right as soon as it is posted.
    EXPECT_EQ(map->getShownGold(), 5) << "at once";
}

TEST_F(LevelLayerTest, StarterPackWindow) {
    struct Case {
        const char* what;
        int frontierStars;   // levels starred below the frontier
        int firstShowAgo;    // -1: never shown
        int lastPackAgo;
        bool visible;
        std::string text;
    };
    // The window lasts 32 h, or 115200 s, counted from lastPackTime. One hour in, 31:00:00 is
    // left. Two days after first_show a window older than 86400 s starts afresh; eight days after
    // it, one that is 115201 s old stays shut and one that is 7200 s old runs on with 30:00:00.
    // With 14 levels starred the frontier is 15, which opens a new window although the old one
    // ended long ago.
    for (const Case& c : {
             Case{"first map ever", 0, -1, 0, true, "32:00:00"},
             Case{"an hour into the window", 3, 5 * 3600, 3600, true, "31:00:00"},
             Case{"a day on in the cycle restarts the window", 3, 2 * 86400, 86401, true, "32:00:00"},
             Case{"after the cycle a window that ran out stays shut", 3, 8 * 86400, 115201, false, ""},
             Case{"after the cycle a running window goes on", 3, 8 * 86400, 7200, true, "30:00:00"},
             Case{"frontier 15 starts a new cycle", 14, 8 * 86400, 2 * 115200, true, "32:00:00"},
         }) {
        SCOPED_TRACE(c.what);
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);
        // All levels are written, with 0 above the wanted count, so that stars of an earlier case
        // cannot raise this frontier.
        for (int level = 1; level <= LevelLayer::kLevelCount; ++level)
            setDefaultInt(settingKey("lv%dsn", level).c_str(), level <= c.frontierStars ? 1 : 0);
        LevelLayer::isinitlsn = false;
        // A stored 0 means that the offer has not been shown yet.
        setDefaultInt("first_show", c.firstShowAgo < 0 ? 0 : kNow - c.firstShowAgo);
        setDefaultInt("lastPackTime", kNow - c.lastPackAgo);
        LevelLayer* map = enter();
        EXPECT_EQ(map->getStarterPackButton()->isVisible(), c.visible);
        if (c.visible) EXPECT_EQ(label(map->getStarterPackLabel()), c.text);
    }
    // The countdown runs out while the map is open.
    starAllLevels(0);
    LevelLayer::isinitlsn = false;
    setDefaultInt("first_show", kNow - 8 * 86400);
    // 115199 s of 115200 have passed, so one second is left. Moving the clock by two goes past the
    // end, and the text must stop at zero instead of turning negative.
    setDefaultInt("lastPackTime", kNow - 115199);
    LevelLayer* map = enter();
    EXPECT_EQ(label(map->getStarterPackLabel()), "00:00:01");
    engine::Clock::setFixed(kNow + 2);
    frames(1);
    EXPECT_FALSE(map->getStarterPackButton()->isVisible());
    EXPECT_EQ(label(map->getStarterPackLabel()), "00:00:00");
}

TEST_F(LevelLayerTest, BackKeyTogglesTheSettingsPanelUnlessADialogIsOpen) {
    LevelLayer* map = enter();
    auto backKey = [] {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchKey(engine::KeyCode::Back, true);
        dispatcher->dispatchKey(engine::KeyCode::Back, false);
    };
    backKey();
    EXPECT_TRUE(map->isSettingsOpen());
    EXPECT_TRUE(map->getBSettingBack());
    // The panel counts as open from the first key press on, while getBSettingBack() stays true
    // until the slide ends. A press in between is dropped, so it cannot reverse a panel that is
    // still moving.
    backKey();
    EXPECT_TRUE(map->isSettingsOpen()) << "a slide is under way";
    seconds(0.6f);
    EXPECT_FALSE(map->getBSettingBack());
    backKey();
    seconds(0.6f);
    EXPECT_FALSE(map->isSettingsOpen());

    map->showBuyHeartLayer();
    // Empties the recorded sounds, so the last check proves that the ignored key is silent too.
    takeEffects();
    backKey();
    EXPECT_FALSE(map->isSettingsOpen()) << "the lives dialog is open";
    EXPECT_TRUE(takeEffects().empty());
}

TEST_F(LevelLayerTest, ANewMapTakesTheSettingsPanelOverWithoutTheOldMapsSlide) {
    // The old map's slide calls back into the old map when it ends; the new
    // map takes the panel over mid-slide and the old map goes.
    LevelLayer* old = enter();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(engine::KeyCode::Back, true);
    dispatcher->dispatchKey(engine::KeyCode::Back, false);
    ASSERT_TRUE(old->isSettingsOpen());
    frames(3);
    LevelLayer* map = enter();
    EXPECT_EQ(SettingLayer::getInstance()->getParent(), map);
    EXPECT_EQ(SettingLayer::getInstance()->getNumberOfRunningActions(), 0u) << "the old map's slide went with it";
    seconds(1);
    EXPECT_FALSE(map->isSettingsOpen());
    EXPECT_FALSE(map->getBSettingBack());
}

TEST_F(LevelLayerTest, DialogsOpenOnceAndGoAwayAfterClosing) {
    LevelLayer* map = enter();
    map->showBuyHeartLayer();
    BuyHeartLayer* lives = map->getBuyHeartLayer();
    ASSERT_NE(lives, nullptr);
    map->showBuyHeartLayer();
    EXPECT_EQ(map->getBuyHeartLayer(), lives) << "a second show is a no-op";
    EXPECT_EQ(lives->getLocalZOrder(), 5);
    EXPECT_TRUE(map->isWindowOpen());
    lives->hide();
    // hide() starts a closing animation and the map drops its pointer when that is over, so the
    // pointer is checked after a wait. Code that closes a dialog cannot expect it to be gone at
    // once.
    seconds(0.4f);
    EXPECT_EQ(map->getBuyHeartLayer(), nullptr);
    EXPECT_FALSE(map->isWindowOpen());

    tap(map->getStarterPackButton()->getChildByName("btn_starter_pack"));
    ASSERT_NE(map->getStarterPack(), nullptr) << "the starter-pack button opens the offer";
    EXPECT_TRUE(map->isWindowOpen());
    map->getStarterPack()->hide();
    seconds(0.5f);
    EXPECT_EQ(map->getStarterPack(), nullptr);
    // Unlike the other dialogs the shop layer is there without being opened first, so it is the
    // state of its page and not a pointer that isWindowOpen() has to follow.
    map->getShopLayer()->show(ShopLayer::kCoinsPage);
    EXPECT_TRUE(map->isWindowOpen()) << "an open shop page counts";
    map->getShopLayer()->hideCoins();
    seconds(0.5f);
    EXPECT_FALSE(map->isWindowOpen());

    map->showPlanetGiftLayer();
    ASSERT_NE(map->getPlanetGiftLayer(), nullptr);
    seconds(1.2f);
    tap(map->getPlanetGiftLayer()->findDescendant("btn_buy"));
    EXPECT_EQ(host.take().codes, std::vector<int>{65}) << "product 15 asked for";
    // Asking for the product leaves the dialog up; its own close button takes it away.
    tap(map->getPlanetGiftLayer()->findDescendant("btn_close"));
    seconds(0.4f);
    EXPECT_EQ(map->getPlanetGiftLayer(), nullptr);
}

TEST_F(LevelLayerTest, ArrivalWithALevelOpensItsStartDialog) {
    starLevels({{1, 2}});
    setDefaultInt("collectedStarIndex", 2); // level 1's stars are in the chest
    struct Case {
        int level;
        bool afterWin;
        int lives;
        int targetLevel;
        bool livesDialog;
    };
    // Level 0 means arriving without a level, and then neither dialog opens, after a win or
    // otherwise. With level 2 and no lives the lives dialog takes the place of the start dialog.
    for (Case c : {Case{2, false, 5, 2, false}, Case{0, false, 5, 0, false}, Case{0, true, 5, 0, false},
                   Case{2, false, 0, 0, true}}) {
        setDefaultInt("lastHeart", c.lives);
        // The mark is set to the present, so no life has come back and the stored number is the
        // number the map sees.
        setDefaultInt("lastHeartTime", kNow);
        LevelLayer* map = enter(c.level, false, c.afterWin);
        EXPECT_EQ(map->getGameTarget()->getLevel(), c.targetLevel) << c.level;
        EXPECT_EQ(map->getBuyHeartLayer() != nullptr, c.livesDialog) << c.level;
    }
}

} // namespace
