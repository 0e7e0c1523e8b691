// The promotion widgets in the map and the card table, served by the test
// server: where each scene puts them, the button over the popups, the HUD's
// corner icon, the badges, "showOurBigAd", "big_add_close", and a map
// entered again after a scene that let the widgets go.

#include "tests/promo/WidgetFixture.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "engine/services/Clock.h"
#include "engine/ui/Button.h"
#include "frontend/SettingLayer.h"
#include "i18n/I18N.h"
#include "map/GameTarget.h"
#include "map/LevelLayer.h"
#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"
#include "promo/NodeSettingMoresGame.h"
#include "table/GameLayer.h"
#include "table/hud/GameUILayer.h"

#include <algorithm>

namespace {

// Serves the feeds, puts the map or the card table on stage and hands back its main layer. The
// promotion widgets are reached through getInstance(), so a test can follow the same widget from
// one scene to the next.
class PromoScenesTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fixed time keeps whatever reads the clock the same from run to run; TearDown gives the
        // system clock back.
        engine::Clock::setFixed(1'700'006'400);
        setDefaultInt("max_live", 5);
        for (const char* guide : {"guide1", "guide3", "guide6"}) setDefaultBool(guide, true);
        // These statics belong to the class, not to a layer, so without a reset the stars of an
        // earlier test would still be there when the next map is built.
        LevelLayer::isinitlsn = false;
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);
    }
    void TearDown() override {
        engine::Clock::useSystem();
        WidgetFixture::TearDown();
    }

    // The four feeds and their pictures.
    void serveAll() {
        // Serving comes before a scene is entered, because enterMap() and enterTable() pump the
        // requests right after the scene starts. A test that wants a feed to fail sets its fault
        // between the two.
        serveGames({"g0.png", "g1.png", "g2.png", "g3.png", "g4.png"});
        servePictures({"g0.png", "g1.png", "g2.png", "g3.png", "g4.png"});
        serveMoreGames({"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"});
        servePicture("peaksb.jpg", 640, 4);
        for (const char* name : {"one.jpg", "two.jpg", "six.jpg", "ten.jpg"}) servePicture(name, 312, 4);
        serveBigGames({"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
        servePictures({"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
        serveSettingGames({"s0.png"});
        servePicture("s0.png");
    }
    // The frame after runWithScene lets the director take the scene up before the caller looks at
    // it.
    static void run(engine::RefPtr<engine::Scene> scene) {
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    // The layer is the scene's first child; if another node stood there, the cast would give null.
    // The returned pointer owns nothing: the local reference to the scene ends here, so the layer
    // is good only as long as the director keeps the scene.
    LevelLayer* enterMap(int level = 0) {
        engine::RefPtr<engine::Scene> scene = LevelLayer::createScene(level, false, false);
        run(scene);
        pumpAll();
        return dynamic_cast<LevelLayer*>(scene->getChildren().front().get());
    }
    GameLayer* enterTable(int level = 5) {
        engine::RefPtr<engine::Scene> scene = GameLayer::createScene(level, false, false, false, false);
        run(scene);
        pumpAll();
        return dynamic_cast<GameLayer*>(scene->getChildren().front().get());
    }
    // Positions are relative to the parent, so nodes under different parents can only be compared
    // in world space. The node must have a parent.
    static engine::Vec2 worldOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

// Follows bShowPass on the map: -1 while the button is hidden, 2 while its list stands over a
// popup, and -1 again once the popup closes. The second half turns to the badges and the slot in
// the settings panel.
TEST_F(PromoScenesTest, TheMapTakesTheWidgetsAndRaisesTheListOverItsPopups) {
    serveAll();
    LevelLayer* map = enterMap();
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    EXPECT_EQ(button->getParent(), map);
    EXPECT_EQ(button->getLocalZOrder(), 1000);
    EXPECT_EQ(NodeBigMoresGame::getInstance()->getParent(), map);
    EXPECT_EQ(NodeMoresGame::getInstance()->getLocalZOrder(), 1001);
    EXPECT_EQ(NodeSettingMoresGame::getInstance()->getParent(), SettingLayer::getInstance());
    ASSERT_TRUE(button->newGameIsRead());
    EXPECT_EQ(NewGameBtnNode::bShowPass, -1);
    EXPECT_FALSE(button->isVisible());

    map->showBuyHeartLayer();
    EXPECT_EQ(NewGameBtnNode::bShowPass, 2);
    EXPECT_TRUE(button->isListShown());
    // The list counts as shown at once, but the button is still sliding; its final place is
    // checked after a quarter of a second.
    seconds(0.25f);
    EXPECT_EQ(button->getPosition(), engine::Vec2(0, -270));
    map->getBuyHeartLayer()->hide(); // closing posts "closeNewGameBtnNode"
    EXPECT_EQ(NewGameBtnNode::bShowPass, -1);
    // The state falls back to -1 immediately, while the button itself disappears only after a
    // short way out.
    seconds(0.15f);
    EXPECT_FALSE(button->isVisible());
    seconds(0.5f);
    ASSERT_FALSE(map->isWindowOpen());

    // The menu's dot counts the untapped games, as does the settings panel.
    seconds(1);
    // One number feeds three places: the panel's own count, the label beside the menu's dot and
    // the badge in the settings. With the served feeds it is 9.
    const int games = NodeMoresGame::getInstance()->getDownNum();
    EXPECT_EQ(games, 5 + 4);
    EXPECT_TRUE(map->findDescendant("Prompt_1")->isVisible());
    EXPECT_EQ(getLabelString(map->findDescendant("Prompt_mub")), std::to_string(games));
    EXPECT_EQ(SettingLayer::getInstance()->getMoreGamesBadge(), games);

    // The settings panel shows its slot while open.
    NodeSettingMoresGame::getInstance()->hide();
    // The slot is hidden and seen to be gone first, so that its return below can only come from
    // opening the settings.
    seconds(0.5f);
    ASSERT_FALSE(NodeSettingMoresGame::getInstance()->isSlotShown());
    tap(map->findDescendant("btn_level_setting1"));
    EXPECT_TRUE(map->isSettingsOpen());
    EXPECT_TRUE(NodeSettingMoresGame::getInstance()->isSlotShown());
    seconds(0.6f);
    // Drops the host calls made so far, so that the comparison below sees nothing but the link
    // opened by the tap.
    hostCalls();
    tap(NodeSettingMoresGame::getInstance()->getPictureButton());
    EXPECT_EQ(hostCalls().urls, std::vector<std::string>{link("s0.png")}) << "the slot takes its taps over the panel";
    map->BtnBackToGameTouch(); // the panel's back button
    // The panel counts as closed at once; the slot is given a second to go.
    EXPECT_FALSE(map->isSettingsOpen());
    seconds(1);
    EXPECT_FALSE(NodeSettingMoresGame::getInstance()->isSlotShown());
}

// Covers two forms of the big panel: mode 1, the dialog, and mode 3, the full screen. Either makes
// isWindowOpen() true, and the more-games panel does so too.
TEST_F(PromoScenesTest, OnTheMapThePanelsCountAsWindowsAndAnswerTheHost) {
    serveAll();
    LevelLayer* map = enterMap();
    NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
    big->show(1);
    EXPECT_TRUE(map->isWindowOpen());
    // With a window open the key must not bring up the settings, which would then lie together
    // with the dialog.
    map->onKeyReleased();
    EXPECT_FALSE(map->isSettingsOpen()) << "the Back key waits for the dialog";
    seconds(1.2f);
    tap(big->getDialogCloseButton());
    seconds(0.5f);
    EXPECT_FALSE(map->isWindowOpen());

    // The host asks for the game's own panel (the shop passes it on): the
    // big one in full screen.
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowOurBigAd);
    EXPECT_TRUE(big->isFullScreenShown());
    EXPECT_EQ(big->getMode(), 3);
    // The full screen is gone as soon as it is tapped, so no time passes before the check, unlike
    // the dialog above, which gets half a second.
    tap(big->getFullScreenCloseButton());
    EXPECT_FALSE(map->isWindowOpen());

    map->showMoresGameLayer();
    EXPECT_TRUE(NodeMoresGame::getInstance()->isOpen());
    EXPECT_TRUE(map->isWindowOpen());
}

TEST_F(PromoScenesTest, WithoutTheBigPanelTheHostsRequestOpensTheMoreGamesPanel) {
    serveAll();
    // The fault must be in place before the map is entered, since that is when the feed is
    // fetched. The big panel then never becomes ready and the request falls to the other panel.
    ASSERT_TRUE(server().fault("/newgame/bigad.php", "404"));
    enterMap();
    ASSERT_FALSE(NodeBigMoresGame::getInstance()->moresGameIsReady());
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowOurBigAd);
    EXPECT_TRUE(NodeMoresGame::getInstance()->isOpen());
    EXPECT_EQ(NodeMoresGame::getInstance()->getForm(), 0);
}

TEST_F(PromoScenesTest, TheBigPanelsCloseOpensTheLevelStartDialog) {
    serveAll();
    LevelLayer* map = enterMap(7);
    // The start dialog is put away first and checked to be gone, so that its return is the work of
    // the notification. It must still know level 7, with which the map was entered.
    map->getGameTarget()->hide();
    seconds(1);
    ASSERT_FALSE(map->getGameTarget()->isShown());
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kBigAddClose);
    EXPECT_TRUE(map->getGameTarget()->isShown());
    EXPECT_EQ(map->getGameTarget()->getLevel(), 7);
}

// Every third entry from level 10 on, the arrival opens the ready big panel
// as a dialog, without its OK and Cancel.
TEST_F(PromoScenesTest, TheArrivalOpensTheBigPanelsDialog) {
    serveAll();
    enterMap(); // the panel's pictures arrive
    ASSERT_TRUE(NodeBigMoresGame::getInstance()->moresGameIsReady());
    setDefaultInt("lv10sn", 3);
    // Two entries are on record, so the next one is the third: 2 + 1 = 3. The flag is cleared
    // again because the star of level 10 was stored after the first map had been built.
    setDefaultInt("inMapLevelTimes", 2);
    LevelLayer::isinitlsn = false;
    enterMap();
    NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
    // Brackets the delay of the arrival: still closed at 0.6 s, open by 0.8 s.
    seconds(0.6f);
    EXPECT_FALSE(big->isDialogOpen());
    seconds(0.2f);
    EXPECT_TRUE(big->isDialogOpen());
    EXPECT_EQ(big->getMode(), 1);
    seconds(1.2f);
    EXPECT_FALSE(big->getExitOkButton()->isVisible());
}

// A scene that does not take the widgets over cleans their actions up when
// it goes; the next map must find them working.
TEST_F(PromoScenesTest, TheWidgetsWorkAgainAfterASceneThatLetThemGo) {
    serveAll();
    enterMap();
    // The empty scene comes in over one second; waiting 1.5 s takes the test past the transition,
    // so the old map has left before a new one is entered.
    engine::Director::getInstance()->replaceScene(engine::Scene::create(), 1.0f);
    seconds(1.5f);
    LevelLayer* map = enterMap();
    NodeMoresGame* more = NodeMoresGame::getInstance();
    map->showMoresGameLayer();
    seconds(1.2f);
    // A scale of 1 is the end of the opening animation. Had its actions stayed dead after the
    // cleanup, the button would not have got there.
    EXPECT_FLOAT_EQ(more->findDescendant("game_download")->getScale(), 1) << "its opening frames ran";
    tap(more->getCloseButton());
    seconds(0.5f);
    EXPECT_FALSE(more->isOpen());
    map->showBuyHeartLayer();
    seconds(0.25f);
    EXPECT_EQ(NewGameBtnNode::getInstance()->getPosition(), engine::Vec2(0, -270)) << "it slides again";
}

// On the table bShowPass goes between 0, the icon in the corner, and 3, the list over a popup.
// Each return to 0 must bring the icon back as well.
TEST_F(PromoScenesTest, TheTableShowsTheIconInTheHudsCornerAndTheListOverItsPopups) {
    serveAll();
    GameLayer* table = enterTable();
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    engine::Node* ads = table->getUILayer()->getWidget("btn_ads");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(NewGameBtnNode::bShowPass, 0);
    EXPECT_TRUE(button->isIconShown());
    EXPECT_EQ(worldOf(button->getSlotButton(0)), worldOf(ads)) << "the icon stands where btn_ads is";
    EXPECT_EQ(NodeBigMoresGame::getInstance()->getParent(), table);

    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowNewGameBtnNode);
    EXPECT_EQ(button->getParent(), table);
    EXPECT_EQ(NewGameBtnNode::bShowPass, 3);
    EXPECT_TRUE(button->isListShown());
    seconds(0.25f);
    EXPECT_EQ(button->getPosition(), engine::Vec2(0, -270));
    // Closing takes the button from the list's place back to the corner, and the world position is
    // compared once more to show that it returned exactly.
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kCloseNewGameBtnNode);
    seconds(0.2f);
    EXPECT_EQ(NewGameBtnNode::bShowPass, 0);
    EXPECT_TRUE(button->isIconShown()) << "back in the corner";
    EXPECT_EQ(worldOf(button->getSlotButton(0)), worldOf(ads));
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kCloseNewGameBtnNode);
    seconds(0.2f);
    EXPECT_TRUE(button->isIconShown()) << "a close with no list up leaves the corner alone";
    // One popup closes as the next opens: the list stays up.
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowNewGameBtnNode);
    seconds(0.25f);
    // Close and show are posted with no frame between them. The wait is longer than the way out,
    // so a close still running would have taken the list down by then.
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kCloseNewGameBtnNode);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowNewGameBtnNode);
    seconds(0.3f);
    EXPECT_TRUE(button->isListShown());
    EXPECT_EQ(button->getParent(), table);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kCloseNewGameBtnNode);
    seconds(0.2f);
    EXPECT_TRUE(button->isIconShown());

    // The settings button's dot counts the untapped games.
    seconds(1);
    engine::Node* setting = table->getUILayer()->getWidget("btn_setting");
    EXPECT_TRUE(setting->findDescendant("hint")->isVisible());
    // The same feeds give the same 9 as on the map.
    EXPECT_EQ(getLabelString(setting->findDescendant("num")), "9");

    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowOurBigAd);
    EXPECT_TRUE(NodeBigMoresGame::getInstance()->isFullScreenShown());
    EXPECT_TRUE(table->isWindowOpen());
}

} // namespace
