#pragma once
// A running scene with one node to animate; frames step exactly 1/60 s.

#include "engine/core/Director.h"

#include <gtest/gtest.h>

namespace engine::testing {

class ActionTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(); // the scene enters
    }
    void TearDown() override { Director::getInstance()->reset(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }

    RefPtr<Scene> scene;
    RefPtr<Node> node;
};

} // namespace engine::testing
