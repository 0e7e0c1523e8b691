#pragma once
// A headless card table with its result screen: a fresh engine, settings
// in memory, a recording host and audio, a fixed clock, and helpers that
// end a level with a scripted ending and tap the screens' buttons.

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
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "i18n/I18N.h"
#include "map/AchievementLayer.h"
#include "map/GamePiggyBankLayer.h"
#include "map/LevelLayer.h"
#include "results/ClearLayer.h"
#include "table/GameLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class ResultTest : public ::testing::Test {
protected:
    static constexpr int kNow = 1'700'000'000;

    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->addSearchPath("res");
        engine::UserDefault::useInMemoryStore();
        engine::Clock::setFixed(kNow);
        engine::Random::seed(7);
        auto audio = std::make_unique<engine::NullAudioBackend>();
        m_audio = audio.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(audio));
        setHost(&host);
        I18N::LanguageId = I18N::English;
        setDefaultInt("max_live", 5);
        // The tutorials count as seen, so that the table takes any card.
        for (const char* guide : {"guide1", "guide3", "guide6"}) setDefaultBool(guide, true);
        // A new process: nothing loaded yet.
        LevelLayer::isinitlsn = false;
        AchievementLayer::isfirst = true;
        GamePiggyBankLayer::destroyInstance(); // its listeners went with the last reset

        m_observer = engine::Node::create();
        for (const char* name : {"showPiggyBankFull", "easeshowmoney", "showGoldShop", "ShowNewGameBtnNode",
                                 "closeNewGameBtnNode", "showClearLayer"})
            engine::NotificationCenter::getInstance()->addObserver(m_observer, name,
                                                                    [this, name] { posted.emplace_back(name); });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_observer);
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        engine::Clock::useSystem();
        setHost(nullptr);
        resetHostBridge();
    }

    // Opens a table for the level (the result screen is built with it) and
    // forgets what the host heard so far.
    GameLayer* open(int level) {
        engine::RefPtr<engine::Scene> scene = GameLayer::createScene(level, false, false, false, false);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
        host.take();
        posted.clear();
        m_audio->takeEffects();
        return static_cast<GameLayer*>(scene->getChildren().front().get());
    }

    // Opens the level and ends it at once with a scripted ending.
    ClearLayer* end(int level, int score, int cardsLeft, bool stockTouched = true) {
        GameLayer* table = open(level);
        if (!table || !table->getClearLayer()) return nullptr;
        LevelEnding ending;
        ending.level = level;
        ending.score = score;
        ending.tableCardsLeft = cardsLeft;
        ending.tableCardsAtStart = table->getTableCardsAtStart();
        ending.stockTouched = stockTouched;
        table->getClearLayer()->show(ending);
        return table->getClearLayer();
    }

    // Frames until the table is still (at most 30 s); false when still moving.
    static bool settle(const GameLayer* table) {
        for (int i = 0; i < 30 * 60; ++i) {
            bool busy = table->hasRunningAnimations();
            for (size_t c = 0; c < table->getState().cards.size() && !busy; ++c) busy = table->isCardBusy(int(c));
            if (!busy) return true;
            engine::Director::getInstance()->mainLoop();
        }
        return false;
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    // A finger down and up on the centre of the widget.
    static void tap(engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    static void tapAt(engine::Vec2 point) {
        auto* director = engine::Director::getInstance();
        director->refreshDrawingOrder();
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Began, 1, point);
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Ended, 1, point);
    }

    // A named widget of one of the result screens.
    static engine::Node* widget(engine::Node* screen, const std::string& name) {
        return screen ? screen->findDescendant(name) : nullptr;
    }
    // The text of a label (plain or from a glyph sheet); "?" when missing.
    static std::string label(engine::Node* screen, const std::string& name) {
        engine::Node* node = widget(screen, name);
        if (auto* text = dynamic_cast<engine::Text*>(node)) return text->getString();
        if (auto* atlas = dynamic_cast<engine::TextAtlas*>(node)) return atlas->getString();
        return "?";
    }

    // The layer of the running scene, when it is of type T.
    template <class T>
    static T* running() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<T*>(scene->getChildren().front().get())
                                                      : nullptr;
    }

    static int stored(const char* pattern, int number, int def = 0) {
        return getDefaultInt(settingKey(pattern, number).c_str(), def);
    }
    size_t postedCount(const std::string& name) const {
        return static_cast<size_t>(std::count(posted.begin(), posted.end(), name));
    }
    const std::vector<std::string>& effects() const { return m_audio->getEffects(); }

    RecordingHost host;
    std::vector<std::string> posted;
    engine::NullAudioBackend* m_audio = nullptr;

private:
    engine::RefPtr<engine::Node> m_observer;
};
