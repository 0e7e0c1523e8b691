/*
 * Drives the desktop host through the same bridge calls the game uses and advances its timers by
 * hand. A request enters through sendMesseageToAndroid, DesktopHost answers after a set delay
 * counted in dispatchHostCallbacks, and the tests read the answer from the bridge's slots. The
 * bridge and the settings store are global, so the fixture resets them before it installs its
 * host.
 */
#include "host/DesktopHost.h"

#include "engine/services/UserDefault.h"
#include "host/HostBridge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::useInMemoryStore();
        resetHostBridge();
        setHost(&host);
    }
    void TearDown() override { resetHostBridge(); }

    void run(float seconds) {
        // Rounds to whole frames so a float product just under an integer does not lose one: 0.5 s
        // gives 30.5, cut to 30 frames.
        for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) dispatchHostCallbacks(1.0f / 60);
    }

    int quits = 0;
    DesktopHost host{[this] { ++quits; }};
};

TEST_F(DesktopHostTest, RewardedVideoLoadsPlaysAndIsWatched) {
    EXPECT_FALSE(isVideoReady());
    run(DesktopHost::kVideoLoadSeconds);
    EXPECT_TRUE(isVideoReady());
    sendMesseageToAndroid(8);
    EXPECT_FALSE(isVideoReady());
    run(DesktopHost::kVideoPlaySeconds - 0.5f);
    EXPECT_FALSE(isVideoWatched());
    run(0.5f);
    EXPECT_TRUE(isVideoWatched());
    sendMesseageToAndroid(8); // none loaded yet: nothing plays
    // The refused request must not hold up the next load, which still completes in the usual time.
    run(DesktopHost::kVideoLoadSeconds);
    EXPECT_TRUE(isVideoReady());
}

TEST_F(DesktopHostTest, PurchaseRequestReportsItsProductAfterConfirmation) {
    sendMesseageToAndroid(53);
    EXPECT_EQ(getBoughtItemParm(), -1);
    run(DesktopHost::kPurchaseConfirmSeconds);
    // Here the product is the code less 50: 53 reports 3, and 65 below reports 15.
    EXPECT_EQ(getBoughtItemParm(), 3);
    resetBoughtItemParam();
    sendMesseageToAndroid(65);
    sendMesseageToAndroid(66); // no such product
    run(DesktopHost::kPurchaseConfirmSeconds + 1);
    EXPECT_EQ(getBoughtItemParm(), 15);
}

// The desktop program asks the person first: a declined purchase reports
// nothing, a confirmed one its product.
TEST_F(DesktopHostTest, PurchaseIsAskedForAndReportedOnlyWhenConfirmed) {
    std::vector<int> asked;
    bool answer = false;
    DesktopHost asking([] {}, [&](int product) {
        asked.push_back(product);
        return answer;
    });
    setHost(&asking);
    sendMesseageToAndroid(57);
    run(DesktopHost::kPurchaseConfirmSeconds + 1);
    EXPECT_EQ(getBoughtItemParm(), -1);
    answer = true;
    sendMesseageToAndroid(64);
    sendMesseageToAndroid(8); // not a purchase: not asked
    run(DesktopHost::kPurchaseConfirmSeconds);
    EXPECT_EQ(getBoughtItemParm(), 14);
    EXPECT_EQ(asked, (std::vector<int>{7, 14}));
}

TEST_F(DesktopHostTest, QuitCallsTheProgram) {
    sendMesseageToAndroid(1);
    EXPECT_EQ(quits, 0);
    sendMesseageToAndroid(2);
    EXPECT_EQ(quits, 1);
}

TEST_F(DesktopHostTest, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme matches in either case, but something must follow it, and a space, a line break
    // or a leading dash refuses the whole text.
    for (Case c : {Case{"https://example.org/game", true}, Case{"HTTP://example.org", true},
                   Case{"http://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"https://example.org/a b", false}, Case{"https://example.org/\n--x", false},
                   Case{"-https://example.org", false}, Case{"", false}}) {
        EXPECT_EQ(DesktopHost::isOpenableUrl(c.url), c.openable) << c.url;
    }
}

} // namespace
