/*
 * Finds which table cards lie free, using the entry index as depth: only higher indices can cover
 * a card. isCovered() answers for one entry, while updateCardFlipData() handles the whole table
 * and records the result in faceUp, so a repeated call on an unchanged table lists nothing.
 */
#include "table/rules/Cover.h"

#include "table/rules/CardPose.h"

#include <cstddef>

namespace rules {

bool isCovered(const StageState& state, int i, float scale) {
    if (!state.isIn(i, kPlaceTable)) return false;
    const CardPose pose = CardPose::atRest(state.cards[i], scale);
    const int top = state.topTable();
    for (int j = i + 1; j <= top; ++j)
        if (state.cards[j].place == kPlaceTable && pose.overlaps(CardPose::atRest(state.cards[j], scale)))
            return true;
    return false;
}

std::vector<int> updateCardFlipData(StageState& state, float scale) {
    std::vector<int> flipped;
    const int top = state.topTable();
    if (top < 0) return flipped;

    // Poses of the table entries, computed once for the whole pass.
    std::vector<CardPose> poses;
    // Runs parallel to `poses`: position k in both belongs to the same entry.
    std::vector<int> onTable;
    poses.reserve(top + 1);
    onTable.reserve(top + 1);
    for (int i = 0; i <= top; ++i)
        if (state.cards[i].place == kPlaceTable) {
            poses.push_back(CardPose::atRest(state.cards[i], scale));
            onTable.push_back(i);
        }

    for (int k = static_cast<int>(onTable.size()) - 1; k >= 0; --k) {
        CardEntry& e = state.cards[onTable[k]];
        const bool turns = flipsWhenUncovered(e.kind) && e.faceUp != 1;
        // Skips entries with nothing to change before the costly overlap search.
        if (!turns && !(isSuitSlot(e.kind) && e.faceUp != 1)) continue;
        bool covered = false;
        for (std::size_t m = k + 1; m < onTable.size() && !covered; ++m) covered = poses[k].overlaps(poses[m]);
        if (covered) continue;
        e.faceUp = 1;
        // Suit slots are marked above but not listed; the mark is what lets canPick() accept them.
        if (turns) flipped.push_back(onTable[k]);
    }
    return flipped;
}

} // namespace rules
