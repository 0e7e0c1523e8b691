#pragma once
// A running scene for core tests; frames step exactly 1/60 s.

#include "engine/core/Director.h"

#include <gtest/gtest.h>

namespace engine::testing {

class CoreTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(); // the scene enters
    }
    void TearDown() override { Director::getInstance()->reset(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }
    static Director& director() { return *Director::getInstance(); }

    // A child of the running scene.
    RefPtr<Node> addNode() {
        auto n = Node::create();
        scene->addChild(n);
        return n;
    }

    RefPtr<Scene> scene;
};

// A scene that reports its destruction.
class TrackedScene : public Scene {
public:
    static RefPtr<TrackedScene> create(bool* destroyed) {
        auto s = makeRef<TrackedScene>();
        s->m_destroyed = destroyed;
        return s;
    }
    ~TrackedScene() override {
        if (m_destroyed) *m_destroyed = true;
    }

private:
    bool* m_destroyed = nullptr;
};

} // namespace engine::testing
