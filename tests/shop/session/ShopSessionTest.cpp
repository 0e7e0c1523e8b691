// The shop as QA scripts drive it: the pages and their items through the
// driver, the quick-buy dialog on the table, boosters bought in the shop
// arriving on the table and in the level-start dialog, and the windows list.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"
#include "map/AchievementLayer.h"
#include "map/LevelLayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using nlohmann::json;

class ShopSession : public ::testing::Test {
protected:
    void SetUp() override {
        LevelLayer::isinitlsn = false;
        AchievementLayer::isfirst = true;
        query("launch");
        for (const char* guide : {"guide1", "guide3", "guide6"}) query(std::string("set-bool ") + guide + " true");
    }
    void TearDown() override { resetHostBridge(); }

    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }
    int stored(const std::string& key) { return query("get-int " + key + " 0")["value"]; }
    bool played(const std::string& sound) {
        const json effects = query("sounds")["effects"];
        return std::find(effects.begin(), effects.end(), "sound/" + sound + ".ogg") != effects.end();
    }

    // A table of level 1 at rest, with the HUD's openings done.
    void openTable() {
        query("open-level 1");
        query("wait 2");
        query("settle");
    }

    static DriverSession::Options options() {
        DriverSession::Options o;
        o.language = "en";
        o.clock = 1'700'000'000;
        o.seed = 5;
        return o;
    }

    DriverSession session{options()};
    CommandInterpreter interpreter{session};
};

TEST_F(ShopSession, PagesItemsPurchasesAndTipsThroughTheDriver) {
    query("set-int gold 70");
    query("shop-open boosters");
    query("wait 1");
    json shop = query("shop");
    EXPECT_TRUE(shop["boostersOpen"]);
    EXPECT_FALSE(shop["coinsOpen"]);
    EXPECT_EQ(shop["items"]["boosters"][5], (json{{"item", 6}, {"shown", true}, {"labels", {"x3", "70"}}, {"enabled", true}}));
    EXPECT_EQ(shop["items"]["coins"][0]["labels"], (json{"150", "$0.99"}));
    EXPECT_EQ(query("windows")["open"], json{"ShopLayer:boosters"});

    query("shop-buy boosters 6");
    EXPECT_EQ(stored("gold"), 0);
    EXPECT_EQ(stored("undoprop"), 5 + 3); // the first run's five and the bundle
    EXPECT_EQ(query("shop")["tips"]["boosters"], 6);

    query("shop-buy boosters 4"); // swallowed by the tip as it comes in
    EXPECT_EQ(query("shop")["tips"]["boosters"], 6);
    query("wait 1");
    query("shop-buy boosters 4"); // closes the tip
    query("wait 0.5");
    query("shop-buy boosters 4"); // 275 coins short: the coin page opens
    EXPECT_TRUE(played("CantPick"));
    EXPECT_EQ(query("windows")["open"], (json{"ShopLayer:boosters", "ShopLayer:coins"}));
    EXPECT_EQ(stored("jokerprop"), 0);

    query("wait 2.5");
    query("shop-buy coins 4");
    EXPECT_EQ(query("host-log")["codes"], json{54});
    query("host bought 4");
    query("frames 1");
    shop = query("shop");
    EXPECT_EQ(shop["tips"]["coins"], "2500");
    EXPECT_EQ(stored("gold"), 2500);
    query("wait 3");
    EXPECT_EQ(query("shop")["balanceShown"], 2500);

    query("host bought 15");
    query("frames 1");
    EXPECT_TRUE(query("shop")["tips"]["purchaseSuccessful"]);
    EXPECT_EQ(query("windows")["open"], (json{"ShopLayer:boosters", "ShopLayer:coins", "PurchaseSuccessfulLayer"}));
    query("wait 1.2");
    query("tap btn_ok");
    query("tap btn_close");
    query("wait 0.5");
    query("tap btn_close");
    EXPECT_EQ(query("windows")["open"], json::array());
}

// On the table: no shuffle left opens the quick-buy dialog; 75 coins buy a
// shuffle, which the table plays at once; 98 coins do not buy a joker.
TEST_F(ShopSession, QuickBuyOnTheTable) {
    openTable();
    query("set-int shuffleprop 0");
    query("set-int jokerprop 0");
    query("post propflush");
    query("set-int gold 75");
    query("booster shuffle");
    EXPECT_EQ(query("windows")["open"], json{"QuickBuyProp"});
    query("wait 1.2");
    query("tap btn_buy");
    EXPECT_EQ(stored("gold"), 0);
    EXPECT_EQ(stored("shuffleprop"), 0) << "bought and used at once";
    EXPECT_FALSE(query("table")["touchEnabled"]) << "the shuffle plays";
    EXPECT_EQ(query("windows")["open"], json::array());
    query("settle");

    query("set-int gold 98");
    query("booster joker");
    query("wait 1.2");
    query("tap btn_buy");
    EXPECT_TRUE(played("CantPick"));
    EXPECT_EQ(stored("gold"), 98);
    EXPECT_EQ(stored("jokerprop"), 0);
    EXPECT_EQ(query("windows")["open"], (json{"QuickBuyProp", "ShopLayer:coins"}));
}

// Boosters bought in the shop show on the table's HUD and can be played,
// and the starter pack's level-start boosters show in the level-start dialog.
TEST_F(ShopSession, BoughtBoostersReachTheTableAndTheLevelStartDialog) {
    openTable();
    query("set-int shuffleprop 0");
    query("set-int gold 200");
    query("post propflush");
    query("shop-open boosters");
    query("wait 1");
    query("shop-buy boosters 5");
    EXPECT_EQ(stored("shuffleprop"), 3);
    query("wait 3");
    query("tap btn_close");
    query("wait 0.5");
    query("booster shuffle");
    EXPECT_EQ(stored("shuffleprop"), 2) << "one played, no quick-buy";
    EXPECT_EQ(query("windows")["open"], json::array());

    query("host bought 10"); // starter pack 3: three of each
    query("frames 1");
    query("set-int lv1sn 1");
    query("open-map 1");
    query("wait 3");
    const json target = query("target");
    ASSERT_TRUE(target["shown"]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(target["boosters"][i][1], 3) << i;
}

} // namespace
