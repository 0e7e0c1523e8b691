// Whole levels played through the driver's table commands, the way QA
// scripts play them: pick the pairs the rules find, tap the stock, settle.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"
#include "table/rules/Moves.h"
#include "table/rules/PairSearch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

using nlohmann::json;

// Drives a session through text commands and reads the results back as JSON. The pairs to play
// come from running the rules on a state rebuilt from that JSON.
class TableSession : public ::testing::Test {
protected:
    // Runs while the session member still exists, since the fixture's members are destroyed only
    // after TearDown.
    void TearDown() override { resetHostBridge(); }

    // An empty answer becomes JSON null, because json::parse throws on empty text. An error answer
    // fails the test but is still returned, so the caller goes on.
    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }
    // For commands that may answer nothing. A non-empty answer has to be a JSON object, as value()
    // throws on other types; it fails the check when it says "settled": false.
    void act(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        EXPECT_TRUE(answer.empty() || json::parse(answer).value("settled", true)) << line << " → " << answer;
    }

    static rules::StageState stateOf(const json& table) {
        rules::StageState s;
        for (const json& c : table["cards"]) {
            rules::CardEntry e;
            // Each card arrives as a row of 11 numbers, and this list must keep the row's order.
            // Note that y comes before x. The tests below read the same rows directly: 0 is the
            // kind, 1 the place, 2 the code.
            int* fields[] = {&e.kind, &e.place, &e.card, &e.slot, &e.y, &e.x, &e.angle, &e.faceUp,
                             &e.extraScore, &e.extraGold, &e.spare};
            for (int k = 0; k < 11; ++k) *fields[k] = c[k].get<int>();
            s.cards.push_back(e);
        }
        s.recount();
        s.combo = table["combo"];
        s.passesLeft = table["passesLeft"];
        return s;
    }

    // Codes per place: every code dealt is in exactly one place, each pile
    // holds slots 0 … count − 1 once, and the counts agree.
    static void expectWhole(const json& table, const std::multiset<int>& dealt, const std::string& when) {
        const rules::StageState s = stateOf(table);
        std::multiset<int> codes;
        std::array<int, rules::kPlaceCount> counted{};
        for (const rules::CardEntry& e : s.cards) {
            // Both bounds are asserted before the place is used as an index into the counters.
            ASSERT_GE(e.place, 0) << when;
            ASSERT_LT(e.place, rules::kPlaceCount) << when;
            ++counted[e.place];
            // A card moved into a suit slot lives on as the slot's face.
            if (e.card != rules::kNoCard && e.place != rules::kPlaceOutOfPlay) codes.insert(e.card);
        }
        EXPECT_EQ(table["placeCount"].get<std::vector<int>>(), std::vector<int>(counted.begin(), counted.end())) << when;
        for (int place : {rules::kPlaceStock, rules::kPlaceOpen, rules::kPlaceOpen2}) {
            std::vector<int> slots;
            for (const rules::CardEntry& e : s.cards)
                if (e.place == place) slots.push_back(e.slot);
            std::sort(slots.begin(), slots.end());
            // Once sorted, slot k must equal k. A gap such as 0, 2 fails at k = 1, and so does a
            // duplicate such as 0, 0.
            for (int k = 0; k < static_cast<int>(slots.size()); ++k) ASSERT_EQ(slots[k], k) << when << " pile " << place;
        }
        // The difference is taken both ways, and repeats count: a code dealt twice but found once
        // is reported as lost. Multisets iterate in sorted order, which set_difference requires.
        std::vector<int> lost, extra;
        std::set_difference(dealt.begin(), dealt.end(), codes.begin(), codes.end(), std::back_inserter(lost));
        std::set_difference(codes.begin(), codes.end(), dealt.begin(), dealt.end(), std::back_inserter(extra));
        EXPECT_TRUE(lost.empty() && extra.empty())
            << when << ": lost " << ::testing::PrintToString(lost) << ", extra " << ::testing::PrintToString(extra);
    }

    // Plays the running table until it is cleared, stuck or `maxMoves` moves
    // are made; answers the last table.
    json playToEnd(int maxMoves) {
        json t = query("table");
        std::multiset<int> dealt;
        for (const json& c : t["cards"])
            if (c[2].get<int>() != rules::kNoCard) dealt.insert(c[2].get<int>());
        for (int move = 0; move < maxMoves && t["inPlay"].get<bool>(); ++move) {
            const rules::StageState s = stateOf(t);
            // The last two arguments depend only on the move number, so the search varies from
            // move to move but repeats from run to run.
            const rules::FoundPair pair = rules::findPair(s, move, 3 * move);
            const size_t before = s.cards.size();
            if (pair.found) {
                act("pick " + std::to_string(pair.a));
                // A tap is useful while the stock has cards, or when it is empty but a pass is
                // left and the open pile has cards to turn back.
                act("pick " + std::to_string(pair.b));
            } else if (s.count(rules::kPlaceStock) > 0 || (s.passesLeft > 0 && rules::openPileCards(s) > 0)) {
                act("stock");
            } else {
                break; // out of moves: the level is lost
            }
            // The table is read only after settling, so the checks see the finished move.
            act("settle");
            t = query("table");
            // A bandaged card matched with a joker sends a copy to the stock.
            for (size_t i = before; i < t["cards"].size(); ++i) dealt.insert(t["cards"][i][2].get<int>());
            expectWhole(t, dealt, "after move " + std::to_string(move));
            // Stops at the first broken table; playing on would only repeat the failure.
            if (::testing::Test::HasFatalFailure()) break;
            EXPECT_TRUE(t["busy"].empty());
        }
        return t;
    }

    // Must be declared before the interpreter, which is constructed from it; members are built in
    // order of declaration.
    DriverSession session{DriverSession::Options{}};
    CommandInterpreter interpreter{session};
};

TEST_F(TableSession, LevelOnePlaysToAClearedTable) {
    act("launch");
    // Seeding comes before the level is opened so that the deal itself is repeatable.
    act("seed 11");
    act("open-level 1");
    json t = query("table");
    EXPECT_EQ(t["level"], 1);
    EXPECT_EQ(t["attempt"], 1);
    // Right after opening, the deal has not begun and touches are off. Only settling brings the
    // table to a playable state.
    EXPECT_TRUE(t["dealing"] == false && t["touchEnabled"] == false);
    EXPECT_EQ(query("scene")["scene"], "table");

    act("settle");
    t = query("table");
    EXPECT_TRUE(t["touchEnabled"].get<bool>());
    EXPECT_FALSE(t["dealing"].get<bool>());
    EXPECT_EQ(t["drawCount"], 1);

    t = playToEnd(200);
    // Index 1 of placeCount is the table.
    EXPECT_EQ(t["placeCount"][1], 0) << "the table is cleared";
    EXPECT_FALSE(t["inPlay"].get<bool>());
    EXPECT_FALSE(t["touchEnabled"].get<bool>());
    EXPECT_GT(t["score"].get<int>(), 0);
}

// Calls that should fail go straight to the interpreter, because query would turn their error
// answer into a test failure.
TEST_F(TableSession, BoostersAndErrors) {
    act("launch");
    EXPECT_NE(interpreter.execute("pick 0").find("error"), std::string::npos) << "no table yet";
    EXPECT_EQ(interpreter.execute("table"), R"({"error":"no card table is running"})");
    // Refused in turn: level 0, two booster flags instead of three, and a flag of 2.
    EXPECT_NE(interpreter.execute("open-level 0").find("error"), std::string::npos);
    EXPECT_NE(interpreter.execute("open-level 5 1 1").find("error"), std::string::npos);
    EXPECT_NE(interpreter.execute("open-level 5 1 2 0").find("error"), std::string::npos);

    act("open-level 5 1 1 1");
    act("settle");
    const json t = query("table");
    int jokers = 0;
    // Each comparison adds 0 or 1, which counts the jokers over all places.
    for (const json& c : t["cards"]) jokers += c[2] == rules::kJoker;
    EXPECT_EQ(jokers, 2) << "booster 3 adds two jokers";
    EXPECT_EQ(t["drawCount"], 2) << "booster 2 draws two";
    EXPECT_NE(interpreter.execute("pick 999").find("error"), std::string::npos);
    // Names the first removed entry, or index -1 when there is none; either pick has to be
    // refused.
    const std::string pickRemoved = [&] {
        for (size_t i = 0; i < t["cards"].size(); ++i)
            if (t["cards"][i][1] == rules::kPlaceRemoved) return "pick " + std::to_string(i);
        return std::string("pick -1");
    }();
    EXPECT_NE(interpreter.execute(pickRemoved).find("error"), std::string::npos) << "nothing is removed yet, or off screen";
}

TEST_F(TableSession, ObstacleLevelsPlayWithoutLosingCards) {
    // The first level of each obstacle and two late mixed ones: every move
    // keeps every dealt card in exactly one place, and each obstacle gets
    // resolved somewhere on the way.
    act("launch");
    act("seed 5");
    // Summed over all levels, so an obstacle needs to be resolved only once in the whole run.
    std::map<int, int> resolved; // obstacle kind → entries resolved
    for (int level : {16, 31, 46, 66, 86, 106, 109, 145, 220}) {
        SCOPED_TRACE("level " + std::to_string(level));
        act("open-level " + std::to_string(level));
        act("settle");
        const json start = query("table");
        // Sixty moves are a cap and not a goal: the level may end cleared, stuck or unfinished.
        const json end = playToEnd(60);
        // Runs over the starting entries only. Cards added during play go to the end, so index i
        // still means the same entry in both tables.
        for (size_t i = 0; i < start["cards"].size(); ++i) {
            const int kind = start["cards"][i][0];
            const json& now = end["cards"][i];
            // An obstacle counts as resolved when its entry has turned into a normal card or has
            // left play.
            if (kind != kKindNormal && (now[0] == kKindNormal || now[1] == rules::kPlaceOutOfPlay)) ++resolved[kind];
        }
    }
    for (int kind : {kKindRive, kKindRivePartner, kKindKey, kKindLock, kKindRedKey, kKindRedLock, kKindBandaged,
                     kKindMossed})
        EXPECT_GT(resolved[kind], 0) << "kind " << kind;
    // The four suits are added up, as one filled slot of any suit is enough. A kind never resolved
    // reads as 0 from the map.
    EXPECT_GT(resolved[kKindSpadeSlot] + resolved[kKindHeartSlot] + resolved[kKindClubSlot] +
                  resolved[kKindDiamondSlot],
              0)
        << "suit slots";
}

// The piggy bank bought while the table's coin shop is open: its success
// dialog comes up over the shop, where touches and the keyboard reach it.
TEST_F(TableSession, PiggyBankSuccessOverTheOpenShopTakesTouchesAndKeys) {
    query("launch");
    for (const std::string via : {"touch", "keys"}) {
        SCOPED_TRACE(via);
        query("open-level 6");
        query("settle");
        query("set-int gold 100");
        query("set-int biggyBankGoldNum 700");
        query("shop-open coins");
        query("host bought 14");
        query("wait 1.5");
        ASSERT_EQ(query("piggy")["success"]["page"], 1);
        ASSERT_EQ(query("windows")["open"].back(), "GamePiggyBankSuccessLayer");
        if (via == "touch") {
            query("tap btn_piggy");
        } else {
            query("key tab");
            query("key enter");
        }
        query("frames 2");
        EXPECT_EQ(query("piggy")["success"]["page"], 2) << "the break-open button was reached";
        EXPECT_EQ(query("get-int gold 0")["value"], 800);
        query("wait 4");
        query("tap btn_close"); // the shop's page closes; the table takes touches again
        EXPECT_EQ(query("windows")["open"], json::array());
    }
}

} // namespace
