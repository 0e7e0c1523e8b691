#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;
using engine::test::UiTest;

namespace {

// Searches the whole tree below root and casts what it finds. It uses EXPECT because ASSERT
// returns without a value, which only a void function allows. A missing node fails both checks, as
// dynamic_cast of a null pointer gives null.
template <class T>
T* find(Node* root, const char* name) {
    Node* node = root->findDescendant(name);
    EXPECT_NE(node, nullptr) << name;
    auto* typed = dynamic_cast<T*>(node);
    EXPECT_NE(typed, nullptr) << name << " has the wrong type";
    return typed;
}

class LayoutLoaderTest : public UiTest {};

TEST_F(LayoutLoaderTest, LayoutNamesResolveToJsonUnderLayouts) {
    EXPECT_EQ(CSLoader::layoutPath("scene_game.csb"), "layouts/scene_game.json");
    EXPECT_EQ(CSLoader::layoutPath("ui/node_btn.csb"), "layouts/ui/node_btn.json");
    // A name without an extension gets .json added, where the two above have .csb replaced.
    EXPECT_EQ(CSLoader::layoutPath("plain"), "layouts/plain.json");
}

TEST_F(LayoutLoaderTest, BuildsTheNodeTreeWithItsProperties) {
    RefPtr<Node> root = CSLoader::createNode("dialog.csb");
    ASSERT_EQ(root->getName(), "layer_dialog");
    // This counts direct children only. More nodes than four are looked up below, so some lie
    // deeper and need find instead of getChildByName.
    ASSERT_EQ(root->getChildrenCount(), 4u);

    Node* action = root->getChildByName("action_node");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getPosition(), Vec2(360, 640));
    EXPECT_FLOAT_EQ(action->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(action->getScaleY(), 2.0f);
    EXPECT_FLOAT_EQ(action->getRotation(), 15.0f);
    EXPECT_EQ(action->getOpacity(), 200);
    EXPECT_EQ(action->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(action->getLocalZOrder(), 3);
    EXPECT_EQ(action->getTag(), 7);
    EXPECT_TRUE(action->isCascadeOpacityEnabled());

    auto* bg = find<Sprite>(root, "bg");
    EXPECT_EQ(bg->getContentSize(), Size(500, 300));
    EXPECT_TRUE(bg->isFlippedX());
    EXPECT_EQ(bg->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // A layout's one-number scale is 2D: the depth scale stays 1, so a node
    // grown back from 0 by a timeline can be hit again.
    EXPECT_FLOAT_EQ(bg->getScaleX(), 0);
    EXPECT_FLOAT_EQ(bg->getScaleZ(), 1);
    // The picture is missing, yet the sprite was built with its size and flip; the loss is
    // reported in the log.
    EXPECT_TRUE(logged("img/missing_bg.png"));

    auto* title = find<Text>(root, "text_title");
    EXPECT_EQ(title->getString(), "Quit Level");
    EXPECT_EQ(title->getFontName(), "CoopaBlacka.ttf");
    EXPECT_FLOAT_EQ(title->getFontSize(), 40);
    EXPECT_EQ(title->getTextHorizontalAlignment(), Text::HAlign::CENTER);
    EXPECT_EQ(title->getTextVerticalAlignment(), Text::VAlign::BOTTOM);
    EXPECT_EQ(title->getTextColor(), (Color4B{250, 240, 200, 255}));
    EXPECT_EQ(title->getTextStyle().outlineSize, 2);
    // The node is as large as its measured string, so a change of text, font or font size in the
    // layout changes this size too.
    EXPECT_EQ(title->getContentSize(), TextMetrics::get().measure("Quit Level", "CoopaBlacka.ttf", 40, 0));

    auto* close = find<Button>(root, "btn_close");
    EXPECT_FALSE(close->isVisible());
    EXPECT_TRUE(close->isTouchEnabled());
    EXPECT_EQ(close->getContentSize(), Size(80, 80));
    EXPECT_EQ(close->getTitleText(), "X");
    ASSERT_NE(close->getChildByName("text"), nullptr);
    EXPECT_EQ(close->getCurrentFrame()->getTextureFilename(), "img/close.png");

    auto* num = find<TextAtlas>(root, "num");
    EXPECT_EQ(num->getContentSize(), Size(108, 46));
    EXPECT_EQ(num->getStartChar(), '/');
    EXPECT_EQ(num->getAnchorPoint(), Vec2(0, 0));

    auto* bar = find<LoadingBar>(root, "loadingbar");
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);
    EXPECT_EQ(bar->getContentSize(), Size(219, 20));

    EXPECT_EQ(find<ImageView>(root, "img")->getContentSize(), Size(10, 12));
    EXPECT_FLOAT_EQ(find<ParticleSystem>(root, "particle")->getDuration(), 0.5f);

    auto* hero = find<SkeletonAnimation>(root, "hero");
    // The animation named in the layout is already current on track 0, before a single frame has
    // run.
    EXPECT_EQ(hero->getCurrentAnimationName(0), "stanby");
    EXPECT_FLOAT_EQ(hero->getTimeScale(), 0.9f);
    EXPECT_TRUE(hero->isFlippedX());

    auto* catcher = find<Layout>(root, "touch_catch");
    EXPECT_TRUE(catcher->isTouchEnabled());
    // Taking touches and being enabled are separate flags: the layout sets the first and clears
    // the second.
    EXPECT_FALSE(catcher->isEnabled());
    EXPECT_EQ(catcher->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(catcher->getBackGroundColorOpacity(), 150);
    EXPECT_EQ(catcher->getAnchorPoint(), Vec2(0, 0));
}

TEST_F(LayoutLoaderTest, ScrollAndPageViewChildrenLandInTheirContainers) {
    RefPtr<Node> root = CSLoader::createNode("dialog.csb");
    auto* scroll = find<ScrollView>(root, "scrollview");
    // The lookup is made on the scroll view itself, although the row's parent is the inner
    // container.
    Node* row = scroll->getChildByName("row1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), scroll->getInnerContainer());
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(400, 1300));
    EXPECT_FALSE(scroll->isScrollBarEnabled());
    // The y is the view's height less the content's, so content 1300 high at -1000 belongs to a
    // view 300 high.
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -1000)); // the top of the content shows
    // A search from the root has to pass through the inner container to reach what is inside a
    // scroll view.
    EXPECT_NE(root->findDescendant("btn_receive"), nullptr);

    auto* pages = find<PageView>(root, "pages");
    ASSERT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getPage(0)->getName(), "page1");
    // The page's content is looked up on the page, which shows that pages are built with their own
    // subtrees.
    EXPECT_NE(pages->getPage(1)->getChildByName("page2_content"), nullptr);
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(450, 720));
    EXPECT_FLOAT_EQ(pages->getCustomScrollThreshold(), 100);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
}

TEST_F(LayoutLoaderTest, EachBuildIsAFreshTreeAndTheTimelineDrivesIt) {
    RefPtr<Node> a = CSLoader::createNode("dialog.csb");
    RefPtr<Node> b = CSLoader::createNode("dialog.csb");
    // Building the same file twice must not share nodes, or moving one dialog would move the
    // other.
    EXPECT_NE(a->getChildByName("action_node"), b->getChildByName("action_node"));

    RefPtr<ActionTimeline> timeline = CSLoader::createTimeline("dialog.csb");
    // The duration is in frames, the same unit that gotoFrameAndPause takes.
    EXPECT_EQ(timeline->getDuration(), 110);
    a->runAction(timeline.get());
    // Jumping to a frame applies its values at once, so the checks need no frames() call and the
    // tree need not be in the scene.
    timeline->gotoFrameAndPause(0);
    Node* action = a->getChildByName("action_node");
    EXPECT_FLOAT_EQ(action->getScaleX(), 0);
    EXPECT_FALSE(a->findDescendant("btn_close")->isVisible());
    timeline->gotoFrameAndPause(50);
    EXPECT_FLOAT_EQ(action->getScaleY(), 1);
    EXPECT_TRUE(a->findDescendant("btn_close")->isVisible()); // addressed by a path
    // The second tree keeps the 0.5 it was built with, as a timeline drives only the tree it runs
    // on.
    EXPECT_FLOAT_EQ(b->getChildByName("action_node")->getScaleX(), 0.5f);
}

TEST_F(LayoutLoaderTest, NestedLayoutsBuildInPlaceAndLoopsStop) {
    RefPtr<Node> root = CSLoader::createNode("nested.csb");
    Node* inner = root->getChildByName("inner_copy");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getPosition(), Vec2(5, 6));
    EXPECT_NE(inner->getChildByName("action_node"), nullptr);
    EXPECT_NE(root->getChildByName("self"), nullptr);
    EXPECT_TRUE(logged("layouts/loop.json nests itself"));
}

// A loop stops at its first repeat, so a file nesting itself several times
// (or through another file) builds one level, not one that multiplies at
// every level.
TEST_F(LayoutLoaderTest, ALoopStopsAtItsFirstRepeat) {
    struct Case {
        const char* name;
        std::vector<std::string> children;      // of the root
        std::vector<size_t> grandchildren;      // the number under each child
    };
    for (const Case& c : {Case{"loop_wide.csb", {"again", "again", "again"}, {0, 0, 0}},
                          Case{"ping.csb", {"to_pong"}, {2}}}) {
        logs.clear();
        RefPtr<Node> root = CSLoader::createNode(c.name);
        std::vector<std::string> children;
        std::vector<size_t> grandchildren;
        for (const auto& child : root->getChildren()) {
            children.push_back(child->getName());
            grandchildren.push_back(child->getChildrenCount());
            for (const auto& inner : child->getChildren()) EXPECT_EQ(inner->getChildrenCount(), 0u) << c.name;
        }
        EXPECT_EQ(children, c.children) << c.name;
        EXPECT_EQ(grandchildren, c.grandchildren) << c.name;
        EXPECT_TRUE(logged("nests itself")) << c.name;
    }
}

TEST_F(LayoutLoaderTest, BadFilesGiveAnEmptyNodeAndALogLine) {
    // The three cases fail at successive stages: finding the file, parsing it, and finding the
    // root in what was parsed.
    struct Case {
        const char* name;
        const char* path;
        const char* message;
    };
    for (const Case& c : {Case{"missing.csb", "layouts/missing.json", "not found"},
                          Case{"broken.csb", "layouts/broken.json", "not valid JSON"},
                          Case{"noroot.csb", "layouts/noroot.json", "no \"root\""}}) {
        // Lines left by the case before must not satisfy this one's checks.
        logs.clear();
        RefPtr<Node> node = CSLoader::createNode(c.name);
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->getChildrenCount(), 0u) << c.name;
        EXPECT_TRUE(logged(c.message) && logged(c.path)) << c.name;
        RefPtr<ActionTimeline> timeline = CSLoader::createTimeline(c.name);
        ASSERT_NE(timeline, nullptr) << c.name;
        EXPECT_EQ(timeline->getDuration(), 0) << c.name;
        scene->addChild(node.get());
        node->runAction(timeline.get());
        // The range to play reaches frame 65 although the duration is 0. The position still moves
        // one frame per step, so two steps end at frame 2.
        timeline->gotoFrameAndPlay(0, 65, false);
        frames(2); // an empty timeline plays without effect
        EXPECT_EQ(timeline->getCurrentFrame(), 2);
    }
}

TEST_F(LayoutLoaderTest, BadNodesAndFieldsAreLeftOutWithALogLine) {
    RefPtr<Node> root = CSLoader::createNode("badnodes.csb");
    // Nodes that cannot be built leave no placeholder, so the good ones close up and are found at
    // indexes 0 and 1.
    ASSERT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(root->getChildren()[0]->getName(), "odd_fields");
    EXPECT_EQ(root->getChildren()[1]->getName(), "kept");
    EXPECT_EQ(root->findDescendant("lost_child"), nullptr);
    EXPECT_TRUE(logged("hologram"));
    EXPECT_TRUE(logged("not an object"));

    // A field with a bad value keeps the node's default, here position (0, 0) and scale 1, while
    // the rest of the node is still read.
    Node* odd = root->getChildByName("odd_fields");
    EXPECT_EQ(odd->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(odd->getScaleX(), 1);
    EXPECT_TRUE(odd->isVisible());
    EXPECT_EQ(odd->getOpacity(), 100); // the good field still counts
    EXPECT_TRUE(logged("\"position\""));
    EXPECT_TRUE(logged("\"scale\""));

    RefPtr<ActionTimeline> timeline = CSLoader::createTimeline("badnodes.csb");
    EXPECT_TRUE(logged("wobble"));
    EXPECT_TRUE(logged("bad position key"));
    // Target names can be resolved only now: createTimeline is given just a file name and has no
    // tree to search.
    root->runAction(timeline.get());
    EXPECT_TRUE(logged("\"nobody\" not found"));
    timeline->gotoFrameAndPause(0);
    EXPECT_EQ(root->getChildByName("kept")->getPosition(), Vec2(5, 5)); // the one good key holds
}

// Key frames past the int range are clamped to it, as every other number of
// a layout is (converting them unclamped is undefined), and a pose between
// keys that far apart is still in between (their distance overflows an int).
TEST_F(LayoutLoaderTest, KeyFramesPastTheIntRangeAreClamped) {
    RefPtr<Node> root = CSLoader::createNode("far_keys.csb");
    RefPtr<ActionTimeline> timeline = CSLoader::createTimeline("far_keys.csb");
    EXPECT_EQ(timeline->getDuration(), 2147483647);
    root->runAction(timeline.get());
    timeline->gotoFrameAndPause(0);
    EXPECT_EQ(root->getChildByName("box")->getOpacity(), 40);
    EXPECT_GE(root->getChildByName("far")->getOpacity(), 199); // nearly at its key of frame 80
}

} // namespace
