// The play aids through the driver, as QA scripts use them: guided play on
// levels 1 and 4, a stuck table bought on with coins and with a watched
// video, and undo.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using nlohmann::json;

class PlaySession : public ::testing::Test {
protected:
    void TearDown() override { resetHostBridge(); }

    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }

    // One move by the table's hint (the pair, else the stock), then rest.
    json playHint() {
        const json t = query("table");
        if (t["hasMove"].get<bool>()) {
            query("pick " + std::to_string(t["hintA"].get<int>()));
            query("pick " + std::to_string(t["hintB"].get<int>()));
        } else {
            query("stock");
        }
        query("settle");
        return query("table");
    }

    // Turns the stock out and uses up the redeals, then takes the hinted
    // pairs while there are any: most tables run out of moves that way.
    json burnAndPlay() {
        json t = query("table");
        auto stockLeft = [&] { return t["placeCount"][2].get<int>() > 0 || t["passesLeft"].get<int>() > 0; };
        for (int tap = 0; tap < 300 && !t["outOfMoves"].get<bool>() && stockLeft(); ++tap) {
            query("stock");
            query("settle");
            t = query("table");
        }
        for (int move = 0; move < 300 && t["inPlay"].get<bool>() && !t["outOfMoves"].get<bool>() &&
                           t["hasMove"].get<bool>();
             ++move)
            t = playHint();
        return t;
    }

    // Levels from `level` on until one runs out of moves.
    json stuck(int level) {
        for (; level <= 220; ++level) {
            query("open-level " + std::to_string(level));
            query("settle");
            const json t = burnAndPlay();
            if (t["outOfMoves"].get<bool>()) return t;
        }
        ADD_FAILURE() << "no level ran out of moves";
        return json();
    }

    DriverSession session{[] {
        DriverSession::Options o;
        o.seed = 9;
        o.language = "en";
        return o;
    }()};
    CommandInterpreter interpreter{session};
};

TEST_F(PlaySession, LevelsOneAndFourAreGuided) {
    query("launch");
    for (int level : {1, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::string guide = level == 1 ? "guide1" : "guide6";
        query("open-level " + std::to_string(level));
        query("settle");
        json t = query("table");
        EXPECT_TRUE(t["guides"][guide].get<bool>());
        EXPECT_EQ(t["guides"][guide + "Steps"], 3);
        for (int move = 0; move < 30 && t["guides"][guide].get<bool>(); ++move) {
            query("wait 1"); // the hint, and the guide with it
            t = playHint();
        }
        EXPECT_FALSE(t["guides"][guide].get<bool>());
        EXPECT_EQ(query("get-bool " + guide + " false")["value"], true);
    }
}

TEST_F(PlaySession, AStuckTableBuysItsWayOnWatchesAVideoAndUndoes) {
    query("launch");
    query("set-int gold 1000");
    json t = stuck(7);
    ASSERT_TRUE(t.is_object());
    EXPECT_EQ(t["character"]["state"], 2);
    EXPECT_EQ(t["character"]["animation"], "lose");

    // Coins: the offer acts once the panel has come in.
    query("wait 3");
    query("tap btn_play_on");
    query("settle");
    t = query("table");
    EXPECT_FALSE(t["outOfMoves"].get<bool>());
    EXPECT_LT(query("get-int gold 0")["value"].get<int>(), 1000);

    // Stuck again: this time a video gives three cards.
    if (t["inPlay"].get<bool>()) t = burnAndPlay();
    if (!t["outOfMoves"].get<bool>()) t = stuck(t["level"].get<int>() + 1);
    ASSERT_TRUE(t["outOfMoves"].get<bool>());
    const size_t cards = t["cards"].size();
    query("wait 3");
    query("host video-status 1");
    query("host-log");
    query("tap btn_add_card_3");
    EXPECT_TRUE(query("table")["waitVideo"].get<bool>());
    const std::vector<int> codes = query("host-log")["codes"];
    EXPECT_NE(std::find(codes.begin(), codes.end(), 8), codes.end()) << "a rewarded video was asked for";
    query("host video-watched");
    query("frames 40");
    query("settle");
    t = query("table");
    EXPECT_FALSE(t["outOfMoves"].get<bool>());
    EXPECT_EQ(t["cards"].size(), cards + 3);
    EXPECT_EQ(t["history"], 0);
    EXPECT_EQ(t["tip"]["delay"], 4.0);

    // Any move can be undone.
    const json before = t;
    t = playHint();
    ASSERT_EQ(t["history"], 1);
    query("undo");
    query("settle");
    t = query("table");
    EXPECT_EQ(t["cards"], before["cards"]);
    EXPECT_EQ(t["score"], before["score"]);
    EXPECT_EQ(t["history"], 0);
    query("undo"); // nothing left: "CantPick", nothing paid
    EXPECT_EQ(query("table")["cards"], before["cards"]);
}

} // namespace
