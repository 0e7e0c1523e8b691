#pragma once
// Undo works on snapshots: every move first copies the whole table state,
// and an undo makes the newest copy the live state again. What the models
// have to do to get back depends on the kind of move taken back, which the
// counts of the two states tell.

#include "table/rules/StageState.h"

namespace rules {

enum class UndoStep {
    StockTap,     // a card (or two) went from the stock onto the open piles
    Redeal,       // the open piles went back into the stock
    Match,        // a pair left the table, or a card went into a suit slot
    JokerBooster, // the joker booster put a joker on the open pile
    Other,        // nothing that moved cards between these places
};

// The move that led from `before` (the snapshot) to `now` (the live state),
// judged in this order: the stock shrank (stock tap); the stock was empty
// and is not, with as many table cards (redeal); more cards removed or out
// of play (match or transform); the same stock with more cards on the open
// pile (joker booster). Both counts must be current.
UndoStep classifyUndo(const StageState& now, const StageState& before);

} // namespace rules
