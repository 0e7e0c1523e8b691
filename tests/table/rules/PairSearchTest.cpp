#include "table/rules/PairSearch.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

// The pair as an unordered set.
std::pair<int, int> sorted(FoundPair p) { return p.a < p.b ? std::pair{p.a, p.b} : std::pair{p.b, p.a}; }

TEST(PairSearch, PhasesInOrderWhateverTheStartOffsets) {
    // 0,1 mixed pair; 2,3 red pair; 4,5 perfect pair; 6 club slot with 7
    // a club on the open pile.
    const StageState full = stateOf({
        onTable(kKindNormal, code(5, 1), 0, 0), onTable(kKindNormal, code(5, 2), 200, 0),
        onTable(kKindNormal, code(8, 2), 400, 0), onTable(kKindNormal, code(8, 4), 600, 0),
        onTable(kKindNormal, code(11, 1), 800, 0), onTable(kKindNormal, code(11, 1), 1000, 0),
        onTable(kKindClubSlot, 0, 1200, 0), inPile(kPlaceOpen, code(2, 3), 0),
    });
    struct Case {
        std::vector<int> remove; // entries taken off first
        std::pair<int, int> pair;
    } cases[] = {
        {{}, {6, 7}},              // the slot first
        {{7}, {4, 5}},             // then the perfect pair
        {{7, 4}, {2, 3}},          // then the same-colour pair
        {{7, 4, 2}, {0, 1}},       // then any pair
    };
    for (const Case& c : cases)
        for (long g : {0L, 3L, 7L, 12345L})
            for (long b : {0L, 5L}) {
                StageState s = full;
                for (int i : c.remove) s.moveTo(i, kPlaceRemoved);
                const FoundPair p = findPair(s, g, b);
                ASSERT_TRUE(p.found);
                EXPECT_EQ(sorted(p), c.pair) << "offsets " << g << ", " << b;
            }
}

TEST(PairSearch, OpenPileTopWithATableCard) {
    StageState s = stateOf({
        onTable(kKindNormal, code(6, 1), 0, 0),
        inPile(kPlaceOpen, code(6, 3), 0),  // buried under 2
        inPile(kPlaceOpen, code(9, 2), 1),
        inPile(kPlaceOpen2, code(6, 4), 0),
    });
    const FoundPair p = findPair(s, 0, 0);
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.a, 3) << "only the top of a pile counts";
    EXPECT_EQ(p.b, 0);
}

TEST(PairSearch, OnlyFaceUpPairableCardsCount) {
    StageState s = stateOf({
        onTable(kKindNormal, code(3, 1), 0, 0, 0),     // face down
        onTable(kKindMossed, code(3, 2), 200, 0, 1),   // mossed, face up
        onTable(kKindLock, code(3, 3), 400, 0, 1),     // a lock
        onTable(kKindKey, code(3, 4), 600, 0, 1),
        inPile(kPlaceStock, code(3, 1), 0, 1),         // the stock is not searched
    });
    StageState copy = s;
    calculatetip(copy, 1, 2);
    EXPECT_FALSE(copy.hasMove);
    EXPECT_EQ(copy.hintA, -1);
    EXPECT_EQ(copy.hintB, -1);

    s.cards[1].kind = kKindNormal;
    calculatetip(s, 1, 2);
    EXPECT_TRUE(s.hasMove);
    EXPECT_EQ(sorted({true, s.hintA, s.hintB}), (std::pair{1, 3}));
}

TEST(PairSearch, JokerPairsNeedATableCard) {
    StageState s = stateOf({inPile(kPlaceOpen, kJoker, 0), inPile(kPlaceOpen2, kJoker, 0)});
    EXPECT_FALSE(findPair(s, 0, 0).found);
    EXPECT_FALSE(findPair(StageState{}, 4, 4).found);
}

} // namespace
} // namespace rules
