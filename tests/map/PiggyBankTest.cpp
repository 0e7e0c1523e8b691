/*
 * Checks the piggy bank's pouring rule by itself, against settings in memory and with no map or
 * engine scene. A case stores the coins and the two notice flags, pours once, then compares the
 * returned record with what was saved.
 */
#include "map/PiggyBank.h"

#include "app/common/Settings.h"
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>

namespace {

class PiggyBankTest : public ::testing::Test {
protected:
    void SetUp() override { engine::UserDefault::useInMemoryStore(); }
};

// Expected records read before, after, refused, notices. With 590 + 40 on the last star, 10 coins
// fit, the bank stops at 600, and both notices are due, giving 2.
TEST_F(PiggyBankTest, PoursUpToTheCapacityWithTheNoticesOfTheLastStar) {
    struct Case {
        const char* what;
        int before;
        int coins;
        bool last;
        bool shownBefore; // "piggy_bank_full_showen"
        bool firstBefore; // "piggy_bank_full_first"
        PiggyPour pour;
    };
    for (Case c : {
             Case{"not the last star: no notice", 590, 40, false, false, false, {590, 600, false, 0}},
             Case{"590 + 40 ends at 600, both notices", 590, 40, true, false, false, {590, 600, false, 2}},
             Case{"filled exactly", 560, 40, true, true, false, {560, 600, false, 1}},
             Case{"full already: refused", 600, 20, true, true, true, {600, 600, true, 0}},
             Case{"300 reached: the first notice", 280, 20, true, false, false, {280, 300, false, 1}},
             Case{"below 300: none", 200, 80, true, false, false, {200, 280, false, 0}},
             Case{"each notice once", 590, 40, true, true, true, {590, 600, false, 0}},
         }) {
        // The cases share one store, so the amount and both flags are written anew for each.
        setBiggyBankGold(c.before);
        setDefaultBool("piggy_bank_full_showen", c.shownBefore);
        setDefaultBool("piggy_bank_full_first", c.firstBefore);
        const PiggyPour pour = pourIntoPiggyBank(c.coins, c.last);
        EXPECT_EQ(pour.before, c.pour.before) << c.what;
        EXPECT_EQ(pour.after, c.pour.after) << c.what;
        EXPECT_EQ(pour.refused, c.pour.refused) << c.what;
        EXPECT_EQ(pour.notices, c.pour.notices) << c.what;
        EXPECT_EQ(getBiggyBankGold(), c.pour.after) << c.what;
        if (c.last) {
            // The full flag goes by the uncapped sum, 590 + 40 = 630, whereas the first-notice
            // flag goes by the capped amount reached.
            EXPECT_EQ(getDefaultBool("piggy_bank_full_showen"), c.shownBefore || c.before + c.coins >= 600) << c.what;
            EXPECT_EQ(getDefaultBool("piggy_bank_full_first"), c.firstBefore || c.pour.after >= 300) << c.what;
        }
    }
}

} // namespace
