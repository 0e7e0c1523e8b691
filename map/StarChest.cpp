/*
 * Maps a chest opening to its three rewards and adds rewards to the player's stock. chestRewardRow
 * folds an index into the schedule, getChestReward reads that row, and grantChestItem books one
 * type and amount per call, so a whole reward takes three calls. Props and boosters are counters
 * in the settings, while coins go through the shop.
 */
#include "map/StarChest.h"

#include "app/common/Settings.h"
#include "shop/ShopLayer.h"

#include <climits>

namespace {

// Type A, type B, type C, amount A, amount B, amount C.
constexpr int kSchedule[kChestRewardRows][6] = {
    {1, 2, 3, 130, 1, 1}, {1, 3, 5, 100, 1, 1}, {1, 2, 4, 130, 1, 1}, {1, 3, 4, 90, 1, 1},
    {1, 4, 6, 110, 1, 1}, {1, 3, 5, 60, 1, 1},  {1, 4, 5, 45, 1, 1},  {1, 2, 3, 60, 1, 1},
    {1, 2, 4, 30, 1, 1},  {1, 5, 6, 60, 1, 1},  {1, 3, 4, 30, 1, 1},  {1, 2, 5, 30, 1, 1},
    {1, 2, 6, 30, 1, 1},  {1, 3, 4, 20, 1, 1},  {1, 2, 5, 30, 1, 1},  {1, 4, 6, 30, 1, 1},
    {1, 2, 3, 30, 1, 1},  {1, 4, 5, 30, 1, 1},  {1, 3, 6, 40, 1, 1},  {1, 2, 4, 20, 1, 1},
    {1, 3, 5, 40, 1, 1},  {1, 2, 3, 40, 1, 1},  {1, 2, 6, 20, 1, 1},  {1, 4, 5, 20, 1, 1},
    {1, 3, 5, 20, 1, 1},  {1, 2, 4, 30, 1, 1},  {1, 2, 5, 20, 1, 1},  {1, 2, 3, 40, 1, 1},
    {1, 3, 4, 20, 1, 1},  {1, 2, 5, 40, 1, 1},  {1, 2, 3, 20, 1, 1},  {1, 3, 6, 30, 1, 1},
    {1, 2, 5, 30, 1, 1},  {1, 3, 5, 30, 1, 1},  {1, 2, 4, 30, 1, 1},  {1, 3, 5, 20, 1, 1},
    {1, 2, 5, 30, 1, 1},  {1, 2, 3, 20, 1, 1},  {1, 4, 5, 20, 1, 1},  {1, 3, 4, 40, 1, 1},
    {1, 2, 5, 20, 1, 1},  {1, 2, 4, 20, 1, 1},  {1, 3, 6, 40, 1, 1},
};

// Compares before adding, so a full counter stays at INT_MAX instead of overflowing. The
// subtraction itself relies on a positive amount, which grantChestItem ensures.
void addToStock(const char* key, int amount) {
    const int have = getDefaultInt(key);
    setDefaultInt(key, have > INT_MAX - amount ? INT_MAX : have + amount);
}

} // namespace

const int g_anPrize[4][3] = {{35, 1, 0}, {50, 0, 1}, {65, 1, 0}, {40, 0, 2}};

int chestRewardRow(int opening) {
    if (opening < 0) return 0;
    if (opening < kChestRewardRows) return opening;
    // The cycle is 43 − 10 = 33 rows long: opening 43 pays row 10, opening 75 row 42, and opening
    // 76 row 10 again.
    return kChestCycleStart + (opening - kChestRewardRows) % (kChestRewardRows - kChestCycleStart);
}

ChestReward getChestReward(int row) {
    // Folding leaves rows 0 … 42 unchanged, so a caller may pass either a row or a raw opening
    // index.
    const int* r = kSchedule[chestRewardRow(row)];
    return {{r[0], r[1], r[2]}, {r[3], r[4], r[5]}};
}

void grantChestItem(int type, int amount) {
    if (amount < 1) return;
    switch (type) {
    case kItemCoins: ShopLayer::getgold(amount); return;
    case kItemJokerProp: addToStock("jokerprop", amount); return;
    case kItemShuffleProp: addToStock("shuffleprop", amount); return;
    case kItemTurnover: addToStock("booster_num_0", amount); return;
    case kItemReserve: addToStock("booster_num_1", amount); return;
    case kItemJokerBooster: addToStock("booster_num_2", amount); return;
    default: return;
    }
}
