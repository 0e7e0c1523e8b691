// NodeBigMoresGame against the test server: the dialog's pictures in turn
// ("download_img_index"), what each mode needs, the taps of each mode, and
// closing.

#include "tests/promo/WidgetFixture.h"

#include "app/common/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "i18n/I18N.h"
#include "promo/NodeBigMoresGame.h"

namespace {

// Runs the big game window in its dialog and full-screen forms and checks which picture each mode
// shows, what a tap opens and reports, and what closing posts. A test serves a feed, calls build()
// to load it, then show(mode); modes 1 and 3 step through the entries with the stored
// "download_img_index", while mode 2 shows the featured game. The dialog is animated, so tests
// advance the clock before tapping it and after closing it. This counter is global because the
// exit handler is installed on the class; SetUp puts it back to zero.
int g_exits = 0;

class NodeBigMoresGameTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        g_exits = 0;
        NodeBigMoresGame::setExitHandler([] { ++g_exits; });
        m_closes = engine::Node::create();
        // m_closes serves only as the observer's identity, so that TearDown can remove the
        // registration by it.
        engine::NotificationCenter::getInstance()->addObserver(m_closes, Notifications::kBigAddClose,
                                                                [this] { ++m_nCloses; });
    }
    void TearDown() override {
        // The callback captures this, so it has to be gone before the fixture is destroyed.
        engine::NotificationCenter::getInstance()->removeAllObservers(m_closes);
        NodeBigMoresGame::setExitHandler(nullptr);
        // A global that the closing test changes; put back so the next test starts from scene 0.
        gameType = 0;
        WidgetFixture::TearDown();
    }

    // Destroys the earlier window first, so a pointer from a previous build() must not be used
    // afterwards.
    NodeBigMoresGame* build() {
        destroyPromoWidgets();
        NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
        takeOverPromoWidget(big, layer(), 0);
        pumpAll();
        return big;
    }
    void serveFive() {
        serveBigGames({"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
        servePictures({"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
    }
    // Compares the end of the texture path with "/" plus the file name; the slash keeps "xp1.jpg"
    // from matching "p1.jpg". The size check comes first because the subtraction is unsigned and
    // would wrap for a shorter path.
    static bool shows(const engine::Sprite* sprite, const GameInfo& game) {
        const std::string& file = sprite->getTexture();
        const std::string name = "/" + promoFileName(game.iconUrl);
        return file.size() >= name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0;
    }
    // Once it has opened (its buttons grow from nothing), its close button.
    void closeDialog(NodeBigMoresGame* big) {
        seconds(1.2f);
        tap(big->getDialogCloseButton());
        seconds(0.5f);
        ASSERT_FALSE(big->isWindowShown());
    }

    engine::RefPtr<engine::Node> m_closes;
    int m_nCloses = 0;
};

TEST_F(NodeBigMoresGameTest, TheDialogShowsTheFivePicturesInTurn) {
    serveFive();
    NodeBigMoresGame* big = build();
    ASSERT_TRUE(big->moresGameIsReady());
    EXPECT_EQ(big->getPreloadedCount(), 5);
    struct Case {
        int stored;
        int shown;
    };
    // 3 shows entry 3 and stores 4; the next shows 4, then 0; a stored value
    // that names no loaded entry shows entry 0.
    const Case cases[] = {{3, 3}, {4, 4}, {5, 0}, {1, 1}, {-3, 0}, {99, 0}, {0, 0}};
    for (const Case& c : cases) {
        setDefaultInt("download_img_index", c.stored);
        big->show(1);
        EXPECT_TRUE(big->isDialogOpen());
        EXPECT_TRUE(shows(big->getDialogPicture(), big->getEntries()[c.shown])) << c.stored;
        // The next index is stored without wrapping: showing entry 4 stores 5, and only the next
        // show() turns that into 0. After -3 or 99, entry 0 is shown and 1 is stored.
        EXPECT_EQ(getDefaultInt("download_img_index"), c.shown + 1) << c.stored;
        closeDialog(big);
    }
    // In a row, without setting anything.
    setDefaultInt("download_img_index", 3);
    std::vector<int> shown;
    for (int k = 0; k < 3; ++k) {
        big->show(1);
        // The stored value is one past the entry shown, so subtracting 1 recovers it: 4, 5 and 1
        // give 3, 4 and 0.
        shown.push_back(getDefaultInt("download_img_index") - 1);
        closeDialog(big);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 0}));
}

TEST_F(NodeBigMoresGameTest, EachModeShowsOnlyWithItsPictures) {
    serveBigGames({"v32.jpg", "p0.jpg", "p1.jpg"});
    servePictures({"v32.jpg", "p0.jpg", "p1.jpg"});
    NodeBigMoresGame* big = build();
    ASSERT_TRUE(big->moresGameIsReady()) << "two candidates fill the five entries";
    for (const GameInfo& entry : big->getEntries()) EXPECT_NE(promoFileName(entry.iconUrl), "v32.jpg");
    EXPECT_NE(promoFileName(big->getFeatured().iconUrl), "v32.jpg");
    // The five entries repeat two games, and each picture counts once.
    EXPECT_EQ(big->getPreloadedCount(), 2);

    big->show(2);
    EXPECT_TRUE(big->isFullScreenShown());
    EXPECT_FALSE(big->isDialogOpen());
    EXPECT_TRUE(shows(big->getFullScreenPicture(), big->getFeatured()));
    EXPECT_TRUE(big->isBadgeShown());
    EXPECT_EQ(getDefaultInt("download_img_index"), 0) << "the featured form leaves the index alone";
    tap(big->getFullScreenCloseButton());
    EXPECT_FALSE(big->isWindowShown());

    big->show(3);
    EXPECT_TRUE(big->isFullScreenShown());
    EXPECT_TRUE(shows(big->getFullScreenPicture(), big->getEntries()[0]));
    // Mode 3 uses the same stored index as the dialog, so showing entry 0 moves it to 1.
    EXPECT_EQ(getDefaultInt("download_img_index"), 1);
    tap(big->getFullScreenCloseButton());
    for (int mode : {0, 4, -1}) {
        big->show(mode);
        EXPECT_FALSE(big->isWindowShown()) << mode;
        EXPECT_EQ(big->getMode(), mode);
    }

    // No pictures: no mode shows.
    server().reset();
    serveBigGames({"q0.jpg", "q1.jpg"});
    ASSERT_TRUE(server().fault("/img/q0.jpg", "404"));
    ASSERT_TRUE(server().fault("/img/q1.jpg", "404"));
    // With both pictures failing, neither the entries nor the featured game become ready, so the
    // three modes that showed a window before now show none.
    big = build();
    EXPECT_FALSE(big->moresGameIsReady());
    EXPECT_FALSE(big->featuredIsReady());
    for (int mode : {1, 2, 3}) {
        big->show(mode);
        EXPECT_FALSE(big->isWindowShown()) << mode;
    }
}

TEST_F(NodeBigMoresGameTest, TapsOpenTheShownGameWithTheirModesEvent) {
    serveFive();
    NodeBigMoresGame* big = build();
    setDefaultInt("download_img_index", 2);
    big->show(1);
    // The dialog's buttons grow from nothing, so a tap has to wait until they have opened.
    seconds(1.2f);
    hostCalls();
    const GameInfo shown = big->getEntries()[2];
    tap(big->getDialogDownloadButton());
    tap(big->getDialogPictureButton());
    RecordingHost::Calls calls = hostCalls();
    EXPECT_EQ(calls.statistics, (std::vector<std::string>{"_ad_big_taped", "_ad_big_taped"}));
    EXPECT_EQ(calls.urls, (std::vector<std::string>{shown.linkUrl, shown.linkUrl}));
    EXPECT_EQ(getPromoCounter("enterGameTouchTimes_", shown), 0) << "the dialog counts no taps";
    closeDialog(big);

    big->show(2);
    const GameInfo featured = big->getFeatured();
    tap(big->getFullScreenButton());
    calls = hostCalls();
    EXPECT_EQ(calls.statistics, std::vector<std::string>{"_ad_start_taped"});
    EXPECT_EQ(calls.urls, std::vector<std::string>{featured.linkUrl});
    EXPECT_EQ(getPromoCounter("enterGameTouchTimes_", featured), 1);
    EXPECT_FALSE(big->isBadgeShown());
    tap(big->getFullScreenCloseButton());

    setDefaultInt("download_img_index", 4);
    big->show(3);
    const GameInfo entry = big->getEntries()[4];
    // Entry 4 may be the featured game that was tapped just above, so the expected badge is taken
    // from its counter. For the same reason the count below is checked as at least 1.
    EXPECT_EQ(big->isBadgeShown(), getPromoCounter("enterGameTouchTimes_", entry) == 0);
    tap(big->getFullScreenButton());
    calls = hostCalls();
    EXPECT_EQ(calls.statistics, std::vector<std::string>{"_ad_big_taped_2"});
    EXPECT_EQ(calls.urls, std::vector<std::string>{entry.linkUrl});
    EXPECT_GE(getPromoCounter("enterGameTouchTimes_", entry), 1);

    // A tap that its mode does not take only sounds.
    effects();
    // The full-screen form of mode 3 is still up, so the dialog's download button does not belong
    // to the current mode.
    big->onBtnDownloadTouch(big->getDialogDownloadButton(), engine::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(hostCalls().urls.empty());
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/Button.ogg"});
}

TEST_F(NodeBigMoresGameTest, ClosingPostsBigAddCloseFromTheMapAndTheFullScreen) {
    serveFive();
    NodeBigMoresGame* big = build();
    for (int scene : {0, 1, 2}) {
        gameType = scene;
        m_nCloses = 0;
        big->show(1);
        seconds(1.2f);
        tap(big->getExitCancelButton());
        EXPECT_TRUE(big->isDialogOpen()) << "open while it closes";
        seconds(0.2f);
        // Closing is animated: the window is still there after 0.2 seconds and gone after 0.4.
        EXPECT_TRUE(big->isWindowShown());
        seconds(0.2f);
        EXPECT_FALSE(big->isDialogOpen());
        EXPECT_FALSE(big->isWindowShown());
        // The dialog posts its closing only in scene 1, whereas the full-screen form below posts
        // in each of the three scenes. The totals are therefore 1 + 1 = 2 for scene 1 and 0 + 1 =
        // 1 for the others.
        EXPECT_EQ(m_nCloses, scene == 1 ? 1 : 0) << "scene " << scene;
        EXPECT_EQ(big->getMode(), 0);

        big->show(3);
        tap(big->getFullScreenCloseButton());
        // No time passes between the tap and this check: unlike the dialog, the full-screen form
        // closes at once.
        EXPECT_FALSE(big->isWindowShown());
        EXPECT_EQ(m_nCloses, scene == 1 ? 2 : 1) << "scene " << scene;
    }
    big->show(1);
    big->showBottomButtom();
    seconds(1.2f);
    tap(big->getExitOkButton());
    // The handler from SetUp stands in for the real exit, so confirming only raises the counter.
    EXPECT_EQ(g_exits, 1);
}

} // namespace
