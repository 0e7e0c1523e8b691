// Levels played from the keyboard alone, through the driver's `key` and
// `focus`: the arrows reach every card the solver's line picks, Enter picks
// it, and the buttons of the HUD and the result screen take Tab and Enter.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class KeyboardSession : public ::testing::Test {
protected:
    void TearDown() override { resetHostBridge(); }

    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }

    static bool isPlace(const json& place, const std::string& wanted) {
        if (wanted == "stock") return place["kind"] == "stock";
        return place["kind"] == "card" && std::to_string(place["target"].get<int>()) == wanted;
    }

    // Moves the focus with the arrows to the place named (an entry index or
    // "stock"), as a player would: towards it along the longer way first,
    // then the shorter, and other ways from where those led nowhere new.
    // False when the place is not offered or is not reached.
    bool arrowTo(const std::string& wanted) {
        std::map<std::string, std::set<std::string>> tried; // keys pressed from each place
        for (int presses = 0; presses < 60; ++presses) {
            const json focus = query("focus");
            const json* target = nullptr;
            for (const json& place : focus["arrows"])
                if (isPlace(place, wanted)) target = &place;
            if (!target) return false;
            if (isPlace(focus, wanted)) return true;
            if (focus["kind"] == "none") {
                query("key down");
                continue;
            }
            const double dx = (*target)["x"].get<double>() - (focus["x"].get<double>() + focus["width"].get<double>() / 2);
            const double dy = (*target)["y"].get<double>() - (focus["y"].get<double>() + focus["height"].get<double>() / 2);
            const std::string h = dx > 0 ? "right" : "left", v = dy > 0 ? "up" : "down";
            const std::string back = dx > 0 ? "left" : "right", away = dy > 0 ? "down" : "up";
            std::vector<std::string> keys = std::fabs(dx) >= std::fabs(dy) ? std::vector<std::string>{h, v, away, back}
                                                                            : std::vector<std::string>{v, h, back, away};
            std::set<std::string>& done = tried[focus["kind"].dump() + focus.value("target", json()).dump()];
            const auto next = std::find_if(keys.begin(), keys.end(), [&](const std::string& k) { return !done.count(k); });
            if (next == keys.end()) return false;
            done.insert(*next);
            query("key " + *next);
        }
        return false;
    }

    DriverSession session{DriverSession::Options{}};
    CommandInterpreter interpreter{session};
};

TEST_F(KeyboardSession, ASolvedLevelIsWonWithArrowsAndEnterAlone) {
    query("launch");
    for (int level : {2, 5, 12}) {
        SCOPED_TRACE("level " + std::to_string(level));
        query("seed 3");
        const json line = query("solve " + std::to_string(level));
        ASSERT_EQ(line["outcome"], "won");
        for (const json& command : line["commands"]) {
            const std::string c = command;
            if (c.rfind("pick ", 0) == 0 || c == "stock") {
                const std::string place = c == "stock" ? "stock" : c.substr(5);
                ASSERT_TRUE(arrowTo(place)) << c << " ← " << query("focus").dump();
                query("key enter");
            } else {
                query(c); // set-bool, open-level, settle
            }
        }
        const json table = query("table");
        EXPECT_EQ(table["placeCount"][1], 0) << "the table is cleared";
        query("settle");
        EXPECT_EQ(query("windows")["open"], json::array({"ClearLayer"}));
    }
}

TEST_F(KeyboardSession, TabMovesOverTheHudThenOverTheResultScreenAlone) {
    query("launch");
    query("open-level 5");
    query("settle");
    const json hud = query("focus")["tab"];
    ASSERT_GE(hud.size(), 4u);
    EXPECT_NE(std::find(hud.begin(), hud.end(), "btn_undo"), hud.end());
    query("key shift-tab");
    EXPECT_EQ(query("focus")["name"], hud.back());
    query("key tab");
    EXPECT_EQ(query("focus")["name"], hud.front()) << "Tab wraps round";
    query("key right");
    EXPECT_EQ(query("focus")["kind"], "card") << "arrows go back to the cards";

    query("end-level 300 0");
    query("wait 3");
    EXPECT_EQ(query("focus")["kind"], "none") << "the table's places are not offered under the result screen";
    const json screen = query("focus")["tab"];
    EXPECT_NE(std::find(screen.begin(), screen.end(), "btn_next"), screen.end());
    for (const json& name : hud)
        if (name != "btn_add") // the result screen has a coin button of its own
            EXPECT_EQ(std::find(screen.begin(), screen.end(), name), screen.end()) << name;
    query("key tab");
    EXPECT_EQ(query("focus")["name"], screen.front());
}

TEST_F(KeyboardSession, HShowsTheHintAndSpacePressesTheStock) {
    query("launch");
    query("open-level 5");
    query("settle");
    EXPECT_EQ(query("table")["tip"]["shown"], 0);
    query("key h");
    query("frames 2");
    EXPECT_EQ(query("table")["tip"]["shown"], 1);
    const int stock = query("table")["placeCount"][2];
    query("key space"); // nothing has the focus: the stock
    query("settle");
    EXPECT_EQ(query("table")["placeCount"][2], stock - 1);
}

} // namespace
