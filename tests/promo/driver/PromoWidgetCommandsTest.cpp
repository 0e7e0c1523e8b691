// promo, promo-wait and promo-show in driver sessions over the sample
// promotion set, as a player would meet it: every widget ready on the map,
// taps that reach the host, counters and badges that survive a restart;
// and, without a server, nothing to show.

#include "tests/engine/services/TempFolder.h"
#include "tests/promo/PromoServerProcess.h"

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/services/HttpClient.h"
#include "host/HostBridge.h"
#include "i18n/I18N.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

using json = nlohmann::json;

// Plays through the promotion widgets in a driver session: commands open the map and the panels,
// and touches land on the points that the promo command reports. What the taps cause is read back
// from host-log, from the open windows and from the widgets' own counts. start() can be called
// again within a test to stand for a restart, because it opens the same data folder each time. The
// server is shared by the suite.
class PromoWidgetCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = std::make_unique<PromoServerProcess>(TABLORA_SOURCE_DIR "/tools/promo-server/sample");
    }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(s_server && s_server->ok());
        engine::HttpClient::setDefaultTimeouts(0.5, 2.0);
    }
    void TearDown() override {
        m_interpreter.reset();
        m_session.reset();
        engine::HttpClient::setDefaultTimeouts(engine::HttpClient::kDefaultConnectSeconds,
                                               engine::HttpClient::kDefaultTotalSeconds);
        resetHostBridge();
        I18N::LanguageId = I18N::English;
    }

    // A new process over the same data folder.
    void start(const std::string& promoServer) {
        // The old session must be gone before the next one opens the same data folder, and the
        // interpreter goes first because it was built on that session.
        m_interpreter.reset();
        m_session.reset();
        DriverSession::Options options;
        // The folder belongs to the fixture object, which the framework creates anew for each
        // test, so taps carry over between runs but not between tests.
        options.dataDir = m_data.path();
        options.language = "en";
        options.seed = 7;
        options.promoServer = promoServer;
        m_session = std::make_unique<DriverSession>(options);
        ASSERT_TRUE(m_session->ok()) << m_session->error();
        m_interpreter = std::make_unique<CommandInterpreter>(*m_session);
    }
    json ask(const std::string& line) {
        const std::string answer = m_interpreter->execute(line);
        return answer.empty() ? json() : json::parse(answer);
    }
    // The map with every widget's pictures arrived, and a second more, so
    // that the more-games panel's count has taken the pages in.
    json onTheMap() {
        ask("launch");
        ask("open-map");
        // At 60 frames a second this is a little over one second.
        ask("frames 70");
        EXPECT_EQ(ask("promo-wait 10"), json::parse(R"({"settled":true})"));
        ask("wait 1.1");
        return ask("promo");
    }
    void touch(const json& point) {
        // A button that is not there is reported as null, as the big panel's "ok" is on the map,
        // so this stops before the coordinates are read.
        ASSERT_TRUE(point.is_array()) << point;
        ask("touch " + std::to_string(point[0].get<double>()) + " " + std::to_string(point[1].get<double>()));
        ask("frames 1");
    }

    static inline std::unique_ptr<PromoServerProcess> s_server;
    TempFolder m_data;
    std::unique_ptr<DriverSession> m_session;
    std::unique_ptr<CommandInterpreter> m_interpreter;
};

TEST_F(PromoWidgetCommandsTest, OnTheMapEveryWidgetIsReadyAndTapsFollowAcrossRuns) {
    start(s_server->base());
    json promo = onTheMap();
    for (const char* widget : {"newGame", "settingSlot", "bigPanel", "moreGames"})
        EXPECT_TRUE(promo[widget]["ready"].get<bool>()) << widget;
    EXPECT_EQ(promo["moreGames"]["games"], json::parse(R"(["more_tripeaksb.jpg", "more_pyramid.jpg",
        "more_spider.jpg", "more_klondike.jpg", "more_golf.jpg"])"));
    // The count is a sum of two parts, and the panel's badge below shows only the first, 5. A tap
    // on an untapped game lowers that part by one, from 5 + 4 = 9 to 4 + 4 = 8.
    EXPECT_EQ(promo["moreGames"]["count"], 5 + 4);
    EXPECT_EQ(promo["settingSlot"]["games"], json::parse(R"(["setting_tripeaks.png"])"));
    EXPECT_EQ(promo["newGame"]["mode"], -1);
    EXPECT_FALSE(promo["newGame"]["shown"].get<bool>());

    // The more-games panel: a tap on a small slot's button reaches the host.
    ask("promo-show moreGames 0");
    ask("wait 1.2");
    promo = ask("promo");
    EXPECT_EQ(promo["moreGames"]["panelBadge"], "5");
    EXPECT_EQ(ask("windows")["open"], json::parse(R"(["NodeMoresGame"])"));
    // Reading the log also empties it, so this answer is thrown away to leave only what the next
    // tap causes.
    ask("host-log");
    // Slots count from 0, so this is more_pyramid.jpg, the second game in the list above.
    touch(promo["moreGames"]["targets"]["slots"][1]);
    json log = ask("host-log");
    EXPECT_EQ(log["statistics"], json::parse(R"(["_ad_more_taped"])"));
    EXPECT_EQ(log["urls"], json::parse(R"(["https://tablora.example/games/pyramid-pals"])"));
    promo = ask("promo");
    EXPECT_EQ(promo["moreGames"]["count"], 4 + 4);
    EXPECT_EQ(promo["moreGames"]["panelBadge"], "4");
    touch(promo["moreGames"]["targets"]["close"]);
    ask("wait 0.5");
    EXPECT_EQ(ask("windows")["open"], json::array());

    // The list over the lives dialog, and a tap on its second icon.
    ask("tap btn_add_lives");
    ask("wait 0.5");
    promo = ask("promo");
    EXPECT_EQ(promo["newGame"]["mode"], 2);
    EXPECT_EQ(promo["newGame"]["form"], "list");
    // The game is remembered by name, because it may sit in another slot after the restart.
    const std::string tapped = promo["newGame"]["games"][2];
    touch(promo["newGame"]["targets"][2]);
    EXPECT_EQ(ask("host-log")["statistics"], json::parse(R"(["_ad_icon_taped"])"));
    EXPECT_EQ(ask("promo")["newGame"]["taps"][2], 1);

    // A new run keeps what was tapped.
    start(s_server->base());
    promo = onTheMap();
    // The pyramid game was tapped in the first run, so it drops out, the three after it move up
    // and more_yukon.jpg takes the fifth place. All five are untapped again, which brings the
    // count back to 5 + 4.
    EXPECT_EQ(promo["moreGames"]["games"], json::parse(R"(["more_tripeaksb.jpg", "more_spider.jpg",
        "more_klondike.jpg", "more_golf.jpg", "more_yukon.jpg"])")) << "untapped games first";
    EXPECT_EQ(promo["moreGames"]["count"], 5 + 4);
    ask("tap btn_add_lives");
    ask("wait 0.5");
    promo = ask("promo");
    // A badge is missing only on the tapped game, wherever it now stands.
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(promo["newGame"]["badges"][slot].get<bool>(), promo["newGame"]["games"][slot] != tapped) << slot;
}

TEST_F(PromoWidgetCommandsTest, TheBigPanelsFormsOnTheMap) {
    start(s_server->base());
    onTheMap();
    ask("promo-show bigPanel 1");
    ask("wait 1.2");
    json big = ask("promo")["bigPanel"];
    EXPECT_TRUE(big["dialogOpen"].get<bool>());
    // The count rises with each showing, whatever the form: 1 for the dialog here, 2 for the
    // full-screen form below.
    EXPECT_EQ(big["count"], 1);
    EXPECT_TRUE(big["targets"]["ok"].is_null()) << "no OK / Cancel on the map";
    EXPECT_EQ(ask("windows")["open"], json::parse(R"(["NodeBigMoresGame"])"));
    ask("host-log");
    touch(big["targets"]["download"]);
    EXPECT_EQ(ask("host-log")["statistics"], json::parse(R"(["_ad_big_taped"])"));
    touch(big["targets"]["close"]);
    // The dialog needs time to close before the windows are checked, while the full-screen form
    // below is gone at once.
    ask("wait 0.5");
    EXPECT_EQ(ask("windows")["open"], json::array());

    ask("promo-show bigPanel 3");
    big = ask("promo")["bigPanel"];
    EXPECT_TRUE(big["fullScreen"].get<bool>());
    EXPECT_EQ(big["count"], 2);
    touch(big["targets"]["fullScreen"]);
    // The full-screen form reports its taps under a name of its own.
    EXPECT_EQ(ask("host-log")["statistics"], json::parse(R"(["_ad_big_taped_2"])"));
    touch(ask("promo")["bigPanel"]["targets"]["fullScreenClose"]);
    EXPECT_EQ(ask("windows")["open"], json::array());
}

TEST_F(PromoWidgetCommandsTest, WithoutAServerNothingShows) {
    start("");
    ask("launch");
    ask("open-map");
    ask("frames 70");
    json promo = ask("promo");
    for (const char* widget : {"newGame", "settingSlot", "bigPanel", "moreGames"}) {
        EXPECT_FALSE(promo[widget]["ready"].get<bool>()) << widget;
        EXPECT_FALSE(promo[widget]["shown"].get<bool>()) << widget;
    }
    // Tries each way to bring a widget up. Only the last line may open a window, and that is the
    // lives dialog itself, without the list over it.
    for (const char* line : {"post showOurBigAd", "promo-show bigPanel 1", "promo-show moreGames 0", "tap btn_add_lives"})
        ask(line);
    ask("wait 0.5");
    EXPECT_EQ(ask("windows")["open"], json::parse(R"(["BuyHeartLayer"])"));
    EXPECT_FALSE(ask("promo")["newGame"]["shown"].get<bool>());
    EXPECT_TRUE(ask("promo-show nothing").contains("error"));
}

} // namespace
