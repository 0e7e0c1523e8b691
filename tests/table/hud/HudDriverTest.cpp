// The driver's `table` answer carries what the HUD shows.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Plays a level through text commands and checks the JSON the driver answers, without touching the
// game's objects. Each test owns one session and an interpreter on it, so every command builds on
// those before it: launch, settings, opening the level, then moves. The level's opening and each
// move are followed by a settle, so the table is read once it has come to rest.
class HudDriver : public ::testing::Test {
protected:
    void TearDown() override { resetHostBridge(); }

    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        // Parsing empty text would throw, so a command that answers nothing becomes a JSON null,
        // which also passes the error check.
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }

    // Declared before the interpreter built on it: members are constructed in this order and
    // destroyed in reverse.
    DriverSession session{DriverSession::Options{}};
    CommandInterpreter interpreter{session};
};

} // namespace

TEST_F(HudDriver, TableReportsTheShownScoreBarStarsGoldAndUndoPrice) {
    query("launch");
    query("seed 3");
    query("set-int gold 100");
    query("set-int undoprop 0");
    query("open-level 5"); // no tutorial guide holds the buttons
    query("settle");
    json t = query("table");
    EXPECT_EQ(t["hud"]["shownScore"], 0);
    EXPECT_EQ(t["hud"]["barPercent"], 0);
    EXPECT_EQ(t["hud"]["litStars"], 0);
    EXPECT_EQ(t["hud"]["shownGold"], 100);
    EXPECT_EQ(t["hud"]["undoPrice"], 20);
    EXPECT_EQ(t["stars"], 0);

    // Two pairs by the hint (turning the stock while none shows); the HUD
    // catches up once the popups land.
    for (int pairs = 0, moves = 0; pairs < 2 && moves < 30; ++moves) {
        // Read again each round, since a move makes the last hint indices stale.
        t = query("table");
        if (t["hasMove"].get<bool>()) {
            query("pick " + std::to_string(t["hintA"].get<int>()));
            query("pick " + std::to_string(t["hintB"].get<int>()));
            ++pairs;
        } else {
            query("stock");
        }
        query("settle");
    }
    query("wait 4");
    t = query("table");
    const int score = t["score"];
    EXPECT_GT(score, 0);
    EXPECT_EQ(t["hud"]["shownScore"], score);
    EXPECT_GT(t["hud"]["barPercent"].get<double>(), 0);
    EXPECT_EQ(t["hud"]["litStars"], t["stars"]);

    query("tap btn_undo");
    EXPECT_EQ(query("table")["hud"]["undoPrice"], 30);
}
