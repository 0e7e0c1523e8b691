/*
 * Adds coins to the stored content and, on the last pour of a result, works out which one-time
 * notices are due.
 */
#include "map/PiggyBank.h"

#include "app/common/Settings.h"

#include <algorithm>

PiggyPour pourIntoPiggyBank(int coins, bool lastOfResult) {
    PiggyPour pour;
    pour.before = getBiggyBankGold();
    pour.refused = pour.before >= kPiggyBankCapacity;
    const long long total = static_cast<long long>(pour.before) + coins;
    pour.after = static_cast<int>(std::min<long long>(total, kPiggyBankCapacity));
    setBiggyBankGold(pour.after);
    if (!lastOfResult) return pour;
    // Pouring 400 into 250 makes the total 650 and the content 600, so both notices can fall due
    // in one pour.
    if (total >= kPiggyBankCapacity && !getDefaultBool("piggy_bank_full_showen")) {
        setDefaultBool("piggy_bank_full_showen", true);
        ++pour.notices;
    }
    if (!getDefaultBool("piggy_bank_full_first") && pour.after >= kPiggyBankBuyMinimum) {
        setDefaultBool("piggy_bank_full_first", true);
        ++pour.notices;
    }
    return pour;
}
