/*
 * Deals the codes of small hand-built tables again with redistributeCards and checks what must
 * hold for whatever the generator answers. Each case runs on a fresh copy per seed, so one deal
 * never feeds the next. Codes are compared as multisets before and after, piles by slot, and the
 * forced pair both through the reported indices and by a search of the whole table.
 */
#include "table/rules/Shuffle.h"

#include "StateBuilder.h"
#include "table/rules/ComTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

// The game's generator is lrand48; any uniform source will do here.
RandomSource seeded(unsigned seed) {
    // The engine sits behind a shared_ptr so that copies of the returned function go on with one
    // sequence instead of each repeating it from the start. The shift drops one of 32 bits,
    // leaving 0 to 2^31 - 1, the range of lrand48.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return static_cast<long>((*engine)() >> 1); };
}

// A multiset keeps repeated codes apart and ignores which entry holds which code, so it stays
// equal under a pure reshuffle and differs when a code is lost, doubled or swapped for another.
std::multiset<int> dealtCodes(const StageState& s) {
    std::multiset<int> codes;
    for (const CardEntry& e : s.cards)
        if (isInPlay(e) && kindCountsForDeck(e.kind)) codes.insert(e.card);
    return codes;
}

// Some table card and some stock card pair with each other.
bool pairBetweenTableAndStock(const StageState& s) {
    for (const CardEntry& t : s.cards)
        for (const CardEntry& k : s.cards)
            if (t.place == kPlaceTable && k.place == kPlaceStock && kindCountsForDeck(t.kind) &&
                compareTitle(t.card, k.card, 0) != kComNone)
                return true;
    return false;
}

// Entries 0 to 3 lie on the table, 4 is removed, 5 is the stock, 6 and 7 the open pile, 8 the
// second pile. The checks below go by these indices.
TEST(Shuffle, PilesGoBackFaceDownAndCodesAreDealtAgain) {
    StageState s = stateOf({
        onTable(kKindNormal, code(1, 1), 0, 0),
        onTable(kKindRedLock, code(2, 2), 200, 0, 0), // keeps its code
        onTable(kKindHeartSlot, 0, 400, 0),
        onTable(kKindKey, code(3, 3), 600, 0),
        inPile(kPlaceRemoved, code(4, 4), 0),        // not in play
        inPile(kPlaceStock, code(5, 1), 0, 0),
        inPile(kPlaceOpen, code(6, 2), 0),
        inPile(kPlaceOpen, code(7, 3), 1),
        inPile(kPlaceOpen2, kJoker, 0),
    });
    s.cards[4].place = kPlaceRemoved;
    s.recount();
    const std::multiset<int> before = dealtCodes(s);

    for (unsigned seed = 0; seed < 50; ++seed) {
        StageState t = s;
        redistributeCards(t, seeded(seed));
        EXPECT_EQ(dealtCodes(t), before) << "the same codes, dealt again";
        EXPECT_EQ(t.cards[1].card, code(2, 2));
        EXPECT_EQ(t.cards[4].card, code(4, 4));
        EXPECT_EQ(t.cards[4].place, kPlaceRemoved);
        // Entry 5 was there already, and 6, 7 and 8 come back from the two open piles: 1 + 2 + 1 =
        // 4.
        EXPECT_EQ(t.count(kPlaceStock), 4);
        EXPECT_EQ(t.count(kPlaceOpen) + t.count(kPlaceOpen2), 0);
        // The stock's old card stays at the bottom, the open pile follows
        // from its bottom up, then the second pile.
        EXPECT_EQ(t.cards[5].slot, 0);
        EXPECT_EQ(t.cards[6].slot, 1);
        EXPECT_EQ(t.cards[7].slot, 2);
        EXPECT_EQ(t.cards[8].slot, 3);
        for (const CardEntry& e : t.cards)
            if (isInPlay(e)) {
                EXPECT_EQ(e.faceUp, 0);
            }
        // Recounting a copy from the entries shows whether the counts left by the redeal agree
        // with the places it set.
        StageState counted = t;
        counted.recount();
        EXPECT_EQ(counted.placeCount, t.placeCount);
    }
}

// With three cards on each side, as in the first case, a plain uniform deal puts both threes on
// the same side in 2 of 5 deals. Over 200 seeds a missing forced pair would therefore show.
TEST(Shuffle, AlwaysLeavesAPairBetweenTableAndStock) {
    struct Case {
        const char* what;
        StageState state;
    } cases[] = {
        {"one pair among many ranks",
         stateOf({onTable(kKindNormal, code(1, 1), 0, 0), onTable(kKindNormal, code(2, 1), 200, 0),
                  onTable(kKindNormal, code(3, 1), 400, 0), inPile(kPlaceStock, code(4, 1), 0, 0),
                  inPile(kPlaceStock, code(5, 1), 1, 0), inPile(kPlaceOpen, code(3, 2), 0)})},
        {"the only normal table card is entry 0",
         stateOf({onTable(kKindNormal, code(9, 1), 0, 0), onTable(kKindLock, code(10, 1), 200, 0, 0),
                  inPile(kPlaceStock, code(11, 1), 0, 0), inPile(kPlaceStock, code(9, 3), 1, 0)})},
        {"no rank twice, but a joker",
         stateOf({onTable(kKindNormal, code(1, 1), 0, 0), onTable(kKindNormal, code(2, 1), 200, 0),
                  inPile(kPlaceStock, code(3, 1), 0, 0), inPile(kPlaceStock, kJoker, 1, 0)})},
    };
    for (const Case& c : cases)
        for (unsigned seed = 0; seed < 200; ++seed) {
            StageState t = c.state;
            const ShuffleOutcome out = redistributeCards(t, seeded(seed));
            // This has to be an ASSERT: with -1 the lines below would index outside the vector.
            // Index 0 is a valid answer, which the second case relies on.
            ASSERT_GE(out.tableCard, 0) << c.what;
            EXPECT_EQ(t.cards[out.tableCard].place, kPlaceTable) << c.what;
            EXPECT_EQ(t.cards[out.stockCard].place, kPlaceStock) << c.what;
            EXPECT_NE(compareTitle(t.cards[out.tableCard].card, t.cards[out.stockCard].card, 0), kComNone)
                << c.what << ", seed " << seed;
            EXPECT_TRUE(pairBetweenTableAndStock(t)) << c.what;
        }
}

// The two codes share rank 1, yet the key is not a normal card, so no pair is reported and both
// indices are -1.
TEST(Shuffle, NoPairToDealWithoutNormalCardsOnBothSides) {
    // Only a key on the table: nothing is forced, the codes are still dealt.
    StageState s = stateOf({onTable(kKindKey, code(1, 1), 0, 0), inPile(kPlaceStock, code(1, 2), 0, 0)});
    const ShuffleOutcome out = redistributeCards(s, seeded(3));
    EXPECT_EQ(out.tableCard, -1);
    EXPECT_EQ(out.stockCard, -1);
    EXPECT_EQ(dealtCodes(s), (std::multiset<int>{code(1, 1), code(1, 2)}));
}

} // namespace
} // namespace rules
