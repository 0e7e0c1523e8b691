#pragma once
// One level's table as the game deals it, with what play needs beside the
// table state: the level, the card scale, the cards turned per stock tap and
// the three star thresholds.

#include "table/rules/StageState.h"
#include "tools/solver/DealRandom.h"

#include <array>

// The three level-start boosters.
struct Boosters {
    bool extraPass = false; // one more stock pass
    bool drawTwo = false;   // two cards per stock tap
    bool jokers = false;    // two jokers in the stock
};

struct TableDeal {
    int level = 1;
    float scale = 1;
    int drawCount = 1;
    std::array<int, 3> stars{}; // scores for one, two and three stars
    rules::StageState state;

    // Level 1..220 dealt as the game's table deals it when no card-sequence
    // record fixes the attempt (none ship with the game): the deck recipe,
    // the table fill, the bandage copies and jokers, the stock, all drawn
    // from `random` in the game's order, and the table as it stands when the
    // opening deal ends (uncovered cards face up). Two cards per stock tap
    // with drawTwo and on levels 2 and 3.
    static TableDeal deal(int level, const Boosters& boosters, DealRandom& random);
    // Level `level`'s table in play, in the state given.
    static TableDeal inPlay(int level, int drawCount, rules::StageState state);
};
