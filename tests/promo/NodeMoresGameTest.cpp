// NodeMoresGame against the test server: the grid's choice (the companion
// picture, untapped games first), the counts and badges with their taps,
// the pages form with the big panel, and what it keeps.

#include "tests/promo/WidgetFixture.h"

#include "app/common/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Sprite.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"

namespace {

// Drives NodeMoresGame from the outside: a test serves a feed and its pictures, builds the widget
// over them, then moves time with seconds() and presses buttons with tap(). Results are read back
// from the widget's getters, the settings store and hostCalls(), which empties its record when
// read. Feeds and pictures have to be served before build(), because the requests run there.
// rebuild() replaces the widgets but leaves the store alone, so what a second build still knows
// comes from the stored flags and page.
class NodeMoresGameTest : public WidgetFixture {
protected:
    // pumpAll() runs before startRefresh(), so the feed and its pictures have been answered by the
    // time this returns; the tests check moresGameIsReady() without pumping again.
    NodeMoresGame* build() {
        NodeMoresGame* more = NodeMoresGame::getInstance();
        takeOverPromoWidget(more, layer(), 0);
        pumpAll();
        more->startRefresh();
        return more;
    }
    // Pointers from an earlier build() must not be used after this; callers take the returned one
    // instead.
    NodeMoresGame* rebuild() {
        destroyPromoWidgets();
        return build();
    }
    NodeBigMoresGame* buildBigPanel() {
        NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
        takeOverPromoWidget(big, layer(), 0);
        pumpAll();
        return big;
    }
    // The grid's games by file name, "" for an empty slot.
    static std::vector<std::string> grid(const NodeMoresGame* more) {
        // The list has kSlotCount entries however short the feed is, so comparing it whole also
        // checks that the slots after the last game are empty.
        std::vector<std::string> names;
        for (int s = 0; s < NodeMoresGame::kSlotCount; ++s)
            names.push_back(more->isSlotFilled(s) ? promoFileName(more->getSlotGame(s).iconUrl) : "");
        return names;
    }
    // Feed 2 with its pictures: the large ones 640 wide, the others 312
    // (the width alone decides; flat pictures are quick to make).
    void serveGrid(const std::vector<std::string>& names) {
        serveMoreGames(names);
        // A "b" anywhere in the name makes the picture a large one, so "lab.jpg" counts as large
        // as much as "peaksb.jpg"; a small game in these tests needs a name without that letter.
        for (const std::string& name : names) servePicture(name, name.find('b') != std::string::npos ? 640 : 312, 4);
    }
    // The flag's key is the picture's file name, the same key a tap on the game writes.
    static void markTapped(const std::string& name) { setDefaultBool(name.c_str(), true); }
    // Scale is part of the size here, so a picture and a mask with different textures can be
    // compared; scales of parent nodes are not included.
    static engine::Size shownSize(const engine::Node* node) {
        return {node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY()};
    }
};

TEST_F(NodeMoresGameTest, TheGridLeavesOutTheCompanionAndPutsUntappedGamesFirst) {
    // gridNew counts the filled slots whose game is untapped, slot 0 included. A game shown in two
    // slots counts twice, as alpha.jpg does in the last case.
    struct Case {
        const char* what;
        std::vector<std::string> feed;
        std::vector<std::string> tapped;
        std::vector<std::string> grid;
        int gridNew;
    };
    // The third case traced: peaksb.jpg takes slot 0, the untapped two, ten and sun take slots 1
    // to 3, and the tapped one.jpg gets slot 4. six.jpg is tapped too but finds no room among five
    // slots. Four of the shown games are untapped, so gridNew is 4.
    const Case cases[] = {
        {"the large game's small picture is left out",
         {"peaksb.jpg", "peaks.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"}, {},
         {"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"}, 5},
        {"small candidates start after the large pictures",
         {"peaksb.jpg", "lab.jpg", "peaks.jpg", "one.jpg", "two.jpg"}, {},
         {"peaksb.jpg", "one.jpg", "two.jpg", "", ""}, 3},
        {"untapped first, then tapped, each in feed order",
         {"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg", "sun.jpg"}, {"one.jpg", "six.jpg"},
         {"peaksb.jpg", "two.jpg", "ten.jpg", "sun.jpg", "one.jpg"}, 4},
        {"every small game tapped: the grid still fills",
         {"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"}, {"one.jpg", "two.jpg", "six.jpg", "ten.jpg"},
         {"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"}, 1},
        {"every game tapped: nothing new",
         {"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"},
         {"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"},
         {"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"}, 0},
        {"no \"b\" picture: entry 0 is a small candidate too",
         {"alpha.jpg", "one.jpg", "two.jpg"}, {},
         {"alpha.jpg", "alpha.jpg", "one.jpg", "two.jpg", ""}, 4},
    };
    for (const Case& c : cases) {
        server().reset();
        // A new store for each case drops the flags of the case before. Without it the fifth case
        // would leave one.jpg and two.jpg tapped, and the last case, which expects 4 new games,
        // would fail.
        engine::UserDefault::useInMemoryStore();
        for (const std::string& name : c.tapped) markTapped(name);
        serveGrid(c.feed);
        NodeMoresGame* more = rebuild();
        ASSERT_TRUE(more->moresGameIsReady()) << c.what;
        EXPECT_EQ(grid(more), c.grid) << c.what;
        EXPECT_EQ(more->getGridNew(), c.gridNew) << c.what;
        EXPECT_EQ(more->getDownNum(), c.gridNew) << c.what << ": no pages without the big panel";
        more->show(0);
        // A count of zero shows as an empty badge text, not as "0".
        EXPECT_EQ(more->getPanelBadge(), c.gridNew ? std::to_string(c.gridNew) : "") << c.what;
        EXPECT_EQ(more->getToggleBadge(1), c.gridNew ? std::to_string(c.gridNew) : "") << c.what;
        // Slot 0 is left out because it marks an untapped game with the new badge, checked after
        // the loop, and not with a dot.
        for (int s = 1; s < NodeMoresGame::kSlotCount; ++s) {
            // The filled check comes first, so an empty slot expects no dot and its game is never
            // asked for.
            const bool untapped = more->isSlotFilled(s) && !isPromoTapped(more->getSlotGame(s));
            EXPECT_EQ(more->isSlotDotShown(s), untapped) << c.what << ", slot " << s;
        }
        EXPECT_EQ(more->isNewBadgeShown(), !isPromoTapped(more->getSlotGame(0))) << c.what;
    }
}

TEST_F(NodeMoresGameTest, PicturesTakeTheSizeOfTheirKind) {
    serveGrid({"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"});
    NodeMoresGame* more = build();
    ASSERT_TRUE(more->moresGameIsReady());
    const engine::Node* bigMask = more->findDescendant("sprite_big_mask");
    const engine::Node* smallMask = more->findDescendant("sprite_small_mask1");
    for (int s = 0; s < NodeMoresGame::kSlotCount; ++s) {
        // The picture is the clipping node's only child.
        const engine::Node* picture = nullptr;
        // Masks and clipping nodes share a parent and are paired by equal position. The cast in
        // the loop below is needed because the mask itself sits at that position too.
        const engine::Vec2 place = (s == 0 ? bigMask : more->findDescendant("sprite_small_mask" + std::to_string(s)))
                                       ->getPosition();
        for (const auto& child : bigMask->getParent()->getChildren())
            if (dynamic_cast<engine::ClippingNode*>(child.get()) && child->getPosition() == place)
                picture = child->getChildren().front().get();
        ASSERT_NE(picture, nullptr) << s;
        // Slots 1 and up are all measured against the first small mask. Both sides are sizes after
        // scaling, since the served pictures are 640 or 312 wide and only 4 high.
        const engine::Size expected = shownSize(s == 0 ? bigMask : smallMask);
        EXPECT_FLOAT_EQ(shownSize(picture).width, expected.width) << s;
        EXPECT_FLOAT_EQ(shownSize(picture).height, expected.height) << s;
    }
}

// One run through the counts: the grid goes from 5 to 4 to 3 with two first taps, then the big
// panel adds 4 pages for 7 in all, and a page tap leaves 3 + 3.
TEST_F(NodeMoresGameTest, TapsLowerTheCountsOnceAndThePagesCountOnlyWithTheBigPanel) {
    serveGrid({"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"});
    serveBigGames({"v32.jpg", "p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
    servePictures({"v32.jpg", "p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
    NodeMoresGame* more = build();
    // The pages form is asked for, but without a ready big panel the widget falls back to form 0.
    more->show(1);
    EXPECT_EQ(more->getForm(), 0) << "no pages while the big panel is not ready";
    EXPECT_FALSE(more->areTogglesShown());
    seconds(1.2f);
    EXPECT_EQ(more->getDownNum(), 5);
    // Discards what the host recorded so far, so that the next read holds the calls of the tap
    // alone.
    hostCalls();

    tap(more->getSlotButton(2));
    RecordingHost::Calls calls = hostCalls();
    EXPECT_EQ(calls.statistics, std::vector<std::string>{"_ad_more_taped"});
    EXPECT_EQ(calls.urls, std::vector<std::string>{link("two.jpg")});
    EXPECT_TRUE(getDefaultBool("two.jpg", 0));
    EXPECT_FALSE(more->isSlotDotShown(2));
    EXPECT_EQ(more->getGridNew(), 4);
    EXPECT_EQ(more->getPanelBadge(), "4");
    tap(more->getSlotButton(2));
    EXPECT_EQ(hostCalls().urls, std::vector<std::string>{link("two.jpg")}) << "it still opens";
    EXPECT_EQ(more->getGridNew(), 4) << "a tapped game does not count twice";
    // Slot 0 shares the grid count with the small slots: its first tap takes the count from 4 to 3
    // and removes the new badge.
    tap(more->getSlotButton(0));
    EXPECT_FALSE(more->isNewBadgeShown());
    EXPECT_EQ(more->getGridNew(), 3);

    // The big panel ready: the next tick counts the pages and offers them.
    buildBigPanel();
    ASSERT_TRUE(NodeBigMoresGame::getInstance()->moresGameIsReady());
    // The widget looks at the big panel on its one-second tick, so the panel's being ready changes
    // nothing until a second has passed.
    seconds(1);
    EXPECT_TRUE(more->isBigDown());
    // Five untapped games are listed for the pages, yet the count is 4.
    EXPECT_EQ(more->getPageNew(), 4);
    EXPECT_EQ(more->getDownNum(), 3 + 4);
    std::vector<std::string> pages;
    for (const GameInfo& game : more->getPageGames()) pages.push_back(promoFileName(game.iconUrl));
    // The first record of the big feed, v32.jpg, is not among the page games; the rest keep feed
    // order.
    EXPECT_EQ(pages, (std::vector<std::string>{"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));

    more->show(0);
    EXPECT_TRUE(more->areTogglesShown());
    seconds(1.2f);
    // Toggle numbers are one above the form they select: toggle 2 opens form 1 and toggle 1
    // returns to form 0.
    tap(more->getToggle(2));
    EXPECT_EQ(more->getForm(), 1);
    EXPECT_EQ(more->getToggleBadge(2), "4");
    for (int k = 0; k < NodeMoresGame::kPageCount; ++k) EXPECT_TRUE(more->isPageDotShown(k)) << k;
    hostCalls();
    tap(more->getPageButton(0));
    calls = hostCalls();
    EXPECT_EQ(calls.statistics, std::vector<std::string>{"_ad_more_taped"});
    EXPECT_EQ(calls.urls, std::vector<std::string>{link("p0.jpg")});
    EXPECT_FALSE(more->isPageDotShown(0));
    EXPECT_EQ(more->getPageNew(), 3);
    EXPECT_EQ(more->getDownNum(), 3 + 3);
    tap(more->getToggle(1));
    EXPECT_EQ(more->getForm(), 0);

    // A later run counts from the flags.
    more = rebuild();
    buildBigPanel();
    seconds(1);
    EXPECT_EQ(more->getGridNew(), 3);
    EXPECT_EQ(more->getPageNew(), 3);
}

TEST_F(NodeMoresGameTest, ItPostsTheCountEverySecondAndKeepsTheCurrentPage) {
    serveGrid({"peaksb.jpg", "one.jpg", "two.jpg", "six.jpg", "ten.jpg"});
    NodeMoresGame* more = build();
    engine::RefPtr<engine::Node> listener = engine::Node::create();
    int posted = 0;
    engine::NotificationCenter::getInstance()->addObserver(listener, Notifications::kMoreGamesNumChange,
                                                            [&] { ++posted; });
    // The extra tenth keeps the third tick clearly inside the span and the fourth well outside it.
    seconds(3.1f);
    EXPECT_EQ(posted, 3);
    // The callback writes to a local variable, so the observer has to be gone before the test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(listener);

    more->getPageView()->setCurrentPageIndex(2);
    // The page is stored on the tick and not when it is turned, so a second has to pass before the
    // rebuild can find it.
    seconds(1);
    EXPECT_EQ(getDefaultInt("curpage"), 2);
    EXPECT_EQ(more->getCurPage(), 2);
    more = rebuild();
    EXPECT_EQ(more->getPageView()->getCurrentPageIndex(), 2);

    more->show(0);
    EXPECT_TRUE(more->isWindowShown());
    seconds(1.2f);
    tap(more->getCloseButton());
    EXPECT_TRUE(more->isWindowShown()) << "closing";
    // Closing takes time: right after the tap the window is still shown, and 0.4 seconds later
    // both the window and the widget are hidden.
    seconds(0.4f);
    EXPECT_FALSE(more->isWindowShown());
    EXPECT_FALSE(more->isVisible());
}

// A feed cannot write the game's own settings through the tapped flags.
TEST_F(NodeMoresGameTest, AGameNamedLikeASettingHasNoTappedFlag) {
    serveGrid({"peaksb.jpg", "noads", "lv1sn", "gold", "one.jpg"});
    NodeMoresGame* more = build();
    ASSERT_TRUE(more->moresGameIsReady());
    more->show(0);
    seconds(1.2f);
    // These three names would be the flag keys if file names were used unchecked. The taps still
    // open their links, but nothing may appear under the keys.
    for (int s = 1; s <= 3; ++s) tap(more->getSlotButton(s));
    EXPECT_EQ(hostCalls().urls, (std::vector<std::string>{link("noads"), link("lv1sn"), link("gold")}));
    EXPECT_FALSE(getDefaultBool("noads"));
    EXPECT_EQ(getDefaultInt("lv1sn"), 0);
    EXPECT_EQ(getDefaultInt("gold"), 0);
    // An ordinary name still gets its flag, which shows that the missing ones above are due to the
    // names and not to taps storing nothing.
    tap(more->getSlotButton(4));
    EXPECT_TRUE(getDefaultBool("one.jpg", 0));
}

} // namespace
