/*
 * Checks when a table card counts as covered and which cards turn face up once nothing lies on
 * them. Small stages are built by hand, then isCovered is asked about single entries or
 * updateCardFlipData is run over the whole stage. A higher index lies on top, so the order of the
 * list given to stateOf decides who covers whom.
 */
#include "table/rules/Cover.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

TEST(Cover, HigherTableEntriesCoverLowerOnes) {
    StageState s = stateOf({
        onTable(kKindNormal, 1, 100, 300, 0), // 0: under 1
        onTable(kKindNormal, 2, 150, 320, 0), // 1: top of the stack
        onTable(kKindNormal, 3, 400, 300, 0), // 2: alone
        onTable(kKindNormal, 4, 600, 300, 0), // 3: under the removed 4
        inPile(kPlaceRemoved, 5, 0),          // 4
    });
    // Puts the removed entry 4 exactly over entry 3, so only its place can keep it from covering.
    s.cards[4].x = 600;
    s.cards[4].y = 300;
    EXPECT_TRUE(isCovered(s, 0, 1));
    EXPECT_FALSE(isCovered(s, 1, 1));
    EXPECT_FALSE(isCovered(s, 3, 1)) << "entries off the table never cover";
    EXPECT_FALSE(isCovered(s, 4, 1)) << "entries off the table are not covered";
    EXPECT_FALSE(isCovered(s, 99, 1));
    EXPECT_TRUE(isCovered(s, 2, 4)) << "at a larger scale the alone card meets its neighbours";
}

TEST(Cover, UncoverPassTurnsByKindInDescendingOrder) {
    StageState s = stateOf({
        onTable(kKindNormal, 1, 100, 300, 0),
        onTable(kKindKey, 2, 300, 300, 0),
        onTable(kKindRive, 3, 500, 300, 0),
        onTable(kKindLock, 4, 700, 300, 0),
        onTable(kKindHeartSlot, 0, 900, 300, 0),
        onTable(kKindMossed, 5, 1100, 300, 0),
        onTable(kKindNormal, 6, 1300, 300, 1), // already face up: not listed again
        onTable(kKindNormal, 7, 1500, 300, 0), // covered by 8
        onTable(kKindRedLock, 8, 1520, 310, 0),
        onTable(kKindRivePartner, 0, 1700, 300, 0),
    });
    const std::vector<int> flipped = updateCardFlipData(s, 1);
    EXPECT_EQ(flipped, (std::vector<int>{5, 1, 0}));
    // Entry 4, the heart slot, turns face up although the returned list omits it. The free rive,
    // lock and partner entries 2, 3, 8 and 9 stay down.
    const int faceUp[] = {1, 1, 0, 0, 1, 1, 1, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.cards[i].faceUp, faceUp[i]) << i;

    EXPECT_TRUE(updateCardFlipData(s, 1).empty()) << "a second pass turns nothing";
}

TEST(Cover, ObstaclesCoverAndFaceUpStays) {
    StageState s = stateOf({
        onTable(kKindNormal, 1, 100, 300, 1), // face up although covered now
        onTable(kKindNormal, 2, 100, 300, 0),
        onTable(kKindLock, 3, 120, 330, 0),
    });
    EXPECT_TRUE(updateCardFlipData(s, 1).empty());
    EXPECT_EQ(s.cards[0].faceUp, 1);
    EXPECT_EQ(s.cards[1].faceUp, 0);
    // With the lock gone entry 1 is free and turns. Entry 0 still lies under entry 1, but it was
    // up before, so it is not listed.
    s.moveTo(2, kPlaceRemoved);
    EXPECT_EQ(updateCardFlipData(s, 1), (std::vector<int>{1}));
}

TEST(Cover, TurnedCardsCoverByTheirRectangle) {
    // A card turned by 45° next to a straight one: their boxes overlap, the
    // rectangles do not, so the lower card is free.
    StageState s = stateOf({
        onTable(kKindNormal, 1, 100, 300, 0),
        onTable(kKindNormal, 2, 200, 200, 0, 45),
    });
    EXPECT_FALSE(isCovered(s, 0, 1));
    // Shortens the diagonal offset from 100 to 85 on each axis, about 141 to 120 in distance,
    // which is enough for the rectangles to meet.
    s.cards[1].x = 185;
    s.cards[1].y = 215;
    EXPECT_TRUE(isCovered(s, 0, 1));
}

} // namespace
} // namespace rules
