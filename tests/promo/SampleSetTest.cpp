// tools/promo-server's sample promotion set, served as a person would run
// it: every feed fills its list, every picture named arrives, decodes within
// the limits and is cached once.

#include "tests/promo/PictureReceiver.h"
#include "tests/promo/PromoFixture.h"

#include "engine/ui/Sprite.h"
#include "promo/ImageDownloader.h"

namespace {

// Runs the sample server, requests the feeds and checks the length of each list and the prefix of
// each address. It then downloads the distinct pictures twice: the first pass goes over the
// network and fills the cache, and the second must be answered from it, which the receiver's calls
// and the server's log confirm together. The singletons involved are shared by the whole process,
// so their state is reset before and after.
TEST(SampleSetTest, FeedsAndPicturesOfTheSampleServer) {
    PromoServerProcess server(TABLORA_SOURCE_DIR "/tools/promo-server/sample");
    ASSERT_TRUE(server.ok());
    TempFolder folder;
    engine::Director::getInstance()->reset();
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::HttpClient::setDefaultTimeouts(2, 5);
    HttpHelper::resetLists();
    ASSERT_TRUE(HttpHelper::setServerUrl(server.base()));
    I18N::LanguageId = I18N::English;

    HttpHelper* helper = HttpHelper::getInstance();
    helper->sendSelectGamesInfoRequest();
    helper->sendSelectMoresGamesInfoRequest();
    helper->sendSelectBigMoresGamesInfoRequest();
    helper->sendSelectSettingMoresGamesInfoRequest();
    // Building the singleton sends the fifth feed request, so it has to happen before the wait
    // below.
    ShowAdData::getInstance();
    // Tries at most 10000 times with a sleep of 1 ms each, so it gives up after ten seconds or a
    // little more. Giving up is not reported here; it shows in the expectations that follow.
    auto pump = [](const std::function<bool()>& done) {
        for (int i = 0; i < 10000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::Director::getInstance()->mainLoop();
        }
    };
    pump([] { return HttpHelper::getCompletedCount() >= HttpHelper::getSentCount(); });

    EXPECT_EQ(HttpHelper::GamesInfo.size(), 6u);
    EXPECT_EQ(HttpHelper::MoresGamesInfo.size(), 7u);
    EXPECT_EQ(HttpHelper::BigMoresGamesInfo.size(), 5u);
    EXPECT_EQ(HttpHelper::SettingMoresGamesInfo.size(), 1u);
    EXPECT_TRUE(ShowAdData::showAdIsReady());
    EXPECT_TRUE(ShowAdData::getBShowAd());
    EXPECT_EQ(ShowAdData::getCardinal(), 3);

    std::set<std::string> urls;
    for (const auto* list : {&HttpHelper::GamesInfo, &HttpHelper::MoresGamesInfo, &HttpHelper::BigMoresGamesInfo,
                             &HttpHelper::SettingMoresGamesInfo})
        for (const GameInfo& info : *list) {
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means "begins with".
            EXPECT_EQ(info.iconUrl.rfind(server.base() + "/img/", 0), 0u) << info.iconUrl;
            EXPECT_EQ(info.linkUrl.rfind("https://tablora.example/games/", 0), 0u) << info.linkUrl;
            urls.insert(info.iconUrl);
        }
    // The lists hold 6 + 7 + 5 + 1 = 19 entries, so 19 distinct addresses also mean that no
    // picture is named twice.
    EXPECT_EQ(urls.size(), 19u); // the nineteen pictures, each named by some feed

    engine::RefPtr<PictureReceiver> receiver = engine::makeRef<PictureReceiver>();
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    for (const std::string& url : urls) {
        engine::RefPtr<ImageDownloader> downloader = ImageDownloader::create();
        downloader->SendHttpRequest(receiver.get(), &PictureReceiver::onPicture, url, sprite.get(), promoFileName(url));
        pump([&] { return downloader->isFinished(); });
    }
    ASSERT_EQ(receiver->calls.size(), 19u);
    for (const auto& call : receiver->calls) EXPECT_TRUE(call.frame);
    EXPECT_EQ(PictureCache::list().size(), 19u);
    EXPECT_LT(PictureCache::totalBytes(), 2u * 1024 * 1024);
    for (const std::string& url : urls) { // all cached: no request
        engine::RefPtr<ImageDownloader> downloader = ImageDownloader::create();
        downloader->SendHttpRequest(receiver.get(), &PictureReceiver::onPicture, url, sprite.get(), promoFileName(url));
        EXPECT_FALSE(downloader->isDownloading());
    }
    // Nothing is pumped in the second pass, so its 19 callbacks must run inside SendHttpRequest:
    // 19 + 19 = 38.
    EXPECT_EQ(receiver->calls.size(), 38u);
    EXPECT_EQ(server.log().size(), 5u + 19u);

    engine::HttpClient::getInstance()->shutdown();
    engine::Director::getInstance()->reset();
    ShowAdData::destroyInstance();
    HttpHelper::resetLists();
    HttpHelper::setServerUrl("");
    engine::HttpClient::setDefaultTimeouts(0, 0);
    engine::FileUtils::getInstance()->reset();
}

} // namespace
