/*
 * Checks what a node keeps when it changes parents, within one scene and across a scene switch.
 * Actions and schedules must go on from where they were, while a plain removal cleans them up.
 * Progress is measured in frames of 1/60 s, so a lost or restarted action shows up as a wrong
 * position or angle.
 */
#include "CoreTestScene.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"

using namespace engine;
using engine::testing::TrackedScene;

namespace {
using NodeHierarchyTest = engine::testing::CoreTestScene;
}

TEST_F(NodeHierarchyTest, ReparentingMovesTheNodeWithItsActionsAndSchedules) {
    auto first = addNode(), second = addNode();
    auto dialog = Node::create();
    first->addChild(dialog, 0, "dialog");
    dialog->setTag(9);
    dialog->runAction(MoveBy::create(1, Vec2(60, 0)));
    int ticks = 0;
    dialog->schedule([&](float) { ++ticks; }, 0, "tick");
    frames(30);

    // addChild on a node that already has a parent moves it, with no removeChild first. The name
    // and tag lookups must follow.
    second->addChild(dialog);
    EXPECT_EQ(dialog->getParent(), second.get());
    EXPECT_EQ(first->getChildByName("dialog"), nullptr);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_EQ(second->getChildByName("dialog"), dialog.get());
    EXPECT_EQ(second->getChildByTag(9), dialog.get());
    frames(30);
    // 30 frames before the move and 30 after make up the full second; a restarted action would
    // stand at 30.
    EXPECT_EQ(dialog->getPositionX(), 60) << "the action went on across the re-parenting";
    EXPECT_EQ(ticks, 60);

    second->removeChild(dialog);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getReferenceCount(), 1) << "only this test holds it now";
    EXPECT_FALSE(dialog->isScheduled("tick")) << "removal cleans up";
}

// A process-wide panel moves into each new scene as it is built; the old
// scene is released after the fade without taking the panel along.
TEST_F(NodeHierarchyTest, APanelMovedIntoTheNextSceneOutlivesTheOldOne) {
    bool oldDestroyed = false;
    RefPtr<Node> panel = Node::create();
    {
        auto old = TrackedScene::create(&oldDestroyed);
        old->addChild(panel);
        director().replaceScene(old);
        frames(1);
    }
    panel->runAction(RepeatForever::create(RotateBy::create(1, 60.0f)));
    frames(30);

    auto next = Scene::create();
    // Takes the panel out of the scene that is still running, so it pauses until `next` enters.
    next->addChild(panel);
    EXPECT_FALSE(panel->isRunning()) << "waits for the next scene to enter";
    director().replaceScene(next, 1.0f);
    frames(60);
    EXPECT_TRUE(oldDestroyed);
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(panel->getParent(), next.get());
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u);
    // 30 frames in the old scene turn it by 30°, the 60 frames of the fade by another 60°.
    EXPECT_NEAR(panel->getRotation(), 90, 1e-3);
}
