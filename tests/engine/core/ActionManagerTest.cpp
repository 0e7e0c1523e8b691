/*
 * Tests the bookkeeping behind runAction: which actions are stepped, paused, stopped or released,
 * and when. Tests start actions through nodes, advance frames, and then read the nodes' values and
 * the running counts of a node or of the whole manager. A zero count for the manager after a
 * test's frames shows that no entry was left behind. The later tests deal with ownership: nodes
 * destroyed with actions running, one action object started in several places, and an action that
 * keeps a node alive.
 */
#include "CoreTestScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <functional>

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
    // Both actions of the first node stopped at half time, 30 of 60, while the other node's move
    // went on to its end.
    EXPECT_NEAR(a->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(a->getRotation(), 30, 1e-3);
    EXPECT_EQ(b->getPositionX(), 60);
}

TEST_F(ActionManagerTest, StopByTagAndStopOneAction) {
    auto n = addNode();
    auto spin = RepeatForever::create(RotateBy::create(1, 60.0f));
    spin->setTag(7);
    n->runAction(spin);
    // runAction returns the action that is really running, which is the one to hand to stopAction.
    auto move = n->runAction(MoveBy::create(1, Vec2(60, 0)));
    EXPECT_EQ(n->getActionByTag(7), spin.get());
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    n->stopAction(move);
    frames(10);
    // No frame passed between starting and stopping, so nothing may have moved at all.
    EXPECT_EQ(n->getPosition(), Vec2());
    EXPECT_EQ(n->getRotation(), 0);
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    auto n = Node::create();
    n->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    // More frames than the 0.5 s move needs, so an action that ran outside the scene would be over
    // by now.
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
    // Only frames spent in the scene count: 29 before the detachment and this one make the 30 of
    // 0.5 s.
    frames(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(n->getPositionX(), 30);
}

TEST_F(ActionManagerTest, AnActionStartedInsideAFrameFirstStepsInTheNext) {
    auto n = addNode();
    n->runAction(CallFunc::create([n] { n->runAction(MoveBy::create(0.5f, Vec2(30, 0))); }));
    frames(1); // the call runs and starts the move
    EXPECT_EQ(n->getPositionX(), 0);
    // The move begins in frame 2, so it has run 29 of its 30 frames here. Stepping it already in
    // the frame that started it would end it now.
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
    // One second of action time takes 60 / speed frames: 15 at speed 4, 30 at speed 2 and 120 at
    // speed 0.5.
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
    // The first round ends in frame 6, which accounts for the single call expected below.
    frames(6);
    n->removeFromParent();
    // The scene's reference went with removeFromParent; this drops the test's own. Two more rounds
    // would fit into the 12 frames that follow if the actions survived.
    n.reset();
    frames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
}

// One action object placed twice: each place runs a copy of its own, so
// every run goes the whole way and ends, none stepping with a stopped action.
TEST_F(ActionManagerTest, AnActionObjectPlacedTwiceRunsInEachPlace) {
    struct Case {
        const char* name;
        std::function<void(Node* a, Node* b, const RefPtr<MoveBy>& move)> start;
        // Expected x of each node at the end; 0 for b where the case leaves it alone.
        float endA, endB;
    };
    const Case cases[] = {
        {"on two nodes",
         [](Node* a, Node* b, const RefPtr<MoveBy>& move) {
             a->runAction(move);
             b->runAction(move);
         },
         30, 30},
        {"in two sequences at once",
         [](Node* a, Node* b, const RefPtr<MoveBy>& move) {
             a->runAction(Sequence::create(move, FadeOut::create(0.1f)));
             // Here the move runs from 0.25 s to 0.75 s and overlaps the one on the other node, so
             // the two uses cannot share one progress state.
             b->runAction(Sequence::create(DelayTime::create(0.25f), move));
         },
         30, 30},
        // Two moves by 30 from the same start on one node both end at 30.
        {"twice on one node",
         [](Node* a, Node*, const RefPtr<MoveBy>& move) {
             a->runAction(move);
             a->runAction(move);
         },
         30, 0},
        {"twice in one spawn",
         [](Node* a, Node*, const RefPtr<MoveBy>& move) { a->runAction(Spawn::create(move, move)); }, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = addNode(), b = addNode();
        c.start(a, b, MoveBy::create(0.5f, Vec2(30, 0)));
        // One second outlasts the longest case, which ends at 0.75 s.
        frames(60);
        EXPECT_EQ(a->getPositionX(), c.endA);
        EXPECT_EQ(b->getPositionX(), c.endB);
        EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
        a->removeFromParent();
        b->removeFromParent();
    }
}

TEST_F(ActionManagerTest, AFinishedActionRunsAgainFromTheStart) {
    auto n = addNode();
    auto move = MoveBy::create(0.5f, Vec2(30, 0));
    // The same pointer comes back, so an action not in use is run itself and not copied.
    EXPECT_EQ(n->runAction(move), move.get());
    frames(30);
    EXPECT_EQ(n->runAction(move), move.get()) << "a finished action is free to run again";
    frames(30);
    EXPECT_EQ(n->getPositionX(), 60);
    // Whichever of the two calls is evaluated first may take the free object; the other finds it
    // running and gets a copy.
    EXPECT_NE(n->runAction(move), n->runAction(move)) << "the second run is a copy";
}

// The last reference to a node may sit in an action (a captured pointer);
// releasing the finished action then destroys the node, whose destructor
// removes the node's own actions from the same manager.
TEST_F(ActionManagerTest, ReleasingAnActionThatHoldsTheLastReferenceToANode) {
    auto holder = addNode();
    {
        // This node never enters the scene, so its two moves stay paused and can leave the manager
        // only when the node is destroyed.
        RefPtr<Node> kept = Node::create();
        kept->runAction(MoveBy::create(1, Vec2(10, 0)));
        kept->runAction(MoveBy::create(2, Vec2(10, 0)));
        // The callback's capture holds a counted reference, which becomes the last one when this
        // block ends.
        holder->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([kept] {})));
        // This action must survive the removal that happens during the manager's own step; it
        // shows that the rest of the step is not disturbed.
        holder->runAction(MoveBy::create(1, Vec2(60, 0)));
    }
    frames(6); // the sequence ends and is released, and `kept` with it
    // The one left is the holder's move: the sequence is gone, and so are both moves of the
    // destroyed node.
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 1u);
    frames(54);
    // 6 + 54 frames make exactly the 1 s of the move, so it missed no step when the others were
    // removed.
    EXPECT_EQ(holder->getPositionX(), 60);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
}
