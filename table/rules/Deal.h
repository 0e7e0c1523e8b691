#pragma once
// Setting up a level's table state from its tables: the deck, the table
// fill, the bandage copies, the jokers and the stock.

#include "table/rules/StageState.h"

#include <functional>
#include <vector>

namespace rules {

// The random source of the deal: non-negative 31-bit numbers.
using RandomSource = std::function<long()>;

// Takes out of the deck the first card of rank `rank` (when not 0) and suit
// `suit` (when not 0) and answers its code; when none qualifies the last
// card is taken instead. 0 when the deck is empty.
int getPlotTitle(std::vector<int>& deck, int rank, int suit);

// Fills the cards of the table entries (entry r − 1 stands for level row r)
// from the deck, consuming it. Eligible entries: a kind that holds a card
// and a rank field other than 15. A fixed deck serves them in entry order
// with the front card. A random deck serves them in three passes (rank
// constraint, then suit constraint only, then none) with getPlotTitle.
void fillTableCardsByArray3(StageState& state, const int (&rows)[104][7], std::vector<int>& deck, bool fixed);

// A random order of `deck`: each draw takes index random() mod (cards left)
// of the remaining cards, which keep their order.
std::vector<int> drawRandomDeck(std::vector<int> deck, const RandomSource& random);

// Inserts `code` at position random() mod size (0 into an empty deck).
void insertAtRandom(std::vector<int>& deck, int code, const RandomSource& random);

struct DealSetup {
    int level = 1;
    bool boost1 = false; // one more pass
    bool boost3 = false; // two more jokers
    int passes = 0;      // the level's stock passes
    // The first deck-size codes of the level's card source (random deals).
    std::vector<int> recipeDeck;
    // The codes of a card-sequence record for this attempt (marker and
    // zeros already dropped); empty for a random deal.
    std::vector<int> fixedDeck;
};

struct Deal {
    StageState state;
    bool fixedSequence = false; // the deck came from a card-sequence record
};

// The table state of a new deal: table entries from the level rows (place 1,
// face down), their cards, on random deals one more stock card per bandaged
// card, two jokers on level 3 and two with boost3, and the rest of the deck
// as the stock, its first card on top. A fixed deck too short to give every
// eligible position a card is not used: the attempt is dealt at random.
Deal initStatus(const int (&rows)[104][7], const DealSetup& setup, const RandomSource& random);

} // namespace rules
