#pragma once
// The player who follows the game's hints: whenever the table's own pair
// search finds a pair (or a card for a suit slot) it plays that, otherwise
// it taps the stock, which re-deals once the stock is empty.

#include "tools/solver/PlayRules.h"
#include "tools/solver/TableDeal.h"

struct HintPlay {
    bool won = false; // the table was cleared with at least the one-star score
    int score = 0;    // the final score of a cleared table (pile bonus included), else the score reached
    Line line;
};

class HintPlayer {
public:
    // Plays the deal to its end. The pair search starts its two loops at
    // offsets drawn from `random`, as the table draws them after each move.
    static HintPlay play(const TableDeal& deal, DealRandom& random);
};
