/*
 * Checks the table of known settings and the helpers that read and write them. The registry tests
 * cover the table itself: unique keys, pattern matching and lookup. The fixture tests then go
 * through the getters and setters on an in-memory store, where a missing key falls back to the
 * caller's default if one is given, and otherwise to the registry's.
 */
#include "app/common/Settings.h"
#include "app/common/SettingsRegistry.h"

#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(SettingsRegistryTest, KeysAreUniqueAndBoolDefaultsAreZeroOrOne) {
    std::set<std::string> seen;
    for (const SettingInfo& info : SettingsRegistry::all()) {
        // insert() reports false in second when the key is already in the set, so a duplicate
        // fails here with its name.
        EXPECT_TRUE(seen.insert(info.key).second) << info.key;
        if (info.type == SettingType::Bool) {
            EXPECT_TRUE(info.readerDefault == 0 || info.readerDefault == 1) << info.key;
        }
    }
}

TEST(SettingsRegistryTest, PatternsMatchWholeKeysOnly) {
    struct Case {
        const char* pattern;
        const char* key;
        bool matches;
    };
    // A placeholder needs at least one character: "lvsn" has no digit for %d and "_touch_times"
    // has nothing for %s. The text after it must end the key, so "lv12sna" fails. In
    // "a_touch_times_touch_times" the %s has to take "a_touch_times", so stopping at the first
    // "_touch_times" would wrongly reject it.
    for (Case c : {Case{"lv%dsn", "lv12sn", true}, Case{"lv%dsn", "lvsn", false}, Case{"lv%dsn", "lv12sna", false},
                   Case{"lv%dsn", "lv1xsn", false}, Case{"boost%d", "booster_num_0", false},
                   Case{"%s_touch_times", "Solitaire_touch_times", true},
                   Case{"%s_touch_times", "a_touch_times_touch_times", true},
                   Case{"%s_touch_times", "_touch_times", false},
                   Case{"newGameTouchTimes_%s", "newGameTouchTimes_", false}}) {
        EXPECT_EQ(SettingsRegistry::matches(c.pattern, c.key), c.matches) << c.pattern << " / " << c.key;
    }
}

TEST(SettingsRegistryTest, FindsExactNamesBeforePatterns) {
    struct Case {
        const char* key;
        const char* entry; // null: not registered
    };
    for (Case c : {Case{"boost2", "boost%d"}, Case{"booster_num_1", "booster_num_%d"}, Case{"lv3times", "lv%dtimes"},
                   Case{"game_starter_pack_bought", "game_starter_pack_bought"},
                   Case{"game_starter_pack4_bought", "game_starter_pack%d_bought"}, Case{"guide6", "guide6"},
                   Case{"golds", nullptr}, Case{"", nullptr}}) {
        const SettingInfo* info = SettingsRegistry::find(c.key);
        if (!c.entry) {
            EXPECT_EQ(info, nullptr) << c.key;
        } else {
            // An assertion rather than an expectation, because the next line dereferences info.
            ASSERT_NE(info, nullptr) << c.key;
            EXPECT_STREQ(info->key, c.entry);
        }
    }
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::UserDefault::useInMemoryStore(); }
};

TEST_F(SettingsTest, MissingKeysReadTheRegistryDefault) {
    struct IntCase {
        const char* key;
        int value;
    };
    // A registered default can differ from zero, as with -1 for "language". "lv7sn" gets its 0
    // through a pattern, while a key without an entry also reads as 0.
    for (IntCase c : {IntCase{"language", -1}, IntCase{"version", 7}, IntCase{"game_bought_item", -1},
                      IntCase{"showBiggyBankTimes", 1}, IntCase{"cardbacktype", 1}, IntCase{"lv7sn", 0},
                      IntCase{"unregistered_key", 0}}) {
        EXPECT_EQ(getDefaultInt(c.key), c.value) << c.key;
    }
    EXPECT_TRUE(getDefaultBool("music"));
    EXPECT_TRUE(getDefaultBool("firstinlevel2"));
    EXPECT_FALSE(getDefaultBool("noads"));
    EXPECT_FALSE(getDefaultBool("havecardback1")); // true only once the first run wrote it
}

TEST_F(SettingsTest, CallerDefaultsAndStoredValuesWin) {
    EXPECT_EQ(getDefaultInt("lastHeart", 6), 6);
    EXPECT_TRUE(getDefaultBool("rate4", 5)); // any non-zero default is true
    setDefaultInt("language", 6);
    setDefaultBool("music", false);
    EXPECT_EQ(getDefaultInt("language"), 6);
    // The stored 6 beats the default of -1 passed here; a default counts only while the key has no
    // value.
    EXPECT_EQ(getDefaultInt("language", -1), 6);
    EXPECT_FALSE(getDefaultBool("music"));
    EXPECT_FALSE(getDefaultBool("music", 1));
}

TEST_F(SettingsTest, PiggyAndBoxHelpersUseTheirKeys) {
    EXPECT_EQ(getBiggyBankGold(), 0);
    setBiggyBankGold(150);
    setBoxStarNum(19);
    setBoxOpenTimes(2);
    // Reading back through the plain getter pins the key names, which a helper's own getter could
    // not reveal if both used the same wrong key.
    EXPECT_EQ(getDefaultInt("biggyBankGoldNum"), 150);
    EXPECT_EQ(getDefaultInt("box_star_num"), 19);
    EXPECT_EQ(getDefaultInt("box_open_times"), 2);
    EXPECT_EQ(getBiggyBankGold() + getBoxStarNum() + getBoxOpenTimes(), 171);
}

TEST(SettingKeyTest, FillsTheNumber) {
    EXPECT_EQ(settingKey("lv%dsn", 1), "lv1sn");
    EXPECT_EQ(settingKey("game_starter_pack%d_bought", 220), "game_starter_pack220_bought");
    // A name without a placeholder comes back unchanged and the number is dropped.
    EXPECT_EQ(settingKey("gold", 3), "gold");
}

} // namespace
