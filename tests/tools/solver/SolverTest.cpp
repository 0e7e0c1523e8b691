#include "tools/solver/Solver.h"

#include "Tables.h"

#include <gtest/gtest.h>

namespace {

using namespace solvertest;

// Plays a line from the deal: every step but the last plays on, the last
// clears the table; answers the final score (−1 when the line fails).
int replay(const TableDeal& d, const Line& line) {
    const PlayRules play(d);
    rules::StageState s = d.state;
    for (size_t k = 0; k < line.size(); ++k) {
        const StepEnd end = play.apply(s, line[k]);
        if (end == StepEnd::Cleared) return k + 1 == line.size() ? PlayRules::finalScore(s) : -1;
        if (end != StepEnd::Played) return -1;
    }
    return -1;
}

// 0 king of spades, 1 king of spades, 2 king of hearts on 3 queen of spades;
// the stock holds, from the top, a queen of clubs, a seven of diamonds and
// a king of clubs; no pass. Only pairing a spade king with the heart king
// first frees the queen in time for the queen of clubs.
TableDeal kingsAndQueens(std::array<int, 3> stars) {
    return dealOf({table(code(13, 1), 100), table(code(13, 1), 300), table(code(12, 1), 500, 250),
                   table(code(13, 2), 500)},
                  {code(12, 3), code(7, 4), code(13, 3)}, stars);
}

TEST(Solver, FindsTheOneWinningLine) {
    const TableDeal d = kingsAndQueens({20, 40, 60});
    Solver solver;
    const Solution s = solver.solve(d);
    ASSERT_EQ(s.outcome, Outcome::Won);
    EXPECT_EQ(replay(d, s.line), s.score);
    // mixed kings 5, queens 10, then two black kings 20, the seven left on the pile 10
    EXPECT_EQ(s.score, 45);
    EXPECT_EQ(s.stars, 2);
}

TEST(Solver, AClearBelowOneStarIsLost) {
    const Solution s = Solver().solve(kingsAndQueens({50, 60, 70}));
    EXPECT_EQ(s.outcome, Outcome::Lost);
    EXPECT_EQ(s.score, 45) << "the best cleared table is still told";
    EXPECT_EQ(s.stars, 0);
}

TEST(Solver, ProvesAndGivesUp) {
    // The only other nine lies on the nine of spades.
    const TableDeal covered = dealOf({table(code(9, 1), 100, 250), table(code(9, 2), 100)}, {code(4, 1)}, {5, 10, 15});
    EXPECT_EQ(Solver().solve(covered).outcome, Outcome::Lost);

    SolverLimits tiny;
    tiny.nodes = 2;
    EXPECT_EQ(Solver(tiny).solve(kingsAndQueens({20, 40, 60})).outcome, Outcome::Undecided);
}

TEST(Solver, SearchesOnForMoreStars) {
    // 0 five of spades, 1 five of hearts, 2 five of clubs, 3 five of
    // diamonds, 4 seven of spades, 5 seven of clubs: the first clear found
    // pairs the fives across colours (20 points); two black pairs in a row,
    // then the red one, make 40.
    const TableDeal d = dealOf({table(code(5, 1), 100), table(code(5, 2), 220), table(code(5, 3), 340),
                                table(code(5, 4), 460), table(code(7, 1), 580), table(code(7, 3), 700)},
                               {}, {10, 30, 40});
    const Solution s = Solver().solve(d);
    ASSERT_EQ(s.outcome, Outcome::Won);
    EXPECT_EQ(s.score, 40);
    EXPECT_EQ(s.stars, 3);
    EXPECT_EQ(replay(d, s.line), 40);
}

} // namespace
