#pragma once
// Per-level parameters, allowed cards and deck sizes, compiled into the program.

struct MatchData {
    static constexpr int kLevelCount = 220;

    // Mstage[level − 1][i]: ints 3, 9..11 and 13 are read by the game.
    static constexpr int kPasses = 3;  // times the open piles may go back to the stock
    static constexpr int kStar1 = 9;   // score for one star
    static constexpr int kStar2 = 10;  // score for two stars
    static constexpr int kStar3 = 11;  // score for three stars
    static constexpr int kRepeats = 13; // deck repeats for levels 145..220
    static const int Mstage[kLevelCount][15];

    // Mgen[level − 1][i]: 0/1 flags. Ints 0..3 allow clubs, spades, hearts,
    // diamonds; ints 4..16 allow the ranks ace..king; int 17 is not read.
    static constexpr int kGenClubs = 0;
    static constexpr int kGenSpades = 1;
    static constexpr int kGenHearts = 2;
    static constexpr int kGenDiamonds = 3;
    static constexpr int kGenFirstRank = 4; // flag of rank r is at 3 + r
    static const int Mgen[kLevelCount][18];

    // Predefined[level − 1][0]: the deck size, 0 when the deck recipe
    // computes it. Ints 1..104 are 0 and not read.
    static const int Predefined[kLevelCount][105];
};
