#pragma once
// The shuffle booster's redistribution: every card still in play is dealt
// again. The open piles go back onto the stock, everything turns face down,
// and the codes of the cards that take part in a deal (normal, rive, key and
// lock entries) are handed out again at random, one pair always going to a
// table card and a stock card.

#include "table/rules/Deal.h"
#include "table/rules/StageState.h"

namespace rules {

// A card that can still be played: neither removed nor out of play.
constexpr bool isInPlay(const CardEntry& e) { return e.place != kPlaceRemoved && e.place != kPlaceOutOfPlay; }

struct ShuffleOutcome {
    // The normal table card and the normal stock card dealt a pair; −1 when
    // the table or the stock has no normal card, or every code is a joker.
    int tableCard = -1;
    int stockCard = -1;
};

// Redistributes the cards in play, in this order:
//  1. the open pile, then the second open pile, each from its bottom card
//     up, go on top of the stock; every card in play gets faceUp = 0; the
//     counts are recomputed;
//  2. the codes of the dealt kinds in play are put in a random order;
//  3. the last normal table card and the first normal stock card get a pair:
//     the table card takes the first non-joker code whose rank has a second
//     code (or a joker) left in the list, the stock card a code of the same
//     rank, else a joker; when no such pair exists, the first non-joker
//     code and the list's last code;
//  4. every other dealt card, in index order, takes the list's last code.
// Other kinds (suit slots, partners, red keys and locks, bandaged and moss
// cards) keep their codes. `random` gives non-negative numbers.
ShuffleOutcome redistributeCards(StageState& state, const RandomSource& random);

} // namespace rules
