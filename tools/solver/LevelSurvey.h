#pragma once
// Solves many seeded deals of many levels, on several threads, and sums up
// each level: how often it is won, lost or undecided, how often the hint
// player wins, how long the solves take and which stars are reached.

#include "tools/solver/Solver.h"

#include <array>
#include <string>
#include <functional>
#include <vector>

struct DealRecord {
    int level = 0;
    long seed = 0;
    Outcome outcome = Outcome::Undecided;
    int score = 0;
    int stars = 0;
    bool hintWon = false;
    double seconds = 0;
    int64_t nodes = 0;
};

struct LevelSummary {
    int level = 0;
    bool hard = false;
    int deals = 0;
    int won = 0, lost = 0, undecided = 0;
    int hintWon = 0;
    std::array<int, 3> reached{}; // deals on which one, two, three stars were reached
    int bestScore = 0;            // the best final score of a winning line found
    double medianSeconds = 0, worstSeconds = 0;
    int64_t nodes = 0;
    std::string family;           // the layout family the level's plan names, if known

    double share(int count) const { return deals > 0 ? static_cast<double>(count) / deals : 0; }
};

class LevelSurvey {
public:
    struct Options {
        std::vector<int> levels;
        int deals = 200; // seeded deals per level
        int threads = 1;
        SolverLimits limits;
        Boosters boosters;
    };

    // The seed of a level's k-th deal (k from 0): fixed, so that a survey
    // can be run again deal for deal.
    static long seedOf(int level, int k);

    // Solves every deal and sums up each level, in the order of
    // options.levels. `progress`, when given, is called (from the worker
    // threads, one call at a time) with the number of deals done so far.
    static std::vector<LevelSummary> run(const Options& options, const std::function<void(int done, int total)>& progress = {});

    // Sums up the deals of one level.
    static LevelSummary summarize(int level, const std::vector<DealRecord>& deals);

    // Solves one deal and plays its hints.
    static DealRecord solveDeal(Solver& solver, int level, long seed, const Boosters& boosters);
};
