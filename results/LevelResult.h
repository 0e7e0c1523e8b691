#pragma once
// How a level's end is judged and recorded: the star rating, win or
// failure, the star coins, and what a win or a failure writes to the store.
// The result screen (ClearLayer) shows what these decide.

#include "map/PiggyBank.h"

#include <array>
#include <vector>

// What the table looked like when the level ended.
struct LevelEnding {
    int level = 1;             // 1 … 220
    int score = 0;
    int tableCardsLeft = 0;    // cards still on the table
    int tableCardsAtStart = 0; // cards on the table after set-up
    bool stockTouched = false; // the stock was tapped during the level

    bool operator==(const LevelEnding&) const = default;
};

// The level's score thresholds for one, two and three stars (rated with
// scoring::starsFor); zeros for a level outside 1 … 220.
std::array<int, 3> starThresholds(int level);

// A level is won when the table is clear and the score earned a star; a
// cleared table below the one-star score fails.
bool isLevelWon(int stars, int tableCardsLeft);

// Coins for the first, second and third star: 10, 20, 40, doubled on a
// hard level.
std::array<int, 3> starCoins(int level);

// Achievement 25 follows a first-time win when this many first-time wins
// in a row came before it.
inline constexpr int kWinStreakForAchievement = 9;

// The achievements a win reports, in the order they are reported:
//   25 for a first win of the level after a streak of 9 or more first wins;
//   24 when the stock was never tapped;
//   23, 22 or 21 (the highest that applies) when the stars improved and all
//      levels together now hold 300, 200 or 100 stars or more;
//   9 … 15 for 3 stars on level 3, 10, 30, 50, 80, 110, 135;
//   1 … 7 for winning level 1, 9, 20, 39, 65, 99, 128.
// `winStreakBefore` is "swintimes" before this win, `starTotal` the stars
// of all levels after it.
std::vector<int> winAchievements(int level, int stars, int oldStars, bool stockTouched, int winStreakBefore,
                                 int starTotal);

// What a win stored: the achievements reported, in order, and the pour of
// each new star's coins into the piggy bank (stars oldStars … stars − 1, the
// last with its notices; none when the piggy bank is closed).
struct RecordedWin {
    std::vector<int> achievements;
    std::vector<PiggyPour> pours;
};

// Records a win with `stars` on a level that held `oldStars`: a first win
// adds one to "swintimes"; improved stars go to "lv%dsn" and to
// LevelLayer::levelStarNum (which must be loaded); the achievements are
// reported through AchievementLayer::ReachAchievementIfNone; with
// `piggyOpen` the new stars' coins go into the piggy bank. All of it is
// stored in one transaction: a program ended at any moment leaves the
// store with the whole win or with none of it, and the result screen's coin
// flights only show coins already stored.
RecordedWin recordWin(const LevelEnding& ending, int stars, int oldStars, bool piggyOpen);

// Records a failure in one transaction: "swintimes" back to 0, and one
// life spent unless unlimited lives run. True when a life was spent.
bool recordFailure();
