/*
 * Boots a fresh engine before each test and gives derived fixtures the means to drive a level map
 * without a window. Settings, star counts and the dialogs' instances outlive a test, so SetUp puts
 * them back to a known start and TearDown unhooks what points into the fixture. A test stores its
 * settings first, then calls enter, which builds the map from them and discards what the arrival
 * recorded. Touches go straight to the dispatcher, while time moves only through frames and
 * seconds, so a test decides exactly what has run before it looks.
 */
#pragma once
// A headless level map: a fresh engine, settings in memory, a recording
// host and audio, a fixed clock, and helpers that enter the map, touch its
// widgets and read what it shows.

#include "app/common/LayoutWidget.h"
#include "app/common/Settings.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "i18n/I18N.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GamePiggyBankSuccessLayer.h"
#include "map/GameTreasureBoxLayer.h"
#include "map/LevelLayer.h"
#include "table/GameLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MapTest : public ::testing::Test {
public:
    // 10:00:00 of some day.
    static constexpr int kNow = 1'700'006'400;

    // The engine is reset first and the settings store is replaced before defaults are written,
    // since values written earlier would go to the old store. A derived fixture must therefore
    // call this before it sets its own keys.
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->addSearchPath("res");
        engine::UserDefault::useInMemoryStore();
        engine::Clock::setFixed(kNow);
        engine::Random::seed(7);
        auto audio = std::make_unique<engine::NullAudioBackend>();
        // Ownership moves to the audio engine on the next line, so the raw pointer is taken
        // beforehand. It may be used until TearDown replaces the backend.
        m_audio = audio.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(audio));
        setHost(&host);
        I18N::LanguageId = I18N::English;
        setDefaultInt("max_live", 5);
        setDefaultInt("first_show", kNow - 10); // a starter-pack cycle runs
        LevelLayer::isinitlsn = false;          // a new process
        // The dialogs that live from scene to scene start anew: their touch
        // listeners went with the last reset.
        GameTreasureBoxLayer::destroyInstance();
        GamePiggyBankLayer::destroyInstance();
        GamePiggyBankSuccessLayer::destroyInstance();
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);

        // The node serves as the key under which the four observers are registered, so TearDown
        // can remove them in one call.
        m_observer = engine::Node::create();
        for (const char* name : {"showGoldShop", "flushHeart", "GameTargetVisbleChange", "showmoney"})
            engine::NotificationCenter::getInstance()->addObserver(m_observer, name,
                                                                    [this, name] { posted.emplace_back(name); });
    }
    // The observers go first because their lambdas capture this fixture, and the host is detached
    // because it is a member that dies with it.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_observer);
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        engine::Clock::useSystem();
        setHost(nullptr);
        resetHostBridge();
    }

    // Writes the saved star counts under their settings keys, so it has to run before enter: {2,
    // 3} stores 3 under "lv2sn".
    static void starLevels(std::initializer_list<std::pair<int, int>> stars) {
        for (auto [level, n] : stars) setDefaultInt(settingKey("lv%dsn", level).c_str(), n);
    }
    static void starAllLevels(int stars) {
        for (int level = 1; level <= LevelLayer::kLevelCount; ++level)
            setDefaultInt(settingKey("lv%dsn", level).c_str(), stars);
    }

    // Enters a new map (as the running scene) and runs its first frame.
    LevelLayer* enter(int level = 0, bool fromTitle = false, bool afterWin = false) {
        // Holds a reference to the scene while the first frame runs. What the arrival sent to the
        // host, posted or played in that frame is then dropped, so a test sees what follows.
        // Returns null if the scene is empty or its first child is not a LevelLayer.
        engine::RefPtr<engine::Scene> scene = LevelLayer::createScene(level, fromTitle, afterWin);
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
        host.take();
        posted.clear();
        m_audio->takeEffects();
        return scene->getChildren().empty() ? nullptr : dynamic_cast<LevelLayer*>(scene->getChildren().front().get());
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
    }
    // Counts 60 frames to the second; adding 0.5 rounds to the nearest frame, so 1.4 s gives 84
    // frames even if the float product falls just below.
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    static engine::Vec2 centreOf(const engine::Node* widget) {
        const engine::Size size = widget->getContentSize();
        return widget->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // The drawing order is refreshed before dispatching, because nodes may have been added or
    // moved since the last frame.
    static void touch(engine::TouchPhase phase, engine::Vec2 point) {
        auto* director = engine::Director::getInstance();
        director->refreshDrawingOrder();
        director->getEventDispatcher()->dispatchTouch(phase, 1, point);
    }
    // A null widget fails the test, but the assertion leaves just this helper; the calling test
    // runs on.
    static void tap(const engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        tapAt(centreOf(widget));
    }
    // Both phases come at one point with no frame between them, so a tap moves no animation
    // forward.
    static void tapAt(engine::Vec2 point) {
        touch(engine::TouchPhase::Began, point);
        touch(engine::TouchPhase::Ended, point);
    }

    // The visible pool button of a level, scrolled into view first.
    static const LevelLayer::LevelItem* levelButton(LevelLayer* map, int level) {
        // Jumps without a scroll animation, then runs a frame so the map can react to the new
        // position before the button is looked up.
        map->getMapView()->jumpToPercentVertical(scrollPercentFor(level));
        frames(1);
        return map->findLevelItem(level);
    }
    static float scrollPercentFor(int level);

    static std::string label(const engine::Node* node) { return getLabelString(node); }

    static GameLayer* runningTable() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<GameLayer*>(scene->getChildren().front().get())
                                                      : nullptr;
    }

    // Hands over the sounds recorded so far and empties the record, so calling it just before an
    // action isolates that action's sounds.
    std::vector<std::string> takeEffects() { return m_audio->takeEffects(); }
    // Counts since the last enter, and just for the four names observed in SetUp; another name
    // gives 0.
    size_t postedCount(const std::string& name) const {
        return static_cast<size_t>(std::count(posted.begin(), posted.end(), name));
    }

    RecordingHost host;
    std::vector<std::string> posted;
    engine::NullAudioBackend* m_audio = nullptr;

private:
    engine::RefPtr<engine::Node> m_observer;
};

#include "map/MapItemPos.h"

// Defined after the class because it needs the header included just above. Levels count from 1 and
// the helper from 0, so level 1 asks for index 0.
inline float MapTest::scrollPercentFor(int level) { return scrollPercentForLevel(level - 1); }
