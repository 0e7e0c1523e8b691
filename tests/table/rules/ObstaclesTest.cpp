/*
 * Checks the updates that change obstacle cards after a move: keys opening locks, rive cards
 * meeting partners, moss clearing and bandages coming off. Each function changes the stage
 * directly and returns what it touched, so the tests compare both the answer and the kinds or
 * places left behind. Locks and bandages look at the two entries just played, with −1 for a
 * missing one, while rive and moss search the whole table and can be run at any time.
 */
#include "table/rules/Obstacles.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

TEST(Locks, KeysOpenLowestLocksRedFirst) {
    // Entries: 0 plain key, 1 red key, 2 plain lock, 3 red lock, 4 plain
    // lock, 5 plain key, 6 plain card, 7 red lock.
    const StageState base = stateOf({
        onTable(kKindKey, 1, 0, 0), onTable(kKindRedKey, 2, 200, 0), onTable(kKindLock, 3, 400, 0),
        onTable(kKindRedLock, 4, 600, 0), onTable(kKindLock, 5, 800, 0), onTable(kKindKey, 6, 1000, 0),
        onTable(kKindNormal, 7, 1200, 0), onTable(kKindRedLock, 8, 1400, 0),
    });
    struct Case {
        int a, b;
        IndexPairs opened;
        const char* what;
    } cases[] = {
        {0, 6, {{2, 0}}, "a plain key opens the lowest plain lock"},
        {6, 0, {{2, 0}}, "whichever card of the pair it is"},
        {0, 5, {{2, 0}, {4, 5}}, "two keys open two locks in order"},
        {1, 0, {{3, 1}}, "a red key with a plain key opens only a red lock"},
        {0, 1, {{3, 1}}, "red keys go first whatever the order"},
        {6, -1, {}, "a plain card opens nothing"},
        {-1, -1, {}, "nothing to open"},
    };
    for (const Case& c : cases) {
        // The call turns locks and keys into normal cards, so each case starts from a fresh copy
        // of the base stage.
        StageState s = base;
        // For 0 and 5 the plain locks 2 and 4 open in index order, one for each key, and the red
        // locks 3 and 7 are passed over. With keys 1 and 0 the red key opens lock 3 and no plain
        // lock opens in that call.
        EXPECT_EQ(updateCardLockData(s, c.a, c.b), c.opened) << c.what;
        for (auto [lock, key] : c.opened) {
            EXPECT_EQ(s.cards[lock].kind, kKindNormal) << c.what;
            EXPECT_EQ(s.cards[key].kind, kKindNormal) << c.what;
        }
    }
}

TEST(Locks, LocksOpenOnceAndKeysWithoutLocksStayKeys) {
    StageState s = stateOf({onTable(kKindKey, 1, 0, 0), onTable(kKindLock, 2, 200, 0), onTable(kKindKey, 3, 400, 0)});
    EXPECT_EQ(updateCardLockData(s, 0, -1), (IndexPairs{{1, 0}}));
    EXPECT_TRUE(updateCardLockData(s, 2, -1).empty()) << "the lock is open already";
    // A key becomes a normal card only together with a lock, so a key that finds none keeps its
    // kind.
    EXPECT_EQ(s.cards[2].kind, kKindKey);

    StageState offTable = stateOf({onTable(kKindKey, 1, 0, 0), inPile(kPlaceStock, 2, 0, 0, kKindLock)});
    EXPECT_TRUE(updateCardLockData(offTable, 0, -1).empty()) << "only locks on the table open";
}

TEST(Rive, FreeCardsAndPartnersPairInOrderFound) {
    // 0 rive (free), 1 rive (free), 2 partner (free): the higher rive card
    // is found first and takes the only partner.
    StageState s = stateOf({
        onTable(kKindRive, 1, 0, 0, 0), onTable(kKindRive, 2, 200, 0, 0), onTable(kKindRivePartner, 0, 400, 0, 0)});
    // The search runs from the highest entry down and the pair reads rive card first, then
    // partner.
    EXPECT_EQ(updateCardRiveData(s, 1), (IndexPairs{{1, 2}}));
    EXPECT_EQ(s.cards[1].kind, kKindNormal);
    // Only the partner leaves the table. The rive card keeps its position and becomes a normal
    // card that can be uncovered and matched.
    EXPECT_EQ(s.cards[2].place, kPlaceOutOfPlay);
    EXPECT_EQ(s.cards[0].kind, kKindRive) << "unpaired rive cards wait";
    EXPECT_EQ(s.count(kPlaceOutOfPlay), 1);
}

TEST(Rive, FoundEntriesStopCovering) {
    // A stack: rive card 0 under partner 1 under rive card 2 under partner 3;
    // a covered pair under a normal card stays.
    StageState s = stateOf({
        onTable(kKindRive, 1, 100, 100, 0),
        onTable(kKindRivePartner, 0, 110, 110, 0),
        onTable(kKindRive, 2, 120, 120, 0),
        onTable(kKindRivePartner, 0, 130, 130, 0),
        onTable(kKindRive, 3, 600, 100, 0),
        onTable(kKindNormal, 4, 610, 110, 0),
        onTable(kKindRivePartner, 0, 900, 100, 0),
    });
    // First pass (from the top): 6 partner, 3 partner, 2 rive, 1 partner,
    // 0 rive — members stop covering at once; 4 stays under the normal card.
    EXPECT_EQ(updateCardRiveData(s, 1), (IndexPairs{{2, 6}, {0, 3}}));
    // Partners are found as 6, 3, 1 and rive cards as 2, 0, and the two lists are matched by
    // position. So 2 goes with 6 and 0 with 3, wherever they lie in the stack, and partner 1 is
    // left over.
    EXPECT_EQ(s.cards[1].place, kPlaceTable) << "an unpaired partner waits";
    // Entry 5 is a normal card and goes on covering during the search, unlike the rive cards and
    // partners already found.
    EXPECT_EQ(s.cards[4].kind, kKindRive);
}

TEST(Rive, CoveringByOtherKindsBlocks) {
    StageState s = stateOf({
        onTable(kKindRivePartner, 0, 100, 100, 0),
        onTable(kKindLock, 1, 120, 120, 0),
        onTable(kKindRive, 2, 500, 100, 0),
    });
    // Rive card 2 is free already, but its only partner lies under the lock, so nothing is changed
    // or reported yet.
    EXPECT_TRUE(updateCardRiveData(s, 1).empty());
    s.moveTo(1, kPlaceRemoved);
    EXPECT_EQ(updateCardRiveData(s, 1), (IndexPairs{{2, 0}}));
}

TEST(Moss, FreesMossedCardsWhenNoSourceIsOnTheTable) {
    StageState s = stateOf({
        onTable(kKindMossSource, 1, 0, 0), onTable(kKindMossed, 2, 200, 0),
        onTable(kKindMossed, 3, 400, 0, 0), inPile(kPlaceStock, 4, 0, 0, kKindMossSource),
    });
    // A single source on the table is enough to hold every mossed card back.
    EXPECT_TRUE(updateMossCardData(s).empty());
    EXPECT_EQ(s.cards[1].kind, kKindMossed);
    s.moveTo(0, kPlaceRemoved);
    // The freed cards are listed from the lowest entry up, the opposite of the order in which the
    // uncover pass lists its cards.
    EXPECT_EQ(updateMossCardData(s), (std::vector<int>{1, 2})) << "a source in the stock no longer counts";
    EXPECT_EQ(s.cards[1].kind, kKindNormal);
    EXPECT_EQ(s.cards[2].kind, kKindNormal);
    EXPECT_EQ(s.cards[2].faceUp, 0) << "a covered one flips later like any card";
}

TEST(Bandages, AnswerTellsWhichStayed) {
    // The answer is −1 when neither card was bandaged, 0 or 1 for the first or second card alone,
    // and 2 for both.
    struct Case {
        int kindA, kindB, a, b, answer;
    } cases[] = {
        {kKindNormal, kKindNormal, 0, 1, -1},
        {kKindBandaged, kKindNormal, 0, 1, 0},
        {kKindNormal, kKindBandaged, 0, 1, 1},
        {kKindBandaged, kKindBandaged, 0, 1, 2},
        {kKindBandaged, kKindBandaged, -1, 1, 1},
    };
    for (const Case& c : cases) {
        StageState s = stateOf({onTable(c.kindA, 1, 0, 0), onTable(c.kindB, 14, 200, 0)});
        EXPECT_EQ(updateBandageCardData(s, c.a, c.b), c.answer);
        // In the last case a is −1, so entry 0 keeps its bandage although it is of that kind: only
        // the entries passed in are changed.
        EXPECT_EQ(s.cards[0].kind, c.answer == 0 || c.answer == 2 ? kKindNormal : c.kindA);
        EXPECT_EQ(s.cards[1].kind, c.answer == 1 || c.answer == 2 ? kKindNormal : c.kindB);
    }
}

} // namespace
} // namespace rules
