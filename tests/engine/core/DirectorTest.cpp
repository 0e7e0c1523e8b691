/*
 * Steps the shared Director frame by frame and checks when scene switches, fades, pauses, queued
 * work and drawing take effect. replaceScene only records a request, so a test must run a frame
 * before it can see the new scene. Scene lifetime is watched through the flag a TrackedScene sets
 * in its destructor; the inner blocks drop the test's own reference, which leaves the director as
 * the holder.
 */
#include "CoreTestScene.h"

#include "engine/actions/MoveBy.h"

#include <thread>

using namespace engine;
using engine::testing::TrackedScene;

namespace {

// Both halves of a tap use touch id 1, so the Ended closes the touch and a later tap starts a new
// one. The handler captures the fixture, which outlives the listener's use within the test.
class DirectorTest : public engine::testing::CoreTestScene {
protected:
    int touchesHeard = 0;
    void listenForTouches(Node* node) {
        auto l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            ++touchesHeard;
            return true;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    }
    void tap() {
        director().getEventDispatcher()->dispatchTouch(TouchPhase::Began, 1, {10, 10});
        director().getEventDispatcher()->dispatchTouch(TouchPhase::Ended, 1, {10, 10});
    }
};

} // namespace

TEST_F(DirectorTest, ReplaceTakesEffectAtTheStartOfTheNextFrame) {
    auto next = Scene::create();
    director().replaceScene(next);
    EXPECT_EQ(director().getRunningScene(), scene.get());
    EXPECT_TRUE(scene->isRunning());
    frames(1);
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(DirectorTest, ASceneMayReplaceItselfFromItsOwnHandler) {
    bool oldDestroyed = false;
    RefPtr<Scene> next = Scene::create();
    {
        auto old = TrackedScene::create(&oldDestroyed);
        // The handler holds a raw pointer to its scene. A RefPtr would form a cycle, scene to
        // schedule to scene, and the destructor would not run.
        old->schedule([old = old.get(), next](float) {
            director().replaceScene(next);
            old->unschedule("replace"); // the scene is still whole here
        }, 0, "replace");
        director().replaceScene(old);
        // One frame does both: the switch to `old` is applied at its start, then the timer with
        // interval 0 fires.
        frames(1); // old enters, and its handler asks for the switch
    }
    // The test's reference is gone by now, so the scene lives only because the switch is still
    // pending.
    EXPECT_FALSE(oldDestroyed);
    EXPECT_NE(director().getRunningScene(), next.get());
    frames(1); // applied: released at once without a fade
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_TRUE(oldDestroyed);
}

TEST_F(DirectorTest, FadeReleasesTheOldSceneAfterOneSecondAndIgnoresTouchesMeanwhile) {
    bool oldDestroyed = false;
    {
        auto old = TrackedScene::create(&oldDestroyed);
        director().replaceScene(old);
        frames(1);
    }
    auto next = Scene::create();
    listenForTouches(next);
    director().replaceScene(next, 1.0f);
    // Frame 1 of 60: the switch is applied and the fade takes its first step.
    frames(1);
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_TRUE(director().isInTransition());
    tap();
    EXPECT_EQ(touchesHeard, 0);
    // Brings the fade to 59 of 60 frames, the last one on which the old scene must still exist.
    frames(58);
    EXPECT_FALSE(oldDestroyed) << "released before the fade ended";
    frames(1);
    EXPECT_TRUE(oldDestroyed) << "not released when the fade ended";
    EXPECT_FALSE(director().isInTransition());
    tap();
    EXPECT_EQ(touchesHeard, 1);
}

TEST_F(DirectorTest, AFadeOfAnyLengthEndsOnTheFrameThatCompletesIt) {
    struct Case {
        float seconds;
        int frames;
    };
    // At 60 frames a second 0.25 s is 15 frames, so the old scene must survive frame 14 and be
    // gone after frame 15. The longer fades check that summing many float steps doesn't shift the
    // end by a frame.
    for (Case c : {Case{0.25f, 15}, Case{2, 120}, Case{3.5f, 210}}) {
        SCOPED_TRACE(c.seconds);
        bool oldDestroyed = false;
        {
            auto old = TrackedScene::create(&oldDestroyed);
            director().replaceScene(old);
            frames(1);
        }
        director().replaceScene(Scene::create(), c.seconds);
        frames(c.frames - 1);
        EXPECT_FALSE(oldDestroyed) << "released before the fade ended";
        frames(1);
        EXPECT_TRUE(oldDestroyed) << "not released when the fade ended";
        EXPECT_FALSE(director().isInTransition());
    }
}

TEST_F(DirectorTest, ReplacingTheRunningSceneWithItselfKeepsItWhole) {
    auto n = addNode();
    n->runAction(MoveBy::create(2, Vec2(120, 0)));
    director().replaceScene(scene, 1.0f);
    // 120 frames are the full 2 s of the move. Ending exactly at 120 shows that the request
    // neither stopped nor restarted the action.
    frames(120);
    EXPECT_EQ(n->getPositionX(), 120);
    EXPECT_TRUE(scene->isRunning());
}

TEST_F(DirectorTest, BackgroundStopsTicksAndForegroundRestartsThem) {
    auto n = addNode();
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(30);
    director().stopAnimation();
    const uint64_t total = director().getTotalFrames();
    // If these frames counted, the move would already be finished at 60 instead of waiting halfway
    // at 30.
    frames(100);
    EXPECT_EQ(director().getTotalFrames(), total);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    director().startAnimation();
    frames(30);
    EXPECT_EQ(n->getPositionX(), 60);
}

TEST_F(DirectorTest, WorkQueuedFromAnotherThreadRunsAtTheNextFrame) {
    bool ran = false;
    // join() makes sure the work is queued before the check. The function itself runs inside
    // mainLoop on the test's thread, so a plain bool is enough.
    std::thread([&] { director().runOnMainThread([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);
    frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(DirectorTest, DrawsTheSceneThroughTheRenderer) {
    struct CountingRenderer : NullRenderer {
        int frames = 0;
        void beginFrame() override { ++frames; }
    } renderer;
    director().setRenderer(&renderer);
    frames(2);
    director().stopAnimation();
    frames(2);
    // The renderer is a local, so the director must let go of it before the test returns.
    director().setRenderer(nullptr);
    EXPECT_EQ(renderer.frames, 2);
}
