/*
 * Checks the order in which MoveGenerator lists the steps of a position, and its two tests for
 * positions that cannot be won: hopeless, which reads the state alone, and unpairable, which also
 * takes pairs that may not be made. The tables come from dealOf, so a card's index in the list is
 * the number the steps use, and of two overlapping cards the later entry covers the earlier.
 */
#include "tools/solver/MoveGenerator.h"

#include "Tables.h"

#include <gtest/gtest.h>

namespace {

using namespace solvertest;

TEST(MoveGenerator, UncoveringPairsFirstAndTheStockLast) {
    // 0 nine of clubs under 1 five of hearts; 2 five of spades and 3 five of
    // clubs free; the stock holds one card.
    const TableDeal d = dealOf({table(code(9, 3), 300, 250), table(code(5, 2), 300), table(code(5, 1), 500),
                                table(code(5, 3), 700)},
                               {code(9, 4)}, {5, 10, 15});
    const PlayRules play(d);
    MoveGenerator moves(d, play);
    std::vector<Step> steps;
    moves.generate(d.state, false, 0, steps);
    // Cards 1, 2 and 3 are free and give the pairs 1-2, 1-3 and 2-3. The nine is still covered, so
    // the nine in the stock adds no pair.
    ASSERT_EQ(steps.size(), 4u) << "three pairs of fives and the stock";
    EXPECT_TRUE(steps[0] == Step::picks(1, 2) || steps[0] == Step::picks(1, 3)) << "a pair that frees the nine";
    EXPECT_EQ(steps[2], Step::picks(2, 3));
    EXPECT_EQ(steps[3], Step::stock());
    moves.generate(d.state, true, 0, steps);
    // The black pair 2-3 is worth more than a pair across colours, but it frees nothing and so may
    // not lead here either.
    EXPECT_EQ(steps[0], Step::picks(1, 2)) << "playing for score, uncovering still comes first";
}

// The table cards lie 200 apart, so none is covered and the answers turn on ranks, jokers and
// kinds. In the case with two locks the four fives would pair off by count; it is the missing
// second key that makes it hopeless. The stars stay outside the state and play no part.
TEST(MoveGenerator, HopelessPositions) {
    struct Case {
        const char* name;
        std::vector<rules::CardEntry> cards;
        std::vector<int> stock;
        bool hopeless;
    } cases[] = {
        {"a pair", {table(code(5, 1), 100), table(code(5, 2), 300)}, {}, false},
        {"a lone five", {table(code(5, 1), 100), table(code(6, 2), 300), table(code(6, 3), 500)}, {}, true},
        {"its partner in the stock", {table(code(5, 1), 100)}, {code(5, 4)}, false},
        {"three fives", {table(code(5, 1), 100), table(code(5, 2), 300), table(code(5, 3), 500)}, {}, true},
        {"a joker helps one rank", {table(code(5, 1), 100), table(code(6, 1), 300)}, {rules::kJoker, code(6, 2)}, false},
        {"but not two", {table(code(5, 1), 100), table(code(6, 1), 300)}, {rules::kJoker}, true},
        {"a lone bandaged card", {table(code(5, 1), 100, 300, kKindBandaged)}, {}, true},
        {"a lock without key", {table(code(5, 1), 100, 300, kKindLock), table(code(5, 2), 300)}, {}, true},
        {"a lock and its key",
         {table(code(5, 1), 100, 300, kKindLock), table(code(5, 2), 300, 300, kKindKey), table(code(6, 1), 500),
          table(code(6, 2), 700)},
         {},
         false},
        {"two locks, one key",
         {table(code(5, 1), 100, 300, kKindLock), table(code(5, 3), 300, 300, kKindLock),
          table(code(5, 2), 500, 300, kKindKey), table(code(5, 4), 700)},
         {code(6, 1), code(6, 2)},
         true},
        {"a red lock, a plain key",
         {table(code(5, 1), 100, 300, kKindRedLock), table(code(5, 2), 300, 300, kKindKey)}, {}, true},
        {"a rive card without partner", {table(code(5, 1), 100, 300, kKindRive), table(code(5, 2), 300)}, {}, true},
        {"a rive pair",
         {table(code(5, 1), 100, 300, kKindRive), table(0, 300, 300, kKindRivePartner), table(code(5, 2), 500)},
         {},
         false},
    };
    for (const Case& c : cases) {
        const TableDeal d = dealOf(c.cards, c.stock, {0, 0, 0});
        EXPECT_EQ(MoveGenerator::hopeless(d.state), c.hopeless) << c.name;
    }
}

} // namespace

namespace {

TEST(MoveGenerator, RanksThatCannotPairAmongThemselves) {
    // 0 five of spades under 1 five of hearts; 2 six of spades, 3 six of
    // clubs apart; nothing on the piles.
    const TableDeal d = dealOf({table(code(5, 1), 100, 250), table(code(5, 2), 100), table(code(6, 1), 400),
                                table(code(6, 3), 700)},
                               {}, {0, 0, 0});
    const PlayRules play(d);
    MoveGenerator moves(d, play);
    // One stuck rank is enough for true: the sixes could still pair.
    EXPECT_TRUE(moves.unpairable(d.state, {})) << "the five of hearts lies on the only other five";

    const TableDeal apart = dealOf({table(code(5, 1), 100), table(code(5, 2), 300), table(code(6, 1), 500),
                                    table(code(6, 3), 700)},
                                   {}, {0, 0, 0});
    MoveGenerator apartMoves(apart, play);
    EXPECT_FALSE(apartMoves.unpairable(apart.state, {}));
    // The list names pairs by card index. With 2-3 barred and no six on the piles the sixes are
    // stuck, though the fives are free to pair.
    EXPECT_TRUE(apartMoves.unpairable(apart.state, {{2, 3}})) << "the sixes may not pair with each other";

    const TableDeal helped = dealOf({table(code(5, 1), 100, 250), table(code(5, 2), 100)}, {code(5, 3)}, {0, 0, 0});
    MoveGenerator helpedMoves(helped, play);
    // False is no promise of a clear: once the club five takes card 1, card 0 has no partner left.
    EXPECT_FALSE(helpedMoves.unpairable(helped.state, {})) << "a five on the piles can take either";
}

} // namespace
