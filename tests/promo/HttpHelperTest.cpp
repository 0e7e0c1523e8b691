// The five feeds against the real test server: exact requests, the lists
// they fill, the notifications, and what happens without a server.

#include "tests/promo/PromoFixture.h"

namespace {

class HttpHelperTest : public PromoFixture {
protected:
    void sendAll() {
        HttpHelper* helper = HttpHelper::getInstance();
        helper->sendSelectGamesInfoRequest();
        helper->sendSelectMoresGamesInfoRequest();
        helper->sendSelectBigMoresGamesInfoRequest();
        helper->sendSelectSettingMoresGamesInfoRequest();
        helper->sendSelectShowADInfoRequest(32, "en");
    }
    static GameInfo game(std::string name, std::string icon, std::string link, std::string config,
                         std::string extra) {
        return {std::move(name), std::move(icon), std::move(link), std::move(config), std::move(extra)};
    }
    static GameInfo pictureLink(std::string icon, std::string link) {
        return {"", std::move(icon), std::move(link), "", ""};
    }
};

TEST_F(HttpHelperTest, TheFiveFeedsFillTheirListsExactlyAsThePartSays) {
    sendAll();
    EXPECT_EQ(HttpHelper::getSentCount(), 5);
    pumpFeeds();
    ASSERT_EQ(HttpHelper::getCompletedCount(), 5);

    // The requests as they reached the server, in order.
    EXPECT_EQ(server().log(), (std::vector<std::string>{"/ad/get_games_from_tessera2d.php?id=0&lang=zh",
                                                        "/ad/new_more/new_more.php?id=0&lang=zh",
                                                        "/newgame/bigad.php?id=0&lang=en",
                                                        "/left_ad/left_ad.php?id=1&lang=en",
                                                        "/ad/get_ad_config.php?package=32&lang=en"}));

    const std::string img = server().base() + "/img/";
    // Feed 1: the header before the first "*" skipped; two complete records, "Gamma" dropped.
    EXPECT_EQ(HttpHelper::GamesInfo,
              (std::vector<GameInfo>{game("Alpha", img + "a.png", "http://store.test/a", "4", "x"),
                                     game("Beta", img + "b.png", "http://store.test/b", "5", "y")}));
    // Feed 2: 8 bytes skipped, picture first; the last pair has no field after it.
    EXPECT_EQ(HttpHelper::MoresGamesInfo, (std::vector<GameInfo>{pictureLink(img + "a.png", "http://store.test/a"),
                                                                  pictureLink(img + "b.png", "http://store.test/b")}));
    // Feed 3: link first; the pair with an empty picture dropped.
    EXPECT_EQ(HttpHelper::BigMoresGamesInfo,
              (std::vector<GameInfo>{pictureLink(img + "a.png", "http://store.test/a"),
                                     pictureLink(img + "c.png", "http://store.test/c")}));
    // Feed 4: "*" and tab both separate.
    EXPECT_EQ(HttpHelper::SettingMoresGamesInfo,
              (std::vector<GameInfo>{pictureLink(img + "c.png", "http://store.test/c")}));
    // Feed 5: three fields skipped, the empty last one too.
    EXPECT_EQ(HttpHelper::ShowADInfo, (std::vector<GameInfo>{{"", "", "", "true", ""}, {"", "", "", "12abc", ""}}));

    EXPECT_EQ(posted(), (std::vector<std::string>{"gamesInfoRefresh", "moresGamesInfoRefresh",
                                                  "bigMoresGamesInfoRefresh", "settingMoresGamesInfoRefresh",
                                                  "ShowAdInfoRefresh"}));
    EXPECT_EQ(outsideCache(), std::vector<std::string>{}); // feeds write nothing
}

TEST_F(HttpHelperTest, CompletionsRunOnTheGameThreadAtAFrameStart) {
    HttpHelper::getInstance()->sendSelectGamesInfoRequest();
    // However long the transfer has had, nothing changes between frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(HttpHelper::GamesInfo.empty());
    EXPECT_TRUE(posted().empty());
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(HttpHelper::GamesInfo.size(), 2u);
    EXPECT_EQ(posted(), std::vector<std::string>{"gamesInfoRefresh"});
}

TEST_F(HttpHelperTest, BelowTheThresholdTheListStaysButTheNotificationIsPosted) {
    HttpHelper::getInstance()->sendSelectGamesInfoRequest();
    pumpFeeds();
    const std::vector<GameInfo> first = HttpHelper::GamesInfo;
    ASSERT_EQ(first.size(), 2u);
    ASSERT_TRUE(server().body("/ad/get_games_from_tessera2d.php", "head*A*a.png*u1*x"));
    HttpHelper::getInstance()->sendSelectGamesInfoRequest();
    pumpFeeds();
    EXPECT_EQ(HttpHelper::GamesInfo, first);
    EXPECT_EQ(posted(), (std::vector<std::string>{"gamesInfoRefresh", "gamesInfoRefresh"}));

    // A body at the threshold with no complete pair empties feed 2's list.
    HttpHelper::getInstance()->sendSelectMoresGamesInfoRequest();
    pumpFeeds();
    ASSERT_EQ(HttpHelper::MoresGamesInfo.size(), 2u);
    ASSERT_TRUE(server().body("/ad/new_more/new_more.php", "12345678i1*l1"));
    HttpHelper::getInstance()->sendSelectMoresGamesInfoRequest();
    pumpFeeds();
    EXPECT_TRUE(HttpHelper::MoresGamesInfo.empty());
}

TEST_F(HttpHelperTest, WithoutAServerNothingIsSentAndNothingBecomesReady) {
    HttpHelper::setServerUrl("");
    sendAll();
    ShowAdData::getInstance();
    settle(50);
    EXPECT_EQ(HttpHelper::getSentCount(), 0);
    EXPECT_EQ(server().log(), std::vector<std::string>{});
    EXPECT_TRUE(HttpHelper::GamesInfo.empty());
    EXPECT_TRUE(posted().empty());
    EXPECT_FALSE(ShowAdData::showAdIsReady());
    EXPECT_TRUE(canShowAd()); // the gate still answers true: the host's fallbacks apply
}

TEST_F(HttpHelperTest, TheServerAddressIsAnHttpUrl) {
    for (const char* good : {"http://127.0.0.1:8460", "https://promo.example", "http://h:1/prefix", "HTTP://h"})
        EXPECT_TRUE(HttpHelper::isValidServerUrl(good)) << good;
    for (const char* bad : {"", "127.0.0.1:8460", "ftp://h", "file:///tmp", "http://", "http:///x", "http://h x",
                            "http://h?q", "http://h#f", "http://h\\x", "http://h\n", "javascript:alert(1)"})
        EXPECT_FALSE(HttpHelper::isValidServerUrl(bad)) << bad;

    EXPECT_FALSE(HttpHelper::setServerUrl("ftp://h"));
    EXPECT_EQ(HttpHelper::getServerUrl(), server().base()); // unchanged
    EXPECT_TRUE(HttpHelper::setServerUrl(server().base() + "//"));
    EXPECT_EQ(HttpHelper::getServerUrl(), server().base());
    HttpHelper::getInstance()->sendSelectBigMoresGamesInfoRequest();
    pumpFeeds();
    EXPECT_EQ(server().log(), std::vector<std::string>{"/newgame/bigad.php?id=0&lang=en"});
    EXPECT_TRUE(HttpHelper::setServerUrl(""));
    EXPECT_FALSE(HttpHelper::hasServer());
}

TEST_F(HttpHelperTest, TheLanguageOfFeedFiveIsEscaped) {
    HttpHelper::getInstance()->sendSelectShowADInfoRequest(7, "a b&c");
    HttpHelper::getInstance()->sendSelectShowADInfoRequest(-1, nullptr);
    pumpFeeds();
    EXPECT_EQ(server().log(), (std::vector<std::string>{"/ad/get_ad_config.php?package=7&lang=a%20b%26c",
                                                        "/ad/get_ad_config.php?package=-1&lang="}));
}

} // namespace
