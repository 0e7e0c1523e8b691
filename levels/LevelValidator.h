#pragma once
// The rules every level's tables must satisfy, checked by the level
// generator before it writes the tables and by the test suite on the
// compiled tables.

#include <string>
#include <vector>

// One level's entries of the five tables.
struct LevelTables {
    int level;                    // 1..220
    const int (&rows)[104][7];    // StageData::LevelData row block
    const int (&mstage)[15];
    const int (&mgen)[18];
    const int (&predefined)[105];
    int hard;                     // anHardLevel entry
};

class LevelValidator {
public:
    static constexpr int kMinPositions = 9;
    static constexpr int kMaxPositions = 80;
    static constexpr int kMinY = 257, kMaxY = 858;
    static constexpr int kMinX = 58, kMaxX = 899;
    static constexpr int kMaxEntries = 124; // card models cached per back type
    static constexpr int kMinStock = 4;     // cards left for the stock after the table fill
    static constexpr int kHardLevels = 49;

    // Every rule the level breaks, one readable line each ("level 12: ...");
    // empty when the level is valid.
    static std::vector<std::string> check(const LevelTables& tables);
    // The same for all compiled levels, plus the rules over all levels
    // (number of hard levels, obstacles introduced one at a time in order).
    static std::vector<std::string> checkCompiled();

    // Entries the table holds after set-up: positions plus stock, with the
    // stock copies of bandaged cards and the jokers of level 3 (four, as
    // with the joker booster).
    static int setUpEntries(const LevelTables& tables);
    // True when the card rectangles of two position rows intersect (touching
    // counts) at the given card scale.
    static bool rowsOverlap(const int (&a)[7], const int (&b)[7], float scale);
    // Rules over all levels, given each level's set of kinds in use (index
    // level − 1) and hard flags.
    static std::vector<std::string> checkProgression(const std::vector<std::vector<int>>& kindsByLevel,
                                                     const std::vector<int>& hard);
};
