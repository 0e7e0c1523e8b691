#pragma once
// The host's part on a desktop, so that the whole game can be played there.
// Every request is logged in one readable line. Answers come back through
// the bridge's callbacks on the game thread, from update():
//   - a rewarded video is loaded kVideoLoadSeconds after start and after
//     each one watched; code 8 plays it, and kVideoPlaySeconds later it
//     counts as watched to the end;
//   - a purchase request 50 + n is simulated: when the program gave a
//     confirmation (a dialog that asks the person at the desktop, saying
//     that no money is involved) it is asked first, and a declined
//     purchase reports nothing; a confirmed one, or any without a
//     confirmation (scripts), reports product n kPurchaseConfirmSeconds
//     later;
//   - links open in the user's browser, only http and https ones, through
//     the platform's opener started directly (no shell);
//   - quit (code 2) calls the quit function the program gave.
// Rating, sharing, interstitials, more games, the ranking list and the
// statistics are only logged.

#include "host/Host.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

class DesktopHost : public Host {
public:
    static constexpr float kVideoLoadSeconds = 2;
    static constexpr float kVideoPlaySeconds = 3;
    static constexpr float kPurchaseConfirmSeconds = 1;

    // Asked on the game thread whether the simulated purchase of product n
    // (1 … 15) goes through; it may block (a modal dialog: the frames wait).
    using PurchaseConfirmation = std::function<bool(int product)>;

    // onQuit runs on the game thread when the game asks to quit; it should
    // end the program's loop. Without `confirm` every purchase goes through.
    explicit DesktopHost(std::function<void()> onQuit, PurchaseConfirmation confirm = {});
    ~DesktopHost() override;

    void sendMessage(int code) override;
    void sendStatistics(const std::string& event) override;
    void openUrl(const std::string& url) override;
    void sendGameMessage(int a, int b, int c, int d) override;
    void loadFinish(int value) override;
    void update(float dt) override;

    // Whether a link may be handed to the browser: an http or https URL
    // (scheme in any case) without control characters or spaces.
    static bool isOpenableUrl(const std::string& url);

private:
    enum class Answer { VideoLoaded, VideoWatched, ItemBought };
    struct Pending {
        float remaining;
        Answer answer;
        int product;
    };

    void schedule(float seconds, Answer answer, int product = 0);
    void reapOpeners();

    std::function<void()> m_onQuit;
    PurchaseConfirmation m_confirm;
    std::vector<Pending> m_pending;
    std::vector<pid_t> m_openers;
    bool m_videoLoaded = false;
    bool m_videoPlaying = false;
};
