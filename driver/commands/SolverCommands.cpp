// The solver's command: the winning line for the running table, or for the
// table that open-level would deal next, as driver commands. A line on the
// running table assumes no tutorial guide is up there.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "table/GameLayer.h"
#include "tools/solver/Solver.h"

#include <cstdlib>

namespace {

// The table of the running scene, null when another scene runs.
GameLayer* runningTable() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* table = dynamic_cast<GameLayer*>(child.get())) return table;
    return nullptr;
}

// Where the game's generator (the C library's 48-bit one) stands, read
// without moving it on: seed48 answers the state it replaces, which is put
// straight back.
uint64_t generatorState() {
    unsigned short probe[3] = {0, 0, 0};
    const unsigned short* was = seed48(probe);
    unsigned short state[3] = {was[0], was[1], was[2]};
    seed48(state);
    return static_cast<uint64_t>(state[0]) | static_cast<uint64_t>(state[1]) << 16 |
           static_cast<uint64_t>(state[2]) << 32;
}

const char* outcomeName(Outcome o) {
    switch (o) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Undecided: return "undecided";
    }
    return "undecided";
}

const CommandRegistration solveCommand(
    "solve", "solve [N]", 0, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        TableDeal deal;
        std::vector<std::string> commands;
        if (a.empty()) {
            const GameLayer* table = runningTable();
            if (!table) return commandError("solve: no card table is running");
            deal = TableDeal::inPlay(table->getLevel(), table->getDrawCount(), table->getState());
            commands.push_back("settle");
        } else {
            auto level = CommandInterpreter::parseInt(a[0]);
            if (!level || *level < 1 || *level > 220) return commandError("solve: N must be a level 1..220");
            DealRandom random = DealRandom::atState(generatorState());
            deal = TableDeal::deal(static_cast<int>(*level), {}, random);
            // The tutorial guides would hold the table to their own pairs
            // (guides 1 and 6) or block it after a tap that passes a pair by
            // (guide 3): a player who has seen them all plays the line.
            commands = {"set-bool guide1 true", "set-bool guide3 true", "set-bool guide6 true", "open-level " + a[0],
                        "settle"};
        }
        Solver solver;
        const Solution solution = solver.solve(deal);
        nlohmann::ordered_json out;
        out["level"] = deal.level;
        out["outcome"] = outcomeName(solution.outcome);
        out["score"] = solution.score;
        out["stars"] = solution.stars;
        out["positions"] = solution.nodes;
        if (solution.outcome != Outcome::Won) commands.clear();
        for (const Step& step : solution.line)
            for (std::string& c : driverCommands(step)) commands.push_back(std::move(c));
        out["commands"] = commands;
        return out;
    });

} // namespace
