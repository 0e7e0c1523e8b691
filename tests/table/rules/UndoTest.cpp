/*
 * Makes one move on a copy of a table and checks that classifyUndo names its kind from the states
 * after and before it. Each case carries its own starting state, the move as a function and the
 * expected step.
 */
#include "table/rules/Undo.h"

#include "StateBuilder.h"
#include "table/rules/Boosters.h"
#include "table/rules/Moves.h"

#include <gtest/gtest.h>

#include <functional>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

TEST(Undo, EveryMoveIsRecognisedFromTheCounts) {
    // 0, 1 a pair; 2 a club slot; 3 a club; 4 a joker on the open pile; 5, 6
    // in the stock.
    const StageState start = stateOf({
        onTable(kKindNormal, code(5, 1), 0, 0), onTable(kKindNormal, code(5, 3), 200, 0),
        onTable(kKindClubSlot, 0, 400, 0), onTable(kKindNormal, code(9, 3), 600, 0),
        inPile(kPlaceOpen, kJoker, 0), inPile(kPlaceStock, code(2, 2), 0, 0), inPile(kPlaceStock, code(3, 2), 1, 0),
    });
    // Two single draws use up entries 5 and 6, the whole stock, and one pass is left for the
    // redeal.
    StageState empty = start; // stock turned out: a redeal puts it back
    turnStock(empty, 1);
    turnStock(empty, 1);
    empty.passesLeft = 1;

    struct Case {
        const char* what;
        StageState before;
        std::function<void(StageState&)> move;
        UndoStep step;
    } cases[] = {
        {"stock tap", start, [](StageState& s) { turnStock(s, 1); }, UndoStep::StockTap},
        {"stock tap drawing two", start, [](StageState& s) { turnStock(s, 2); }, UndoStep::StockTap},
        {"redeal", empty, [](StageState& s) { redealStock(s); }, UndoStep::Redeal},
        {"pair", start, [](StageState& s) { applyMatch(s, 0, 1, kComBlack, 1); }, UndoStep::Match},
        {"joker pair", start, [](StageState& s) { applyMatch(s, 4, 0, kComJokerBlack, 1); }, UndoStep::Match},
        {"suit slot", start, [](StageState& s) { applyTransform(s, 2, 3, 1); }, UndoStep::Match},
        {"joker booster", start, [](StageState& s) { addJokerCard(s); }, UndoStep::JokerBooster},
        {"nothing moved", start, [](StageState&) {}, UndoStep::Other},
    };
    // The state before the move must stay untouched, since it is the second argument of
    // classifyUndo. The recount brings the counts in line with the moved cards first. A joker
    // leaving the open pile and a card filling a suit slot both have to come out as Match, just
    // like a pair from the table.
    for (const Case& c : cases) {
        StageState now = c.before;
        c.move(now);
        now.recount();
        EXPECT_EQ(classifyUndo(now, c.before), c.step) << c.what;
    }
}

} // namespace
} // namespace rules
