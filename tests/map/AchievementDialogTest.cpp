#include "map/AchievementLayer.h"

#include "engine/ui/Text.h"
#include "tests/map/MapFixture.h"

namespace {

class AchievementDialogTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The flag is static and outlives a test, so it is set again to have the statuses read
        // from this test's settings.
        AchievementLayer::isfirst = true;
        engine::NotificationCenter::getInstance()->addObserver(m_pObserver, "clearcompleteachievement",
                                                                [this] { ++cleared; });
    }
    void TearDown() override {
        // The observer's lambda captures this fixture, so it has to be removed before the fixture
        // goes away.
        engine::NotificationCenter::getInstance()->removeAllObservers(m_pObserver);
        MapTest::TearDown();
    }
    AchievementLayer* open() {
        map = enter();
        map->showAchievementLayer();
        seconds(1.2f);
        return map->getAchievementLayer();
    }

    LevelLayer* map = nullptr;
    int cleared = 0;
    engine::RefPtr<engine::Node> m_pObserver = engine::Node::create();
};

TEST_F(AchievementDialogTest, RowsFollowTheStatusesAndCollectingPaysWithTheStatus) {
    setDefaultInt("gold", 100);
    setDefaultInt("achievementstatus1", 1);
    setDefaultInt("achievementstatus2", 1);
    setDefaultInt("achievementstatus7", 2);
    AchievementLayer* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog->findDescendant("num_complete")), "1/25");
    EXPECT_TRUE(map->getChildByName("scene_level")->findDescendant("Prompt_1")->isVisible()) << "two to collect";
    struct Case {
        int n;
        bool visible, enabled, completed;
    };
    for (Case c : {Case{1, true, true, false}, Case{7, false, false, true}, Case{3, true, false, false},
                   Case{16, true, false, false}, Case{20, true, false, false}}) {
        EXPECT_EQ(dialog->getReceiveButton(c.n)->isVisible(), c.visible) << c.n;
        EXPECT_EQ(dialog->getReceiveButton(c.n)->isEnabled(), c.enabled) << c.n;
        EXPECT_EQ(dialog->findDescendant("Receive" + std::to_string(c.n))->findDescendant("completed_38")->isVisible(),
                  c.completed)
            << c.n;
    }

    // Two collections in a row: two flights, the counter ends on the sum.
    dialog->onBtnReceiveTouch(dialog->getReceiveButton(1), engine::Widget::TouchEventType::ENDED);
    dialog->onBtnReceiveTouch(dialog->getReceiveButton(2), engine::Widget::TouchEventType::ENDED);
    dialog->onBtnReceiveTouch(dialog->getReceiveButton(2), engine::Widget::TouchEventType::ENDED);
    EXPECT_EQ(getDefaultInt("gold"), 130) << "stored with the status, once each";
    EXPECT_EQ(label(dialog->findDescendant("game_gold_mub")), "100") << "the counter rises as the coins land";
    EXPECT_EQ(getDefaultInt("achievementstatus1"), 2);
    EXPECT_EQ(label(dialog->findDescendant("num_complete")), "3/25");
    EXPECT_EQ(cleared, 1) << "nothing left to collect";
    seconds(3);
    EXPECT_EQ(getDefaultInt("gold"), 130) << "5 + 25, once each";
    EXPECT_EQ(dialog->getShownGold(), 130);
    EXPECT_EQ(label(dialog->findDescendant("game_gold_mub")), "130");
    EXPECT_FALSE(dialog->getReceiveButton(1)->isVisible());

    dialog->hide();
    seconds(0.4f);
    EXPECT_EQ(map->getAchievementLayer(), nullptr);
}

// The coins are stored with the collected status; the flight only shows
// them, so closing the dialog (or the program ending) before they land
// loses none.
TEST_F(AchievementDialogTest, ClosingBeforeTheCoinsLandKeepsThem) {
    setDefaultInt("gold", 100);
    setDefaultInt("achievementstatus2", 1);
    AchievementLayer* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onBtnReceiveTouch(dialog->getReceiveButton(2), engine::Widget::TouchEventType::ENDED);
    dialog->hide();
    seconds(3);
    EXPECT_EQ(map->getAchievementLayer(), nullptr);
    EXPECT_EQ(getDefaultInt("achievementstatus2"), 2);
    EXPECT_EQ(getDefaultInt("gold"), 125);
}

} // namespace
