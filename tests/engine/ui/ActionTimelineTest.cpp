#include "UiTestSupport.h"

#include "engine/actions/CallFunc.h"
#include "engine/ui/CSLoader.h"

#include <string>
#include <utility>
#include <vector>

using namespace engine;
using engine::test::UiTest;

namespace {

class ActionTimelineTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = CSLoader::createNode("timeline.csb");
        scene->addChild(root.get());
        timeline = CSLoader::createTimeline("timeline.csb");
        box = root->getChildByName("box");
        inner = box->getChildByName("inner");
    }
    void TearDown() override {
        timeline = nullptr;
        root = nullptr;
        UiTest::TearDown();
    }
    void run() { root->runAction(timeline.get()); }
    // Frames since `since` (director frames).
    static int framesSince(uint64_t since) {
        return static_cast<int>(Director::getInstance()->getTotalFrames() - since);
    }
    // Records every event and frame callback with the frame count since `start`.
    void recordCallbacks() {
        timeline->setFrameEventCallFunc(
            [this](const ActionTimeline::FrameEvent& e) { fired.emplace_back(framesSince(start), e.name); });
        timeline->addFrameEndCallFunc(30, "x", [this] { fired.emplace_back(framesSince(start), "x"); });
        timeline->addFrameEndCallFunc(30, "y", [this] { fired.emplace_back(framesSince(start), "y"); });
        timeline->setLastFrameCallFunc([this] { fired.emplace_back(framesSince(start), "last"); });
    }
    void play(int from, int to, bool loop) {
        start = Director::getInstance()->getTotalFrames();
        timeline->gotoFrameAndPlay(from, to, loop);
    }

    RefPtr<Node> root;
    RefPtr<ActionTimeline> timeline;
    Node* box = nullptr;
    Node* inner = nullptr;
    uint64_t start = 0;
    std::vector<std::pair<int, std::string>> fired;
};

TEST_F(ActionTimelineTest, ARangeTakesExactlyItsLengthInFrames) {
    run();
    for (auto [from, to] : {std::pair{0, 65}, std::pair{90, 110}, std::pair{190, 210}, std::pair{0, 1}}) {
        int lastFrameCalls = 0;
        timeline->setLastFrameCallFunc([&] { ++lastFrameCalls; });
        timeline->gotoFrameAndPlay(from, to, false);
        EXPECT_EQ(timeline->getCurrentFrame(), from);
        frames(to - from - 1);
        EXPECT_TRUE(timeline->isPlaying()) << from << "-" << to;
        EXPECT_EQ(timeline->getCurrentFrame(), to - 1);
        EXPECT_EQ(lastFrameCalls, 0);
        frames(1);
        EXPECT_FALSE(timeline->isPlaying()) << from << "-" << to;
        EXPECT_EQ(timeline->getCurrentFrame(), to);
        EXPECT_EQ(lastFrameCalls, 1);
        frames(3);
        EXPECT_EQ(timeline->getCurrentFrame(), to);
        EXPECT_EQ(lastFrameCalls, 1);
    }
}

TEST_F(ActionTimelineTest, APlayCallInsideAFrameStillTakesTheWholeRange) {
    // Actions run in the order they were started: this call comes before the
    // timeline's step in its frame; the scheduled one below after it.
    root->runAction(CallFunc::create([this] { play(0, 65, false); }).get());
    run();
    frames(65);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(framesSince(start), 64);
    frames(1);
    EXPECT_FALSE(timeline->isPlaying());

    root->scheduleOnce([this](float) { play(0, 65, false); }, 0, "play");
    frames(65);
    EXPECT_TRUE(timeline->isPlaying());
    frames(1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(framesSince(start), 65);
}

TEST_F(ActionTimelineTest, PosesInterpolateLinearlyAndVisibilityHolds) {
    run();
    struct Case {
        int frame;
        Vec2 position;
        int opacity;
        bool innerVisible;
        float rootRotation;
    };
    for (const Case& c : {Case{0, {0, 0}, 0, false, 0}, Case{5, {5, 10}, 10, false, 45},
                          Case{29, {29, 58}, 58, false, 90}, Case{30, {30, 60}, 60, true, 90},
                          Case{39, {39, 78}, 78, true, 90}, Case{40, {40, 80}, 80, false, 90},
                          Case{60, {60, 120}, 120, false, 90}, Case{200, {60, 120}, 200, false, 90}}) {
        timeline->gotoFrameAndPause(c.frame);
        EXPECT_EQ(box->getPosition(), c.position) << c.frame;
        EXPECT_EQ(box->getOpacity(), c.opacity) << c.frame;
        EXPECT_EQ(inner->isVisible(), c.innerVisible) << c.frame;
        EXPECT_FLOAT_EQ(root->getRotation(), c.rootRotation) << c.frame;
    }
}

TEST_F(ActionTimelineTest, APoseSetBeforeTheTimelineRunsIsAppliedWhenItStarts) {
    timeline->gotoFrameAndPause(60);
    EXPECT_EQ(box->getPosition(), Vec2(0, 0));
    run();
    EXPECT_EQ(box->getPosition(), Vec2(60, 120));
}

TEST_F(ActionTimelineTest, PauseHoldsTheFrameAndResumeGoesOn) {
    run();
    timeline->gotoFrameAndPlay(0, 100, false);
    frames(10);
    timeline->pause();
    frames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_EQ(box->getPosition(), Vec2(10, 20));
    timeline->resume();
    frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);

    timeline->gotoFrameAndPause(30);
    frames(5);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
}

TEST_F(ActionTimelineTest, ALoopRestartsAtItsStartEveryLengthFrames) {
    run();
    int lastFrameCalls = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrameCalls; });
    timeline->gotoFrameAndPlay(45, 55, true);
    frames(9);
    EXPECT_EQ(timeline->getCurrentFrame(), 54);
    frames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 45);
    frames(13);
    EXPECT_EQ(timeline->getCurrentFrame(), 48);
    frames(100);
    EXPECT_EQ(timeline->getCurrentFrame(), 48);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(lastFrameCalls, 0);
}

TEST_F(ActionTimelineTest, CallbacksFireOnceInFrameOrderOnTheFrameTheyAreReached) {
    run();
    recordCallbacks();
    play(0, 65, false);
    frames(80);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "start"}, {10, "a"}, {30, "b"}, {30, "c"}, {30, "x"}, {30, "y"}, {65, "end"}, {65, "last"}};
    EXPECT_EQ(fired, expected);
}

TEST_F(ActionTimelineTest, ALoopFiresTheEndThenTheStartAtEachWrap) {
    run();
    recordCallbacks();
    timeline->removeFrameEndCallFunc(30, "x");
    timeline->removeFrameEndCallFunc(30, "y");
    play(0, 65, true);
    frames(131);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "start"}, {10, "a"},  {30, "b"},  {30, "c"},   {65, "end"},  {65, "start"},
        {75, "a"},    {95, "b"},  {95, "c"},  {130, "end"}, {130, "start"}};
    EXPECT_EQ(fired, expected);
}

TEST_F(ActionTimelineTest, ACallbackMayChangeThePlayback) {
    run();
    // The win screen: once the opening range ends, loop a part of it.
    timeline->setLastFrameCallFunc([this] { timeline->gotoFrameAndPlay(10, 20, true); });
    timeline->gotoFrameAndPlay(0, 20, false);
    frames(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_TRUE(timeline->isLooping());
    frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);

    // A pause from an event drops the rest of that frame's callbacks.
    std::vector<std::string> names;
    timeline->setFrameEventCallFunc([&](const ActionTimeline::FrameEvent& e) {
        names.push_back(e.name);
        if (e.name == "b") timeline->pause();
    });
    timeline->gotoFrameAndPlay(20, 65, false);
    frames(40);
    EXPECT_EQ(names, (std::vector<std::string>{"b"}));
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
}

TEST_F(ActionTimelineTest, TimeSpeedScalesTheFrameRate) {
    run();
    recordCallbacks();
    timeline->setTimeSpeed(2);
    play(0, 65, false);
    frames(32);
    EXPECT_TRUE(timeline->isPlaying());
    frames(1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(fired.front(), (std::pair<int, std::string>{1, "start"}));
    EXPECT_EQ(fired[1], (std::pair<int, std::string>{5, "a"}));
    EXPECT_EQ(fired.back(), (std::pair<int, std::string>{33, "last"}));
}

TEST_F(ActionTimelineTest, TheTimelineGoesWithItsNode) {
    run();
    timeline->gotoFrameAndPlay(0, 200, false);
    frames(3);
    root->removeFromParent(); // cleanup drops the timeline
    EXPECT_EQ(timeline->getTarget(), nullptr);
    frames(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
}

} // namespace
