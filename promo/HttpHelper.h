#pragma once
// The promotion feeds: five GET requests to the promotion server,
// each response split into fields, turned into records that replace one of
// five process-wide lists, and announced with a named notification.
//
//   feed  request                                   list                    notification
//   1     /ad/get_games_from_tessera2d.php?id=0&lang=zh   GamesInfo           "gamesInfoRefresh"
//   2     /ad/new_more/new_more.php?id=0&lang=zh    MoresGamesInfo          "moresGamesInfoRefresh"
//   3     /newgame/bigad.php?id=0&lang=en           BigMoresGamesInfo       "bigMoresGamesInfoRefresh"
//   4     /left_ad/left_ad.php?id=1&lang=en         SettingMoresGamesInfo   "settingMoresGamesInfoRefresh"
//   5     /ad/get_ad_config.php?package=%d&lang=%s  ShowADInfo              "ShowAdInfoRefresh"
//
// The server's base address is a setting of the process (the programs'
// flag --promo-server URL), kept nowhere else; without one no request is
// sent, so the widgets never become ready and the host's fallbacks apply.
// Completions run on the game thread (engine::HttpClient). No response, a
// failed one (network error, HTTP error, time-out, a body cut short or over
// the client's cap) or a body that is not plain text (FeedParser::isFeedText)
// leaves the list as it was and posts nothing; otherwise the body is parsed
// (FeedParser), the list replaced when the field count reaches the feed's
// threshold, and the notification posted (also when nothing changed).

#include "promo/FeedParser.h"
#include "promo/GameInfo.h"

#include <string>
#include <vector>

namespace engine {
class HttpClient;
struct HttpResponse;
} // namespace engine

class HttpHelper {
public:
    // The handle through which the requests are made; it carries nothing.
    static HttpHelper* getInstance();

    static std::vector<GameInfo> GamesInfo;             // feed 1
    static std::vector<GameInfo> MoresGamesInfo;        // feed 2
    static std::vector<GameInfo> BigMoresGamesInfo;     // feed 3
    static std::vector<GameInfo> SettingMoresGamesInfo; // feed 4
    static std::vector<GameInfo> ShowADInfo;            // feed 5

    static constexpr const char* kGamesPath = "/ad/get_games_from_tessera2d.php?id=0&lang=zh";
    static constexpr const char* kMoresGamesPath = "/ad/new_more/new_more.php?id=0&lang=zh";
    static constexpr const char* kBigMoresGamesPath = "/newgame/bigad.php?id=0&lang=en";
    static constexpr const char* kSettingMoresGamesPath = "/left_ad/left_ad.php?id=1&lang=en";
    static constexpr const char* kShowAdPathFormat = "/ad/get_ad_config.php?package=%d&lang=%s";
    static constexpr const char* kRequestTag = "GET test";

    // The promotion server: "http://host[:port][/prefix]" (or https). A
    // trailing "/" is dropped; an empty text forgets the server. False, and
    // nothing changes, for anything else.
    static bool setServerUrl(const std::string& url);
    static const std::string& getServerUrl();
    static bool hasServer() { return !getServerUrl().empty(); }
    static bool isValidServerUrl(const std::string& url);

    // Each sends one GET (tag "GET test") when a server is set.
    void sendSelectGamesInfoRequest();
    void sendSelectMoresGamesInfoRequest();
    void sendSelectBigMoresGamesInfoRequest();
    void sendSelectSettingMoresGamesInfoRequest();
    // lang goes into the query percent-encoded (a null lang as "").
    void sendSelectShowADInfoRequest(int package, const char* lang);

    // The completions; a null response is no response.
    void onSelectGamesInfoRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);
    void onSelectMoresGamesInfoRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);
    void onSelectBigMoresGamesInfoRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);
    void onSelectSettingMoresGamesInfoRequestCompleted(engine::HttpClient* client,
                                                       const engine::HttpResponse* response);
    void onSelectSelectShowADInfoRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);

    // Requests sent and completions run (any outcome) in this process; the
    // driver waits on them.
    static int getSentCount();
    static int getCompletedCount();

    // Empties the five lists and the counters (tests, the driver's sessions);
    // the server stays.
    static void resetLists();

private:
    HttpHelper() = default;
    void send(const std::string& pathAndQuery,
              void (HttpHelper::*completion)(engine::HttpClient*, const engine::HttpResponse*));
};
