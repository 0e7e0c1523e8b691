// Commands of the promotion feeds, the picture cache and the ad
// configuration, against the server of --promo-server.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/Sprite.h"
#include "promo/HttpHelper.h"
#include "promo/ImageDownloader.h"
#include "promo/PictureCache.h"
#include "promo/ShowAdData.h"

#include <chrono>
#include <functional>
#include <thread>

namespace {

using json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// The longest a request can take with the client's default time-outs, plus a margin.
constexpr double kRequestSeconds =
    engine::HttpClient::kDefaultConnectSeconds + engine::HttpClient::kDefaultTotalSeconds + 2;

// Runs frames (about one a millisecond) until done() or `seconds` of wall time pass.
void runUntil(DriverSession& session, const std::function<bool()>& done, double seconds) {
    // The double seconds must be cast to the clock's own duration, since a floating-point duration
    // does not convert to a whole-tick one by itself. A steady clock keeps the deadline right even
    // if the system time is changed.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // done() is asked first, so a condition that already holds runs no frame. The deadline is only
    // looked at between frames, so one slow frame can overrun it.
    while (!done() && Clock::now() < deadline) {
        // The pause caps the loop at about 1000 frames per wall second. At the 60 frames a second
        // that `wait` counts, that is up to about 16.7 seconds of play for each second waited.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        session.runFrames(1);
    }
}

json records(const std::vector<GameInfo>& list) {
    // An explicit array, because a default json value is null and an empty feed would then print
    // as null instead of [].
    json out = json::array();
    for (const GameInfo& info : list)
        out.push_back(json::array({info.gameName, info.iconUrl, info.linkUrl, info.configValue, info.extraText}));
    return out;
}

const CommandRegistration requestFeedsCommand(
    "request-feeds", "request-feeds", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
        // Taken before the first send: comparing it with the later total is how the command learns
        // whether anything went out.
        const int before = HttpHelper::getSentCount();
        HttpHelper* helper = HttpHelper::getInstance();
        helper->sendSelectGamesInfoRequest();             // NewGameBtnNode
        helper->sendSelectMoresGamesInfoRequest();        // NodeMoresGame
        helper->sendSelectBigMoresGamesInfoRequest();     // NodeBigMoresGame
        helper->sendSelectSettingMoresGamesInfoRequest(); // NodeSettingMoresGame
        if (ShowAdData::m_showAdData)                     // the title built it already
            helper->sendSelectShowADInfoRequest(ShowAdData::kPackage, ShowAdData::getLanguage().c_str());
        else
            ShowAdData::getInstance();
        // Also counts requests sent earlier and still unanswered. With 7 sent and 2 completed, 5
        // are pending and the limit is 5 times kRequestSeconds, enough even if they are answered
        // one after the other.
        const int pending = HttpHelper::getSentCount() - HttpHelper::getCompletedCount();
        if (HttpHelper::getSentCount() == before) return std::nullopt; // no server: nothing sent
        // Both counters are read anew on each pass, so a request sent while waiting is waited for
        // too, within the limit fixed above. Running out of time is no error: the command ends the
        // same way, and `feeds` tells what arrived.
        runUntil(s, [] { return HttpHelper::getCompletedCount() >= HttpHelper::getSentCount(); },
                 pending * kRequestSeconds);
        return std::nullopt;
    });

const CommandRegistration feedsCommand("feeds", "feeds", 0, 0, [](DriverSession&, const CommandArgs&) -> CommandResult {
    // Reads the lists as they stand and sends nothing, so run `request-feeds` first to have them
    // filled. Each game is an array of five values in the order that records() writes them.
    return json{{"games", records(HttpHelper::GamesInfo)},
                {"moreGames", records(HttpHelper::MoresGamesInfo)},
                {"bigGames", records(HttpHelper::BigMoresGamesInfo)},
                {"settingGames", records(HttpHelper::SettingMoresGamesInfo)},
                {"adConfig", records(HttpHelper::ShowADInfo)}};
});

const CommandRegistration fetchPictureCommand(
    "fetch-picture", "fetch-picture URL NAME", 2, 2, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        struct Outcome {
            bool called = false;
            bool frame = false;
        };
        // Shared with the callback, which holds its own copy: if the wait below times out, a late
        // callback still writes to a live Outcome and not to a dead stack frame.
        auto outcome = std::make_shared<Outcome>();
        // No parent node holds this sprite, so the RefPtr is what keeps it alive while the
        // download runs.
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(); // hidden, in no scene
        sprite->setVisible(false);
        engine::RefPtr<ImageDownloader> downloader = ImageDownloader::create();
        downloader->SendHttpRequest(
            sprite.get(),
            [outcome](engine::Node* node, engine::SpriteFrame* frame) {
                // Two separate facts: a callback that brings a null frame gives called true and
                // frame false, which differs from no callback at all.
                outcome->called = true;
                outcome->frame = frame != nullptr;
                if (auto* picture = dynamic_cast<engine::Sprite*>(node); picture && frame)
                    picture->setSpriteFrame(frame);
            },
            a[0], sprite.get(), a[1]);
        // Either end will do: the callback ran, or the downloader finished without calling it.
        // Capturing by reference is fine here, because runUntil returns before the locals go.
        runUntil(s, [&] { return outcome->called || downloader->isFinished(); }, kRequestSeconds);
        // `promo-wait` settles only when the centre has no observers, so one left behind here
        // would hold it until its deadline.
        if (!outcome->called) { // an answer with no callback: lets go of its observer
            ImageNotificationCenter::sharedImageNotificationCenter()->removeObserver(downloader->getNoticeName());
        }
        const std::string& name = downloader->getCacheFileName();
        // The file is looked up in the cache itself, independently of the callback, so "file" can
        // carry a name even when "called" is false.
        return json{{"called", outcome->called},
                    {"frame", outcome->frame},
                    {"file", PictureCache::exists(name) ? json(name) : json(nullptr)}};
    });

const CommandRegistration cacheCommand("cache", "cache", 0, 0, [](DriverSession&, const CommandArgs&) -> CommandResult {
    json files = json::array();
    uint64_t total = 0;
    for (const PictureCache::Entry& entry : PictureCache::list()) {
        // Both inner lists begin with a string, so nlohmann::json reads the braces as an object
        // with the keys name and size, not as an array of arrays.
        files.push_back({{"name", entry.name}, {"size", entry.size}});
        total += entry.size;
    }
    return json{{"files", files}, {"bytes", total}};
});

const CommandRegistration adCommand("ad", "ad", 0, 0, [](DriverSession&, const CommandArgs&) -> CommandResult {
    return json{{"ready", ShowAdData::showAdIsReady()},
                {"showAd", ShowAdData::getBShowAd()},
                {"cardinal", ShowAdData::getCardinal()}};
});

} // namespace
