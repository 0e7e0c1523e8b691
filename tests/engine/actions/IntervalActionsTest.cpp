/*
 * Runs interval actions on a node in a live scene and checks where they leave it. One table pins
 * the frame in which an action ends and its exact end values; a second pins positions at half
 * time, so a wrong path with a correct end still fails. Both tables hold factories, and the
 * parameterized tests build the action, start it on the fixture's node and advance whole frames of
 * 1/60 s. The last tests cover colour and opacity on the way, and clones.
 */
#include "ActionTestScene.h"

#include "engine/actions/Actions.h"

#include <functional>

using namespace engine;
using engine::testing::ActionTestScene;

namespace {

struct EndCase {
    const char* name;
    // A factory rather than an action, so that the action is built inside the running test and not
    // while the static table is initialized.
    std::function<RefPtr<Action>()> make;
    int frames; // frames of 1/60 s until the action is done
    std::function<void(const Node&)> expectEnd;
};

void expectPosition(const Node& n, Vec3 p) {
    EXPECT_EQ(n.getPosition3D(), p);
}

// The end values depend on the start state set in EndTimes: position (10, 20, 7), rotation (90, 0,
// 150), scale 1.5 and colour 200. MoveBy2D thus ends at (10 + 30, 20 - 20, 7), and the blue of
// TintByClamps stops at 255 instead of 500. Frame counts are the duration times 60, rounded up:
// 0.11 s is 6.6 frames, so it ends in the 7th.
const EndCase kEndCases[] = {
    {"MoveTo2D", [] { return MoveTo::create(0.5f, Vec2(100, -50)); }, 30,
     [](const Node& n) { expectPosition(n, {100, -50, 7}); }},
    {"MoveTo3D", [] { return MoveTo::create(0.7f, Vec3(1, 2, 900)); }, 42,
     [](const Node& n) { expectPosition(n, {1, 2, 900}); }},
    {"MoveBy2D", [] { return MoveBy::create(1.0f / 3, Vec2(30, -20)); }, 20,
     [](const Node& n) { expectPosition(n, {40, 0, 7}); }},
    {"MoveBy3D", [] { return MoveBy::create(0.25f, Vec3(0, 0, 100)); }, 15,
     [](const Node& n) { expectPosition(n, {10, 20, 107}); }},
    {"JumpTo2D", [] { return JumpTo::create(0.7f, Vec2(490, 55), 400, 1); }, 42,
     [](const Node& n) { expectPosition(n, {490, 55, 7}); }},
    {"JumpBy3D", [] { return JumpBy::create(1.2f, Vec3(10, 10, 10), 50, 3); }, 72,
     [](const Node& n) { expectPosition(n, {20, 30, 17}); }},
    {"RotateTo2DNoWrap", [] { return RotateTo::create(0.4f, 1080); }, 24,
     [](const Node& n) { EXPECT_EQ(n.getRotation3D(), Vec3(90, 0, 1080)); }},
    {"RotateTo3D", [] { return RotateTo::create(0.1f, Vec3(0, 180, 180)); }, 6,
     [](const Node& n) { EXPECT_EQ(n.getRotation3D(), Vec3(0, 180, 180)); }},
    {"RotateBy2DUnevenFrames", [] { return RotateBy::create(0.11f, -270); }, 7,
     [](const Node& n) { EXPECT_EQ(n.getRotation3D(), Vec3(90, 0, -120)); }},
    {"RotateBy3D", [] { return RotateBy::create(0.8f, Vec3(720, 0, 0)); }, 48,
     [](const Node& n) { EXPECT_EQ(n.getRotation3D(), Vec3(810, 0, 150)); }},
    {"ScaleToUniform", [] { return ScaleTo::create(0.1f, 1.1f); }, 6,
     [](const Node& n) {
         EXPECT_EQ(n.getScaleX(), 1.1f);
         EXPECT_EQ(n.getScaleY(), 1.1f);
         EXPECT_EQ(n.getScaleZ(), 1.1f);
     }},
    {"ScaleToXY", [] { return ScaleTo::create(0.2f, 2, 3); }, 12,
     [](const Node& n) {
         EXPECT_EQ(n.getScaleX(), 2);
         EXPECT_EQ(n.getScaleY(), 3);
         // Two factors scale x and y only; z keeps the 1.5 it started with.
         EXPECT_EQ(n.getScaleZ(), 1.5f);
     }},
    {"ScaleBy", [] { return ScaleBy::create(0.5f, 2); }, 30,
     [](const Node& n) {
         // ScaleBy multiplies the current scale: 1.5 * 2 = 3.
         EXPECT_EQ(n.getScaleX(), 3);
         EXPECT_EQ(n.getScaleZ(), 3);
     }},
    {"FadeTo", [] { return FadeTo::create(0.2f, 128); }, 12, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 128); }},
    {"FadeOut", [] { return FadeOut::create(1); }, 60, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
    {"TintTo", [] { return TintTo::create(0.8f, 150, 150, 150); }, 48,
     [](const Node& n) { EXPECT_EQ(n.getColor(), (Color3B{150, 150, 150})); }},
    {"TintByClamps", [] { return TintBy::create(0.5f, -100, 50, 300); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getColor(), (Color3B{100, 250, 255})); }},
    {"BezierTo", [] { return BezierTo::create(1.3f, Vec2(-140, 35), Vec2(525, 1230), Vec2(375, 1230.48f)); }, 78,
     [](const Node& n) { expectPosition(n, {375, 1230.48f, 7}); }},
    {"BezierBy", [] { return BezierBy::create(0.8f, Vec2(150, 0), Vec2(200, 300), Vec2(468, 1223)); }, 48,
     [](const Node& n) { expectPosition(n, {478, 1243, 7}); }},
    {"DelayTime", [] { return DelayTime::create(2); }, 120, [](const Node& n) { expectPosition(n, {10, 20, 7}); }},
    {"EasedMove", [] { return EaseSineOut::create(MoveTo::create(1.3f, Vec2(5, 5))); }, 78,
     [](const Node& n) { expectPosition(n, {5, 5, 7}); }},
    {"ZeroDuration", [] { return MoveTo::create(0, Vec2(1, 1)); }, 1,
     [](const Node& n) { expectPosition(n, {1, 1, 7}); }},
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndTimes : public ActionTestScene, public ::testing::WithParamInterface<EndCase> {};

} // namespace

// Not a frame early, not a frame late, and exactly at the end values.
TEST_P(EndTimes, EndsExactlyAtItsDurationWithExactEndValues) {
    const EndCase& c = GetParam();
    // These values differ from a new node's, so an action that ignores its start state, or touches
    // a component it should leave alone, shows up in the end values.
    node->setPosition3D({10, 20, 7});
    node->setRotation3D({90, 0, 150});
    node->setScale(1.5f);
    node->setColor({200, 200, 200});
    node->runAction(c.make());
    // For ZeroDuration this advances no frame at all: even an action without length counts as
    // running until the next frame steps it.
    frames(c.frames - 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended a frame early";
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "did not end on time";
    // Exact comparison is intended: the last step must set the end value itself, not a sum of
    // rounded steps.
    c.expectEnd(*node);
}

INSTANTIATE_TEST_SUITE_P(Actions, EndTimes, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct MidCase {
    const char* name;
    std::function<RefPtr<Action>()> make;
    Vec2 atHalfTime; // position after 0.5 s of a 1 s action started at (0, 0)
};

// JumpPeak is at its height of 50 halfway through its single jump, while two jumps take 0.5 s
// each, so the node is back at y = 0. The Bezier point has x = (0 + 0 + 300 + 100) / 8 = 50 and y
// = (0 + 300 + 300 + 0) / 8 = 75.
const MidCase kMidCases[] = {
    {"MoveToHalfway", [] { return MoveTo::create(1, Vec2(100, 40)); }, {50, 20}},
    // (p0 + 3 c1 + 3 c2 + p3) / 8
    {"BezierMidPoint", [] { return BezierTo::create(1, Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)); }, {50, 75}},
    {"JumpPeak", [] { return JumpBy::create(1, Vec2(100, 0), 50, 1); }, {50, 50}},
    {"TwoJumpsTouchDown", [] { return JumpBy::create(1, Vec2(100, 0), 50, 2); }, {50, 0}},
    {"SineInAtHalf", [] { return EaseSineIn::create(MoveBy::create(1, Vec2(100, 0))); }, {29.289f, 0}},
    {"SineOutAtHalf", [] { return EaseSineOut::create(MoveBy::create(1, Vec2(100, 0))); }, {70.711f, 0}},
};

void PrintTo(const MidCase& c, std::ostream* os) { *os << c.name; }

class MidPoints : public ActionTestScene, public ::testing::WithParamInterface<MidCase> {};

} // namespace

TEST_P(MidPoints, FollowsItsPath) {
    const MidCase& c = GetParam();
    node->runAction(c.make());
    // 30 frames of 1/60 s make the 0.5 s the table refers to.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), c.atHalfTime.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), c.atHalfTime.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Actions, MidPoints, ::testing::ValuesIn(kMidCases),
                         [](const auto& info) { return std::string(info.param.name); });

using IntervalActions = ActionTestScene;

TEST_F(IntervalActions, FadeAndTintStepThroughIntermediateValues) {
    node->setOpacity(0);
    node->runAction(FadeIn::create(1));
    node->runAction(TintTo::create(1, Color3B{0, 0, 0}));
    frames(30);
    // Halfway between 0 and 255 is 127.5; the tolerance of 1 accepts rounding either way. The tint
    // also starts at 255, the colour of a new node.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    EXPECT_NEAR(node->getColor().r, 128, 1);
}

TEST_F(IntervalActions, CloneIsAFreshCopyWithTheSameParameters) {
    auto original = MoveBy::create(0.5f, Vec2(10, 0));
    node->runAction(original);
    frames(30);
    auto other = Node::create();
    scene->addChild(other);
    // The original has already finished here, so a clone that copied its progress would not move
    // the nodes at all.
    other->runAction(original->clone());
    node->runAction(original->clone());
    frames(30);
    EXPECT_EQ(other->getPosition(), Vec2(10, 0));
    // The clone starts from where the node is now: 10 from the original plus 10 more.
    EXPECT_EQ(node->getPosition(), Vec2(20, 0));
}
