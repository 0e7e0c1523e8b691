#include "table/rules/ComTitle.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

TEST(CanPick, FaceUpTableEntriesAndPileTops) {
    StageState s = stateOf({
        onTable(kKindNormal, code(5, 1), 100, 300),       // 0 face up
        onTable(kKindNormal, code(6, 1), 300, 300, 0),    // 1 face down
        onTable(kKindMossed, code(7, 1), 500, 300),       // 2 mossed, face up
        onTable(kKindHeartSlot, 0, 700, 300),             // 3 uncovered slot
        onTable(kKindLock, code(8, 1), 900, 300, 0),      // 4 lock
        inPile(kPlaceOpen, code(9, 1), 0),                // 5 under the open pile's top
        inPile(kPlaceOpen, code(9, 2), 1),                // 6 open pile top
        inPile(kPlaceOpen2, code(9, 3), 0),               // 7 second pile top
        inPile(kPlaceStock, code(9, 4), 0, 0),            // 8 stock
        inPile(kPlaceRemoved, code(10, 1), 0),            // 9 removed
    });
    const bool expected[] = {true, false, false, true, false, false, true, true, false, false};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(canPick(s, i), expected[i]) << "entry " << i;
    EXPECT_FALSE(canPick(s, -1));
    EXPECT_FALSE(canPick(s, 10));
}

} // namespace
} // namespace rules
