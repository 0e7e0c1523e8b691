// Poses of the small fixture skeleton "spine/hero.json" at given times, and
// what it draws. The fixture: bones root → body (y 10) → arm (x 20); slots
// body, arm (attachments "arm" and "fist"), glow (transparent at setup) and
// badge (its region is not in the atlas). "win" turns the arm 0 → 90° over
// 0.75 s and scales the body 1 → 2 smoothly over 0.5 s; "stanby" (0.5 s)
// steps the body up by 8 and the arm's attachment to "fist" at 0.25 s and
// fades the glow in over 0.5 s.

#include "UiTestSupport.h"

#include "engine/ui/SkeletonAnimation.h"

#include <string>

using namespace engine;
using engine::test::RecordingRenderer;
using engine::test::UiTest;

namespace {

bool sameRect(const Rect& a, const Rect& b) { return a.origin == b.origin && a.size == b.size; }

class SkeletonPoseTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        hero = SkeletonAnimation::createWithJsonFile("spine/hero.json", "spine/hero.atlas");
        hero->setPosition(100, 200);
        scene->addChild(hero.get());
    }
    void TearDown() override {
        hero = nullptr;
        UiTest::TearDown();
    }
    const SkeletonPose::BoneState& bone(const char* name) { return *hero->getPose().findBone(name); }
    const SkeletonPose::SlotState& slot(const char* name) { return *hero->getPose().findSlot(name); }
    std::string armAttachment() {
        const int shown = slot("arm").attachment;
        return shown < 0 ? "" : hero->getSkeletonData()->getSlots()[1].attachments[shown].name;
    }

    RefPtr<SkeletonAnimation> hero;
};

TEST_F(SkeletonPoseTest, PosesAtGivenTimes) {
    struct Case {
        const char* animation;
        bool loop;
        float timeScale;
        int frames;
        float armRotation, bodyY, bodyScale;
        const char* arm;
        int glowAlpha;
    };
    const Case cases[] = {
        {"win", false, 1, 0, 0, 10, 1, "arm", 0},             // the first key at once
        {"win", false, 1, 15, 30, 10, 1.5f, "arm", 0},        // linear; smooth half way is half
        {"win", false, 0.5f, 15, 15, 10, 1.15625f, "arm", 0}, // a quarter of the smooth ease
        {"win", false, 1, 30, 60, 10, 2, "arm", 0},
        {"win", false, 1, 45, 90, 10, 2, "arm", 0},
        {"win", false, 1, 90, 90, 10, 2, "arm", 0},       // played: its last pose holds
        {"win", true, 1, 60, 30, 10, 1.5f, "arm", 0},     // looping: a quarter second into the next run
        {"win", false, 2, 15, 60, 10, 2, "arm", 0},       // twice as fast
        {"stanby", false, 1, 14, 0, 10, 1, "arm", 119},   // stepped: still the first key
        {"stanby", false, 1, 15, 0, 18, 1, "fist", 128},  // and now the second
        {"stanby", true, 1, 30, 0, 10, 1, "arm", 0},      // back at the start of the loop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " after " + std::to_string(c.frames) + " frames");
        hero->clearTracks();
        hero->setTimeScale(c.timeScale);
        hero->setAnimation(0, c.animation, c.loop);
        frames(c.frames);
        EXPECT_NEAR(bone("arm").rotation, c.armRotation, 1e-3);
        EXPECT_NEAR(bone("body").y, c.bodyY, 1e-3);
        EXPECT_NEAR(bone("body").scaleX, c.bodyScale, 1e-4);
        EXPECT_EQ(armAttachment(), c.arm);
        EXPECT_EQ(slot("glow").color.a, c.glowAlpha);
    }
}

TEST_F(SkeletonPoseTest, ChildrenFollowTheirParentsAndTracksLayer) {
    hero->setAnimation(0, "win", false);
    frames(45); // arm at 90°, body at scale 2
    const Vec2 tip = bone("arm").world.apply({10, 0});
    EXPECT_NEAR(tip.x, 40, 1e-3); // body (0, 10) + 2 × ((20, 0) + (0, 10))
    EXPECT_NEAR(tip.y, 30, 1e-3);

    // A higher track adds what it keys; the rest stays the lower track's.
    hero->setAnimation(1, "stanby", true);
    frames(15);
    EXPECT_NEAR(bone("arm").rotation, 90, 1e-3);
    EXPECT_NEAR(bone("body").y, 18, 1e-3);

    // The queued animation takes over from the setup pose: no scale left.
    hero->clearTracks();
    hero->setAnimation(0, "win", false);
    hero->addAnimation(0, "stanby", true);
    frames(60); // 0.75 s of "win", 0.25 s of "stanby"
    EXPECT_EQ(hero->getCurrentAnimationName(0), "stanby");
    EXPECT_NEAR(bone("body").scaleX, 1, 1e-4);
    EXPECT_NEAR(bone("body").y, 18, 1e-3);

    hero->clearTracks();
    EXPECT_NEAR(bone("body").y, 10, 1e-3) << "a cleared skeleton shows its setup pose";
}

TEST_F(SkeletonPoseTest, DrawsItsAttachmentsInSlotOrder) {
    RecordingRenderer renderer;
    Director::getInstance()->setRenderer(&renderer);
    EXPECT_TRUE(logged("\"badge\"")) << "the region the atlas lacks is named";
    frames(1);
    // Setup pose: the glow is transparent, the badge has no region.
    ASSERT_EQ(renderer.calls, (std::vector<std::string>{"image spine/hero.png", "image spine/hero.png"}));
    EXPECT_EQ(hero->getDrawnAttachments(), 2);
    EXPECT_TRUE(sameRect(renderer.sources[0], Rect(0, 0, 20, 30)));
    EXPECT_TRUE(sameRect(renderer.sources[1], Rect(20, 0, 10, 4)));
    // Each quad is centred on its attachment's place: the body's 20 × 30 on
    // (100, 210), the arm's 10 × 4 on (125, 210).
    EXPECT_FLOAT_EQ(renderer.transforms[0].m[12], 90);
    EXPECT_FLOAT_EQ(renderer.transforms[0].m[13], 195);
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[12], 120);
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[13], 208);

    // Flipped: mirrored about the node's position.
    hero->setFlippedX(true);
    frames(1);
    EXPECT_FLOAT_EQ(renderer.transforms[0].m[0], -1);
    EXPECT_FLOAT_EQ(renderer.transforms[0].m[12], 110);
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[12], 80);

    // The slot colour times the node's opacity and colour.
    hero->setAnimation(0, "stanby", false);
    hero->setOpacity(128);
    hero->setColor({255, 128, 255});
    frames(30); // the glow fully faded in to (255, 0, 255)
    ASSERT_EQ(hero->getDrawnAttachments(), 3);
    EXPECT_EQ(renderer.tints[0], (Color4B{255, 128, 255, 128}));
    EXPECT_EQ(renderer.tints[2], (Color4B{255, 0, 255, 128}));
    EXPECT_TRUE(sameRect(renderer.sources[1], Rect(30, 0, 6, 6))) << "the fist shows";

    hero->setVisible(false);
    frames(1);
    EXPECT_EQ(hero->getDrawnAttachments(), 0);
    EXPECT_TRUE(renderer.calls.empty());
}

} // namespace
