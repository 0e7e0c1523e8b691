/*
 * Runs one scene through a single frame without a fixture, then resets the shared director.
 */
#include "engine/core/Director.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Smoke, RunsAFrame) {
    auto scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene.get());
    Director::getInstance()->reset();
}
