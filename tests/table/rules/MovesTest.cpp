/*
 * Checks what a whole move does to the stage: matching a pair, filling a slot, turning or
 * re-dealing the stock, and testing for the end of the level. applyMatch and applyTransform first
 * settle the cards of the move and then run the obstacle updates and the uncover pass, reporting
 * in a MoveOutcome which entries changed. Because each step works on what the one before left
 * behind, most stages here are built so that a wrong order gives a different outcome. The end
 * tests read only pile counts, passes and the hasMove flag.
 */
#include "table/rules/Moves.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

// Every entry is in a known place and every pile's slots run 0..count − 1.
void expectConsistent(const StageState& s) {
    // The recount runs on a copy, so the running counts of the stage are compared with fresh ones
    // and not repaired by the check.
    StageState counted = s;
    counted.recount();
    EXPECT_EQ(counted.placeCount, s.placeCount);
    // Matching counts could still hide a gap: two cards both on slot 1 give a count of 2 while
    // slot 0 is empty. A negative index means that no entry holds the slot.
    for (int place : {kPlaceStock, kPlaceOpen, kPlaceOpen2})
        for (int slot = 0; slot < s.count(place); ++slot) EXPECT_GE(s.atSlot(place, slot), 0) << place << "/" << slot;
}

TEST(Match, NormalPairLeavesAndUncovers) {
    StageState s = stateOf({
        onTable(kKindNormal, code(3, 1), 100, 300, 0), // under 1
        onTable(kKindNormal, code(3, 2), 120, 320, 1),
        onTable(kKindNormal, code(3, 3), 400, 300, 1),
    });
    const MoveOutcome out = applyMatch(s, 1, 2, kComMixed, 1);
    EXPECT_EQ(s.cards[1].place, kPlaceRemoved);
    EXPECT_EQ(s.cards[2].place, kPlaceRemoved);
    // Entry 0 lay under entry 1, offset by 20 each way, so it can turn only if the pair has left
    // the table before the uncover pass.
    EXPECT_EQ(out.flipped, (std::vector<int>{0}));
    EXPECT_EQ(s.count(kPlaceTable), 1);
    EXPECT_EQ(s.count(kPlaceRemoved), 2);
    EXPECT_EQ(out.bandaged, -1);
}

TEST(Match, ObstacleUpdatesRunInOrder) {
    // Key 0 and moss source 1 are matched: the lock opens and turns face up
    // (nothing covers it), the mossed card is freed.
    StageState s = stateOf({
        onTable(kKindKey, code(4, 1), 100, 300),
        onTable(kKindMossSource, code(4, 3), 300, 300),
        onTable(kKindLock, code(9, 1), 500, 300, 0),
        onTable(kKindMossed, code(9, 3), 700, 300),
    });
    const MoveOutcome out = applyMatch(s, 0, 1, kComBlack, 1);
    // Each pair reads lock first, then the key that opened it.
    EXPECT_EQ(out.locks, (IndexPairs{{2, 0}}));
    EXPECT_EQ(out.mossFreed, (std::vector<int>{3}));
    // The uncover pass leaves locks face down, so the lock must become a normal card before it
    // runs. In the reverse order this list would be empty and the card would stay down after the
    // move.
    EXPECT_EQ(out.flipped, (std::vector<int>{2}));
    EXPECT_EQ(s.cards[3].kind, kKindNormal);
}

TEST(Match, BandagedCardsStayAndKeepCovering) {
    // Bandaged 0 over nothing; rive card 2 lies under bandaged 1, partner 3
    // is free. Matching the two bandaged cards leaves both on the table as
    // normal cards, so the rive card is still covered and waits.
    StageState s = stateOf({
        onTable(kKindBandaged, code(6, 2), 100, 300),
        onTable(kKindRive, code(8, 1), 500, 300, 0),
        onTable(kKindBandaged, code(6, 4), 520, 320),
        onTable(kKindRivePartner, 0, 900, 300, 0),
    });
    // By entry index, the rive card is 1, it lies under the bandaged card 2, and the free partner
    // is 3.
    const MoveOutcome out = applyMatch(s, 0, 2, kComRed, 1);
    // The 2 is the answer for both cards having been bandaged, not the index of entry 2.
    EXPECT_EQ(out.bandaged, 2);
    EXPECT_TRUE(out.rives.empty());
    EXPECT_EQ(s.cards[0].place, kPlaceTable);
    EXPECT_EQ(s.cards[2].place, kPlaceTable);
    EXPECT_EQ(s.cards[0].kind, kKindNormal);
    EXPECT_EQ(s.cards[2].kind, kKindNormal);
    EXPECT_EQ(s.cards[1].kind, kKindRive);
    EXPECT_EQ(s.count(kPlaceTable), 4);

    // The second match of the former bandaged card removes it and frees the
    // rive card, which meets its partner and turns face up.
    const MoveOutcome second = applyMatch(s, 0, 2, kComRed, 1);
    EXPECT_EQ(second.rives, (IndexPairs{{1, 3}}));
    EXPECT_EQ(second.flipped, (std::vector<int>{1}));
    // The partner goes out of play and not to the removed pile, while the rive card stays on the
    // table as a normal card.
    EXPECT_EQ(s.cards[3].place, kPlaceOutOfPlay);
}

TEST(Match, JokerPairSendsTheTableCardBackOntoTheStock) {
    StageState s = stateOf({
        onTable(kKindNormal, code(2, 1), 100, 300), // under nothing
        onTable(kKindKey, code(5, 2), 300, 300),
        onTable(kKindLock, code(7, 2), 500, 300, 0),
        inPile(kPlaceStock, code(9, 1), 0, 0),
        inPile(kPlaceOpen, kJoker, 0),
    });
    const MoveOutcome out = applyMatch(s, 4, 1, kComJokerRed, 1);
    EXPECT_EQ(s.cards[4].place, kPlaceRemoved);
    // Only the joker leaves the game. The stock held one card on slot 0, so the card sent back
    // takes slot 1 and will be the next one turned.
    EXPECT_EQ(s.cards[1].place, kPlaceStock);
    EXPECT_EQ(s.cards[1].slot, 1) << "the new top of the stock";
    EXPECT_EQ(s.cards[1].faceUp, 0);
    EXPECT_EQ(out.returned, (std::vector<int>{1}));
    EXPECT_EQ(out.locks, (IndexPairs{{2, 1}})) << "a key sent back still opens its lock";
    // The key is used up, so it comes back from the stock later as an ordinary card.
    EXPECT_EQ(s.cards[1].kind, kKindNormal);
    EXPECT_EQ(out.flipped, (std::vector<int>{2}));
    EXPECT_EQ(s.count(kPlaceStock), 2);
    EXPECT_EQ(s.count(kPlaceOpen), 0);
    expectConsistent(s);
}

TEST(Match, JokerPairWithABandagedCardCopiesItOntoTheStock) {
    StageState s = stateOf({
        onTable(kKindBandaged, code(10, 4), 100, 300),
        onTable(kKindNormal, kJoker, 300, 300),
        inPile(kPlaceStock, code(9, 1), 0, 0),
    });
    const MoveOutcome out = applyMatch(s, 0, 1, kComJokerRed, 1);
    // The copy is appended behind the existing entries, so their indices stay valid. A fatal check
    // is needed here because entry 3 is read below.
    ASSERT_EQ(s.cards.size(), 4u);
    EXPECT_EQ(out.copies, (std::vector<int>{3}));
    EXPECT_EQ(s.cards[0].place, kPlaceTable);
    EXPECT_EQ(s.cards[0].kind, kKindNormal) << "the bandage came off";
    EXPECT_EQ(out.bandaged, 0);
    const CardEntry& copy = s.cards[3];
    EXPECT_EQ(copy.kind, kKindNormal);
    EXPECT_EQ(copy.place, kPlaceStock);
    EXPECT_EQ(copy.card, code(10, 4));
    EXPECT_EQ(copy.slot, 1);
    // Unlike a table card sent back by a joker, which is turned face down, the copy lies face up
    // on the stock.
    EXPECT_EQ(copy.faceUp, 1);
    EXPECT_EQ(s.cards[1].place, kPlaceRemoved);
    expectConsistent(s);
}

TEST(Match, TwoJokersLeaveTogether) {
    StageState s = stateOf({onTable(kKindNormal, kJoker, 100, 300), inPile(kPlaceOpen, kJoker, 0)});
    applyMatch(s, 1, 0, kComJokerBlack, 1);
    // Both are removed, so the rule that sends a joker's partner back to the stock does not apply
    // to another joker.
    EXPECT_EQ(s.count(kPlaceRemoved), 2);
}

TEST(Transform, SlotTakesTheCardsFace) {
    StageState s = stateOf({
        onTable(kKindRivePartner, 0, 100, 300, 0),
        onTable(kKindClubSlot, 0, 500, 300, 1),
        onTable(kKindRive, code(1, 2), 700, 300, 0),
        onTable(kKindNormal, code(11, 3), 120, 320), // covers the partner
        inPile(kPlaceOpen, code(12, 1), 0),
    });
    const int before = s.score;
    // Entry 1 is the slot and entry 3 the card that fills it. The slot entry lives on as a normal
    // card, and the entry the face came from goes out of play.
    const MoveOutcome out = applyTransform(s, 1, 3, 1);
    EXPECT_EQ(s.cards[1].kind, kKindNormal);
    EXPECT_EQ(s.cards[1].card, code(11, 3));
    EXPECT_EQ(s.cards[1].faceUp, 1);
    EXPECT_EQ(s.cards[3].place, kPlaceOutOfPlay);
    // Entry 3 covered the partner, so the rive step finds this pair only if the card has already
    // left the table.
    EXPECT_EQ(out.rives, (IndexPairs{{2, 0}})) << "the partner is free once the card left";
    EXPECT_EQ(out.flipped, (std::vector<int>{2}));
    EXPECT_EQ(s.score, before);
    expectConsistent(s);
}

TEST(Stock, TapDrawsOneOrTwo) {
    auto stock = [](int n) {
        std::vector<CardEntry> cards;
        // Entry k gets slot n − 1 − k, so entry 0 is the top of the stock and the moved lists read
        // in the order of drawing.
        for (int k = 0; k < n; ++k) cards.push_back(inPile(kPlaceStock, k + 1, n - 1 - k, 0));
        return stateOf(cards);
    };
    struct Case {
        int stockCards, drawCount;
        std::vector<int> moved;
        int open, open2;
    } cases[] = {
        {3, 1, {0}, 1, 0},
        {3, 2, {0, 1}, 1, 1},
        {1, 2, {0}, 1, 0}, // one card left: only that one moves
        {0, 1, {}, 0, 0},
    };
    for (const Case& c : cases) {
        StageState s = stock(c.stockCards);
        EXPECT_EQ(turnStock(s, c.drawCount), c.moved) << c.stockCards << "/" << c.drawCount;
        EXPECT_EQ(s.count(kPlaceOpen), c.open);
        EXPECT_EQ(s.count(kPlaceOpen2), c.open2);
        for (int i : c.moved) EXPECT_EQ(s.cards[i].faceUp, 1);
        expectConsistent(s);
    }

    StageState s = stock(4);
    turnStock(s, 1);
    turnStock(s, 1);
    EXPECT_EQ(s.cards[1].slot, 1) << "a later card lands on top of the open pile";
    EXPECT_EQ(s.topOf(kPlaceOpen), 1);
    EXPECT_EQ(s.topOf(kPlaceStock), 2);
}

TEST(Stock, RedealPutsTheLastTurnedCardAtTheBottom) {
    // Open pile a0 (bottom), a1, a2; second pile b0, b1.
    StageState s = stateOf({
        inPile(kPlaceOpen, 1, 0), inPile(kPlaceOpen, 2, 1), inPile(kPlaceOpen, 3, 2),
        inPile(kPlaceOpen2, 4, 0), inPile(kPlaceOpen2, 5, 1),
    });
    s.passesLeft = 1;
    // All five open cards are reported as moved, and the re-deal costs the one pass.
    EXPECT_EQ(redealStock(s).size(), 5u);
    EXPECT_EQ(s.passesLeft, 0);
    // From the top: b0, b1, a0, a1, a2.
    const int topDown[] = {3, 4, 0, 1, 2};
    for (int k = 0; k < 5; ++k) {
        // Slot 4 is the top. The second pile ends up above the first, and within each pile the
        // card turned first comes up first again, so entry 2 lands on slot 0.
        EXPECT_EQ(s.atSlot(kPlaceStock, 4 - k), topDown[k]) << k;
        EXPECT_EQ(s.cards[topDown[k]].faceUp, 0);
    }
    EXPECT_EQ(s.count(kPlaceStock), 5);
    EXPECT_EQ(openPileCards(s), 0);

    turnStock(s, 1);
    EXPECT_TRUE(redealStock(s).empty()) << "no pass left";
    s.passesLeft = 1;
    EXPECT_TRUE(redealStock(s).empty()) << "the stock is not empty";
    // A refused re-deal must not use up the pass.
    EXPECT_EQ(s.passesLeft, 1);
}

TEST(EndOfMove, WinAndOutOfMoves) {
    // The expected end lists won, outOfMoves and openCards. The open cards are counted only when
    // the player is out of moves: 4 + 2 gives 6, while four open cards with passes left give 0.
    struct Case {
        int table, stock, open, open2, passes;
        bool hasMove;
        MatchEnd expected;
        const char* what;
    } cases[] = {
        {0, 5, 0, 0, 0, false, {true, false, 0}, "the last table card ends the level with stock left"},
        {3, 0, 0, 0, 0, true, {false, false, 0}, "a move is left"},
        {3, 0, 0, 0, 2, false, {false, true, 0}, "passes left but nothing to re-deal"},
        {3, 0, 4, 0, 2, false, {false, false, 0}, "a re-deal is still possible"},
        {3, 2, 0, 0, 1, false, {false, false, 0}, "the stock can still help"},
        {3, 0, 4, 2, 0, false, {false, true, 6}, "no pass and an empty stock"},
        {3, 1, 4, 0, 0, false, {false, false, 0}, "no pass but a stock card"},
    };
    for (const Case& c : cases) {
        std::vector<CardEntry> cards;
        for (int k = 0; k < c.table; ++k) cards.push_back(onTable(kKindNormal, 1, 200 * k, 0));
        for (int k = 0; k < c.stock; ++k) cards.push_back(inPile(kPlaceStock, 1, k, 0));
        for (int k = 0; k < c.open; ++k) cards.push_back(inPile(kPlaceOpen, 1, k));
        for (int k = 0; k < c.open2; ++k) cards.push_back(inPile(kPlaceOpen2, 1, k));
        StageState s = stateOf(cards);
        s.passesLeft = c.passes;
        // The flag is set by hand and decides alone. The table cards all carry the same value, yet
        // the cases with false count as having no move.
        s.hasMove = c.hasMove;
        const MatchEnd end = testMatchEnd(s);
        EXPECT_EQ(end.won, c.expected.won) << c.what;
        EXPECT_EQ(end.outOfMoves, c.expected.outOfMoves) << c.what;
        EXPECT_EQ(end.openCards, c.expected.openCards) << c.what;
        // This test is narrower than testMatchEnd: with two passes left but nothing to re-deal,
        // testMatchEnd reports out of moves and this one does not.
        EXPECT_EQ(outOfMovesAfterTurn(s), !c.hasMove && c.stock == 0 && c.passes == 0) << c.what;
    }
}

} // namespace
} // namespace rules
