// The solver against the game itself, through the driver: the deal it makes
// is the deal the table makes, and the lines of "solve" clear the table when
// replayed as touches.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"
#include "tools/solver/TableDeal.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

class SolveCommand : public ::testing::Test {
protected:
    void TearDown() override { resetHostBridge(); }

    json run(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }
    // Runs the commands of a "solve" answer; answers the table afterwards.
    json replay(const json& solved) {
        for (const json& command : solved["commands"]) {
            const json answer = run(command.get<std::string>());
            if (answer.is_object() && answer.contains("settled")) {
                EXPECT_TRUE(answer["settled"].get<bool>()) << command;
            }
        }
        return run("table");
    }

    DriverSession session{DriverSession::Options{}};
    CommandInterpreter interpreter{session};
};

TEST_F(SolveCommand, TheSolverDealsAsTheTableDeals) {
    run("launch");
    // Draw-two with jokers (3), keys and locks (16), rive cards (46), suit
    // slots (145), moss and a fixed deck size (220).
    for (int level : {3, 16, 46, 145, 220}) {
        const long seed = 1000 + level;
        run("seed " + std::to_string(seed));
        run("open-level " + std::to_string(level));
        run("settle");
        const json t = run("table");
        DealRandom random(seed);
        const TableDeal deal = TableDeal::deal(level, {}, random);
        ASSERT_EQ(t["cards"].size(), deal.state.cards.size()) << "level " << level;
        for (size_t i = 0; i < deal.state.cards.size(); ++i) {
            const rules::CardEntry& e = deal.state.cards[i];
            const json& c = t["cards"][i];
            EXPECT_EQ(c[0], e.kind) << "level " << level << " entry " << i;
            EXPECT_EQ(c[1], e.place) << "level " << level << " entry " << i;
            EXPECT_EQ(c[2], e.card) << "level " << level << " entry " << i;
            EXPECT_EQ(c[3], e.slot) << "level " << level << " entry " << i;
            EXPECT_EQ(c[7], e.faceUp) << "level " << level << " entry " << i;
        }
        EXPECT_EQ(t["passesLeft"], deal.state.passesLeft);
        EXPECT_EQ(t["drawCount"], deal.drawCount);
    }
}

TEST_F(SolveCommand, ALineFromSolveClearsTheTable) {
    run("launch");
    run("seed 21");
    const json solved = run("solve 1");
    ASSERT_EQ(solved["outcome"], "won");
    ASSERT_GE(solved["commands"].size(), 6u);
    EXPECT_EQ(solved["commands"][3], "open-level 1") << "after the guide keys";
    const json t = replay(solved);
    EXPECT_EQ(t["placeCount"][1], 0) << "the table is cleared";
    EXPECT_FALSE(t["inPlay"].get<bool>());
    // Level 1 holds every card once: no perfect pair plants a random bonus,
    // and the table ends with the line's score, pile bonus included.
    EXPECT_EQ(t["score"], solved["score"]);
}

TEST_F(SolveCommand, SolvesTheRunningTableMidway) {
    run("launch");
    for (const char* guide : {"guide3", "guide6"}) run(std::string("set-bool ") + guide + " true");
    run("seed 7");
    run("open-level 4");
    run("settle");
    run("stock");
    run("settle");
    const json solved = run("solve");
    ASSERT_EQ(solved["outcome"], "won");
    EXPECT_EQ(solved["commands"][0], "settle");
    const json t = replay(solved);
    EXPECT_EQ(t["placeCount"][1], 0);

    EXPECT_NE(interpreter.execute("solve 0").find("error"), std::string::npos);
}

} // namespace
