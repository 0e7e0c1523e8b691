#pragma once
// The moves of play as state changes: a matched pair, a card moved into a
// suit slot, a stock tap, a re-deal, and the test that follows a move. Each
// move changes the entries and recounts the places at once; the caller
// animates afterwards from what the move answers.

#include "table/rules/ComTitle.h"
#include "table/rules/Obstacles.h"

#include <vector>

namespace rules {

struct MoveOutcome {
    IndexPairs locks;          // (lock, key) opened
    IndexPairs rives;          // (rive card, partner) met
    std::vector<int> mossFreed; // mossed cards that became normal
    int bandaged = -1;         // updateCardBandageData's answer for (first, second)
    std::vector<int> flipped;  // turned face up by the uncover pass, descending
    std::vector<int> returned; // joker pair: cards sent back onto the stock
    std::vector<int> copies;   // joker pair: new stock entries copying bandaged cards
};

// The pair f (first) and s (second) with match kind k leaves the table.
// A normal pair removes both (place 0), then runs the obstacle updates in
// the order locks (f, s), rive pairs, moss, bandages (f, s); a matched
// bandaged card loses its bandage and stays on the table, and is counted as
// staying while the rive pass runs. A joker pair removes the joker(s); a
// bandaged partner stays on the table and a face-up copy of its card is put
// on top of the stock; any other partner goes back face down onto the top
// of the stock keeping its kind; the obstacle updates then run with the
// jokers left out. Ends with the uncover pass and a recount.
MoveOutcome applyMatch(StageState& state, int f, int s, ComTitle k, float scale);

// Card c goes into suit slot `slot`: the slot becomes a normal card showing
// c's code (still face up) and c goes out of play; then rive pairs, the
// uncover pass and a recount.
MoveOutcome applyTransform(StageState& state, int slot, int c, float scale);

// A stock tap: the top stock card goes face up onto the open pile and, when
// two cards are drawn per tap and the stock had two, the next one onto the
// second open pile. Answers the moved cards (open pile first); empty when
// the stock is empty.
std::vector<int> turnStock(StageState& state, int drawCount);

// A re-deal, using one pass: the open piles go back face down into an empty
// stock, the second pile from its bottom card upwards on top, then the open
// pile from its bottom card upwards, so the last card turned lies at the
// bottom. Answers the moved cards; empty (and nothing changes) when no pass
// is left or the stock is not empty.
std::vector<int> redealStock(StageState& state);

// Cards on the two open piles.
inline int openPileCards(const StageState& state) { return state.count(kPlaceOpen) + state.count(kPlaceOpen2); }

// What follows a match, once hasMove is current.
struct MatchEnd {
    bool won = false;        // no entry is left on the table
    bool outOfMoves = false; // the out-of-moves panel opens ...
    int openCards = 0;       // ... with this argument
};
MatchEnd testMatchEnd(const StageState& state);
// After a stock tap: no move, an empty stock and no pass left.
bool outOfMovesAfterTurn(const StageState& state);

} // namespace rules
