/*
 * Runs a batch of seeded deals through the solver and the hint player and condenses the results.
 * The run first lists its tasks, then worker threads take them one by one and write each result
 * into a slot of its own. Once the threads are joined, the records are grouped by level and summed
 * up, so the grouping needs no lock.
 */
#include "tools/solver/LevelSurvey.h"

#include "levels/HardLevels.h"
#include "tools/solver/HintPlayer.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

// Level 2, k 3 gives 2,000,006 + 23,757 + 17 = 2,023,780.
long LevelSurvey::seedOf(int level, int k) { return 1'000'003L * level + 7919L * k + 17; }

DealRecord LevelSurvey::solveDeal(Solver& solver, int level, long seed, const Boosters& boosters) {
    DealRandom random(seed);
    const TableDeal deal = TableDeal::deal(level, boosters, random);
    const Solution s = solver.solve(deal);
    DealRecord r;
    r.level = level;
    r.seed = seed;
    r.outcome = s.outcome;
    r.score = s.score;
    r.stars = s.outcome == Outcome::Won ? s.stars : 0;
    r.seconds = s.seconds;
    r.nodes = s.nodes;
    // The hint player draws on from where dealing left the generator, so its play depends on the
    // number of draws made before it.
    r.hintWon = HintPlayer::play(deal, random).won;
    return r;
}

LevelSummary LevelSurvey::summarize(int level, const std::vector<DealRecord>& deals) {
    LevelSummary sum;
    sum.level = level;
    sum.hard = level >= 1 && level <= 220 && HardLevels::anHardLevel[level - 1] == 1;
    sum.deals = static_cast<int>(deals.size());
    std::vector<double> times;
    for (const DealRecord& d : deals) {
        sum.won += d.outcome == Outcome::Won;
        sum.lost += d.outcome == Outcome::Lost;
        sum.undecided += d.outcome == Outcome::Undecided;
        sum.hintWon += d.hintWon;
        // The counts are cumulative: a deal with two stars adds to the first and second entry, not
        // to the third.
        for (int k = 0; k < 3; ++k) sum.reached[k] += d.stars > k;
        if (d.outcome == Outcome::Won) sum.bestScore = std::max(sum.bestScore, d.score);
        sum.nodes += d.nodes;
        times.push_back(d.seconds);
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        // For an even number of deals this is the upper of the two middle times: of 200 deals, the
        // 101st smallest.
        sum.medianSeconds = times[times.size() / 2];
        sum.worstSeconds = times.back();
    }
    return sum;
}

std::vector<LevelSummary> LevelSurvey::run(const Options& options, const std::function<void(int, int)>& progress) {
    struct Task {
        int level;
        int k;
    };
    std::vector<Task> tasks;
    // Deal by deal across the levels, so that slow levels spread over the threads.
    for (int k = 0; k < options.deals; ++k)
        for (int level : options.levels) tasks.push_back({level, k});
    std::vector<DealRecord> records(tasks.size());

    std::atomic<size_t> next{0};
    std::mutex progressLock;
    int done = 0;
    auto work = [&] {
        // Each worker has a solver of its own and reuses it from deal to deal.
        Solver solver(options.limits);
        // fetch_add gives each index to one worker only. As records already has its full size, the
        // workers write to different elements without a lock.
        for (size_t t; (t = next.fetch_add(1)) < tasks.size();) {
            records[t] = solveDeal(solver, tasks[t].level, seedOf(tasks[t].level, tasks[t].k), options.boosters);
            if (progress) {
                std::lock_guard<std::mutex> lock(progressLock);
                progress(++done, static_cast<int>(tasks.size()));
            }
        }
    };
    std::vector<std::thread> threads;
    // The calling thread works as well, so 4 threads means starting 3; a count of 0 or less still
    // leaves that one.
    for (int i = 1; i < std::max(1, options.threads); ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();

    std::map<int, std::vector<DealRecord>> byLevel;
    for (const DealRecord& r : records) byLevel[r.level].push_back(r);
    std::vector<LevelSummary> out;
    for (int level : options.levels) out.push_back(summarize(level, byLevel[level]));
    return out;
}
