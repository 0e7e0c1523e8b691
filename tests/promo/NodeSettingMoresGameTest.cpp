// NodeSettingMoresGame against the test server: the game with the fewest
// taps, the badge, a tap, and the choice given up a minute after a tap.

#include "tests/promo/WidgetFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "promo/NodeSettingMoresGame.h"

namespace {

// Checks how NodeSettingMoresGame picks one game from its feed by stored tap counters, and what a
// tap, a missing picture and hiding do to the slot. setTaps() writes the counters and build()
// makes a new widget that reads them, so counters, feed and pictures have to be in place before
// build(). After that seconds() moves the widget's clock, and pumpAll() lets a newly requested
// picture arrive.
class NodeSettingMoresGameTest : public WidgetFixture {
protected:
    NodeSettingMoresGame* build() {
        destroyPromoWidgets();
        NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
        takeOverPromoWidget(slot, layer(), 0);
        pumpAll();
        slot->startRefresh();
        return slot;
    }
    static void setTaps(const std::string& name, int taps) {
        // The key is the name up to its first dot: "a.png" gives "a_touch_times". A name without a
        // dot is used whole.
        setDefaultInt((name.substr(0, name.find('.')) + "_touch_times").c_str(), taps);
    }
};

TEST_F(NodeSettingMoresGameTest, TheGameWithTheFewestTapsIsShown) {
    serveSettingGames({"a.png", "b.png", "c.png"});
    servePictures({"a.png", "b.png", "c.png"});
    struct Case {
        int a, b, c;
        const char* shown;
    };
    // In {3, 1, 1} b and c tie at one tap, and b is shown because it comes first in the feed. The
    // negative count has to compare as a signed number; read as unsigned, -4 would be the largest.
    const Case cases[] = {
        {0, 0, 0, "a.png"}, // a tie keeps the earlier record
        {1, 0, 0, "b.png"},
        {3, 1, 1, "b.png"},
        {2, 5, 1, "c.png"},
        {-4, 0, 0, "a.png"},
    };
    for (const Case& c : cases) {
        setTaps("a.png", c.a);
        setTaps("b.png", c.b);
        setTaps("c.png", c.c);
        NodeSettingMoresGame* slot = build();
        ASSERT_TRUE(slot->moresGameIsReady());
        EXPECT_EQ(promoFileName(slot->getGame().iconUrl), c.shown) << c.a << " " << c.b << " " << c.c;
        EXPECT_TRUE(slot->isSlotShown());
    }
}

TEST_F(NodeSettingMoresGameTest, ATapOpensTheGameAndAMinuteLaterAnotherOneIsShown) {
    serveSettingGames({"a.png", "b.png"});
    servePictures({"a.png", "b.png"});
    NodeSettingMoresGame* slot = build();
    ASSERT_EQ(promoFileName(slot->getGame().iconUrl), "a.png");
    EXPECT_TRUE(slot->isBadgeShown());
    // The caption is fitted into 170 × 39.
    auto* caption = dynamic_cast<engine::Text*>(slot->findDescendant("tx_download"));
    ASSERT_NE(caption, nullptr);
    const engine::Size size = caption->getContentSize();
    // The smaller ratio makes both sides fit without distortion: a 340 × 39 caption gets min(0.5,
    // 1) = 0.5. The scale is not capped at 1, so a small caption is enlarged.
    EXPECT_FLOAT_EQ(caption->getScale(), std::min(170 / size.width, 39 / size.height));
    hostCalls();

    tap(slot->getPictureButton());
    RecordingHost::Calls calls = hostCalls();
    EXPECT_EQ(calls.statistics, std::vector<std::string>{"_ad_left_taped"});
    EXPECT_EQ(calls.urls, std::vector<std::string>{link("a.png")});
    EXPECT_EQ(getDefaultInt("a_touch_times"), 1);
    EXPECT_FALSE(slot->isBadgeShown());

    // The two waits lie on either side of the change: at 58.5 seconds a.png stays, at 59.5 it has
    // been replaced. By then a has one tap and b none, so b.png wins.
    seconds(58.5f);
    EXPECT_EQ(promoFileName(slot->getGame().iconUrl), "a.png");
    seconds(1);
    EXPECT_EQ(promoFileName(slot->getGame().iconUrl), "b.png") << "the choice at the 59th second";
    EXPECT_FALSE(slot->moresGameIsReady()) << "until its picture arrives";
    // The picture of the new choice is requested only once the choice is made, so the slot is not
    // ready until this has run.
    pumpAll();
    EXPECT_TRUE(slot->moresGameIsReady());
    EXPECT_TRUE(slot->isBadgeShown());
    tap(slot->getDownloadButton());
    EXPECT_EQ(hostCalls().urls, std::vector<std::string>{link("b.png")});
    EXPECT_EQ(getDefaultInt("b_touch_times"), 1);
}

TEST_F(NodeSettingMoresGameTest, WithoutItsPictureTheSlotNeitherShowsNorOpens) {
    // The fault has to be set before build(), which is when the picture is requested.
    ASSERT_TRUE(server().fault("/img/a.png", "404"));
    serveSettingGames({"a.png"});
    NodeSettingMoresGame* slot = build();
    EXPECT_FALSE(slot->moresGameIsReady());
    slot->show();
    EXPECT_FALSE(slot->isSlotShown());
    hostCalls();
    effects();
    // The handler is called directly because the slot is not shown. The button sound still plays,
    // but no link is opened.
    slot->onBtnDownloadTouch(slot->getDownloadButton(), engine::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(hostCalls().urls.empty());
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/Button.ogg"});
}

TEST_F(NodeSettingMoresGameTest, HideRunsTheClosingFramesThenHidesTheSlot) {
    serveSettingGames({"a.png"});
    servePicture("a.png");
    NodeSettingMoresGame* slot = build();
    ASSERT_TRUE(slot->isSlotShown());
    slot->hide();
    seconds(0.2f);
    EXPECT_TRUE(slot->isSlotShown()) << "closing";
    seconds(0.2f);
    EXPECT_FALSE(slot->isSlotShown());
    slot->show();
    slot->hide();
    // The show comes in the middle of the closing frames. The half second after it is longer than
    // the 0.4 seconds in which the first hide had finished.
    seconds(0.1f);
    slot->show();
    seconds(0.5f);
    EXPECT_TRUE(slot->isSlotShown()) << "a show cancels the hiding under way";
}

} // namespace
