// The solver's command: the winning line for the running table, or for the
// table that open-level would deal next, as driver commands. A line on the
// running table assumes no tutorial guide is up there.

#include "driver/commands/TableAccess.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/services/Random.h"
#include "table/GameLayer.h"
#include "tools/solver/Solver.h"

namespace {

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
            DealRandom random = DealRandom::atState(engine::Random::state());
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
