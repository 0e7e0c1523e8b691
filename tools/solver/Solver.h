#pragma once
// Searches a dealt table for a line that wins the level: the table cleared
// with at least the one-star score. Depth first, best steps first, with a
// transposition table; a node budget and a time-out bound each deal. Once
// a win is found, more budget goes into lines that reach two and three
// stars.

#include "tools/solver/PlayRules.h"
#include "tools/solver/TableDeal.h"
#include "tools/solver/TranspositionTable.h"

#include <cstdint>

struct SolverLimits {
    int64_t nodes = 200'000;    // positions searched for a win
    int64_t starNodes = 20'000; // more positions for each higher star
    double seconds = 10;        // time-out for the whole deal
};

enum class Outcome {
    Won,       // a winning line was found
    Lost,      // every line was searched: none wins
    Undecided, // the budget ran out first
};

struct Solution {
    Outcome outcome = Outcome::Undecided;
    Line line;          // won: the best-scoring winning line found
    int score = 0;      // the best final score of a cleared table found, 0 when none was
    int stars = 0;      // the stars of `score` (a cleared table below one star earns none)
    int64_t nodes = 0;
    double seconds = 0;
};

class Solver {
public:
    explicit Solver(SolverLimits limits = {});

    // Solves the deal from its current state. Scores count the points of
    // the pairs and the pile bonus; the +10s that perfect pairs plant at
    // random on other cards only add to them, so a line won here is won in
    // the game too.
    Solution solve(const TableDeal& deal);

private:
    SolverLimits m_limits;
    TranspositionTable m_table;
};
