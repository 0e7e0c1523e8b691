// Commands that play the host application's part, send requests as a screen
// would, and show the bridge's slots, what reached the host and what the
// game played.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/services/NullAudioBackend.h"
#include "host/HostBridge.h"

#include <climits>

namespace {

using Interp = CommandInterpreter;
using json = nlohmann::ordered_json;

// Reads the number from the second of exactly two words. A missing number and a malformed one both
// give nullopt, so the caller needs one message for both.
std::optional<int> number(const CommandArgs& a) {
    if (a.size() != 2) return std::nullopt;
    auto value = Interp::parseInt(a[1]);
    // The range is checked on the wide value before the cast: 2147483648 is refused instead of
    // turning into a negative int.
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

// Asks for no launched game, unlike the screen commands. The registration lets one or two words
// through, so each callback checks for itself whether a number belongs to it.
const CommandRegistration hostCommand(
    "host", "host video-status N | video-watched | bought N | offerwall N | big-ad", 1, 2,
    [](DriverSession&, const CommandArgs& a) -> CommandResult {
        const std::string& what = a[0];
        if (what == "video-watched" || what == "big-ad") {
            if (a.size() != 1) return commandError("host " + what + " takes no number");
            if (what == "video-watched") {
                notifyVideoWatched();
            } else {
                notifyShowOurBigAd(0);
            }
            return std::nullopt;
        }
        // The name is checked before the number, so a misspelt callback is reported as unknown and
        // not as a bad N.
        if (what != "video-status" && what != "bought" && what != "offerwall") {
            return commandError("host: unknown callback " + what);
        }
        auto n = number(a);
        if (!n) return commandError("host " + what + " N: N must be a 32-bit whole number");
        if (what == "video-status") {
            notifyVideoStatus(*n);
        } else {
            // Both "bought" and "offerwall" end here.
            notifyItemBought(*n); // an offerwall reward is reported as a product
        }
        return std::nullopt;
    });

const CommandRegistration sendMessageCommand("send-message", "send-message CODE", 1, 1, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    // number() expects its value in the second word, so an empty word is put in front of CODE.
    auto code = number({"", a[0]});
    if (!code) return commandError("send-message: CODE must be a 32-bit whole number");
    sendMesseageToAndroid(*code);
    return std::nullopt;
});

// Reads the slots through the game's own functions, so it shows what a screen asking at this
// moment would get.
const CommandRegistration bridgeCommand("bridge", "bridge", 0, 0, [](DriverSession&, const CommandArgs&) -> CommandResult {
    return json{{"videoReady", isVideoReady()},
                {"videoWatched", isVideoWatched()},
                {"boughtItem", getBoughtItemParm()},
                {"showOurBigAd", getShowOurBigAdParm()}};
});

const CommandRegistration hostLogCommand("host-log", "host-log", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    RecordingHost* host = s.recordingHost();
    if (!host) return commandError("host-log: the host does not record");
    // Taken once into a local, so the three lists in the answer come from the same take().
    RecordingHost::Calls calls = host->take();
    return json{{"codes", calls.codes}, {"statistics", calls.statistics}, {"urls", calls.urls}};
});

const CommandRegistration soundsCommand("sounds", "sounds", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    // Null unless the session runs with the recording audio backend; the command then fails, so
    // that silence is not mistaken for "no sounds played".
    engine::NullAudioBackend* audio = s.recordingAudio();
    if (!audio) return commandError("sounds: the audio does not record");
    return json{{"effects", audio->takeEffects()}, {"music", audio->isMusicPlaying() ? "playing" : "stopped"}};
});

} // namespace
