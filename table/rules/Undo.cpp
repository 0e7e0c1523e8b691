/*
 * Names the move between two states from the differences in their per-place counts alone; the
 * first test that holds decides.
 */
#include "table/rules/Undo.h"

namespace rules {

UndoStep classifyUndo(const StageState& now, const StageState& before) {
    const int stock = now.count(kPlaceStock), stockBefore = before.count(kPlaceStock);
    if (stock < stockBefore) return UndoStep::StockTap;
    // Stock 0 to 12 with 20 table cards in both states is a redeal; with 19 now, the later tests
    // decide.
    if (stock >= 1 && stockBefore == 0 && now.count(kPlaceTable) == before.count(kPlaceTable)) return UndoStep::Redeal;
    if (now.count(kPlaceRemoved) > before.count(kPlaceRemoved) ||
        now.count(kPlaceOutOfPlay) > before.count(kPlaceOutOfPlay))
        return UndoStep::Match;
    if (stock == stockBefore && now.count(kPlaceOpen) > before.count(kPlaceOpen)) return UndoStep::JokerBooster;
    return UndoStep::Other;
}

} // namespace rules
