#pragma once
// The search for one playable pair, which also decides whether the player
// still has a move.

#include "table/rules/StageState.h"

namespace rules {

struct FoundPair {
    bool found = false;
    int a = -1;
    int b = -1;
};

// Searches in this order and answers the first pair found: a face-up
// pairable card (on the table or on top of an open pile) with the suit slot
// that takes it; a perfect pair on the table; a same-colour or joker pair on
// the table; any pair on the table; the top of an open pile with a table
// card. Cards count when face up and of a pairable kind. `g` and `b` are the
// start offsets of the two loops (any value; taken modulo the entry count).
FoundPair findPair(const StageState& state, long g, long b);

// Runs findPair and stores its answer in hasMove, hintA and hintB (both −1
// when nothing is found).
void calculatetip(StageState& state, long g, long b);

} // namespace rules
