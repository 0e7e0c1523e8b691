#pragma once
// The core tests' running scene, with one node to animate.

#include "tests/engine/core/CoreTestScene.h"

namespace engine::testing {

class ActionTestScene : public CoreTestScene {
protected:
    void SetUp() override {
        CoreTestScene::SetUp();
        node = addNode();
    }

    RefPtr<Node> node;
};

} // namespace engine::testing
