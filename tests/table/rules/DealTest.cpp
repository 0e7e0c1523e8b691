/*
 * Checks how a level's rows and a deck become the starting stage. The rows, a DealSetup and a
 * random source go into initStatus, which fills the table positions and leaves the remaining cards
 * as the stock, with bandage copies and jokers mixed in. Random numbers are used up in a strict
 * order, first for shuffling the deck and then for the extra cards, so the scripted sequences here
 * depend on that order. The last two tests run the real level tables through the same path.
 */
#include "table/rules/Deal.h"

#include "levels/DeckRecipe.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace rules {
namespace {

using testing::code;

// A random source that answers the given numbers in turn, then zeros.
RandomSource sequence(std::vector<long> values) {
    // The position is shared through a pointer because the lambda outlives this call and may be
    // copied. All copies then go on from the same place in the list.
    auto at = std::make_shared<size_t>(0);
    return [values, at]() { return *at < values.size() ? values[(*at)++] : 0L; };
}

// Level rows from {kind, rank, y, x, angle, suit}; ids follow the row number.
struct Rows {
    // Row 0 stays zero and the given rows start at 1, so table entry i comes from row i + 1 and at
    // most 103 rows fit.
    int data[104][7] = {};
    Rows(std::initializer_list<std::array<int, 6>> rows) {
        int r = 1;
        for (const auto& row : rows) {
            data[r][StageData::kKind] = row[0];
            data[r][StageData::kRank] = row[1];
            data[r][StageData::kId] = r;
            data[r][StageData::kY] = row[2];
            data[r][StageData::kX] = row[3];
            data[r][StageData::kAngle] = row[4];
            data[r][StageData::kSuit] = row[5];
            ++r;
        }
    }
};

std::vector<int> stockTopDown(const StageState& s) {
    std::vector<int> codes;
    // Slot 0 is the bottom of the stock, so the walk starts at count − 1. The result lists the
    // next card to be turned first, which is also the deck order after the fill.
    for (int slot = s.count(kPlaceStock) - 1; slot >= 0; --slot) codes.push_back(s.cards[s.atSlot(kPlaceStock, slot)].card);
    return codes;
}

// Rank 0 and suit 0 match anything. Asking for 5, 0 takes the first of the two fives, while 7, 4
// fits nothing and falls back to the last card, the 9 of suit 3.
TEST(Deal, GetPlotTitleTakesTheFirstFitOrTheLastCard) {
    struct Case {
        int rank, suit;
        int taken;
        std::vector<int> left;
    } cases[] = {
        {0, 0, code(2, 1), {code(5, 2), code(5, 3), code(9, 3)}},
        {5, 0, code(5, 2), {code(2, 1), code(5, 3), code(9, 3)}},
        {5, 3, code(5, 3), {code(2, 1), code(5, 2), code(9, 3)}},
        {0, 3, code(5, 3), {code(2, 1), code(5, 2), code(9, 3)}},
        {14, 0, code(9, 3), {code(2, 1), code(5, 2), code(5, 3)}}, // no card has rank 14
        {7, 4, code(9, 3), {code(2, 1), code(5, 2), code(5, 3)}},
    };
    for (const Case& c : cases) {
        // Each case needs its own deck, because the call takes the card out of it and closes the
        // gap without reordering the others.
        std::vector<int> deck{code(2, 1), code(5, 2), code(5, 3), code(9, 3)};
        EXPECT_EQ(getPlotTitle(deck, c.rank, c.suit), c.taken) << c.rank << "/" << c.suit;
        EXPECT_EQ(deck, c.left);
    }
    std::vector<int> empty;
    EXPECT_EQ(getPlotTitle(empty, 3, 0), kNoCard);
}

TEST(Deal, RandomFillServesRanksThenSuitsThenTheRest) {
    // Row 1 free, row 2 wants a heart, row 3 wants a king, row 4 a rive
    // partner (no card), row 5 takes no card (rank 15).
    const Rows rows{{kKindNormal, 0, 300, 100, 0, 0}, {kKindNormal, 0, 300, 300, 0, 2},
                    {kKindNormal, 13, 300, 500, 0, 0}, {kKindRivePartner, 0, 300, 700, 0, 0},
                    {kKindNormal, 15, 300, 900, 0, 0}};
    DealSetup setup;
    setup.recipeDeck = {code(13, 1), code(4, 2), code(13, 2), code(7, 3)};
    // Draw indices 0, 0, 0, 0: the deck stays in recipe order.
    const Deal deal = initStatus(rows.data, setup, sequence({}));
    ASSERT_FALSE(deal.fixedSequence);
    const StageState& s = deal.state;
    // Five table entries and one stock card. Rows 4 and 5 get an entry too, although they hold no
    // card.
    ASSERT_EQ(s.cards.size(), 6u);
    // The order of serving matters: were the free row 1 filled first, it would take this 13 of
    // suit 1 and the king row would get the 13 of suit 2.
    EXPECT_EQ(s.cards[2].card, code(13, 1)) << "the king row is served first";
    EXPECT_EQ(s.cards[1].card, code(4, 2)) << "then the heart row";
    EXPECT_EQ(s.cards[0].card, code(13, 2)) << "then the free row";
    EXPECT_EQ(s.cards[3].card, kNoCard);
    EXPECT_EQ(s.cards[4].card, kNoCard);
    EXPECT_EQ(stockTopDown(s), (std::vector<int>{code(7, 3)}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.cards[i].place, kPlaceTable);
        // Table slots count from 1 like the level rows, while the slots of a pile count from 0.
        EXPECT_EQ(s.cards[i].slot, i + 1);
        EXPECT_EQ(s.cards[i].faceUp, 0);
    }
    EXPECT_EQ(s.cards[1].x, 300);
    EXPECT_EQ(s.count(kPlaceTable), 5);
}

TEST(Deal, RandomDrawTakesRemainders) {
    // Remainders 2 of 4, 0 of 3, 1 of 2: 3rd, 1st, then the 4th card, last the 2nd.
    EXPECT_EQ(drawRandomDeck({10, 20, 30, 40}, sequence({6, 3, 5})), (std::vector<int>{30, 10, 40, 20}));
}

TEST(Deal, FixedDeckFillsInEntryOrderAndJokersStillJoin) {
    const Rows rows{{kKindNormal, 13, 300, 100, 0, 0}, {kKindBandaged, 0, 300, 300, 0, 2}};
    DealSetup setup;
    setup.level = 3;
    setup.boost3 = true;
    setup.fixedDeck = {code(1, 1), code(2, 1), code(3, 1)};
    // A marker that must turn up nowhere in the deal, since the fixed deck is long enough to be
    // used.
    setup.recipeDeck = {code(9, 9)};
    const Deal deal = initStatus(rows.data, setup, sequence({}));
    EXPECT_TRUE(deal.fixedSequence);
    const StageState& s = deal.state;
    EXPECT_EQ(s.cards[0].card, code(1, 1)) << "no rank constraint on fixed decks";
    EXPECT_EQ(s.cards[1].card, code(2, 1));
    // No bandage copy on fixed decks; four jokers (level 3 and boost3), each
    // inserted at position 0.
    EXPECT_EQ(stockTopDown(s), (std::vector<int>{kJoker, kJoker, kJoker, kJoker, code(3, 1)}));
}

// Two rows want a card and the fixed deck holds one, so the whole deal switches to the recipe
// deck. The lone fixed card is not dealt at all.
TEST(Deal, FixedDeckTooShortForTheTableIsDealtAtRandom) {
    const Rows rows{{kKindNormal, 0, 300, 100, 0, 0}, {kKindNormal, 0, 300, 300, 0, 0}};
    DealSetup setup;
    setup.fixedDeck = {code(1, 1)};
    setup.recipeDeck = {code(5, 1), code(6, 1), code(7, 1)};
    const Deal deal = initStatus(rows.data, setup, sequence({}));
    EXPECT_FALSE(deal.fixedSequence);
    EXPECT_EQ(deal.state.cards[0].card, code(5, 1));
    EXPECT_EQ(deal.state.cards[1].card, code(6, 1));
}

TEST(Deal, BandagedCardsAddAStockCopyEach) {
    const Rows rows{{kKindBandaged, 0, 300, 100, 0, 0}, {kKindBandaged, 0, 300, 300, 0, 0},
                    {kKindNormal, 0, 300, 500, 0, 0}};
    DealSetup setup;
    setup.passes = 2;
    setup.boost1 = true;
    setup.recipeDeck = {1, 2, 3, 4, 5};
    // Draws 0 keep the order; copies go in at 1 mod 2 and 7 mod 3.
    const Deal deal = initStatus(rows.data, setup, sequence({0, 0, 0, 0, 0, 1, 7}));
    const StageState& s = deal.state;
    // boost1 adds one pass to the two from the setup.
    EXPECT_EQ(s.passesLeft, 3);
    // The last of the five cards uses up a draw as well, so 1 and 7 are left for the copies. The
    // fill leaves 4, 5; the copy of 1 goes in at 1 mod 2 = 1, giving 4, 1, 5; the copy of 2 goes
    // in at 7 mod 3 = 1, giving 4, 2, 1, 5. A position is always below the current size, so a copy
    // never lands under the last card.
    EXPECT_EQ(stockTopDown(s), (std::vector<int>{4, 2, 1, 5}));
    EXPECT_EQ(s.count(kPlaceStock), 4) << "two cards plus one copy per bandaged card";
}

TEST(Deal, EmptyDeckTakesJokersAtItsFront) {
    const Rows rows{{kKindNormal, 0, 300, 100, 0, 0}};
    DealSetup setup;
    setup.boost3 = true;
    setup.recipeDeck = {7};
    // The only card goes to the table, so the first joker meets an empty stock, where a remainder
    // by the size would divide by zero. The second sees size 1, and 99 mod 1 is 0.
    const Deal deal = initStatus(rows.data, setup, sequence({99, 99, 99}));
    EXPECT_EQ(stockTopDown(deal.state), (std::vector<int>{kJoker, kJoker}));
}

TEST(Deal, EveryLevelDealsItsWholeDeck) {
    long next = 12345;
    // A fixed seed makes the run repeatable, and the mask keeps the numbers non-negative so their
    // remainders are valid positions. The state carries over from level to level, so a change in
    // the number of draws alters the deals of all later levels.
    const RandomSource random = [&] { return next = (next * 1103515245 + 12345) & 0x7fffffff; };
    for (int level = 1; level <= StageData::kLevelCount; ++level) {
        const auto& rows = StageData::LevelData[level - 1];
        DealSetup setup;
        setup.level = level;
        setup.passes = MatchData::Mstage[level - 1][MatchData::kPasses];
        setup.recipeDeck = recipeDeck(deckRecipe(level));
        const Deal deal = initStatus(rows, setup, random);
        const StageState& s = deal.state;
        const int positions = StageData::positionCount(level);
        ASSERT_EQ(s.count(kPlaceTable), positions) << level;
        ASSERT_LE(static_cast<int>(s.cards.size()), 124) << level;
        EXPECT_EQ(s.passesLeft, setup.passes) << level;

        // The table and the stock hold the deck, one more copy of every
        // bandaged card and the jokers, each exactly once.
        std::vector<int> expected = setup.recipeDeck, dealt;
        for (int i = 0; i < positions; ++i) {
            const int* row = rows[i + 1];
            const bool holds = kindHoldsCard(row[StageData::kKind]) && row[StageData::kRank] != StageData::kRankNoCard;
            EXPECT_EQ(s.cards[i].card != kNoCard, holds) << level << " row " << i + 1;
            // Which card a bandaged row received depends on the draws, so the card to expect twice
            // is read from the deal itself.
            if (row[StageData::kKind] == kKindBandaged) expected.push_back(s.cards[i].card);
        }
        // boost3 is off here, so level 3 is the only level that adds jokers.
        if (level == 3) expected.insert(expected.end(), {kJoker, kJoker});
        for (const CardEntry& e : s.cards)
            if (e.card != kNoCard) dealt.push_back(e.card);
        // Sorting both lists compares them without regard to position while still counting
        // duplicates.
        std::sort(dealt.begin(), dealt.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dealt, expected) << level;
    }
}

TEST(Deal, LevelOneDealsItsRanksAndAFifteenCardStock) {
    const auto& rows = StageData::LevelData[0];
    DealSetup setup;
    setup.level = 1;
    setup.passes = MatchData::Mstage[0][MatchData::kPasses];
    setup.recipeDeck = recipeDeck(deckRecipe(1));
    ASSERT_EQ(setup.recipeDeck.size(), 24u);
    // Draw indices 0: the deck is the source order, so the fill's picks and
    // the top of the stock can be followed.
    const Deal deal = initStatus(rows, setup, sequence({}));
    const StageState& s = deal.state;
    ASSERT_EQ(s.count(kPlaceTable), 9);
    EXPECT_EQ(s.count(kPlaceStock), 15);
    EXPECT_EQ(s.passesLeft, 4);
    std::vector<int> left = setup.recipeDeck;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(rankOf(s.cards[i].card), rows[i + 1][StageData::kRank]) << "row " << i + 1;
        // Removes the first equal card, just as the fill takes the first fit, so what remains
        // keeps the order the stock must have.
        left.erase(std::find(left.begin(), left.end(), s.cards[i].card));
    }
    EXPECT_EQ(stockTopDown(s), left) << "the first card left after the fill is the top of the stock";
    EXPECT_EQ(s.cards[0].y, 539);
    EXPECT_EQ(s.cards[0].x, 591);
    EXPECT_EQ(s.cards[0].angle, 40);
    EXPECT_EQ(s.cards[0].slot, 1);
}

} // namespace
} // namespace rules
