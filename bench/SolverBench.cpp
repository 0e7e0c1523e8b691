// The solver: deals decided per second, with the survey's limits, on the
// level whose table holds closest to 40 cards and on the level with the
// most positions; each iteration decides the same sample of seeded deals.
// The survey's goal is 220 levels × 200 deals in under 10 minutes on 2
// cores, about 18 deals per second per core.

#include "levels/DeckRecipe.h"
#include "levels/StageData.h"
#include "tools/solver/LevelSurvey.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSample = 12; // deals per iteration

int tableCards(int level) { return eligiblePositions(StageData::LevelData[level - 1]); }

int levelNearForty() {
    int best = 1;
    for (int level = 2; level <= StageData::kLevelCount; ++level)
        if (std::abs(tableCards(level) - 40) < std::abs(tableCards(best) - 40)) best = level;
    return best;
}

int largestLevel() {
    int largest = 1;
    for (int level = 2; level <= StageData::kLevelCount; ++level)
        if (StageData::positionCount(level) > StageData::positionCount(largest)) largest = level;
    return largest;
}

void decideSample(benchmark::State& state, int level) {
    std::vector<TableDeal> deals;
    for (int k = 0; k < kSample; ++k) {
        DealRandom random(LevelSurvey::seedOf(level, k));
        deals.push_back(TableDeal::deal(level, {}, random));
    }
    Solver solver;
    std::vector<double> seconds;
    int won = 0;
    for (auto _ : state) {
        seconds.clear();
        won = 0;
        for (const TableDeal& d : deals) {
            const Solution s = solver.solve(d);
            seconds.push_back(s.seconds);
            won += s.outcome == Outcome::Won;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    state.SetItemsProcessed(state.iterations() * kSample);
    state.counters["level"] = level;
    state.counters["table_cards"] = tableCards(level);
    state.counters["median_deal_ms"] = 1000 * seconds[seconds.size() / 2];
    state.counters["won"] = won;
}

void BM_DealsDecidedFortyCards(benchmark::State& state) { decideSample(state, levelNearForty()); }
BENCHMARK(BM_DealsDecidedFortyCards)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_DealsDecidedLargestLevel(benchmark::State& state) { decideSample(state, largestLevel()); }
BENCHMARK(BM_DealsDecidedLargestLevel)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
