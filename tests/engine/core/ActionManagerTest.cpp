#include "CoreTestScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"

using namespace engine;

namespace {
using ActionManagerTest = engine::testing::CoreTestScene;
}

TEST_F(ActionManagerTest, StopAllActionsStopsOnlyThatNode) {
    auto a = addNode(), b = addNode();
    a->runAction(MoveBy::create(1, Vec2(60, 0)));
    a->runAction(RepeatForever::create(RotateBy::create(1, 60.0f)));
    b->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(30);
    a->stopAllActions();
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    frames(30);
    EXPECT_NEAR(a->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(a->getRotation(), 30, 1e-3);
    EXPECT_EQ(b->getPositionX(), 60);
}

TEST_F(ActionManagerTest, StopByTagAndStopOneAction) {
    auto n = addNode();
    auto spin = RepeatForever::create(RotateBy::create(1, 60.0f));
    spin->setTag(7);
    n->runAction(spin);
    auto move = n->runAction(MoveBy::create(1, Vec2(60, 0)));
    EXPECT_EQ(n->getActionByTag(7), spin.get());
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    n->stopAction(move);
    frames(10);
    EXPECT_EQ(n->getPosition(), Vec2());
    EXPECT_EQ(n->getRotation(), 0);
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    auto n = Node::create();
    n->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    frames(40);
    EXPECT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    frames(29);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    // Detached without cleanup: paused, not dropped; it resumes when re-added.
    n->removeFromParentAndCleanup(false);
    frames(10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    scene->addChild(n);
    frames(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(n->getPositionX(), 30);
}

TEST_F(ActionManagerTest, AnActionStartedInsideAFrameFirstStepsInTheNext) {
    auto n = addNode();
    n->runAction(CallFunc::create([n] { n->runAction(MoveBy::create(0.5f, Vec2(30, 0))); }));
    frames(1); // the call runs and starts the move
    EXPECT_EQ(n->getPositionX(), 0);
    frames(29);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->getPositionX(), 30);
}

TEST_F(ActionManagerTest, AnimationSpeedScalesActionsAndTimers) {
    struct Case {
        float speed;
        int framesForOneSecond;
    };
    for (Case c : {Case{4, 15}, Case{2, 30}, Case{0.5f, 120}}) {
        SCOPED_TRACE(c.speed);
        director().setAnimationSpeed(c.speed);
        auto n = addNode();
        int fired = 0;
        n->runAction(MoveBy::create(1, Vec2(10, 0)));
        n->scheduleOnce([&](float) { ++fired; }, 1, "once");
        frames(c.framesForOneSecond - 1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(fired, 0);
        frames(1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(fired, 1);
        n->removeFromParent();
    }
    director().setAnimationSpeed(1);
}

TEST_F(ActionManagerTest, DestroyedNodeTakesItsActionsAlong) {
    auto n = addNode();
    int calls = 0;
    n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)),
                                                       CallFunc::create([&] { ++calls; }))));
    frames(6);
    n->removeFromParent();
    n.reset();
    frames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
}
