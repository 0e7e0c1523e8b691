// The ad configuration: the request ShowAdData sends, the values
// it reads from feed 5, getLanguage and the ad gate.

#include "tests/promo/PromoFixture.h"

namespace {

// Feeds chosen bodies to ShowAdData through the test server and checks what it makes of them. A
// body holds three leading fields, then the show flag, then the cardinal, and each of those two
// values becomes a record of its own. Building the singleton sends the first request; later
// arrivals need a request sent by hand, because an existing singleton sends no more. Tests that
// want a fresh request therefore destroy the singleton first.
class ShowAdDataTest : public PromoFixture {
protected:
    // Serves feed 5 with `body`, builds the singleton and waits for the answer.
    void arrive(const std::string& body) {
        // The body must be in place before getInstance(), whose first call already sends the
        // request.
        ASSERT_TRUE(server().body("/ad/get_ad_config.php", body));
        ShowAdData::getInstance();
        pumpFeeds();
    }
    // A second arrival of feed 5 to the existing singleton.
    void arriveAgain(const std::string& body) {
        ASSERT_TRUE(server().body("/ad/get_ad_config.php", body));
        HttpHelper::getInstance()->sendSelectShowADInfoRequest(ShowAdData::kPackage, "en");
        pumpFeeds();
    }
};

TEST_F(ShowAdDataTest, LoadValuesUntilTheFeedArrives) {
    EXPECT_FALSE(ShowAdData::showAdIsReady());
    EXPECT_FALSE(ShowAdData::getBShowAd());
    EXPECT_EQ(ShowAdData::getCardinal(), 3);
    EXPECT_TRUE(canShowAd());
    EXPECT_FALSE(is_18_5_9());
}

TEST_F(ShowAdDataTest, TheFeedSetsReadyShowAdAndCardinal) {
    arrive("pkg*32*cfg*true*3*");
    EXPECT_EQ(server().log(), std::vector<std::string>{"/ad/get_ad_config.php?package=32&lang=en"});
    EXPECT_TRUE(ShowAdData::showAdIsReady());
    EXPECT_TRUE(ShowAdData::getBShowAd());
    EXPECT_EQ(ShowAdData::getCardinal(), 3);
    // The same layout with tabs and line ends as separators. The 7 differs from the load value 3,
    // so it shows that the number really comes from the feed.
    arriveAgain("a\tb\tc\nfalse\n7\n");
    EXPECT_TRUE(ShowAdData::showAdIsReady());
    EXPECT_FALSE(ShowAdData::getBShowAd());
    EXPECT_EQ(ShowAdData::getCardinal(), 7);
}

TEST_F(ShowAdDataTest, ValuesAreReadExactly) {
    const struct {
        // The flag counts only when it is exactly "true": other case, a space on either side or a
        // trailing carriage return all give false. The number is read from its front, past spaces
        // and a sign, up to the first non-digit: "12abc" gives 12, "abc12" gives 0.
        const char* body;
        bool showAd;
        int cardinal;
    } cases[] = {
        {"a*b*c*True*3*", false, 3},    {"a*b*c*true *3*", false, 3}, {"a*b*c* true*3*", false, 3},
        {"a*b*c*TRUE*3*", false, 3},    {"a*b*c*true*12abc*", true, 12}, {"a*b*c*true*abc12*", true, 0},
        {"a*b*c*true* 42*", true, 42},  {"a*b*c*true*-5*", true, -5},  {"a*b*c*true\r*3\r*", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Both resets are needed in each round: without the first no new request would go out, and
        // without the second the list of the round before would remain.
        ShowAdData::destroyInstance();
        HttpHelper::resetLists();
        arrive(c.body);
        EXPECT_TRUE(ShowAdData::showAdIsReady());
        EXPECT_EQ(ShowAdData::getBShowAd(), c.showAd);
        EXPECT_EQ(ShowAdData::getCardinal(), c.cardinal);
    }
}

TEST_F(ShowAdDataTest, OneRecordKeepsTheCardinalAndNoRecordChangesNothing) {
    // 9 is not the load value, so a kept cardinal can be told from one put back to 3.
    arrive("a*b*c*true*9*");
    ASSERT_EQ(ShowAdData::getCardinal(), 9);
    arriveAgain("a*b*c*false*");
    EXPECT_FALSE(ShowAdData::getBShowAd());
    EXPECT_EQ(ShowAdData::getCardinal(), 9); // no record 1: kept
    arriveAgain("a*b*c**");                   // the list empties: nothing changes
    EXPECT_TRUE(HttpHelper::ShowADInfo.empty());
    EXPECT_TRUE(ShowAdData::showAdIsReady());
    EXPECT_FALSE(ShowAdData::getBShowAd());
    EXPECT_EQ(ShowAdData::getCardinal(), 9);
}

TEST_F(ShowAdDataTest, AnEmptyOrShortFeedLeavesTheLoadValues) {
    arrive("a*b*c");
    EXPECT_FALSE(ShowAdData::showAdIsReady());
    EXPECT_EQ(ShowAdData::getCardinal(), 3);
    arriveAgain("");
    EXPECT_FALSE(ShowAdData::showAdIsReady());
    EXPECT_EQ(posted().size(), 2u); // posted all the same
}

TEST_F(ShowAdDataTest, TheRequestCarriesTheLanguage) {
    I18N::LanguageId = I18N::Japanese;
    ShowAdData::getInstance();
    ShowAdData::getInstance(); // once per process
    pumpFeeds();
    // The language is read when the request is built, so each new id needs a new singleton.
    ShowAdData::destroyInstance();
    I18N::LanguageId = 11;
    ShowAdData::getInstance();
    pumpFeeds();
    ShowAdData::destroyInstance();
    I18N::LanguageId = -1;
    ShowAdData::getInstance();
    pumpFeeds();
    EXPECT_EQ(server().log(), (std::vector<std::string>{"/ad/get_ad_config.php?package=32&lang=ja",
                                                        "/ad/get_ad_config.php?package=32&lang=en",
                                                        "/ad/get_ad_config.php?package=32&lang=en"}));
}

TEST_F(ShowAdDataTest, LanguageCodes) {
    const char* codes[] = {"en", "pt", "es", "fr", "ar", "ja", "de", "ko", "hi", "zh", "ru"};
    for (int id = 0; id < 11; ++id) {
        I18N::LanguageId = id;
        EXPECT_EQ(ShowAdData::getLanguage(), codes[id]) << id;
    }
    // The values just outside the table on both sides, and one far beyond it, fall back to
    // English.
    for (int id : {-1, 11, 99}) {
        I18N::LanguageId = id;
        EXPECT_EQ(ShowAdData::getLanguage(), "en") << id;
    }
}

TEST_F(ShowAdDataTest, AFailedFeedChangesNothing) {
    ASSERT_TRUE(server().fault("/ad/get_ad_config.php", "500"));
    ShowAdData::getInstance();
    pumpFeeds();
    EXPECT_FALSE(ShowAdData::showAdIsReady());
    EXPECT_FALSE(ShowAdData::getBShowAd());
    EXPECT_EQ(ShowAdData::getCardinal(), 3);
    // Unlike the empty feed above, a failed one posts nothing.
    EXPECT_TRUE(posted().empty());
}

} // namespace
