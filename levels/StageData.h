#pragma once
// The table layout of every level, compiled into the program.

struct StageData {
    static constexpr int kLevelCount = 220;
    static constexpr int kRowCount = 104; // row 0 is the header, rows 1..103 positions
    static constexpr int kRowInts = 7;

    // Fields of a position row.
    static constexpr int kKind = 0;  // CardKind; 0 ends the list
    static constexpr int kRank = 1;  // 0 any, 1..13 required rank, 15 no card
    static constexpr int kId = 2;    // equal to the row number; depth z = id × 5
    static constexpr int kY = 3;     // card centre, design units
    static constexpr int kX = 4;
    static constexpr int kAngle = 5; // degrees about the screen axis
    static constexpr int kSuit = 6;  // 0 any, 1..4 required suit
    // The header row's field holding the scale code.
    static constexpr int kScaleCode = 5;
    // A rank field of 15 marks a position that takes no card.
    static constexpr int kRankNoCard = 15;

    // LevelData[level − 1][row][field]. Rows after the first kind-0 row are
    // all zeros; later rows are drawn above earlier ones.
    static const int LevelData[kLevelCount][kRowCount][kRowInts];

    // Card scale of a scale code: 0..6 give 1.0 down to 0.70 in steps of
    // 0.05, 11 and above give code / 100; codes with no scale of their own
    // (negative, 7..10) give 1.0.
    static float cardScale(int scaleCode);
    // Card scale of a level 1..220 (1.0 for a level out of range).
    static float levelCardScale(int level);
    // Number of position rows before the end marker (0 for a level out of range).
    static int positionCount(int level);
    static int positionCount(const int (&rows)[kRowCount][kRowInts]);
};
