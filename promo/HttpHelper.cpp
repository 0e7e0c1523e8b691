/*
 * Fetches the promotion feeds and keeps their records in process-wide lists that other code reads
 * directly. A public send method hands its path and its own completion method to send(), which
 * issues the GET; the reply comes back through that completion into complete(), the shared step
 * that checks, parses, stores and announces. An address must have been accepted by setServerUrl
 * first, or send() returns without a request. Lists, address and counters are static or file-level
 * state, so the instance serves just to call through the member-function pointers.
 */
#include "promo/HttpHelper.h"

#include "app/common/Notifications.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/HttpClient.h"

#include <cstdio>
#include <strings.h>

// complete() moves a whole new vector into a list, so a reference or iterator into one must not be
// kept across a later response or resetLists().
std::vector<GameInfo> HttpHelper::GamesInfo;
std::vector<GameInfo> HttpHelper::MoresGamesInfo;
std::vector<GameInfo> HttpHelper::BigMoresGamesInfo;
std::vector<GameInfo> HttpHelper::SettingMoresGamesInfo;
std::vector<GameInfo> HttpHelper::ShowADInfo;

namespace {

// Empty means no server. Otherwise it has no trailing "/", because the feed paths begin with one
// and are appended as they are.
std::string g_serverUrl;
int g_sent = 0;
int g_completed = 0;

// Works on bytes, not characters: letters, digits and - _ . ~ pass, and any other byte becomes "%"
// and two hex digits. A space (0x20) gives "%20"; the UTF-8 pair C3 A9 gives "%C3%A9".
std::string percentEncode(const char* text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        // Unsigned, because a plain char may be negative from 0x80 up, and c >> 4 would then index
        // outside kHex.
        const auto c = static_cast<unsigned char>(*p);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Parses a response into `list` and posts `notification`, as the Part says.
void complete(const engine::HttpResponse* response, FeedParser::Feed feed, std::vector<GameInfo>& list,
              const char* notification) {
    // Counted ahead of the early returns, so a failed or missing response also counts as
    // completed.
    ++g_completed;
    if (!response) return;
    engine::log("HTTP Status Code: %ld, tag = %s", response->status, response->tag.c_str());
    if (!response->succeeded) return;
    if (!FeedParser::isFeedText(response->body)) {
        engine::log("promotion feed %d: the body is not plain text; ignored", static_cast<int>(feed));
        return;
    }
    // The list is replaced before the post, so observers of the notification read the new records.
    // When parse gives no value the old records stay, and the observers run all the same.
    if (auto records = FeedParser::parse(response->body, feed)) list = std::move(*records);
    engine::NotificationCenter::getInstance()->postNotification(notification);
}

} // namespace

HttpHelper* HttpHelper::getInstance() {
    static HttpHelper instance;
    return &instance;
}

bool HttpHelper::isValidServerUrl(const std::string& url) {
    size_t schemeLength = 0;
    if (strncasecmp(url.c_str(), "http://", 7) == 0)
        schemeLength = 7;
    else if (strncasecmp(url.c_str(), "https://", 8) == 0)
        schemeLength = 8;
    else
        return false;
    if (url.size() <= schemeLength || url[schemeLength] == '/') return false; // no host
    // send() appends a path with a query of its own, which a "?" or "#" in the base would swallow.
    // Bytes up to 0x20 and from 0x7f are refused too, which covers spaces, control characters and
    // anything outside ASCII.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '?' || c == '#' || c == '\\') return false;
    return true;
}

bool HttpHelper::setServerUrl(const std::string& url) {
    if (url.empty()) {
        g_serverUrl.clear();
        return true;
    }
    if (!isValidServerUrl(url)) return false;
    std::string base = url;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (!isValidServerUrl(base)) return false;
    g_serverUrl = base;
    return true;
}

const std::string& HttpHelper::getServerUrl() { return g_serverUrl; }

int HttpHelper::getSentCount() { return g_sent; }
int HttpHelper::getCompletedCount() { return g_completed; }

void HttpHelper::resetLists() {
    GamesInfo.clear();
    MoresGamesInfo.clear();
    BigMoresGamesInfo.clear();
    SettingMoresGamesInfo.clear();
    ShowADInfo.clear();
    g_sent = 0;
    g_completed = 0;
}

void HttpHelper::send(const std::string& pathAndQuery,
                      void (HttpHelper::*completion)(engine::HttpClient*, const engine::HttpResponse*)) {
    if (!hasServer()) return; // no server: the widgets never become ready
    ++g_sent;
    // The lambda captures the member pointer alone and looks the static instance up when the
    // response arrives, so nothing has to be kept alive in the meantime.
    engine::HttpClient::getInstance()->get(
        g_serverUrl + pathAndQuery, kRequestTag, [completion](const engine::HttpResponse& response) {
            (HttpHelper::getInstance()->*completion)(engine::HttpClient::getInstance(), &response);
        });
}

void HttpHelper::sendSelectGamesInfoRequest() { send(kGamesPath, &HttpHelper::onSelectGamesInfoRequestCompleted); }

void HttpHelper::sendSelectMoresGamesInfoRequest() {
    send(kMoresGamesPath, &HttpHelper::onSelectMoresGamesInfoRequestCompleted);
}

void HttpHelper::sendSelectBigMoresGamesInfoRequest() {
    send(kBigMoresGamesPath, &HttpHelper::onSelectBigMoresGamesInfoRequestCompleted);
}

void HttpHelper::sendSelectSettingMoresGamesInfoRequest() {
    send(kSettingMoresGamesPath, &HttpHelper::onSelectSettingMoresGamesInfoRequestCompleted);
}

void HttpHelper::sendSelectShowADInfoRequest(int package, const char* lang) {
    const std::string code = percentEncode(lang);
    // The format's fixed text takes 36 characters and a 32-bit int at most 11, so 64 holds both
    // and the terminating zero, with the encoded language added on top. snprintf returns the
    // length without that zero, and the resize trims the string to it.
    std::string path(64 + code.size(), '\0');
    path.resize(static_cast<size_t>(std::snprintf(path.data(), path.size(), kShowAdPathFormat, package, code.c_str())));
    send(path, &HttpHelper::onSelectSelectShowADInfoRequestCompleted);
}

void HttpHelper::onSelectGamesInfoRequestCompleted(engine::HttpClient*, const engine::HttpResponse* response) {
    complete(response, FeedParser::Feed::Games, GamesInfo, Notifications::kGamesInfoRefresh);
}

void HttpHelper::onSelectMoresGamesInfoRequestCompleted(engine::HttpClient*, const engine::HttpResponse* response) {
    complete(response, FeedParser::Feed::MoresGames, MoresGamesInfo, Notifications::kMoresGamesInfoRefresh);
}

void HttpHelper::onSelectBigMoresGamesInfoRequestCompleted(engine::HttpClient*,
                                                           const engine::HttpResponse* response) {
    complete(response, FeedParser::Feed::BigMoresGames, BigMoresGamesInfo, Notifications::kBigMoresGamesInfoRefresh);
}

void HttpHelper::onSelectSettingMoresGamesInfoRequestCompleted(engine::HttpClient*,
                                                               const engine::HttpResponse* response) {
    complete(response, FeedParser::Feed::SettingMoresGames, SettingMoresGamesInfo,
             Notifications::kSettingMoresGamesInfoRefresh);
}

void HttpHelper::onSelectSelectShowADInfoRequestCompleted(engine::HttpClient*,
                                                          const engine::HttpResponse* response) {
    complete(response, FeedParser::Feed::ShowAd, ShowADInfo, Notifications::kShowAdInfoRefresh);
}
