#include "map/LevelLayer.h"

#include "app/common/Settings.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "table/GameLayer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNow = 1'700'000'000;

class LevelLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->addSearchPath("res");
        engine::UserDefault::useInMemoryStore();
        engine::Clock::setFixed(kNow);
        setDefaultInt("max_live", 5);
        LevelLayer::isinitlsn = false; // a new process
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::Clock::useSystem();
    }

    static void starLevels(std::initializer_list<std::pair<int, int>> stars) {
        for (auto [level, n] : stars) setDefaultInt(settingKey("lv%dsn", level).c_str(), n);
    }

    LevelLayer* enter(int level, bool fromTitle = false, bool afterWin = false) {
        engine::RefPtr<engine::Scene> scene = LevelLayer::createScene(level, fromTitle, afterWin);
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
        return dynamic_cast<LevelLayer*>(scene->getChildren().front().get());
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
    }

    static void tap(engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        const engine::Vec2 point = widget->convertToWorldSpace({size.width / 2, size.height / 2});
        auto* director = engine::Director::getInstance();
        director->refreshDrawingOrder();
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Began, 1, point);
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Ended, 1, point);
    }

    static GameLayer* runningTable() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<GameLayer*>(scene->getChildren().front().get())
                                                      : nullptr;
    }
};

TEST_F(LevelLayerTest, StarsLoadOncePerProcess) {
    starLevels({{1, 3}, {2, 1}, {5, 2}});
    LevelLayer::loadLevelStarNum();
    EXPECT_EQ(LevelLayer::levelStarNum[0], 3);
    EXPECT_EQ(LevelLayer::levelStarNum[4], 2);
    EXPECT_EQ(LevelLayer::getTotalStars(), 6);
    starLevels({{1, 0}});
    LevelLayer::loadLevelStarNum();
    EXPECT_EQ(LevelLayer::levelStarNum[0], 3) << "the array, not the store, is current after the first load";
}

TEST_F(LevelLayerTest, FrontierIsOnePastTheHighestStarredLevel) {
    struct Case {
        std::initializer_list<std::pair<int, int>> stars;
        int frontier;
    };
    for (const Case& c : {Case{{}, 1}, Case{{{1, 1}}, 2}, Case{{{1, 3}, {7, 1}}, 8}, Case{{{219, 2}}, 220},
                          Case{{{220, 1}}, 221}}) {
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);
        for (auto [level, n] : c.stars) LevelLayer::levelStarNum[level - 1] = n;
        EXPECT_EQ(LevelLayer::getFrontierLevel(), c.frontier);
    }
}

TEST_F(LevelLayerTest, OffersTheGivenUnlockedLevelElseTheFrontier) {
    starLevels({{1, 3}, {2, 2}, {3, 1}});
    struct Case {
        int level;
        int offered;
    };
    for (Case c : {Case{0, 4}, Case{2, 2}, Case{4, 4}, Case{9, 4}, Case{-3, 4}, Case{221, 4}}) {
        LevelLayer* map = enter(c.level);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(gameType, 1);
        EXPECT_EQ(map->getAutoLevel(), c.level);
        EXPECT_EQ(map->getCurLevel(), 4);
        EXPECT_EQ(map->getOfferedLevel(), c.offered) << c.level;
        EXPECT_EQ(dynamic_cast<engine::Text*>(map->getChildByName("num_level"))->getString(),
                  std::to_string(c.offered));
    }
    std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 3);
    EXPECT_EQ(enter(0)->getOfferedLevel(), 220) << "all levels starred: the last one";
}

TEST_F(LevelLayerTest, PlayStartsTheOfferedLevelOnce) {
    starLevels({{1, 2}});
    setDefaultBool("boost2", true);
    LevelLayer* map = enter(2, false, false);
    EXPECT_EQ(dynamic_cast<engine::Text*>(map->getChildByName("star_num"))->getString(), "2");
    EXPECT_EQ(dynamic_cast<engine::Text*>(map->getChildByName("num_lives"))->getString(), "5");
    auto* play = dynamic_cast<engine::Button*>(map->getChildByName("btn_play"));
    tap(play);
    tap(play);
    frames(2);
    GameLayer* table = runningTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getLevel(), 2);
    EXPECT_EQ(table->getAttempt(), 1) << "one table for two taps";
    EXPECT_FALSE(getDefaultBool("boost2"));
}

TEST_F(LevelLayerTest, NoLifeNoPlayUntilOneComesBack) {
    setDefaultInt("lastHeart", 0);
    setDefaultInt("lastHeartTime", kNow - 600);
    LevelLayer* map = enter(1);
    auto* play = dynamic_cast<engine::Button*>(map->getChildByName("btn_play"));
    EXPECT_EQ(map->getLives(), 0);
    EXPECT_FALSE(play->isEnabled());
    tap(play);
    frames(2);
    EXPECT_EQ(runningTable(), nullptr);

    engine::Clock::advance(300);
    frames(1);
    EXPECT_EQ(map->getLives(), 1);
    EXPECT_TRUE(play->isEnabled());
    tap(play);
    frames(2);
    ASSERT_NE(runningTable(), nullptr);
}

} // namespace
