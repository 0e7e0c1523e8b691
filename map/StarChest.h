#pragma once
// What the star chest and the prize boxes pay. Every 20 stars open the
// chest once; the n-th opening pays row n − 1 of a fixed schedule of 43
// rows (coins and two items). Later openings cycle through rows 10 … 42,
// the steady part of the schedule after its opening ramp. The prize boxes
// after levels 8, 13, 21 and 33 pay a fixed row each.

#include <array>

// Stars that open the chest once.
inline constexpr int kChestStars = 20;

// What a reward adds to (ChestReward types).
enum ChestItem : int {
    kItemCoins = 1,        // "gold", through ShopLayer::getgold
    kItemJokerProp = 2,    // "jokerprop"
    kItemShuffleProp = 3,  // "shuffleprop"
    kItemTurnover = 4,     // "booster_num_0"
    kItemReserve = 5,      // "booster_num_1"
    kItemJokerBooster = 6, // "booster_num_2"
};

// One opening's three rewards, in the order they are revealed.
struct ChestReward {
    std::array<int, 3> types;   // ChestItem values
    std::array<int, 3> amounts;
};

// Rows of the schedule; row r is paid by the (r + 1)-th opening.
inline constexpr int kChestRewardRows = 43;
// The first row later openings cycle back to.
inline constexpr int kChestCycleStart = 10;

// The row the opening with index `opening` (0 for the first) pays: the
// schedule's row for 0 … 42, then rows 10 … 42 over and over. A negative
// index (a corrupt store) pays row 0.
int chestRewardRow(int opening);
// The rewards of schedule row `row`; rows outside 0 … 42 read as by
// chestRewardRow.
ChestReward getChestReward(int row);

// Adds `amount` of item `type` (ChestItem) to the player's stock; coins
// through ShopLayer::getgold, which posts "easeshowmoney". An unknown type
// or an amount below 1 adds nothing.
void grantChestItem(int type, int amount);

// The prize boxes: coins, joker props and shuffle props for the box after
// each prize-box level (LevelLayer::kBoxLevels).
extern const int g_anPrize[4][3];
