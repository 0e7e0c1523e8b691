// Every fault of the test server against every feed and against a picture:
// no crash, no hang past the client's time-out, nothing written outside the
// cache folder (nothing at all), the list unchanged, nothing posted and no
// callback; afterwards the same request succeeds.

#include "tests/promo/PictureReceiver.h"
#include "tests/promo/PromoFixture.h"

#include "engine/ui/Sprite.h"
#include "promo/ImageDownloader.h"

namespace {

enum class Target { Feed1 = 1, Feed2, Feed3, Feed4, Feed5, Picture };

struct FaultCase {
    Target target;
    std::string fault; // a fault of promo_server.py, or "refused" (nobody listens)
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << (c.target == Target::Picture ? std::string("picture") : "feed " + std::to_string(static_cast<int>(c.target)))
         << ", " << c.fault;
}

const char* feedPath(Target target) {
    switch (target) {
    case Target::Feed1: return "/ad/get_games_from_tessera2d.php";
    case Target::Feed2: return "/ad/new_more/new_more.php";
    case Target::Feed3: return "/newgame/bigad.php";
    case Target::Feed4: return "/left_ad/left_ad.php";
    case Target::Feed5: return "/ad/get_ad_config.php";
    case Target::Picture: return "/img/a.png";
    }
    return "";
}

std::vector<GameInfo>& list(Target target) {
    switch (target) {
    case Target::Feed1: return HttpHelper::GamesInfo;
    case Target::Feed2: return HttpHelper::MoresGamesInfo;
    case Target::Feed3: return HttpHelper::BigMoresGamesInfo;
    case Target::Feed4: return HttpHelper::SettingMoresGamesInfo;
    default: return HttpHelper::ShowADInfo;
    }
}

void send(Target target) {
    HttpHelper* helper = HttpHelper::getInstance();
    switch (target) {
    case Target::Feed1: helper->sendSelectGamesInfoRequest(); break;
    case Target::Feed2: helper->sendSelectMoresGamesInfoRequest(); break;
    case Target::Feed3: helper->sendSelectBigMoresGamesInfoRequest(); break;
    case Target::Feed4: helper->sendSelectSettingMoresGamesInfoRequest(); break;
    case Target::Feed5: ShowAdData::getInstance(); break; // as the title screen does
    case Target::Picture: break;
    }
}

class FaultMatrixTest : public PromoFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    // The longest a failed request may take: both time-outs and a margin.
    static constexpr double kBound = kConnectSeconds + kTotalSeconds + 1.5;

    std::string base() {
        if (GetParam().fault == "refused") return "http://127.0.0.1:" + std::to_string(PromoServerProcess::closedPort());
        return server().base();
    }
    void arm() {
        if (GetParam().fault != "refused") {
            ASSERT_TRUE(server().fault(feedPath(GetParam().target), GetParam().fault, 3));
        }
    }
};

TEST_P(FaultMatrixTest, LeavesEverythingAsItWas) {
    const Target target = GetParam().target;
    arm();
    const std::set<std::string> before = tree();

    if (target == Target::Picture) {
        engine::RefPtr<PictureReceiver> receiver = engine::makeRef<PictureReceiver>();
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
        const std::string url = base() + feedPath(target);
        engine::RefPtr<ImageDownloader> downloader = ImageDownloader::create();
        downloader->SendHttpRequest(receiver.get(), &PictureReceiver::onPicture, url, sprite.get(), "a.png");
        const double seconds = pumpUntil([&] { return downloader->isFinished(); }, 10);
        settle();
        EXPECT_TRUE(downloader->isFinished());
        EXPECT_LT(seconds, kBound);
        EXPECT_TRUE(receiver->calls.empty());
        EXPECT_EQ(ImageNotificationCenter::sharedImageNotificationCenter()->getObserverCount(), 0u);
        EXPECT_EQ(PictureCache::list().size(), 0u);
        EXPECT_EQ(outsideCache(), std::vector<std::string>{});
        std::set<std::string> after = tree();
        after.erase(std::string(PictureCache::kFolderName) + "/"); // the empty folder may be made
        EXPECT_EQ(after, before);

        // The game goes on: the same picture arrives once the fault is gone.
        ASSERT_TRUE(server().reset());
        engine::RefPtr<ImageDownloader> again = ImageDownloader::create();
        again->SendHttpRequest(receiver.get(), &PictureReceiver::onPicture, server().url(feedPath(target)),
                               sprite.get(), "a.png");
        pumpUntil([&] { return again->isFinished(); });
        ASSERT_EQ(receiver->calls.size(), 1u);
        EXPECT_TRUE(receiver->calls[0].frame);
        return;
    }

    const GameInfo sentinel{"keep", "http://keep/k.png", "http://keep", "true", "x"};
    list(target) = {sentinel, sentinel};
    ASSERT_TRUE(HttpHelper::setServerUrl(base()));
    send(target);
    ASSERT_EQ(HttpHelper::getSentCount(), 1);
    const double seconds = pumpFeeds(10);
    settle();
    EXPECT_EQ(HttpHelper::getCompletedCount(), 1);
    EXPECT_LT(seconds, kBound);
    EXPECT_EQ(list(target), (std::vector<GameInfo>{sentinel, sentinel}));
    EXPECT_EQ(posted(), std::vector<std::string>{});
    EXPECT_EQ(tree(), before);
    if (target == Target::Feed5) { // the ad configuration keeps its load values
        EXPECT_FALSE(ShowAdData::showAdIsReady());
        EXPECT_FALSE(ShowAdData::getBShowAd());
        EXPECT_EQ(ShowAdData::getCardinal(), 3);
    }
    // The other lists were never touched.
    for (Target other : {Target::Feed1, Target::Feed2, Target::Feed3, Target::Feed4, Target::Feed5})
        if (other != target) {
            EXPECT_TRUE(list(other).empty());
        }

    // The game goes on: the same feed fills once the fault is gone.
    ASSERT_TRUE(server().reset());
    ASSERT_TRUE(HttpHelper::setServerUrl(server().base()));
    if (target == Target::Feed5)
        HttpHelper::getInstance()->sendSelectShowADInfoRequest(ShowAdData::kPackage, "en");
    else
        send(target);
    pumpFeeds();
    EXPECT_NE(list(target), (std::vector<GameInfo>{sentinel, sentinel}));
    EXPECT_EQ(posted().size(), 1u);
    if (target == Target::Feed5) {
        EXPECT_TRUE(ShowAdData::showAdIsReady());
        EXPECT_EQ(ShowAdData::getCardinal(), 12);
    }
}

std::vector<FaultCase> allCases() {
    const std::vector<std::string> common = {"404",   "500",      "refused",       "close",        "stall",
                                             "stall-body", "short", "oversize", "redirect-file", "redirect-ftp",
                                             "garbage"};
    const std::vector<std::string> pictures = {"not-picture", "cut-picture", "big-picture", "wide-picture"};
    std::vector<FaultCase> cases;
    for (Target target : {Target::Feed1, Target::Feed2, Target::Feed3, Target::Feed4, Target::Feed5, Target::Picture})
        for (const std::string& fault : common) cases.push_back({target, fault});
    for (const std::string& fault : pictures) cases.push_back({Target::Picture, fault});
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name = info.param.target == Target::Picture
                           ? "picture"
                           : "feed" + std::to_string(static_cast<int>(info.param.target));
    name += "_";
    for (char c : info.param.fault) name += (c == '-') ? '_' : c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultMatrixTest, ::testing::ValuesIn(allCases()), caseName);

} // namespace
