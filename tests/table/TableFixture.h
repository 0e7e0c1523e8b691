#pragma once
// A headless card table for the screen tests: a fresh engine, settings in
// memory, a fixed seed, and helpers that play through touches.

#include "app/common/Settings.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "table/GameLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setAnimationSpeed(1);
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->addSearchPath("res");
        engine::UserDefault::useInMemoryStore();
        // The tutorials count as seen, so that play is free; guide tests
        // clear these keys.
        for (const char* guide : {"guide1", "guide3", "guide6"}) setDefaultBool(guide, true);
        engine::Random::seed(7);
        setHost(&host);
        engine::setLogSink([this](const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setAnimationSpeed(1);
        engine::setLogSink({});
        setHost(nullptr);
    }

    // Opens the table and runs the frame that starts the scene.
    GameLayer* open(int level, bool boost1 = false, bool boost2 = false, bool boost3 = false) {
        engine::RefPtr<engine::Scene> scene = GameLayer::createScene(level, boost1, boost2, boost3, false);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop();
        return static_cast<GameLayer*>(scene->getChildren().front().get());
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
    }

    // Frames until nothing moves (at most 30 s); false when still moving.
    static bool settle(const GameLayer* table) {
        for (int i = 0; i < 30 * 60; ++i) {
            bool busy = table->hasRunningAnimations();
            for (size_t c = 0; c < table->getState().cards.size() && !busy; ++c) busy = table->isCardBusy(int(c));
            if (!busy) return true;
            engine::Director::getInstance()->mainLoop();
        }
        return false;
    }

    // A touch at a design point, as the platform delivers it.
    static void touch(engine::Vec2 p) {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouch(engine::TouchPhase::Began, 0, p);
        engine::Director::getInstance()->mainLoop();
        dispatcher->dispatchTouch(engine::TouchPhase::Ended, 0, p);
    }

    // Touches the centre of card i as drawn.
    static void pick(const GameLayer* table, int i) {
        engine::Sprite3D* model = table->getCardModel(i);
        touch(model->getParent()->convertToWorldSpace(model->getPosition()));
    }

    RecordingHost host;
    std::vector<std::string> logs;
};
