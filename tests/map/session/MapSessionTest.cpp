// A player's way through the driver, as QA scripts go: the title, the map,
// the level-start dialog with a booster, a won level and back to the map,
// which offers the next level.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"
#include "levels/MatchData.h"
#include "map/AchievementLayer.h"
#include "map/LevelLayer.h"
#include "results/LevelResult.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

class MapSession : public ::testing::Test {
protected:
    void SetUp() override {
        LevelLayer::isinitlsn = false;
        AchievementLayer::isfirst = true;
    }
    void TearDown() override { resetHostBridge(); }

    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }

    static DriverSession::Options options() {
        DriverSession::Options o;
        o.language = "en";
        o.clock = 1'700'000'000;
        o.seed = 5;
        return o;
    }

    DriverSession session{options()};
    CommandInterpreter interpreter{session};
};

TEST_F(MapSession, TitleMapBoosterLevelWinAndTheNextLevelOffered) {
    query("launch");
    // Level 1 won before, one Turnover in stock, the level-2 guide seen.
    query("set-int lv1sn 2");
    query("set-int booster_num_0 1");
    query("set-bool firstinlevel2 false");
    query("set-bool guide1 true");
    query("wait 6"); // the card models, then the intro until the menu idles
    ASSERT_EQ(query("scene")["scene"], "title");
    query("tap button_play");
    query("wait 1.5");
    ASSERT_EQ(query("scene")["scene"], "map");

    json map = query("map");
    EXPECT_EQ(map["curLevel"], 2);
    EXPECT_EQ(map["fromTitle"], true);
    EXPECT_EQ(query("windows")["open"], json::array()) << "nothing opens by itself from the title";
    bool sawCurrent = false;
    for (const json& b : map["buttons"]) {
        const int level = b[0];
        EXPECT_EQ(b[4], level > 2) << level; // locked
        if (b[5] == true) sawCurrent = (level == 2);
    }
    EXPECT_TRUE(sawCurrent);

    query("tap-level 2");
    json target = query("target");
    EXPECT_EQ(target["shown"], true);
    EXPECT_EQ(target["level"], 2);
    EXPECT_EQ(target["targetScore"], MatchData::Mstage[1][MatchData::kStar1]);
    EXPECT_EQ(target["boosters"][1][0], true) << "level 2 gives the Reserve";
    EXPECT_EQ(query("windows")["open"], json::array({"GameTarget"}));
    query("wait 1.2");
    query("tap Btn_b1");
    target = query("target");
    EXPECT_EQ(target["boosters"][0], json::array({true, 0, false}));

    query("tap btn_play");
    query("wait 1.6");
    ASSERT_EQ(query("scene")["scene"], "table");
    const json table = query("table");
    EXPECT_EQ(table["level"], 2);
    EXPECT_EQ(table["passesLeft"], MatchData::Mstage[1][MatchData::kPasses] + 1) << "the Turnover came along";
    EXPECT_EQ(query("get-bool boost1 true")["value"], false) << "starting cleared the choice";

    query("end-level " + std::to_string(starThresholds(2)[0]) + " 0");
    query("wait 6");
    ASSERT_EQ(query("result")["won"], true);
    query("tap btn_next");
    query("wait 5"); // the fade, then the stars fly into the chest
    map = query("map");
    EXPECT_EQ(map["autoLevel"], 3);
    EXPECT_EQ(map["curLevel"], 3);
    // Level 2 won for the first time: after the star flight the rating
    // prompt opens, and the next level's start dialog waits for it.
    EXPECT_EQ(query("windows")["open"], json::array({"EvaluateLayer"}));
    EXPECT_EQ(query("get-bool rate4 false")["value"], true);
    EXPECT_EQ(query("target")["level"], 0);
    query("wait 1.2");
    query("tap btn_close");
    query("wait 0.5");
    target = query("target");
    EXPECT_EQ(target["level"], 3) << "the next level's start dialog opens when the prompt closes";
    EXPECT_EQ(target["shown"], true);
    EXPECT_EQ(query("get-bool rateclick true")["value"], false) << "closing is no rating";
    std::vector<std::string> steps;
    const json arrival = query("arrival");
    for (const json& step : arrival["steps"]) steps.push_back(step["step"]);
    EXPECT_EQ(steps, (std::vector<std::string>{"arrival", "star flight", "popup chain", "rating prompt",
                                               "level-start dialog after the rating prompt"}));
}

TEST_F(MapSession, ScrollingTheMapMovesThePool) {
    query("launch");
    query("open-map");
    query("wait 1.2");
    EXPECT_NEAR(query("map")["scroll"].get<double>(), 100, 0.01) << "the frontier is level 1, at the bottom";
    query("scroll-map 50");
    json map = query("map");
    EXPECT_NEAR(map["scroll"].get<double>(), 50, 0.01);
    const int first = map["firstVisible"];
    EXPECT_GT(first, 90);
    EXPECT_EQ(map["buttons"][0][0], first + 1);
    for (const json& b : map["buttons"]) {
        EXPECT_EQ(b[4], true) << "locked: only level 1 is open";
        EXPECT_GT(b[2].get<double>(), -100);
    }
    EXPECT_TRUE(json::parse(interpreter.execute("scroll-map 101")).contains("error"));
    EXPECT_TRUE(json::parse(interpreter.execute("tap-level 0")).contains("error"));
}

} // namespace
