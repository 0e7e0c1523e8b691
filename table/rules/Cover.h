#pragma once
// Covering and the uncover pass. A table entry is covered when a table entry
// with a higher index overlaps it, both at their resting poses; every kind
// covers, entries off the table never do. Poses at rest do not move while a
// card is lifted or flying, so animations never change what is covered.

#include "table/rules/StageState.h"

#include <vector>

namespace rules {

// Entry i is on the table and some higher table entry (up to the top one)
// overlaps it. False for an entry off the table.
bool isCovered(const StageState& state, int i, float scale);

// The uncover pass: every uncovered table entry of a kind that turns
// (normal, keys, bandaged, moss source, mossed) gets faceUp = 1 and is
// listed; uncovered suit slots get faceUp = 1 unlisted (their backs stay up);
// rive cards, partners and locks are left alone. The list is in descending
// index order; faceUp never goes back to 0.
std::vector<int> updateCardFlipData(StageState& state, float scale);

} // namespace rules
