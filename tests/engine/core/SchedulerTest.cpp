/*
 * Checks on which frame timers and per-frame updates fire, and how they behave when changed from
 * inside a callback or when their node leaves. Callbacks are logged as "key@frame", counted from
 * start(), which a test calls before it runs its frames. With frames of 1/60 s, a delay of 0.25 s
 * should fire at frame 15.
 */
#include "CoreTestScene.h"

#include "engine/actions/CallFunc.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class SchedulerTest : public engine::testing::CoreTestScene {
protected:
    // Frame numbers (counted from the call of start()) at which `key` fired.
    std::function<void(float)> record(const std::string& key) {
        return [this, key](float dt) {
            // The total frame count goes on rising during SetUp and earlier frames, so the start
            // is subtracted to get numbers from 1.
            fired.push_back(key + "@" + std::to_string(director().getTotalFrames() - startFrame));
            lastDt = dt;
        };
    }
    void start() { startFrame = director().getTotalFrames(); }
    std::vector<std::string> fired;
    float lastDt = 0;
    uint64_t startFrame = 0;
};

using Fired = std::vector<std::string>;

// Calls update(dt) each frame and logs it.
class Ticker : public Node {
public:
    static RefPtr<Ticker> create(std::vector<std::string>* log) {
        auto t = makeRef<Ticker>();
        t->m_log = log;
        return t;
    }
    void update(float) override { m_log->push_back("update"); }

private:
    std::vector<std::string>* m_log = nullptr;
};

} // namespace

TEST_F(SchedulerTest, IntervalsFireOnTimeWithTheIntervalAsDt) {
    auto n = addNode();
    start();
    n->schedule(record("half"), 0.5f, "half");
    n->schedule(record("every"), 0, "every");
    frames(60);
    Fired half;
    // Both timers write into one log, so the half-second entries are picked out by their prefix.
    for (const auto& f : fired)
        if (f.starts_with("half")) half.push_back(f);
    EXPECT_EQ(half, (Fired{"half@30", "half@60"}));
    // 60 calls of "every" plus 2 of "half".
    EXPECT_EQ(fired.size(), 62u);
    n->unschedule("every");
    frames(30);
    EXPECT_EQ(fired.back(), "half@90");
    // The last call came from "half", so dt is its interval and not the frame time of 1/60 s.
    EXPECT_FLOAT_EQ(lastDt, 0.5f);
}

TEST_F(SchedulerTest, OneShotFiresOnceAfterItsDelay) {
    auto n = addNode();
    start();
    n->scheduleOnce(record("once"), 0.25f, "once");
    EXPECT_TRUE(n->isScheduled("once"));
    frames(60);
    EXPECT_EQ(fired, (Fired{"once@15"}));
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
    auto n = addNode();
    start();
    n->scheduleOnce(record("old"), 0.1f, "k");
    n->scheduleOnce(record("new"), 0.2f, "k");
    frames(30);
    // The old timer would have fired at frame 6. Its replacement counts its own 0.2 s from the
    // start: 12 frames.
    EXPECT_EQ(fired, (Fired{"new@12"}));
}

TEST_F(SchedulerTest, UnscheduleFromInsideACallback) {
    auto n = addNode();
    start();
    int calls = 0;
    n->schedule([&](float) {
        // Drops its own timer while that timer is firing; the count must stay at 3 for the other
        // 57 frames.
        if (++calls == 3) n->unschedule("self");
    }, 0, "self");
    // The first timer drops the second inside the same frame: it never fires.
    n->scheduleOnce([&](float) { n->unschedule("victim"); }, 0.5f, "killer");
    n->scheduleOnce(record("victim"), 0.5f, "victim");
    // A callback that replaces its own key: the new timing starts next frame.
    n->scheduleOnce([&](float) { n->scheduleOnce(record("again"), 0.1f, "again"); }, 0.1f, "again");
    frames(60);
    EXPECT_EQ(calls, 3);
    // The first "again" fires at frame 6 and sets a new 0.1 s, which is 6 more frames: 12. Nothing
    // from "victim" may appear.
    EXPECT_EQ(fired, (Fired{"again@12"}));
}

TEST_F(SchedulerTest, FrameOrderIsActionsThenUpdatesThenTimers) {
    std::vector<std::string> log;
    auto t = Ticker::create(&log);
    scene->addChild(t);
    // Registered in the reverse of the expected order, so the log can only match if the frame
    // itself sets the order.
    t->scheduleOnce([&](float) { log.push_back("timer"); }, 0, "timer");
    t->scheduleUpdate();
    t->runAction(CallFunc::create([&] { log.push_back("action"); }));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer"}));
    t->unscheduleUpdate();
    frames(1);
    // The action and the timer ran once and the update is off, so a second frame adds nothing.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheSceneWait) {
    auto n = Node::create();
    start();
    n->scheduleOnce(record("once"), 0.25f, "once");
    frames(30);
    EXPECT_TRUE(fired.empty());
    scene->addChild(n);
    frames(15);
    // The 30 frames outside the scene don't count towards the delay; the 15 frames after entering
    // do: 30 + 15 = 45.
    EXPECT_EQ(fired, (Fired{"once@45"}));
}

TEST_F(SchedulerTest, DestroyedNodeIsNeverCalled) {
    auto n = addNode();
    bool called = false;
    n->scheduleOnce([&](float) { called = true; }, 0.1f, "k");
    n->removeFromParent();
    n.reset();
    // The timer was due at frame 6, so 10 frames are enough to catch a stray call.
    frames(10);
    EXPECT_FALSE(called);
}
