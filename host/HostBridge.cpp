/*
 * Passes the game's requests to the installed Host, dropping them when there is none, and keeps
 * the answers in atomic slots that the game polls or that dispatchHostCallbacks() turns into
 * notifications and handler calls. A reported purchase lives both in its slot and in the setting
 * "game_bought_item", so that it outlasts the process. The game reads it with getBoughtItemParm()
 * and then clears it with resetBoughtItemParam(), which relies on the value last read.
 * initBoughtItemParam() loads the saved purchase and gives other threads the path of the settings
 * file.
 */
#include "host/HostBridge.h"

#include "app/common/Helpers.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "engine/services/UserDefault.h"
#include "host/MessageCode.h"

#include <atomic>
#include <memory>
#include <string>

namespace {

constexpr int kNoPurchase = -1;

Host* s_host = nullptr;

// The slots. Host threads only store into them; the game thread reads and
// clears them.
std::atomic<bool> videoStatus{false};
std::atomic<bool> videoWatched{false};
std::atomic<int> boughtItemParm{kNoPurchase};
std::atomic<int> showOurBigAdParm{0};

// A purchase stored into the slot by another thread and not yet copied to
// "game_bought_item".
std::atomic<bool> s_boughtItemUnsaved{false};
// The notices and the card-model request waiting for the game thread.
std::atomic<int> s_videoPlayedPending{0};
std::atomic<int> s_videoReadyPending{0};
std::atomic<bool> s_initCardsPending{false};

// The settings store's file, for host threads; null for an in-memory store.
std::atomic<std::shared_ptr<const std::string>> s_storePath;

// Game thread only.
int s_lastReadPurchase = kNoPurchase;
void (*s_initCardsHandler)() = nullptr;

// The flag is cleared before the slot is read, while reportItemBought() stores the slot before it
// raises the flag. A report that lands in between therefore raises the flag again and is saved by
// the next call.
void saveReportedPurchase() {
    if (s_boughtItemUnsaved.exchange(false)) setDefaultInt("game_bought_item", boughtItemParm.load());
}

void postPending(std::atomic<int>& pending, const char* name) {
    // The whole count is taken at once and posted one notice per report; reports that come in
    // during the posting wait for the next dispatch.
    for (int n = pending.exchange(0); n > 0; --n) engine::NotificationCenter::getInstance()->postNotification(name);
}

} // namespace

void setHost(Host* host) { s_host = host; }
Host* getHost() { return s_host; }

void sendMesseageToAndroid(int code) {
    if (isPlacementCode(code)) return;
    int levelOneStars = getDefaultInt(settingKey("lv%dsn", 1).c_str());
    // An interstitial request goes out only when level 1 has a nonzero star setting and "noads" is
    // false; other codes skip this test.
    if (code == kMsgInterstitial && (levelOneStars == 0 || getDefaultBool("noads"))) return;
    if (s_host) s_host->sendMessage(code);
}

void sendStatistics(const char* event) {
    if (s_host && event) s_host->sendStatistics(event);
}

void openURL(const char* url) {
    if (s_host && url) s_host->openUrl(url);
}

void sendGameMesseageToAndroid(int a, int b, int c, int d) {
    if (s_host) s_host->sendGameMessage(a, b, c, d);
}

void notifyJavaLoadFinish(int value) {
    if (s_host) s_host->loadFinish(value);
}

void showAd() { sendMesseageToAndroid(kMsgRewardedVideo); }

bool isVideoReady() { return canShowAd() && videoStatus.load(); }
bool isVideoWatched() { return videoWatched.load(); }
void setVideoWatchedRead() { videoWatched.store(false); }
void notifyVideoWatched() { videoWatched.store(true); }
void notifyVideoStatus(int status) { videoStatus.store(status == 1); }

void initBoughtItemParam() {
    s_boughtItemUnsaved.store(false);
    boughtItemParm.store(getDefaultInt("game_bought_item"));
    const engine::SettingsStore& store = engine::UserDefault::getInstance()->getStore();
    // A closed or in-memory store has no file another thread could open, so the path stays null
    // and reports wait for the game thread to save them.
    s_storePath.store(store.isOpen() && !store.isInMemory() ? std::make_shared<const std::string>(store.getPath())
                                                            : nullptr);
}

void notifyItemBought(int product) {
    boughtItemParm.store(product);
    s_boughtItemUnsaved.store(false);
    setDefaultInt("game_bought_item", product);
}

void reportItemBought(int product) {
    // The reporting thread writes through its own store object, so the purchase is on file without
    // waiting for a frame. If there is no path, or opening, beginning or committing fails, the
    // slot still gets the product and the flag leaves the saving to the game thread.
    if (std::shared_ptr<const std::string> path = s_storePath.load()) {
        engine::SettingsStore store;
        if (store.openShared(*path) && store.begin()) {
            store.write("game_bought_item", product);
            boughtItemParm.store(product);
            if (store.commit()) return;
        }
    }
    boughtItemParm.store(product);
    s_boughtItemUnsaved.store(true);
}

int getBoughtItemParm() {
    saveReportedPurchase();
    s_lastReadPurchase = boughtItemParm.load();
    return s_lastReadPurchase;
}

void resetBoughtItemParam() {
    // The slot is cleared only if it still holds the value last read. If 3 was read and 5 was
    // reported since, the exchange fails, 5 stays in the slot and is saved again. The remembered
    // value is spent either way.
    int expected = s_lastReadPurchase;
    s_lastReadPurchase = kNoPurchase;
    if (boughtItemParm.compare_exchange_strong(expected, kNoPurchase)) {
        setDefaultInt("game_bought_item", kNoPurchase);
    } else {
        // A newer report arrived after the last read: it stays pending.
        s_boughtItemUnsaved.store(true);
        saveReportedPurchase();
    }
}

void restoreBoughtItemParam(int product) {
    // Fills the slot only when it is empty, so a newer report is not overwritten; the setting is
    // not touched.
    int expected = kNoPurchase;
    boughtItemParm.compare_exchange_strong(expected, product);
}

void notifyShowOurBigAd(int /*ignored*/) { showOurBigAdParm.store(1); }
int getShowOurBigAdParm() { return showOurBigAdParm.load(); }
void resetShowOurBigAdParm() { showOurBigAdParm.store(0); }

void reportVideoPlayed() { s_videoPlayedPending.fetch_add(1); }
void reportVideoReady() { s_videoReadyPending.fetch_add(1); }
void requestInitCards() { s_initCardsPending.store(true); }
void setInitCardsHandler(void (*handler)()) { s_initCardsHandler = handler; }

void dispatchHostCallbacks(float dt) {
    saveReportedPurchase();
    postPending(s_videoPlayedPending, Notifications::kVideoPlayed);
    postPending(s_videoReadyPending, Notifications::kVideoReady);
    // The handler is tested first, so a request made before one is set stays pending. Being a flag
    // and not a count, several requests lead to one call.
    if (s_initCardsHandler && s_initCardsPending.exchange(false)) s_initCardsHandler();
    if (s_host) s_host->update(dt);
}

// Returns the bridge to its starting state in memory; the host object is not deleted and the saved
// setting is left as it is.
void resetHostBridge() {
    s_host = nullptr;
    videoStatus.store(false);
    videoWatched.store(false);
    boughtItemParm.store(kNoPurchase);
    showOurBigAdParm.store(0);
    s_boughtItemUnsaved.store(false);
    s_videoPlayedPending.store(0);
    s_videoReadyPending.store(0);
    s_initCardsPending.store(false);
    s_lastReadPurchase = kNoPurchase;
    s_initCardsHandler = nullptr;
    s_storePath.store(nullptr);
}
