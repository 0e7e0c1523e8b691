/*
 * Checks the bridge between the game and its host in both directions. Requests pass the bridge's
 * filter and end in a RecordingHost, while reports from the host land in slots that the game
 * reads, or wait for dispatchHostCallbacks to run them on the game thread. Much of the file
 * follows one purchase through the slot, the settings store, a restart, a killed process and a
 * second thread. Slots and store are global, so each test starts from a reset bridge and an
 * in-memory store.
 */
#include "host/HostBridge.h"

#include "app/common/Settings.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "host/MessageCode.h"
#include "host/RecordingHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::useInMemoryStore();
        resetHostBridge();
        setHost(&host);
    }
    void TearDown() override { resetHostBridge(); }

    RecordingHost host;
};

TEST_F(HostBridgeTest, PlacementCodesNeverReachTheHost) {
    // With level one won, a missing code can't be put down to the level-one rule for
    // interstitials.
    setDefaultInt("lv1sn", 3);
    for (int code = 20; code <= 25; ++code) sendMesseageToAndroid(code);
    // 19 and 26 sit just outside the dropped range 20 to 25, so they pin both of its ends.
    sendMesseageToAndroid(19);
    sendMesseageToAndroid(26);
    EXPECT_EQ(host.calls().codes, (std::vector<int>{19, 26}));
}

TEST_F(HostBridgeTest, InterstitialNeedsLevelOneWonAndAdsNotRemoved) {
    struct Case {
        int levelOneStars;
        bool noads;
        bool sent;
    };
    for (Case c : {Case{0, false, false}, Case{1, false, true}, Case{3, false, true}, Case{2, true, false},
                   Case{0, true, false}}) {
        setDefaultInt("lv1sn", c.levelOneStars);
        setDefaultBool("noads", c.noads);
        sendMesseageToAndroid(kMsgInterstitial);
        // take() hands over the recording and empties it, so each case counts its own request
        // only. One star is enough to send; the ads-removed flag blocks even with two.
        EXPECT_EQ(host.take().codes.size(), c.sent ? 1u : 0u) << "stars " << c.levelOneStars << " noads " << c.noads;
    }
}

TEST_F(HostBridgeTest, OtherCodesIgnoreNoAdsAndLevelOne) {
    setDefaultBool("noads", true);
    const std::vector<int> codes{0, 1, 2, 7, 8, 30, 51, 65, 101, 20001, 30220, 40007};
    for (int code : codes) sendMesseageToAndroid(code);
    showAd();
    std::vector<int> expected = codes;
    // showAd() goes out as the rewarded video code, and it too passes although noads is set.
    expected.push_back(kMsgRewardedVideo);
    EXPECT_EQ(host.calls().codes, expected);
}

TEST_F(HostBridgeTest, StringsAndPassThroughCallsReachTheHost) {
    sendStatistics("_ad_icon_taped");
    // A null text is dropped in the bridge: the host records one statistic and one address, not an
    // empty second entry.
    sendStatistics(nullptr);
    openURL("https://example.org/game");
    openURL(nullptr);
    sendGameMesseageToAndroid(1, 2, 3, 4);
    notifyJavaLoadFinish(7);
    RecordingHost::Calls calls = host.take();
    EXPECT_EQ(calls.statistics, std::vector<std::string>{"_ad_icon_taped"});
    EXPECT_EQ(calls.urls, std::vector<std::string>{"https://example.org/game"});
    ASSERT_EQ(calls.gameMessages.size(), 1u);
    EXPECT_EQ(calls.gameMessages[0], (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(calls.loadFinished, std::vector<int>{7});
    EXPECT_TRUE(host.calls().codes.empty());
}

TEST_F(HostBridgeTest, WithoutAHostRequestsAreDropped) {
    setHost(nullptr);
    sendMesseageToAndroid(8);
    openURL("https://example.org");
    // A frame must also run with no host installed, so the dispatch has to cope with a null host.
    dispatchHostCallbacks(1.0f / 60);
    EXPECT_TRUE(host.calls().codes.empty());
}

TEST_F(HostBridgeTest, OnlyStatusOneMakesTheVideoReady) {
    // The status replaces the earlier one rather than adding to it: 0, 2 and -1 each leave the
    // video not ready, and a later 1 makes it ready again.
    for (auto [status, ready] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}, {1, true}}) {
        notifyVideoStatus(status);
        EXPECT_EQ(isVideoReady(), ready) << status;
    }
}

TEST_F(HostBridgeTest, WatchedVideoIsConsumedOnce) {
    EXPECT_FALSE(isVideoWatched());
    notifyVideoWatched();
    EXPECT_TRUE(isVideoWatched());
    // Reading the flag does not clear it. The game has to acknowledge it here, or the same video
    // would count as watched again.
    setVideoWatchedRead();
    EXPECT_FALSE(isVideoWatched());
}

TEST_F(HostBridgeTest, BigAdRequestIsPendingUntilReset) {
    EXPECT_EQ(getShowOurBigAdParm(), 0);
    // The value 42 is not kept: the getter only tells pending (1) from not pending (0).
    notifyShowOurBigAd(42);
    EXPECT_EQ(getShowOurBigAdParm(), 1);
    resetShowOurBigAdParm();
    EXPECT_EQ(getShowOurBigAdParm(), 0);
}

TEST_F(HostBridgeTest, PurchaseIsStoredAtOnceAndClearedWhenApplied) {
    initBoughtItemParam();
    EXPECT_EQ(getBoughtItemParm(), -1);
    notifyItemBought(3);
    EXPECT_EQ(getDefaultInt("game_bought_item"), 3);
    notifyItemBought(5); // the single slot keeps the last report
    EXPECT_EQ(getBoughtItemParm(), 5);
    resetBoughtItemParam();
    EXPECT_EQ(getBoughtItemParm(), -1);
    EXPECT_EQ(getDefaultInt("game_bought_item"), -1);
}

TEST_F(HostBridgeTest, PurchaseSurvivesARestartAndIsAppliedOnce) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // store, and remove_all clears what an earlier run with the same id may have left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tablora-bridge-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::UserDefault::openStore(folder.string()));
    notifyItemBought(3); // then the process dies before any frame

    // The order matters: the reset forgets the slot in memory, openStore reads the file again, and
    // only then can initBoughtItemParam fill the slot from the stored value.
    auto restart = [&] {
        resetHostBridge();
        ASSERT_TRUE(engine::UserDefault::openStore(folder.string()));
        initBoughtItemParam();
    };
    restart();
    int applied = 0;
    auto frame = [&] { // what the shop does each frame
        if (getBoughtItemParm() != -1) {
            ++applied;
            resetBoughtItemParam();
        }
    };
    frame();
    frame();
    // This second restart shows that the reset reached the file. Had it cleared only the slot,
    // product 3 would come back and applied would be 2.
    restart();
    frame();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(getDefaultInt("game_bought_item"), -1);
    // Moves the global store off the folder before the folder is deleted, and leaves later tests
    // an in-memory one.
    engine::UserDefault::useInMemoryStore();
    std::filesystem::remove_all(folder);
}

TEST_F(HostBridgeTest, PurchaseFromAHostThreadIsStoredByTheGameThread) {
    // The join makes sure the report is complete before the check, so a store still at -1 means
    // that the value is waiting in the slot and not that the thread is late.
    std::thread([] { reportItemBought(4); }).join();
    EXPECT_EQ(getDefaultInt("game_bought_item"), -1); // the host thread touched only the slot
    dispatchHostCallbacks(0);
    EXPECT_EQ(getDefaultInt("game_bought_item"), 4);
    EXPECT_EQ(getBoughtItemParm(), 4);
}

// With a file store a host thread's report is durable before the call
// returns: a process killed before the next frame still has it.
TEST_F(HostBridgeTest, PurchaseFromAHostThreadSurvivesAKillBeforeTheNextFrame) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tablora-bridge-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Forks before the parent opens the store, so the child does not inherit an open one and the
    // two processes share nothing but the folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::UserDefault::openStore(folder.string());
        initBoughtItemParam();
        std::thread([] { reportItemBought(7); }).join();
        // SIGKILL can't be caught and runs no destructors or exit handlers, so only what
        // reportItemBought saved before it returned can survive.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child must have ended by a signal; an ordinary exit would mean it never got as far as
    // the kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(engine::UserDefault::openStore(folder.string()));
    initBoughtItemParam();
    EXPECT_EQ(getBoughtItemParm(), 7);
    engine::UserDefault::useInMemoryStore();
    std::filesystem::remove_all(folder);
}

// A grant holds the store's lock from its read to its reset; a report from
// a host thread meanwhile waits and lands after it, still pending.
TEST_F(HostBridgeTest, HostThreadReportWaitsForAGrantInProgress) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tablora-bridge-lock-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::UserDefault::openStore(folder.string()));
    initBoughtItemParam();
    notifyItemBought(4);
    std::thread host;
    {
        engine::UserDefault::Transaction grant;
        ASSERT_EQ(getBoughtItemParm(), 4);
        host = std::thread([] { reportItemBought(6); });
        // Gives the thread time to reach the lock while the grant is open. The result does not
        // hang on the timing: a thread that starts late simply stores 6 after the commit.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        setDefaultInt("gold", 150);
        resetBoughtItemParam();
        EXPECT_TRUE(grant.commit());
    }
    // The join has to stay outside the block above. Joining while the grant holds the lock would
    // wait for a thread that itself waits for that lock.
    host.join();
    EXPECT_EQ(getBoughtItemParm(), 6);
    EXPECT_EQ(getDefaultInt("game_bought_item"), 6);
    EXPECT_EQ(getDefaultInt("gold"), 150);
    engine::UserDefault::useInMemoryStore();
    std::filesystem::remove_all(folder);
}

TEST_F(HostBridgeTest, AFailedGrantLeavesTheProductPendingUnlessANewerOneCame) {
    notifyItemBought(5);
    ASSERT_EQ(getBoughtItemParm(), 5);
    resetBoughtItemParam();
    // Restoring fills the slot only while it is empty (-1). Here 5 returns; below, 9 has arrived
    // in between and stays.
    restoreBoughtItemParam(5);
    EXPECT_EQ(getBoughtItemParm(), 5);
    resetBoughtItemParam();
    notifyItemBought(9);
    restoreBoughtItemParam(5);
    EXPECT_EQ(getBoughtItemParm(), 9);
}

TEST_F(HostBridgeTest, PurchaseReportedAfterTheReadIsNotLostByTheReset) {
    notifyItemBought(4);
    ASSERT_EQ(getBoughtItemParm(), 4);
    std::thread([] { reportItemBought(6); }).join(); // while the shop applies 4
    // The reset takes away only the product that was read. It was 4, so the newer 6 stays in the
    // slot and is written to the store by this same call.
    resetBoughtItemParam();
    EXPECT_EQ(getDefaultInt("game_bought_item"), 6);
    EXPECT_EQ(getBoughtItemParm(), 6);
    resetBoughtItemParam();
    EXPECT_EQ(getBoughtItemParm(), -1);
}

TEST_F(HostBridgeTest, NoticesAndCardRequestRunOnTheGameThread) {
    struct Listener : engine::Ref {};
    Listener* listener = new Listener();
    // The hand-taken reference is balanced by release() at the end, after the observers are
    // removed, so the center never keeps an entry for a dead listener.
    listener->retain();
    int played = 0, ready = 0;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(listener, "videoPlayed", [&] { ++played; });
    center->addObserver(listener, "videoReady", [&] { ++ready; });
    // A static needs no capture in the handler, and because it outlives the test it is set back to
    // 0 for a repeated run.
    static int cardsBuilt = 0;
    cardsBuilt = 0;

    std::thread([] {
        reportVideoPlayed();
        reportVideoPlayed();
        reportVideoReady();
        requestInitCards();
    }).join();
    EXPECT_EQ(played, 0);
    dispatchHostCallbacks(0);
    // Notices are counted and not merged: two reports before one frame give two posts.
    EXPECT_EQ(played, 2);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(cardsBuilt, 0); // no builder yet: the request waits
    setInitCardsHandler([] { ++cardsBuilt; });
    dispatchHostCallbacks(0);
    dispatchHostCallbacks(0);
    // The kept request is used up by the first dispatch after the handler is set; the second
    // dispatch must not build the cards again.
    EXPECT_EQ(cardsBuilt, 1);
    center->removeAllObservers(listener);
    listener->release();
}

} // namespace
