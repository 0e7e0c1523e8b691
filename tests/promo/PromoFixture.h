#pragma once
// The common ground of the promotion tests: a fresh writable folder, the
// engine's frame loop and HTTP client with short time-outs, the promotion
// state emptied, the test server (one per test suite) and a recorder of the
// five feed notifications.

#include "tests/engine/services/TempFolder.h"
#include "tests/promo/PromoServerProcess.h"

#include "app/common/Notifications.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "i18n/I18N.h"
#include "promo/HttpHelper.h"
#include "promo/ImageNotificationCenter.h"
#include "promo/PictureCache.h"
#include "promo/ShowAdData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Every name posted of the five feed notifications, in order.
class FeedNotes : public engine::Ref {
public:
    bool init() {
        for (const char* name : {Notifications::kGamesInfoRefresh, Notifications::kMoresGamesInfoRefresh,
                                 Notifications::kBigMoresGamesInfoRefresh, Notifications::kSettingMoresGamesInfoRefresh,
                                 Notifications::kShowAdInfoRefresh})
            engine::NotificationCenter::getInstance()->addObserver(this, name, [this, name] { posted.push_back(name); });
        return true;
    }
    std::vector<std::string> posted;
};

class PromoFixture : public ::testing::Test {
public:
    // The client's time-outs in these tests: a stall ends within a second.
    static constexpr double kConnectSeconds = 0.5;
    static constexpr double kTotalSeconds = 1.0;

    static void SetUpTestSuite() { s_server = std::make_unique<PromoServerProcess>(); }
    static void TearDownTestSuite() { s_server.reset(); }

protected:
    void SetUp() override {
        ASSERT_TRUE(s_server && s_server->ok()) << "the promotion test server did not start";
        ASSERT_TRUE(s_server->reset());
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance()->setWritablePath(m_folder.path());
        engine::HttpClient::setDefaultTimeouts(kConnectSeconds, kTotalSeconds);
        engine::HttpClient::setMaxBodySize(engine::HttpClient::kDefaultMaxBodySize);
        PictureCache::setCapacity(0);
        HttpHelper::resetLists();
        ASSERT_TRUE(HttpHelper::setServerUrl(s_server->base()));
        ShowAdData::destroyInstance();
        ImageNotificationCenter::sharedImageNotificationCenter()->removeAllObservers();
        I18N::LanguageId = I18N::English;
        m_notes = engine::makeRef<FeedNotes>();
    }

    void TearDown() override {
        engine::HttpClient::getInstance()->shutdown();
        engine::Director::getInstance()->reset();
        m_notes.reset();
        ShowAdData::destroyInstance();
        ImageNotificationCenter::sharedImageNotificationCenter()->removeAllObservers();
        HttpHelper::resetLists();
        HttpHelper::setServerUrl("");
        PictureCache::setCapacity(0);
        engine::HttpClient::setDefaultTimeouts(engine::HttpClient::kDefaultConnectSeconds,
                                               engine::HttpClient::kDefaultTotalSeconds);
        engine::FileUtils::getInstance()->reset();
        I18N::LanguageId = I18N::English;
    }

    PromoServerProcess& server() { return *s_server; }
    const std::string& folder() const { return m_folder.path(); }
    std::vector<std::string> posted() const { return m_notes->posted; }

    // Runs frames (a millisecond apart) until done() or `seconds` pass; the
    // wall time it took.
    double pumpUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::Director::getInstance()->mainLoop();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Until every feed request sent has been answered.
    double pumpFeeds(double seconds = 5) {
        return pumpUntil([] { return HttpHelper::getCompletedCount() >= HttpHelper::getSentCount(); }, seconds);
    }
    // Runs a few frames more (anything late would show up).
    void settle(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::Director::getInstance()->mainLoop();
        }
    }

    // Every file under the writable folder, relative, with its size.
    std::set<std::string> tree() const {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.path())) {
            std::string name = entry.path().string().substr(m_folder.path().size());
            if (entry.is_regular_file()) name += " " + std::to_string(entry.file_size());
            else if (entry.is_directory()) name += "/";
            files.insert(name);
        }
        return files;
    }
    // The files under the writable folder that are outside the cache folder
    // (the settings store is not opened by these tests, so none is expected).
    std::vector<std::string> outsideCache() const {
        std::vector<std::string> out;
        for (const std::string& name : tree())
            if (name.rfind(std::string(PictureCache::kFolderName) + "/", 0) != 0) out.push_back(name);
        return out;
    }

private:
    static inline std::unique_ptr<PromoServerProcess> s_server;
    TempFolder m_folder;
    engine::RefPtr<FeedNotes> m_notes;
};
