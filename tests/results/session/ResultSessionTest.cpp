// Levels ended through the driver, the way QA scripts do: a scripted
// ending, the result screen's answer, its buttons, and play going on from
// the map to the next level.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"
#include "map/AchievementLayer.h"
#include "map/LevelLayer.h"
#include "results/LevelResult.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

class ResultSession : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test is a new process for the progress kept in statics.
        LevelLayer::isinitlsn = false;
        AchievementLayer::isfirst = true;
    }
    void TearDown() override { resetHostBridge(); }

    // Runs a command that is expected to succeed. An empty answer becomes JSON null, since parsing
    // an empty string would throw. An error answer fails the test but is still returned, so tests
    // that expect a refusal call interpreter.execute() directly.
    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }
    int stored(const std::string& key) { return query("get-int " + key + " 0")["value"].get<int>(); }

    static DriverSession::Options options() {
        DriverSession::Options o;
        o.language = "en";
        o.clock = 1'700'000'000;
        o.seed = 3;
        return o;
    }

    // The interpreter is built on the session, so the session must be declared first; it is then
    // also destroyed last.
    DriverSession session{options()};
    CommandInterpreter interpreter{session};
};

TEST_F(ResultSession, AWinLeadsOnToTheNextLevel) {
    query("launch");
    query("open-level 1");
    query("frames 120");
    EXPECT_EQ(query("result")["shown"], false);

    // Index 2 holds the three-star threshold. Scoring exactly that number must already earn the
    // third star.
    const int three = starThresholds(1)[2];
    query("end-level " + std::to_string(three) + " 0");
    query("wait 7");
    EXPECT_EQ(query("result"), (json{{"shown", true}, {"won", true}, {"stars", 3}, {"oldStars", 0},
                                     {"score", three}, {"shownScore", three}, {"coins", 0}, {"piggy", 0}}));
    EXPECT_EQ(stored("lv1sn"), 3);
    EXPECT_EQ(stored("swintimes"), 1);
    EXPECT_EQ(stored("achievementstatus1"), 1);
    EXPECT_EQ(stored("achievementstatus24"), 1) << "the stock was never tapped";

    query("tap btn_next");
    query("frames 2");
    EXPECT_EQ(query("scene")["scene"], "map");
    const json map = query("map");
    EXPECT_EQ(map["autoLevel"], 2);
    EXPECT_EQ(map["curLevel"], 2);
    EXPECT_EQ(map["stars"], 3);
    EXPECT_EQ(map["lives"], 5);

    query("wait 5"); // the three stars fly into the chest first
    EXPECT_EQ(query("chest")["stars"], 3);
    // Level 0 would mean that no start dialog is open, as in the last test.
    EXPECT_EQ(query("target")["level"], 2) << "the next level's start dialog opens on arrival";
    query("tap btn_play");
    query("wait 1.5");
    EXPECT_EQ(query("scene")["scene"], "table");
    EXPECT_EQ(query("table")["level"], 2);
}

TEST_F(ResultSession, AFailureCostsALifeAndRetryOffersTheLevelAgain) {
    query("launch");
    query("open-level 1");
    // No score and 12 cards left: lost on both counts.
    query("end-level 0 12 true");
    EXPECT_EQ(query("result")["won"], false);
    EXPECT_EQ(stored("lastHeart"), 4);
    // A second ending is refused, so one level cannot cost two lives or be turned into a win
    // afterwards.
    EXPECT_EQ(json::parse(interpreter.execute("end-level 10 0"))["error"], "end-level: the level has ended already");

    query("wait 1.5");
    query("tap btn_retry");
    query("frames 2");
    // Two frames are enough here, whereas the win above has to wait for its stars to reach the
    // chest.
    EXPECT_EQ(query("target")["level"], 1) << "no star flight after a retry";
    // The default passed is true, so false can only come from a stored value.
    EXPECT_EQ(query("get-bool retry_back true")["value"], false) << "the map took it";
    EXPECT_EQ(query("map")["lives"], 4);
}

TEST_F(ResultSession, CommandsRefuseWhatTheyCannotDo) {
    query("launch");
    // Straight after launch there is neither a table nor a map for these commands to work on.
    for (const char* line : {"result", "end-level 1 0", "map"})
        EXPECT_TRUE(json::parse(interpreter.execute(line)).contains("error")) << line;
    query("open-level 1");
    // With a table open, the arguments themselves are refused: a negative score, a card count that
    // is no number, a flag that is no boolean, and a level past the last one.
    for (const char* line : {"end-level -1 0", "end-level 1 x", "end-level 1 0 maybe", "open-map 221"})
        EXPECT_TRUE(json::parse(interpreter.execute(line)).contains("error")) << line;
    // Unlike 221, 0 is accepted: the map opens on the current level, 1 in a fresh store, without
    // offering a start dialog.
    query("open-map 0");
    query("frames 2");
    EXPECT_EQ(query("map")["curLevel"], 1);
    EXPECT_EQ(query("target")["level"], 0);
}

} // namespace
