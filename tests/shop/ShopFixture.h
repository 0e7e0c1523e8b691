#pragma once
// A headless scene holding one shop: a fresh engine, settings in memory, a
// recording host and audio, a fixed clock; helpers to run frames, touch
// widgets and read what was posted, played and sent.

#include "app/common/Settings.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "i18n/I18N.h"
#include "map/AchievementLayer.h"
#include "shop/ShopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class ShopTest : public ::testing::Test {
protected:
    static constexpr int kNow = 1'700'000'000;

    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->addSearchPath("res");
        engine::UserDefault::useInMemoryStore();
        engine::Clock::setFixed(kNow);
        auto audio = std::make_unique<engine::NullAudioBackend>();
        m_audio = audio.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(audio));
        resetHostBridge();
        setHost(&host);
        I18N::LanguageId = I18N::English;
        gameType = 1;
        AchievementLayer::isfirst = true;
        m_observer = engine::Node::create();
        for (const char* name : {"showGoldShop", "showmoney", "easeshowmoney", "propflush", "flushHeart",
                                 "showPiggyBankBuySuccess", "GameTargetVisbleChange", "closeNewGameBtnNode",
                                 "ShowNewGameBtnNode", "showOurBigAd", "useshuffleprop", "usejokerprop"})
            engine::NotificationCenter::getInstance()->addObserver(m_observer, name,
                                                                    [this, name] { posted.emplace_back(name); });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_observer);
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        engine::Clock::useSystem();
        resetHostBridge();
    }

    // A running scene whose layer holds a new shop (built with the store as
    // it stands), after one frame; what was posted and played so far is
    // forgotten.
    ShopLayer* openShop(engine::Node* parent = nullptr) {
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        engine::RefPtr<engine::Node> layer(parent);
        if (!layer) layer = engine::Layer::create();
        scene->addChild(layer);
        engine::RefPtr<ShopLayer> shop = ShopLayer::create();
        layer->addChild(shop, 10);
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
        forget();
        return shop.get();
    }

    void forget() {
        posted.clear();
        m_audio->takeEffects();
        host.take();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
    }

    // A finger down and up on the centre of the widget as drawn.
    static void tap(const engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace({size.width / 2, size.height / 2});
        auto* director = engine::Director::getInstance();
        director->refreshDrawingOrder();
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Began, 1, at);
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Ended, 1, at);
    }

    // The string of the label of that name under `root`; "?" when missing.
    static std::string label(engine::Node* root, const std::string& name) {
        auto* text = root ? dynamic_cast<engine::Text*>(root->findDescendant(name)) : nullptr;
        return text ? text->getString() : "?";
    }

    size_t postedCount(const std::string& name) const {
        return static_cast<size_t>(std::count(posted.begin(), posted.end(), name));
    }
    long played(const char* sound) const {
        const std::vector<std::string>& effects = m_audio->getEffects();
        return std::count(effects.begin(), effects.end(), std::string("sound/") + sound + ".ogg");
    }

    RecordingHost host;
    std::vector<std::string> posted;
    engine::NullAudioBackend* m_audio = nullptr;

private:
    engine::RefPtr<engine::Node> m_observer;
};
