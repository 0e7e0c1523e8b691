/*
 * Drives scroll and page views with touches, direct calls and stepped frames, and checks where the
 * inner container ends up. The container's position is the one measure of scrolling: it is 0 at
 * the bottom or at the first page and negative elsewhere. Touches move it at once, while timed
 * scrolls and page slides need frames, 60 to the second. Both fixtures add their view to the scene
 * in SetUp, so that touches and frames reach it.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using engine::test::UiTest;

namespace {

class ScrollViewTest : public UiTest {
protected:
    // A 400 × 300 view at the origin over 1300 units of content.
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create();
        view->setContentSize({400, 300});
        view->setInnerContainerSize({400, 1300});
        scene->addChild(view.get());
    }
    void TearDown() override {
        // The fixture's own reference is dropped before the base class tears down.
        view = nullptr;
        UiTest::TearDown();
    }
    float innerY() const { return view->getInnerContainerPosition().y; }
    // A whole gesture in one move, with no frame between the phases, so its effect can be checked
    // right after the call.
    void drag(Vec2 from, Vec2 to) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }

    RefPtr<ScrollView> view;
};

TEST_F(ScrollViewTest, VerticalPercentMapsTopToZeroAndBottomToHundred) {
    EXPECT_FLOAT_EQ(innerY(), -1000); // the content's top shows first
    // Each percent is worth 10 units of the 1000 that can be scrolled: 25 gives -1000 + 250 =
    // -750. Values outside 0 to 100 are clamped, both in the position and in the percent read
    // back.
    for (auto [percent, y] : {std::pair{0.0f, -1000.0f}, std::pair{25.0f, -750.0f}, std::pair{100.0f, 0.0f},
                              std::pair{-10.0f, -1000.0f}, std::pair{150.0f, 0.0f}}) {
        view->jumpToPercentVertical(percent);
        EXPECT_FLOAT_EQ(innerY(), y) << percent;
        EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), std::clamp(percent, 0.0f, 100.0f)) << percent;
    }
}

TEST_F(ScrollViewTest, ScrollingTakesItsTime) {
    view->scrollToPercentVertical(100, 0.5f, false);
    // 15 frames are 0.25 s, half of the 0.5 s, so an even scroll is halfway at -500.
    frames(15);
    EXPECT_NEAR(innerY(), -500, 0.01);
    EXPECT_TRUE(view->isAutoScrolling());
    frames(15);
    EXPECT_FLOAT_EQ(innerY(), 0);
    EXPECT_FALSE(view->isAutoScrolling());

    view->scrollToPercentVertical(0, 0.5f, true); // attenuated: most of the way in the first half
    frames(15);
    // At half time 875 of the 1000 units are done, which fits a cubic slowdown: 1 - 0.5³ = 0.875.
    EXPECT_NEAR(innerY(), -875, 0.01);
    frames(15);
    EXPECT_FLOAT_EQ(innerY(), -1000);
}

TEST_F(ScrollViewTest, ADragMovesTheContentWithTheTouchWithinBounds) {
    // The touch rises by 150, and the content goes from -1000 to -850.
    drag({200, 100}, {200, 250});
    EXPECT_FLOAT_EQ(innerY(), -850);
    drag({200, 100}, {230, 1200}); // far past the bottom end; sideways ignored
    EXPECT_FLOAT_EQ(innerY(), 0);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0);
    // The view ends at y = 300, so a touch that begins at 400 is not its own, wherever it moves
    // later.
    drag({200, 400}, {200, 600}); // begins outside the view
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, ButtonsInsideStillLetTheViewDrag) {
    for (bool swallow : {true, false}) {
        // The round before left the content at -940; the numbers below count from -1000.
        view->jumpToTop();
        RefPtr<Button> button = Button::create();
        button->setContentSize({400, 200});
        // The centre at 1150 and the height of 200 give 1050 to 1250 in the content, less the 1000
        // of the offset.
        button->setPosition(200, 1150); // shows at 50 … 250 over the view
        button->setSwallowTouches(swallow);
        std::vector<Widget::TouchEventType> heard;
        button->addTouchEventListener([&](Ref*, Widget::TouchEventType t) { heard.push_back(t); });
        view->addChild(button.get());
        EXPECT_EQ(button->getParent(), view->getInnerContainer());

        drag({200, 100}, {200, 160});
        EXPECT_FLOAT_EQ(innerY(), -940) << swallow; // moved once, not twice
        EXPECT_EQ(heard.front(), Widget::TouchEventType::BEGAN);
        // The button moves up 60 with the content and then covers 110 to 310, so the touch at 160
        // ends on it.
        EXPECT_EQ(heard.back(), Widget::TouchEventType::ENDED); // still under the finger
        // The listener refers to this round's heard, so the button must not stay in the view after
        // the round.
        button->removeFromParent();
    }
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
    RefPtr<Node> child = Node::create();
    view->addChild(child.get(), 2, "box0");
    EXPECT_EQ(view->getChildByName("box0"), child.get());
    EXPECT_EQ(child->getLocalZOrder(), 2);
    view->setInnerContainerSize({100, 100}); // never smaller than the view
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 300));
    // Content as high as the view leaves nothing to scroll, so the offset is 300 - 300 = 0.
    EXPECT_FLOAT_EQ(innerY(), 0);
}

class PageViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        pages = PageView::create();
        pages->setContentSize({450, 720});
        pages->setCustomScrollThreshold(100);
        // The pages get no size here; the page view gives them its own.
        for (int i = 0; i < 3; ++i) pages->addPage(Layout::create().get());
        // Counts page turns, so a swipe that slides back can be told from one that turns.
        pages->addEventListener([this](Ref*, PageView::EventType) { ++turns; });
        scene->addChild(pages.get());
    }
    void TearDown() override {
        pages = nullptr;
        UiTest::TearDown();
    }
    void swipe(float dx) {
        touch(TouchPhase::Began, {300, 300});
        touch(TouchPhase::Moved, {300 + dx, 300});
        touch(TouchPhase::Ended, {300 + dx, 300});
    }
    float innerX() const { return pages->getInnerContainerPosition().x; }

    RefPtr<PageView> pages;
    int turns = 0;
};

TEST_F(PageViewTest, PagesSitSideBySide) {
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    // Three pages of 450 make 1350, and page 2 starts at 2 × 450 = 900.
    EXPECT_EQ(pages->getInnerContainerSize(), Size(1350, 720));
    EXPECT_EQ(pages->getPage(2)->getPosition(), Vec2(900, 0));
    EXPECT_EQ(pages->getPage(2)->getContentSize(), Size(450, 720));
    EXPECT_EQ(pages->getPage(3), nullptr);
}

TEST_F(PageViewTest, ASwipePastTheThresholdTurnsThePage) {
    swipe(-150);
    // The index and the event change when the touch ends; only the slide still needs its frames.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns, 1);
    frames(18); // 0.3 s
    EXPECT_FLOAT_EQ(innerX(), -450);

    swipe(-50); // short: slides back
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    frames(18);
    EXPECT_FLOAT_EQ(innerX(), -450);

    swipe(150);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    // This swipe begins while the slide back to page 0 is still under way, as no frame has run
    // since the last one.
    swipe(150); // nothing before the first page
    frames(18);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(innerX(), 0);
    // One turn forward and one back; the short swipe and the one before the first page add none.
    EXPECT_EQ(turns, 2);
}

TEST_F(PageViewTest, PagesCanBeChosenFromCode) {
    pages->scrollToPage(5); // clamped to the last page
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    frames(18);
    EXPECT_FLOAT_EQ(innerX(), -900);
    // Unlike scrollToPage, this moves the container at once, without a slide.
    pages->setCurrentPageIndex(1);
    EXPECT_FLOAT_EQ(innerX(), -450);
    pages->removePageAtIndex(2);
    // Page 1 is the current page, so the index has to fall back to the page that is left.
    pages->removePageAtIndex(1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(innerX(), 0);
    pages->removeAllPages();
    // An index of -1 means there are no pages, and a request to scroll must not change that.
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
    pages->scrollToPage(0);
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
}

} // namespace
