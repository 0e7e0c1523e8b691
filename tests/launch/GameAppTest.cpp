#include "launch/GameApp.h"

#include "launch/LoginLayer.h"

#include "app/common/Settings.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/Button.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/System.h"
#include "engine/services/UserDefault.h"
#include "host/HostBridge.h"
#include "i18n/I18N.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::useInMemoryStore();
        engine::System::setLanguageCode("en");
        auto backend = std::make_unique<engine::NullAudioBackend>();
        audio = backend.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(backend));
        restart();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::System::setLanguageCode("");
        resetHostBridge();
    }
    // A new process on the same settings store.
    void restart() {
        engine::Director::getInstance()->reset();
        resetHostBridge();
        I18N::LanguageId = -7;
        gameType = -1;
    }
    void launch() {
        ASSERT_TRUE(app.launch());
        engine::Director::getInstance()->mainLoop();
    }

    GameApp app;
    engine::NullAudioBackend* audio = nullptr;
};

TEST_F(GameAppTest, FirstLaunchWritesTheDefaults) {
    launch();
    struct IntCase {
        const char* key;
        int value;
    };
    for (IntCase c : {IntCase{"gold", 0}, IntCase{"cardbacktype", 1}, IntCase{"shuffleprop", 0},
                      IntCase{"jokerprop", 0}, IntCase{"undoprop", 5}, IntCase{"language", -1}, IntCase{"version", 2},
                      IntCase{"max_live", 5}, IntCase{"enter_times", 1}}) {
        // a default the readers would not assume proves the value was written
        EXPECT_EQ(getDefaultInt(c.key, -99), c.value) << c.key;
    }
    struct BoolCase {
        const char* key;
        bool value;
    };
    for (BoolCase c : {BoolCase{"music", true}, BoolCase{"sound", true}, BoolCase{"havecardback1", true},
                       BoolCase{"havecardback2", false}, BoolCase{"havecardback3", false}, BoolCase{"guide1", false},
                       BoolCase{"guide3", false}, BoolCase{"noads", false}, BoolCase{"rate12", false},
                       BoolCase{"rateclick", false}, BoolCase{"notshowtip", false}, BoolCase{"isExist0.82", true}}) {
        EXPECT_EQ(getDefaultBool(c.key, !c.value), c.value) << c.key;
    }
}

TEST_F(GameAppTest, SecondLaunchKeepsThePlayersValues) {
    launch();
    setDefaultInt("gold", 120);
    setDefaultInt("undoprop", 0);
    restart();
    launch();
    EXPECT_EQ(getDefaultInt("gold"), 120);
    EXPECT_EQ(getDefaultInt("undoprop"), 0);
    EXPECT_EQ(getDefaultInt("enter_times"), 2);
}

TEST_F(GameAppTest, LanguageFollowsTheSystemUntilThePlayerPicksOne) {
    struct Case {
        const char* system;
        int stored; // -1: never picked
        int expected;
    };
    for (Case c : {Case{"it", -1, 0}, Case{"hi", -1, 0}, Case{"pt", -1, 1}, Case{"zh", -1, 9}, Case{"fr", 6, 6},
                   Case{"de", 4, 4}}) {
        engine::UserDefault::useInMemoryStore();
        if (c.stored != -1) {
            launch(); // a first run, then the player's choice
            setDefaultInt("language", c.stored);
        }
        restart();
        engine::System::setLanguageCode(c.system);
        launch();
        EXPECT_EQ(I18N::LanguageId, c.expected) << c.system;
        EXPECT_EQ(getDefaultInt("language"), c.stored) << "the choice is not written back";
    }
}

TEST_F(GameAppTest, ShowsTheTitleAtOnceWithHalfVolumeMusic) {
    launch();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->findDescendant("LoginLayer"), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isInTransition());
    EXPECT_EQ(gameType, 0);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.5f);
    EXPECT_TRUE(audio->isMusicPlaying());
}

// The title's Play button leads to the level map through the scene fade.
TEST_F(GameAppTest, PlayOnTheTitleOpensTheMap) {
    launch();
    auto* title = dynamic_cast<LoginLayer*>(engine::Director::getInstance()->getRunningScene()->findDescendant("LoginLayer"));
    ASSERT_NE(title, nullptr);
    for (int frame = 0; frame < 600 && !title->isIntroDone(); ++frame) engine::Director::getInstance()->mainLoop();
    ASSERT_TRUE(title->isIntroDone()) << "the menu has entered";
    auto* play = dynamic_cast<engine::Button*>(
        engine::Director::getInstance()->getRunningScene()->findDescendant("button_play"));
    ASSERT_NE(play, nullptr);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 centre = play->convertToWorldSpace(
        {play->getContentSize().width / 2, play->getContentSize().height / 2});
    dispatcher->dispatchTouch(engine::TouchPhase::Began, 0, centre);
    dispatcher->dispatchTouch(engine::TouchPhase::Ended, 0, centre);
    for (int frame = 0; frame < 61; ++frame) engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(gameType, 1);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene()->findDescendant("btn_play"), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isInTransition());
}

// A purchase left pending by the last run is granted at the title's first
// frame; later reports from a host thread are stored by the frames.
TEST_F(GameAppTest, GrantsAPendingPurchaseAtTheFirstFrameAndPollsTheHostEachFrame) {
    setDefaultInt("game_bought_item", 4);
    launch(); // the first run's defaults start "gold" at 0
    EXPECT_EQ(getBoughtItemParm(), -1);
    EXPECT_EQ(getDefaultInt("game_bought_item"), -1);
    EXPECT_EQ(getDefaultInt("gold"), 2500);
    std::thread([] { reportItemBought(99); }).join(); // no such product: consumed, nothing granted
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(getDefaultInt("game_bought_item"), -1);
    EXPECT_EQ(getDefaultInt("gold"), 2500);
}

TEST_F(GameAppTest, BackgroundStopsFramesAndLeavesMusicAlone) {
    launch();
    auto* director = engine::Director::getInstance();
    uint64_t frames = director->getTotalFrames();
    app.enterBackground();
    director->mainLoop();
    EXPECT_EQ(director->getTotalFrames(), frames);
    EXPECT_TRUE(audio->isMusicPlaying());
    app.enterForeground();
    director->mainLoop();
    EXPECT_EQ(director->getTotalFrames(), frames + 1);
    EXPECT_TRUE(audio->isMusicPlaying());
}

} // namespace
