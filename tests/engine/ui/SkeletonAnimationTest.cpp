/*
 * Plays skeleton animations by stepping frames and checks when they start, complete and give way
 * to the next. The fixture's listeners write each event to one list, so both the number and the
 * order of events can be compared. A frame is 1/60 s, which puts the end of a 0.5 s animation at
 * frame 30; many tests stop one frame short and then step once more to pin the exact moment.
 */
#include "UiTestSupport.h"

#include "engine/ui/SkeletonAnimation.h"

#include <string>
#include <vector>

using namespace engine;
using engine::test::UiTest;

namespace {

class SkeletonAnimationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        hero = SkeletonAnimation::createWithJsonFile("spine/hero.json", "spine/hero.atlas");
        hero->setCompleteListener([this](TrackEntry* e) { heard.push_back("complete " + e->getAnimationName()); });
        hero->setStartListener([this](TrackEntry* e) { heard.push_back("start " + e->getAnimationName()); });
        scene->addChild(hero.get());
    }
    void TearDown() override {
        // The listeners write to heard, which as the later member is destroyed before hero, so the
        // fixture lets go of the node early.
        hero = nullptr;
        UiTest::TearDown();
    }
    RefPtr<SkeletonAnimation> hero;
    std::vector<std::string> heard;
};

TEST_F(SkeletonAnimationTest, DurationsComeFromTheJson) {
    SkeletonData* data = hero->getSkeletonData();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->getDuration("stanby"), 0.5f); // its duration field
    EXPECT_FLOAT_EQ(data->getDuration("win"), 0.75f);   // its latest keyframe
    EXPECT_FLOAT_EQ(data->getDuration("happy"), 1.0f);  // neither: one second
    // Asking about an unknown name is answered with false and is not an error.
    EXPECT_FALSE(data->hasAnimation("fly"));
}

TEST_F(SkeletonAnimationTest, AnAnimationCompletesAfterItsDurationAndHoldsItsPose) {
    TrackEntry* entry = hero->setAnimation(0, "stanby", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(hero->getCurrent(0), entry);
    frames(29);
    EXPECT_EQ(heard, (std::vector<std::string>{"start stanby"}));
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start stanby", "complete stanby"}));
    // Another 30 frames would be a second run. Without a loop no event follows, and the entry
    // stays current.
    frames(30);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "stanby");
}

TEST_F(SkeletonAnimationTest, ALoopCompletesEveryRunAndTimeScaleSpeedsIt) {
    hero->setAnimation(0, "stanby", true);
    // 90 frames are 1.5 s, three runs of 0.5 s. At double speed 45 frames cover the same 1.5 s.
    frames(90);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete stanby"), 3);
    heard.clear();
    hero->setTimeScale(2);
    frames(45);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete stanby"), 3);
}

TEST_F(SkeletonAnimationTest, ALoopKeepsTimeOverALongSession) {
    hero->setAnimation(0, "stanby", true);
    // 72000 frames are 1200 s, or 2400 runs. Adding 1/60 so many times piles up rounding error,
    // and a drift of one frame would make one of the two counts wrong.
    frames(20 * 60 * 60 - 1); // twenty minutes of 0.5 s runs, less a frame
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete stanby"), 2399);
    frames(1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete stanby"), 2400);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowInTurn) {
    hero->setAnimation(0, "win", false);
    hero->addAnimation(0, "stanby", true);
    EXPECT_EQ(hero->getQueuedCount(0), 1u);
    frames(44);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "win");
    frames(1); // 0.75 s
    EXPECT_EQ(hero->getCurrentAnimationName(0), "stanby");
    // The finished entry reports its completion before the next one reports its start.
    EXPECT_EQ(heard, (std::vector<std::string>{"start win", "complete win", "start stanby"}));

    // With a delay, counted from the previous entry's start.
    hero->setAnimation(0, "happy", false);
    hero->addAnimation(0, "win", false, 0.25f);
    // The delay of 0.25 s is 15 frames, so the next animation cuts in long before the second that
    // "happy" lasts.
    frames(14);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "happy");
    frames(1);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "win");

    // On an empty track the delay is a wait.
    hero->clearTrack(0);
    hero->addAnimation(1, "happy", false, 0.5f);
    // Nothing precedes the entry on track 1, so its 0.5 s count from the call: still empty after
    // 29 frames, playing after 30.
    frames(29);
    EXPECT_EQ(hero->getCurrent(1), nullptr);
    frames(1);
    EXPECT_EQ(hero->getCurrentAnimationName(1), "happy");
    EXPECT_EQ(hero->getCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, ClearingAndBadRequestsAreSafe) {
    hero->setAnimation(0, "win", true);
    hero->addAnimation(0, "stanby", true);
    hero->setAnimation(2, "happy", true);
    hero->clearTracks();
    EXPECT_EQ(hero->getCurrent(0), nullptr);
    EXPECT_EQ(hero->getCurrent(2), nullptr);
    EXPECT_EQ(hero->getQueuedCount(0), 0u);

    EXPECT_EQ(hero->setAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(logged("\"fly\""));
    // Track numbers run from 0 to kMaxTracks - 1, so this one and -1 lie just outside.
    EXPECT_EQ(hero->setAnimation(SkeletonAnimation::kMaxTracks, "win", true), nullptr);
    EXPECT_EQ(hero->setAnimation(-1, "win", true), nullptr);
    frames(5);
    // Starts are not reported from within setAnimation: the entries cleared before a frame ran
    // have left no event either.
    EXPECT_TRUE(heard.empty());
}

TEST_F(SkeletonAnimationTest, AListenerMayReplaceTheAnimation) {
    // The character cheers once, then idles.
    hero->setCompleteListener([this](TrackEntry* e) {
        // This replaces the track's entry while that entry is still being reported. The name check
        // matters because "happy" loops, and each of its completions would otherwise set it again.
        if (e->getAnimationName() == "win") hero->setAnimation(0, "happy", true);
    });
    hero->setAnimation(0, "win", false);
    frames(45);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "happy");
}

TEST_F(SkeletonAnimationTest, AMissingSkeletonGivesAnEmptyNode) {
    RefPtr<SkeletonAnimation> none = SkeletonAnimation::createWithJsonFile("spine/none.json", "spine/none.atlas");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getSkeletonData(), nullptr);
    EXPECT_TRUE(logged("spine/none.json"));
    // With no data there is no animation to find, so the request is refused as an unknown name
    // would be.
    EXPECT_EQ(none->setAnimation(0, "win", true), nullptr);
}

} // namespace
