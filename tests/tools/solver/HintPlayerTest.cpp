#include "tools/solver/HintPlayer.h"

#include "Tables.h"
#include "table/rules/PairSearch.h"

#include <gtest/gtest.h>

namespace {

using namespace solvertest;

TEST(HintPlayer, PlaysTheHintsAndTheStock) {
    // 0 king of spades, 1 king of spades, 2 king of hearts on 3 queen of
    // spades; stock: queen of clubs, seven of diamonds, king of clubs. The
    // hint shows the perfect pair of spade kings, which buries the queen of
    // clubs before the queen of spades is free: the table is lost.
    const TableDeal d = dealOf({table(code(13, 1), 100), table(code(13, 1), 300), table(code(12, 1), 500, 250),
                                table(code(13, 2), 500)},
                               {code(12, 3), code(7, 4), code(13, 3)}, {20, 40, 60});
    DealRandom random(5);
    const HintPlay p = HintPlayer::play(d, random);
    EXPECT_FALSE(p.won);
    ASSERT_FALSE(p.line.empty());
    EXPECT_EQ(p.line.front().kind, Step::Picks);
    EXPECT_EQ(std::minmax(p.line.front().first, p.line.front().second), std::minmax(0, 1));
    EXPECT_EQ(p.line.size(), 5u) << "the pair, three taps, the heart king with the club king";

    // 0 five of spades, 1 five of hearts; stock: a nine, then a five of
    // clubs: the hint player pairs, taps and wins.
    const TableDeal easy = dealOf({table(code(5, 1), 100), table(code(9, 2), 300)}, {code(3, 1), code(9, 3), code(5, 3)},
                                  {10, 20, 30});
    DealRandom again(5);
    const HintPlay w = HintPlayer::play(easy, again);
    EXPECT_TRUE(w.won);
    EXPECT_EQ(w.score, 5 + 10 + 10) << "two pairs and the three left on the open pile";
}

} // namespace
