#pragma once
// Cards that boosters add during play: the joker booster's joker on the open
// pile, and the three helpful stock cards a rewarded video gives.

#include "table/rules/Deal.h"
#include "table/rules/StageState.h"

#include <vector>

namespace rules {

// Appends a face-up joker on top of the open pile (kind 1, place 3) and
// answers its index. The counts must be current; they stay current.
int addJokerCard(StageState& state);

// Three codes that help on this table. With A the codes of the face-up and
// B those of the face-down table cards of the dealt kinds (normal, rive,
// key, lock): two drawn from A (one when A has only one or two), then draws
// from B, then random codes 1 … 52, until there are three; each keeps its
// rank and takes a random suit, and the three come in random order.
// `random` gives non-negative numbers.
std::vector<int> drawHelpfulCards(const StageState& state, const RandomSource& random);

// Appends each code as a face-down normal card on top of the stock, in
// order; answers the new indices. The counts must be current; they stay
// current.
std::vector<int> addStockCards(StageState& state, const std::vector<int>& codes);

} // namespace rules
