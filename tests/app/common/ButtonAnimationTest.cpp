/*
 * Checks the delayed start of a button's looping animation by running the director's main loop
 * frame by frame. The timeline must be attached to the button and the scene running before the
 * loop is asked for, since the delay passes in those frames.
 */
#include "app/common/ButtonAnimation.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"

#include <gtest/gtest.h>

namespace {

TEST(ButtonAnimationTest, LoopStartsAfterFromFramesAndStopEndsIt) {
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<engine::Node> button = engine::Node::create();
    scene->addChild(button);
    director->runWithScene(scene);
    director->mainLoop();
    engine::RefPtr<engine::ActionTimeline> timeline = engine::ActionTimeline::create(nullptr);
    button->runAction(timeline);
    timeline->gotoFrameAndPause(0);

    showButtonAni(button, timeline, 30, 60);
    // 25 frames stay short of the delay of 30; the next 10 make 35 and pass it.
    for (int i = 0; i < 25; ++i) director->mainLoop();
    EXPECT_FALSE(timeline->isPlaying());
    for (int i = 0; i < 10; ++i) director->mainLoop();
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_TRUE(timeline->isLooping());
    EXPECT_EQ(timeline->getStartFrame(), 30);

    stopButtonAni(button);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    director->reset();
}

} // namespace
