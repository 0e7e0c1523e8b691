/*
 * Requests that need an answer become timed entries in m_pending; update() counts them down and
 * reports each result through the bridge's notify functions. Two flags track the simulated video:
 * it must be loaded and not already playing before a request starts it, and finishing one queues
 * the next load. Link openers run as separate processes beside the game, and their ids are kept
 * until they can be reaped.
 */
#include "host/DesktopHost.h"

#include "engine/core/Log.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// The named codes are matched first, then purchases, then the statistics ranges. Those ranges have
// no upper bound here, so the order of the tests decides: a code above kMsgLevelLost never reaches
// the other two comparisons.
const char* describe(int code) {
    switch (code) {
    case kMsgRateGame: return "rate the game";
    case kMsgShareGame: return "share the game";
    case kMsgQuitApp: return "quit";
    case kMsgInterstitial: return "interstitial ad";
    case kMsgMoreGames: return "more games";
    case kMsgRewardedVideo: return "rewarded video";
    case kMsgRatePrompt: return "rate the game (prompt)";
    case kMsgRankingList: return "ranking list";
    default: break;
    }
    if (productOfBuyCode(code)) return "purchase";
    if (code > kMsgLevelLost) return "statistics: level lost";
    if (code > kMsgLevelWon) return "statistics: level won";
    if (code > kMsgLevelStarted) return "statistics: level started";
    return "unknown request";
}

#ifdef __APPLE__
constexpr const char* kOpener = "open";
#else
constexpr const char* kOpener = "xdg-open";
#endif

} // namespace

DesktopHost::DesktopHost(std::function<void()> onQuit, PurchaseConfirmation confirm)
    : m_onQuit(std::move(onQuit)), m_confirm(std::move(confirm)) {
    // The first load starts counting at once, but its answer arrives only through later update()
    // calls.
    schedule(kVideoLoadSeconds, Answer::VideoLoaded);
}

DesktopHost::~DesktopHost() { reapOpeners(); }

void DesktopHost::sendMessage(int code) {
    engine::log("host: message %d (%s)", code, describe(code));
    if (code == kMsgQuitApp) {
        if (m_onQuit) m_onQuit();
    } else if (code == kMsgRewardedVideo) {
        // m_videoLoaded stays true during playback, so m_videoPlaying is what turns away a second
        // request until the first has finished.
        if (!m_videoLoaded || m_videoPlaying) {
            engine::log("host: no rewarded video is ready");
            return;
        }
        m_videoPlaying = true;
        notifyVideoStatus(0);
        schedule(kVideoPlaySeconds, Answer::VideoWatched);
    } else if (int product = productOfBuyCode(code)) {
        if (m_confirm && !m_confirm(product)) {
            engine::log("host: purchase of product %d declined", product);
            return;
        }
        schedule(kPurchaseConfirmSeconds, Answer::ItemBought, product);
    }
}

void DesktopHost::sendStatistics(const std::string& event) { engine::log("host: statistics \"%s\"", event.c_str()); }

bool DesktopHost::isOpenableUrl(const std::string& url) {
    std::string lower(url.size(), '\0');
    std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool schemeOk = (lower.starts_with("http://") && lower.size() > 7) || (lower.starts_with("https://") && lower.size() > 8);
    return schemeOk && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void DesktopHost::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        engine::log("host: refused to open a link that is not http or https");
        return;
    }
    engine::log("host: open %s", url.c_str());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(kOpener), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, kOpener, &actions, nullptr, argv, environ) == 0) {
        // The child is not waited for here; its id is kept so that update() can collect its exit
        // status and no zombie stays behind.
        m_openers.push_back(pid);
    } else {
        engine::log("host: could not start %s", kOpener);
    }
    posix_spawn_file_actions_destroy(&actions);
}

void DesktopHost::sendGameMessage(int a, int b, int c, int d) {
    engine::log("host: game message %d %d %d %d", a, b, c, d);
}

void DesktopHost::loadFinish(int value) { engine::log("host: load finished %d", value); }

void DesktopHost::schedule(float seconds, Answer answer, int product) {
    m_pending.push_back({seconds, answer, product});
}

void DesktopHost::update(float dt) {
    // Due entries are taken out before any is handled, because VideoWatched calls schedule(),
    // whose push_back could invalidate the iterator. An entry added that way starts counting on
    // the next update().
    std::vector<Pending> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        it->remaining -= dt;
        if (it->remaining <= 1e-4f) { // frame times do not add up exactly
            due.push_back(*it);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : due) {
        switch (p.answer) {
        case Answer::VideoLoaded:
            m_videoLoaded = true;
            notifyVideoStatus(1);
            break;
        case Answer::VideoWatched:
            engine::log("host: rewarded video watched");
            m_videoPlaying = false;
            m_videoLoaded = false;
            notifyVideoWatched();
            schedule(kVideoLoadSeconds, Answer::VideoLoaded);
            break;
        case Answer::ItemBought:
            engine::log("host: purchase of product %d confirmed", p.product);
            notifyItemBought(p.product);
            break;
        }
    }
    if (!m_openers.empty()) reapOpeners();
}

void DesktopHost::reapOpeners() {
    // With WNOHANG, waitpid returns 0 while the child still runs, so its id stays listed; the pid
    // of an ended child, or -1 on error, removes it. The call does not block, so the destructor
    // does not wait for a running opener either.
    std::erase_if(m_openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
