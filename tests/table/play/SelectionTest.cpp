// A picked card goes back to its place whatever ends its pick: a suit slot
// picked first and then filled comes down from its lift.

#include "PlayFixture.h"

#include "table/rules/ComTitle.h"

namespace {

class SelectionTest : public PlayTest {};

} // namespace

TEST_F(SelectionTest, ASuitSlotPickedFirstComesDownWhenFilled) {
    const int level = firstLevelWith({kKindSpadeSlot, kKindHeartSlot, kKindClubSlot, kKindDiamondSlot});
    ASSERT_GT(level, 0);
    GameLayer* table = dealt(level);
    const rules::StageState& s = table->getState();
    // The hint plays on until it points at a slot and the card that fills it.
    for (int move = 0; move < 60 && table->isInPlay(); ++move) {
        if (s.hasMove && (rules::isSuitSlot(s.cards[s.hintA].kind) || rules::isSuitSlot(s.cards[s.hintB].kind))) {
            const int slot = rules::isSuitSlot(s.cards[s.hintA].kind) ? s.hintA : s.hintB;
            const int card = slot == s.hintA ? s.hintB : s.hintA;
            pick(table, slot);
            frames(20); // lifted
            pick(table, card);
            ASSERT_TRUE(settle(table));
            EXPECT_FALSE(rules::isSuitSlot(s.cards[slot].kind)) << "the slot took the card";
            expectAtRest(table);
            return;
        }
        ASSERT_TRUE(playHint(table));
    }
    FAIL() << "the hint never pointed at a suit slot on level " << level;
}
