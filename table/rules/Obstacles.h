#pragma once
// The obstacle updates that run after a move: locks, rive pairs, moss and
// bandages. Each changes entries at once and answers what its animation
// needs; an obstacle is resolved by turning it into a normal card (kind 1)
// or by putting it out of play.

#include "table/rules/StageState.h"

#include <utility>
#include <vector>

namespace rules {

using IndexPairs = std::vector<std::pair<int, int>>;

// Locks opened by the two cards that left the table (−1 for a card to
// ignore). Red keys go first: when a or b is a red key, each opens the
// lowest-index red lock on the table and plain keys open nothing this time.
// Otherwise plain keys open plain locks the same way. An opening key and its
// lock both become normal cards. Answers (lock, key) pairs in order.
IndexPairs updateCardLockData(StageState& state, int a, int b);

// Rive cards and partners that are free pair up. Passes run from the top
// table entry down until one finds nothing new; a free entry (nothing above
// it overlaps it, apart from entries already found free) joins its list.
// The i-th rive card found pairs with the i-th partner: the card becomes a
// normal card and the partner goes out of play. Answers (rive card, partner)
// pairs; unpaired ones wait for a later move.
IndexPairs updateCardRiveData(StageState& state, float scale);

// When no moss source is left on the table every mossed table card becomes a
// normal card. Answers the freed indices.
std::vector<int> updateMossCardData(StageState& state);

// Bandages come off a and b (−1 to ignore) where they are bandaged cards.
// Answers −1 when neither was bandaged, 0 only a, 1 only b, 2 both.
int updateBandageCardData(StageState& state, int a, int b);

} // namespace rules
