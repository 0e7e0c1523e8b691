/*
 * Checks the rules behind the boosters that add cards, on small hand-built states without a table
 * on screen. One booster puts a joker on the open pile. The free cards take two steps:
 * drawHelpfulCards picks three card codes from what lies on the table, and addStockCards then
 * appends given codes to the stock and returns their indices. Draws are repeated over fixed seeds,
 * and the rank checks print the seed, so a failing draw can be repeated.
 */
#include "table/rules/Boosters.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

// The generator is shared, so copies of the returned function go on with one sequence instead of
// each restarting it. The shift leaves 31 bits, which keeps the result from turning negative where
// long has 32 bits.
RandomSource seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return static_cast<long>((*engine)() >> 1); };
}

TEST(JokerBooster, JokerGoesOnTopOfTheOpenPile) {
    StageState s = stateOf({inPile(kPlaceOpen, code(2, 1), 0), inPile(kPlaceStock, code(3, 1), 0, 0)});
    const int i = addJokerCard(s);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(s.cards[i].card, kJoker);
    EXPECT_EQ(s.cards[i].place, kPlaceOpen);
    // Slots count from 0 within a pile: the open pile held slot 0, so the joker gets 1, although
    // its index in the whole list is 2.
    EXPECT_EQ(s.cards[i].slot, 1);
    EXPECT_EQ(s.cards[i].faceUp, 1);
    EXPECT_EQ(s.cards[i].kind, kKindNormal);
    EXPECT_EQ(s.count(kPlaceOpen), 2);
    EXPECT_EQ(s.topOf(kPlaceOpen), i);
}

// Face-up ranks supply two cards when there are three of them but only one when there are two;
// face-down ranks then fill the rest. Keys and locks count like normal cards here.
TEST(FreeCards, RanksComeFromTheTableFaceUpFirst) {
    struct Case {
        const char* what;
        StageState state;
        std::set<int> faceUpRanks, faceDownRanks;
        int fromFaceUp, fromFaceDown; // how many of the three carry those ranks
    } cases[] = {
        {"three face-up ranks: two of them, one face-down rank",
         stateOf({onTable(kKindNormal, code(5, 1), 0, 0), onTable(kKindKey, code(6, 2), 200, 0),
                  onTable(kKindNormal, code(7, 3), 400, 0), onTable(kKindNormal, code(9, 4), 600, 0, 0),
                  onTable(kKindLock, code(10, 1), 800, 0, 0)}),
         {5, 6, 7}, {9, 10}, 2, 1},
        {"two face-up cards give one, face-down cards fill up",
         stateOf({onTable(kKindNormal, code(5, 1), 0, 0), onTable(kKindNormal, code(6, 2), 200, 0),
                  onTable(kKindNormal, code(9, 4), 600, 0, 0), onTable(kKindNormal, code(10, 1), 800, 0, 0)}),
         {5, 6}, {9, 10}, 1, 2},
        {"bandaged and moss cards and the stock do not count",
         stateOf({onTable(kKindNormal, code(5, 1), 0, 0), onTable(kKindBandaged, code(8, 2), 200, 0),
                  onTable(kKindMossSource, code(8, 3), 400, 0), inPile(kPlaceStock, code(8, 4), 0, 0)}),
         {5}, {}, 1, 0},
    };
    for (const Case& c : cases)
        for (unsigned seed = 0; seed < 100; ++seed) {
            const std::vector<int> cards = drawHelpfulCards(c.state, seeded(seed));
            ASSERT_EQ(cards.size(), 3u) << c.what;
            // The two rank sets of a case never overlap, so no card is counted both as up and as
            // down.
            int up = 0, down = 0;
            for (int card : cards) {
                ASSERT_TRUE(isSuitCard(card)) << c.what;
                up += c.faceUpRanks.count(rankOf(card)) > 0;
                down += c.faceDownRanks.count(rankOf(card)) > 0;
            }
            // In the last case only one card is bound to a rank and two are random. Those may
            // happen to be fives as well, so only a lower bound can be checked there.
            if (c.fromFaceUp + c.fromFaceDown == 3) { // no random fill: exact
                EXPECT_EQ(up, c.fromFaceUp) << c.what << ", seed " << seed;
                EXPECT_EQ(down, c.fromFaceDown) << c.what << ", seed " << seed;
            } else {
                EXPECT_GE(up, c.fromFaceUp) << c.what << ", seed " << seed;
            }
        }
}

TEST(FreeCards, SuitsVaryAndAnEmptyTableStillGivesThree) {
    const StageState table = stateOf({onTable(kKindNormal, code(4, 1), 0, 0)});
    std::set<int> suits;
    // With one face-up rank at least one card per seed is a four, which gives 60 or more suits to
    // collect.
    for (unsigned seed = 0; seed < 60; ++seed)
        for (int card : drawHelpfulCards(table, seeded(seed)))
            if (rankOf(card) == 4) suits.insert(suitOf(card));
    EXPECT_EQ(suits.size(), 4u) << "the rank is kept, the suit drawn";

    const std::vector<int> cards = drawHelpfulCards(StageState{}, seeded(1));
    ASSERT_EQ(cards.size(), 3u);
    for (int card : cards) EXPECT_TRUE(isSuitCard(card));
}

// The stock already holds slot 0, so the new cards take slots 1 to 3 and the last code in the list
// ends up on top. Their indices start at 2 because the table card takes up an entry too.
TEST(FreeCards, AddedOnTopOfTheStockFaceDown) {
    StageState s = stateOf({inPile(kPlaceStock, code(1, 1), 0, 0), onTable(kKindNormal, code(2, 2), 0, 0)});
    const std::vector<int> added = addStockCards(s, {code(3, 1), code(4, 2), code(5, 3)});
    EXPECT_EQ(added, (std::vector<int>{2, 3, 4}));
    for (int k = 0; k < 3; ++k) {
        const CardEntry& e = s.cards[added[k]];
        EXPECT_EQ(e.place, kPlaceStock);
        EXPECT_EQ(e.slot, k + 1);
        EXPECT_EQ(e.faceUp, 0);
        EXPECT_EQ(e.kind, kKindNormal);
    }
    EXPECT_EQ(s.count(kPlaceStock), 4);
    EXPECT_EQ(s.topOf(kPlaceStock), 4);
}

} // namespace
} // namespace rules
