/*
 * Checks, through a recording renderer, the order of draw calls that clipping produces, and when a
 * stencil counts as running. The drawing tests put nodes under the scene, step a frame, compare
 * the recorded call names and then read the recorded transforms to see where things landed. The
 * recorder starts afresh with each frame, so a comparison covers the latest frame alone.
 */
#include "UiTestSupport.h"

#include "engine/ui/ClippingNode.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using engine::test::RecordingRenderer;
using engine::test::UiTest;

namespace {

class ClippingNodeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Director::getInstance()->setRenderer(&renderer);
    }
    // The size is set by hand, so the expected positions follow from the test's own numbers and
    // not from an image.
    static RefPtr<Sprite> sprite(const char* file, Size size) {
        RefPtr<Sprite> s = Sprite::create(file);
        s->setContentSize(size);
        return s;
    }
    RecordingRenderer renderer;
};

TEST_F(ClippingNodeTest, ContentDrawsBetweenTheStencilAndTheEndOfTheClip) {
    scene->addChild(sprite("before.png", {5, 5}).get());
    RefPtr<Node> stencil = Node::create();
    RefPtr<Sprite> hole = sprite("mask.png", {40, 40});
    hole->setPosition(100, 200);
    stencil->addChild(hole.get());
    RefPtr<Sprite> hidden = sprite("mask.png", {40, 40});
    // A hidden stencil child must leave no second stencilRect in the calls below.
    hidden->setVisible(false);
    stencil->addChild(hidden.get());
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil.get());
    clip->setInverted(true);
    clip->setPosition(10, 20);
    clip->addChild(sprite("shade.png", {720, 1280}).get());
    scene->addChild(clip.get());
    RefPtr<Sprite> top = sprite("over.png", {5, 5});
    top->setGlobalZOrder(1); // above everything, so after the clip
    // The local order of -5 alone would draw it first; the global order outranks it.
    scene->addChild(top.get(), -5);
    scene->addChild(sprite("after.png", {5, 5}).get());

    frames(1);
    EXPECT_EQ(renderer.calls,
              (std::vector<std::string>{"image before.png", "beginStencil", "stencilRect", "beginClip inverted",
                                        "image shade.png", "endClip", "image after.png", "image over.png"}));
    // The stencil sits in the clipping node's space: the hole's centre lands
    // at (10, 20) + (100, 200), its 40 × 40 rectangle starting 20 before.
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[12], 90);
    // Index 1 is the stencilRect, since beginStencil adds no transform of its own. Here y is 20 +
    // 200 - 20.
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[13], 200);
}

TEST_F(ClippingNodeTest, AClippingPanelClipsToItsOwnRectangle) {
    RefPtr<Layout> panel = Layout::create();
    panel->setContentSize({300, 200});
    panel->setPosition(50, 60);
    panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    panel->addChild(sprite("inside.png", {5, 5}).get());
    scene->addChild(panel.get());

    frames(1);
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"rect", "image inside.png"}));

    // With clipping on, the background is drawn inside the clip along with the children, and the
    // panel's own box serves as the stencil.
    panel->setClippingEnabled(true);
    frames(1);
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"beginStencil", "stencilRect", "beginClip", "rect",
                                                        "image inside.png", "endClip"}));
    EXPECT_FLOAT_EQ(renderer.transforms[0].m[12], 50);
    EXPECT_FLOAT_EQ(renderer.transforms[0].m[13], 60);

    panel->setVisible(false);
    frames(1);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(ClippingNodeTest, TheStencilRunsWithTheClippingNode) {
    RefPtr<Node> stencil = Node::create();
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil.get());
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip.get());
    EXPECT_TRUE(stencil->isRunning());
    RefPtr<Node> other = Node::create();
    // Swapping the stencil of a running clip stops the old one and starts the new one at once,
    // with no frame in between.
    clip->setStencil(other.get());
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(other->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(other->isRunning());
}

} // namespace
