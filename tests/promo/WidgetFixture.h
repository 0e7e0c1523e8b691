#pragma once
// The promotion widgets against the test server: PromoFixture's ground
// (fresh folder, short time-outs, the server), plus settings in memory, a
// recording host and audio, a running scene to hold the widgets, feed
// bodies built from picture names, and touches on the widgets' buttons.
// Every test starts and ends without widgets (a new process each time).

#include "tests/promo/PromoFixture.h"

#include "app/common/Settings.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/UserDefault.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "promo/PromoWidgetKit.h"
#include "promo/PromoWidgets.h"

#include <initializer_list>

class WidgetFixture : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res");
        engine::UserDefault::useInMemoryStore();
        auto audio = std::make_unique<engine::NullAudioBackend>();
        m_audio = audio.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(audio));
        setHost(&host);
        destroyPromoWidgets();
        enterScene();
    }
    void TearDown() override {
        destroyPromoWidgets();
        setHost(nullptr);
        resetHostBridge();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        PromoFixture::TearDown();
    }

    // A new running scene with an empty layer; widgets join the layer.
    void enterScene() {
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        engine::RefPtr<engine::Layer> layer = engine::Layer::create();
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop();
        m_layer = layer.get();
    }
    engine::Layer* layer() const { return m_layer; }

    // --- what the server answers -------------------------------------------------------
    std::string picture(const std::string& name) { return server().url("/img/" + name); }
    static std::string link(const std::string& name) { return "https://tablora.example/" + name; }
    // A width × height picture under /img/name.
    void servePicture(const std::string& name, int width = 64, int height = 64) {
        ASSERT_TRUE(server().picture("/img/" + name, width, height)) << name;
    }
    void servePictures(std::initializer_list<std::string> names) {
        for (const std::string& name : names) servePicture(name);
    }
    // Feed 1: a header, then name, picture, link, "1", "new" for each.
    void serveGames(const std::vector<std::string>& names) {
        std::string body = "header";
        for (const std::string& name : names)
            for (const std::string& field : {name, picture(name), link(name), std::string("1"), std::string("new")})
                body += "*" + field;
        ASSERT_TRUE(server().body("/ad/get_games_from_tessera2d.php", body + "*"));
    }
    // Feed 2: 8 header bytes, then picture and link pairs.
    void serveMoreGames(const std::vector<std::string>& names) {
        std::string body = "TABLORA1";
        for (const std::string& name : names) body += picture(name) + "*" + link(name) + "*";
        ASSERT_TRUE(server().body("/ad/new_more/new_more.php", body));
    }
    // Feeds 3 and 4: link, tab, picture on a line each.
    std::string linesOf(const std::vector<std::string>& names) {
        std::string body;
        for (const std::string& name : names) body += link(name) + "\t" + picture(name) + "\n";
        return body;
    }
    void serveBigGames(const std::vector<std::string>& names) {
        ASSERT_TRUE(server().body("/newgame/bigad.php", linesOf(names)));
    }
    void serveSettingGames(const std::vector<std::string>& names) {
        ASSERT_TRUE(server().body("/left_ad/left_ad.php", linesOf(names)));
    }

    // --- time and waiting ------------------------------------------------------------------
    // Frames until every feed sent was answered and every picture asked for
    // arrived or failed.
    void pumpAll() {
        pumpUntil([] {
            return HttpHelper::getCompletedCount() >= HttpHelper::getSentCount() &&
                   ImageNotificationCenter::sharedImageNotificationCenter()->getObserverCount() == 0;
        });
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    // --- touches -------------------------------------------------------------------------------
    static void tap(const engine::Node* button) {
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
        auto* director = engine::Director::getInstance();
        director->refreshDrawingOrder();
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Began, 1, at);
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Ended, 1, at);
    }

    // What reached the host since the last call.
    RecordingHost::Calls hostCalls() { return host.take(); }
    std::vector<std::string> effects() { return m_audio->takeEffects(); }

    RecordingHost host;

private:
    engine::Layer* m_layer = nullptr;
    engine::NullAudioBackend* m_audio = nullptr;
};
