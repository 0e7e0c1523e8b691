// The title screen and the settings panel as a player meets them, through
// the driver: the panel on each scene, its switches and edges, the title's
// badge and Back key, and the ways out through the panel's quit.

#include "launch/LoginLayer.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "host/HostBridge.h"
#include "i18n/I18N.h"
#include "engine/ui/Button.h"
#include "i18n/LanguageSelect.h"
#include "map/AchievementLayer.h"
#include "map/LevelLayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using nlohmann::json;

constexpr int64_t kClock = 1'700'000'000;

class SettingSession : public ::testing::Test {
protected:
    void SetUp() override {
        LevelLayer::isinitlsn = false;
        AchievementLayer::isfirst = true;
        start({});
    }
    void TearDown() override {
        interpreter.reset();
        session.reset();
        resetHostBridge();
        I18N::LanguageId = I18N::English;
    }

    void start(const std::string& dataDir) {
        interpreter.reset();
        session.reset();
        DriverSession::Options o;
        o.language = "en";
        o.clock = kClock;
        o.seed = 5;
        o.dataDir = dataDir;
        session = std::make_unique<DriverSession>(o);
        interpreter = std::make_unique<CommandInterpreter>(*session);
    }

    json query(const std::string& line) {
        const std::string answer = interpreter->execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }
    json stored(const std::string& key, int fallback = 0) {
        return query("get-int " + key + " " + std::to_string(fallback))["value"];
    }
    // Launches and waits until the title's menu idles.
    void launchToMenu() {
        query("launch");
        for (int i = 0; i < 20 && query("title")["introDone"] == false; ++i) query("wait 0.5");
        ASSERT_EQ(query("title")["introDone"], true);
    }
    std::vector<std::string> effects() {
        return query("sounds")["effects"].get<std::vector<std::string>>();
    }
    std::vector<int> codes() { return query("host-log")["codes"].get<std::vector<int>>(); }

    std::unique_ptr<DriverSession> session;
    std::unique_ptr<CommandInterpreter> interpreter;
};

const std::vector<std::string> kTitleLabels = {"tx_quit", "tx_back_to_main", "tx_share"};
const std::vector<std::string> kMapLabels = {"tx_main_menu", "tx_back_to_map", "tx_more_games"};
const std::vector<std::string> kTableLabels = {"tx_quit_level", "tx_back_to_game", "tx_more_games"};

// Title → settings → language → map: the panel's labels on the title, the
// language dialog it opens, the flag of the chosen language, and the map's
// labels after Play.
TEST_F(SettingSession, TitleSettingsLanguageThenTheMap) {
    launchToMenu();
    query("host-log");
    query("tap btn_settings");
    query("wait 1");
    json panel = query("settings");
    EXPECT_EQ(panel["open"], true);
    EXPECT_EQ(panel["labels"], json(kTitleLabels));
    EXPECT_EQ(panel["flag"], 1);
    EXPECT_EQ(codes(), std::vector<int>{}) << "22 (no promotion slot) is a placement the bridge drops";

    query("tap btn_setting_language");
    EXPECT_EQ(query("windows")["open"], json::array({"LanguageSelect"}));
    EXPECT_EQ(query("settings")["open"], false) << "the panel slides away under the dialog";
    query("wait 1.2");
    auto* dialog = dynamic_cast<LanguageSelect*>(session->findNode("LanguageSelect", true));
    ASSERT_NE(dialog, nullptr);
    engine::Node* french = dialog->getLanguageButton(I18N::French);
    const engine::Vec2 at = french->convertToWorldSpace(
        {french->getContentSize().width / 2, french->getContentSize().height / 2});
    query("touch " + std::to_string(at.x) + " " + std::to_string(at.y));
    query("tap btn_done");
    EXPECT_EQ(query("language")["language"], I18N::French);
    EXPECT_EQ(query("settings")["flag"], 4) << "language 3 shows flag 4 alone";
    EXPECT_EQ(query("node play")["text"], "JOUER");

    query("wait 1");
    query("tap button_play");
    query("wait 1.5");
    ASSERT_EQ(query("scene")["scene"], "map");
    query("tap btn_level_setting1");
    query("wait 1");
    panel = query("settings");
    EXPECT_EQ(panel["labels"], json(kMapLabels));
    EXPECT_EQ(panel["flag"], 4);
}

// Map → settings → quit → title; on the way, a tap at x 582 is still on
// the panel and one at 583 closes it, and more games falls back to the host.
TEST_F(SettingSession, MapSettingsQuitLeadsToTheTitle) {
    query("launch");
    query("open-map");
    query("wait 1.5");
    query("tap btn_level_setting1");
    query("wait 1");
    EXPECT_EQ(query("settings")["open"], true);
    query("touch 582 640");
    EXPECT_EQ(query("settings")["open"], true) << "x 582 is the panel's edge";
    EXPECT_EQ(query("map")["settingsOpen"], true);
    query("touch 583 640");
    EXPECT_EQ(query("settings")["open"], false);
    EXPECT_EQ(query("map")["settingsOpen"], false);

    query("wait 1");
    query("tap btn_level_setting1");
    query("wait 1");
    query("host-log");
    query("tap btn_more_games");
    EXPECT_EQ(codes(), std::vector<int>{7});
    EXPECT_EQ(query("settings")["open"], true) << "the host's offer leaves the panel open";
    query("tap btn_quit_level");
    query("wait 1.5");
    EXPECT_EQ(query("scene")["scene"], "title");
    EXPECT_EQ(query("settings")["open"], false);
}

// Table → Back key → quit → Yes: the quit-level confirmation gives the
// level up, the failure screen opens and a life is spent.
TEST_F(SettingSession, GivingALevelUpFromTheSettingsCostsALife) {
    query("launch");
    query("set-bool guide1 true");
    query("open-level 3");
    query("wait 1.5");
    query("settle");
    query("key back");
    json panel = query("settings");
    EXPECT_EQ(panel["open"], true);
    EXPECT_EQ(panel["busy"], true);
    EXPECT_EQ(panel["labels"], json(kTableLabels));
    query("wait 1");
    EXPECT_EQ(query("settings")["busy"], false);

    query("tap btn_quit_level");
    EXPECT_EQ(query("settings")["open"], false);
    EXPECT_EQ(query("windows")["open"], json::array({"EndGameLayer"}));
    // The closed panel, still sliding out, takes no second press.
    effects();
    codes();
    query("frames 5");
    query("tap btn_quit_level");
    EXPECT_EQ(effects(), std::vector<std::string>{});
    EXPECT_EQ(codes(), std::vector<int>{});
    query("wait 1.2");
    query("tap btn_yes");
    query("wait 1.5");
    const json result = query("result");
    EXPECT_EQ(result["shown"], true);
    EXPECT_EQ(result["won"], false);
    EXPECT_EQ(stored("lastHeart", 5), 4);
}

// The switches: the tap that turns the sound off is heard, the next is not;
// the knob and captions follow; music off stops the music. The title's own
// pair shows what the panel set.
TEST_F(SettingSession, SwitchesSilenceTheTapsAfterTheirOwn) {
    launchToMenu();
    query("tap btn_settings");
    query("wait 1");
    effects();
    query("tap btn_setting_sound");
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/Button.ogg"});
    EXPECT_EQ(query("settings")["sound"], false);
    EXPECT_EQ(query("get-bool sound true")["value"], false);
    query("tap btn_setting_sound");
    EXPECT_EQ(effects(), std::vector<std::string>{}) << "silent while the sound was off";
    EXPECT_EQ(query("settings")["sound"], true);

    query("tap btn_setting_music");
    EXPECT_EQ(query("settings")["music"], false);
    EXPECT_EQ(query("sounds")["music"], "stopped");
    query("tap btn_back_to_game");
    EXPECT_EQ(query("title")["music"], false) << "the title's pair follows the panel";
    query("wait 1");
    query("tap button_music_off");
    EXPECT_EQ(query("sounds")["music"], "playing");
    EXPECT_EQ(query("title")["music"], true);
}

// The Back key on the title: it opens the panel, a second press during the
// slide only plays the tap sound, and once settled it closes the panel with
// codes 25 and 21 (placements, dropped by the bridge). The panel's back
// button during a Back-key slide does nothing but the sound either.
TEST_F(SettingSession, TheBackKeyWaitsForItsSlide) {
    launchToMenu();
    effects();
    query("key back");
    EXPECT_EQ(query("title")["settingsOpen"], true);
    query("key back");
    EXPECT_EQ(query("title")["settingsOpen"], true) << "the slide is under way";
    query("frames 10");
    query("tap btn_back_to_game");
    EXPECT_EQ(query("title")["settingsOpen"], true);
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/Button.ogg", "sound/Button.ogg", "sound/Button.ogg"}));
    query("wait 1");
    query("key back");
    EXPECT_EQ(query("title")["settingsOpen"], false);
    EXPECT_EQ(query("settings")["open"], false);
}

// The "more" badge counts 3, 2, 1, 0 over three taps that each go to the
// host, hides at 0 and stays there; a new process starts again at 3.
TEST_F(SettingSession, TheMoreBadgeCountsDownOverTheHostsOffers) {
    launchToMenu();
    EXPECT_EQ(query("title")["moreBadge"], 3);
    query("host-log");
    for (int expected : {2, 1, 0, 0}) {
        query("tap button_more");
        EXPECT_EQ(query("title")["moreBadge"], expected);
    }
    EXPECT_EQ(codes(), (std::vector<int>{7, 7, 7, 7}));
    EXPECT_EQ(query("node red_dot1_8")["visible"], false);
    LoginLayer::s_nMoreBadge = LoginLayer::kMoreBadgeStart; // what a new process starts with
}

// The first visit stores "hasRun" and "start_time"; a later launch keeps
// them, and with the card models already built it shows no loading screen.
TEST_F(SettingSession, TheFirstVisitIsStoredOnceAndBuiltCardsSkipTheLoading) {
    const std::string folder = (std::filesystem::temp_directory_path() / "tablora-title-visit").string();
    std::filesystem::remove_all(folder);
    start(folder);
    query("launch");
    EXPECT_EQ(query("get-bool hasRun false")["value"], true);
    EXPECT_EQ(stored("start_time"), kClock);
    query("wait 3"); // the back's models, one per frame

    start(folder);
    query("clock +500");
    query("launch");
    EXPECT_EQ(stored("start_time"), kClock);
    EXPECT_EQ(query("title")["loading"], false) << "the models are built already";
    start({});
    std::filesystem::remove_all(folder);
}

} // namespace
