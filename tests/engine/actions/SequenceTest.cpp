/*
 * Tests how composed actions share out time: sequences, spawns, repeats and endless repeats, alone
 * and nested. The fixture's mark() makes a callback that logs its name with the frame it ran in,
 * and start() sets frame zero and runs the action on the node. Most checks then compare the log
 * with frame numbers worked out from the durations at 1/60 s a frame. Order inside one frame shows
 * as the order of log entries.
 */
#include "ActionTestScene.h"

#include "engine/actions/Actions.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class Sequences : public engine::testing::ActionTestScene {
protected:
    // A call that records the frame it ran in.
    RefPtr<CallFunc> mark(const std::string& what) {
        // The name is captured by value because the callback runs long after mark() has returned.
        return CallFunc::create([this, what] {
            log.push_back(what + "@" + std::to_string(director().getTotalFrames() - startFrame));
        });
    }
    void start(Action* action) {
        // Must be read before any frame passes; an action that runs in the very next frame is then
        // logged as frame 1.
        startFrame = director().getTotalFrames();
        node->runAction(action);
    }
    std::vector<std::string> log;
    uint64_t startFrame = 0;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(Sequences, InstantActionsRunInTheFrameThatReachesThem) {
    // Callbacks take no time, so both middle ones run in frame 30, where the 0.5 s delay ends. The
    // move needs 15 frames more, and the last callback shares its final frame.
    start(Sequence::create(mark("first"), DelayTime::create(0.5f), mark("mid"), mark("mid2"),
                           MoveBy::create(0.25f, Vec2(10, 0)), mark("end")));
    frames(45);
    EXPECT_EQ(log, (Log{"first@1", "mid@30", "mid2@30", "end@45"}));
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Sequences, LeftOverTimeCarriesSoTheSumEndsExactly) {
    // 0.11 s ends inside frame 7; 0.89 s more ends the whole at exactly 1 s.
    start(Sequence::create(MoveBy::create(0.11f, Vec2(11, 0)), MoveBy::create(0.89f, Vec2(89, 0)), mark("end")));
    frames(7);
    // 7/60 s = 0.1167: the second move has run 0.0067 s of its 0.89.
    EXPECT_NEAR(node->getPositionX(), 11 + 89 * (7.0 / 60 - 0.11) / 0.89, 1e-3);
    // This makes 59 frames in all, one short of the full second. Dropping the left-over part of
    // frame 7 would make the end come late.
    frames(52);
    EXPECT_TRUE(log.empty()) << "ended early";
    frames(1);
    EXPECT_EQ(log, (Log{"end@60"}));
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(Sequences, ManyShortStepsInOneFrame) {
    // Under 4x speed a frame spans 1/15 s: several steps finish in one frame.
    director().setAnimationSpeed(4);
    start(Sequence::create(DelayTime::create(0.01f), mark("a"), DelayTime::create(0.01f), mark("b"),
                           DelayTime::create(0.1f), mark("c")));
    frames(1);
    // One frame covers 0.0667 s: both 0.01 s delays finish and 0.0467 s goes into the third. The
    // whole takes 0.12 s, which the second frame passes at 0.133 s.
    EXPECT_EQ(log, (Log{"a@1", "b@1"}));
    frames(1);
    EXPECT_EQ(log, (Log{"a@1", "b@1", "c@2"}));
}

TEST_F(Sequences, VectorCreateSkipsNullEntriesAndNests) {
    FiniteTimeActions steps{MoveBy::create(0.5f, Vec2(1, 0)), nullptr,
                            Sequence::create(DelayTime::create(0.25f), mark("inner"))};
    auto sequence = Sequence::create(steps);
    // The null entry adds nothing: 0.5 + 0.25 = 0.75 s, or 45 frames.
    EXPECT_EQ(sequence->getDuration(), 0.75f);
    start(sequence);
    frames(45);
    EXPECT_EQ(log, (Log{"inner@45"}));
}

TEST_F(Sequences, EmptySequenceEndsAtOnce) {
    start(Sequence::create(FiniteTimeActions{}));
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Sequences, SpawnLastsAsLongAsItsLongestAction) {
    start(Sequence::create(Spawn::create(MoveBy::create(0.5f, Vec2(50, 0)), Sequence::create(DelayTime::create(0.2f), mark("short")),
                                         ScaleTo::create(0.7f, 2), mark("instant")),
                           mark("after")));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0)) << "each action ends at its own time";
    // The scaling still runs at 0.5 of its 0.7 s, although the move beside it is done.
    EXPECT_LT(node->getScaleX(), 2);
    frames(12);
    // The spawn ends with its longest member at 0.7 s, frame 42, and the next step follows in that
    // same frame.
    EXPECT_EQ(log, (Log{"instant@1", "short@12", "after@42"}));
    EXPECT_EQ(node->getScaleX(), 2);
}

TEST_F(Sequences, RepeatRestartsByActionsAndCarriesTime) {
    start(Sequence::create(Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)), mark("round")), 3),
                           mark("done")));
    // A round of 0.1 s takes 6 frames, so frame 17 is the last before the third round ends.
    frames(17);
    EXPECT_EQ(log, (Log{"round@6", "round@12"}));
    frames(1);
    EXPECT_EQ(log, (Log{"round@6", "round@12", "round@18", "done@18"}));
    EXPECT_EQ(node->getPositionX(), 3);
}

TEST_F(Sequences, RepeatForeverBobsWithoutDrift) {
    start(RepeatForever::create(Sequence::create(EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, -20))),
                                                 EaseSineOut::create(MoveBy::create(0.5f, Vec2(0, 20))),
                                                 mark("round"))));
    // Ten rounds of 1 s. Each goes down 20 and up 20, so any error kept from round to round would
    // add up in y.
    frames(600);
    EXPECT_EQ(log.size(), 10u);
    EXPECT_EQ(log.back(), "round@600");
    EXPECT_NEAR(node->getPositionY(), 0, 1e-6); // the 11th round has just begun
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Sequences, RepeatForeverOfAnInstantRunsOnceAFrame) {
    // The repeated action has no duration, so the repeat must yield after one run; looping while
    // time is left would never finish the frame.
    start(RepeatForever::create(mark("tick")));
    frames(3);
    EXPECT_EQ(log, (Log{"tick@1", "tick@2", "tick@3"}));
}

TEST_F(Sequences, CallbackThatStopsOrRemovesItsNodeEndsTheSequence) {
    // The callback stops the sequence that is calling it. The sequence must notice this on return
    // and not go on to its next step.
    start(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }), mark("never")));
    auto other = Node::create();
    scene->addChild(other);
    other->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), mark("never either")));
    frames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST_F(Sequences, ShowAndHide) {
    start(Sequence::create(Hide::create(), DelayTime::create(0.1f), mark("hidden")));
    frames(1);
    EXPECT_FALSE(node->isVisible());
    // Started while the sequence is still in its delay, so the node is shown by a second,
    // independent action.
    node->runAction(Show::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Sequences, CloneCopiesTheWholeTree) {
    auto original = Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), mark("end"));
    // Cloning the outer repeat must also copy the sequence, the move and the callback with its
    // captured log; two rounds of 6 frames then give x = 10.
    auto copy = RepeatForever::create(original)->clone();
    start(copy);
    frames(12);
    EXPECT_EQ(log, (Log{"end@6", "end@12"}));
    EXPECT_EQ(node->getPositionX(), 10);
}
