// The star chest, the first prize box and the piggy bank as a player goes
// through them with the driver: seven levels won with three stars fill the
// chest, the chest is opened and pays its first row, the eighth level's
// prize box is picked and taken, and a piggy bank of 450 is bought and
// broken open.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"
#include "map/AchievementLayer.h"
#include "map/LevelLayer.h"
#include "results/LevelResult.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using nlohmann::json;

// Plays through the driver's text commands and judges by their JSON answers, so the steps are the
// ones a player could take.
class ChestSession : public ::testing::Test {
protected:
    // These flags are static and would carry over from an earlier test. The session member already
    // exists at this point, but the game starts later, with "launch".
    void SetUp() override {
        LevelLayer::isinitlsn = false;
        AchievementLayer::isfirst = true;
    }
    void TearDown() override { resetHostBridge(); }

    // Commands without an answer yield a JSON null. An error answer fails the test yet is still
    // returned, so the steps after it go on running.
    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }
    // Asks with 0 as the fallback, so an unset key counts as nothing owned.
    int stored(const std::string& key) { return query("get-int " + key + " 0")["value"]; }
    json windows() { return query("windows")["open"]; }
    static bool has(const json& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }

    // Wins the level running on the table with three stars and goes on with
    // Next; the map's arrival has run its course when this returns.
    void winWithThreeStarsAndGoOn(int level) {
        // Ends the level with exactly the score of the third threshold, the lowest that earns
        // three stars.
        query("end-level " + std::to_string(starThresholds(level)[2]) + " 0");
        query("wait 6");
        // Failing here leaves the helper alone; the test's own steps continue.
        ASSERT_EQ(query("result")["stars"], 3) << level;
        query("tap btn_next");
        query("wait 5");
        ASSERT_EQ(query("scene")["scene"], "map") << level;
    }
    void playTheOfferedLevel(int level) {
        // Confirms that the map offers the expected level before Play is tapped, so a wrong offer
        // is reported here and not at the table.
        ASSERT_EQ(query("target")["level"], level);
        query("tap btn_play");
        query("wait 1.6");
        ASSERT_EQ(query("table")["level"], level);
    }

    // Static, so it can supply the session's initialiser while the fixture is still being built.
    // The fixed clock and seed make the run repeatable.
    static DriverSession::Options options() {
        DriverSession::Options o;
        o.language = "en";
        o.clock = 1'700'000'000;
        o.seed = 11;
        return o;
    }

    // Must stay above the interpreter: members are built in this order, and the interpreter is
    // constructed from the session.
    DriverSession session{options()};
    CommandInterpreter interpreter{session};
};

// One continuous playthrough in which the steps build on the stock, stars and flags left by those
// before, so their order cannot be changed.
TEST_F(ChestSession, TheFirstChestTheFirstPrizeBoxAndThePiggyBank) {
    query("launch");
    for (const char* guide : {"guide1", "guide3", "guide6"}) query(std::string("set-bool ") + guide + " true");
    query("set-bool firstinlevel2 false");
    // The rating prompts and automatic starts are marked as done. "bBiggyBankOpen" is left alone
    // on purpose of the run: its introduction is expected after level 6.
    for (const char* done : {"rateclick", "auto_go_2", "auto_go_3"}) query(std::string("set-bool ") + done + " true");
    query("set-int lastHeart 5");
    query("wait 2");
    query("open-level 1");
    query("wait 1.5");
    // Seven wins of three stars make 21, one more than the chest needs. After the seventh no level
    // is played on, because the ready chest holds back the start dialog.
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        winWithThreeStarsAndGoOn(level);
        const json chest = query("chest");
        EXPECT_EQ(chest["stars"], 3 * level);
        if (level == 6) {
            // Level 6 won: the arrival introduces the piggy bank first.
            EXPECT_TRUE(has(windows(), "GamePiggyBankLayer"));
            EXPECT_EQ(query("piggy")["page"], 2) << "the first time introduces it";
            EXPECT_EQ(query("target")["level"], 0) << "the level-start dialog waits for it";
            // The introduction has to be open for a moment before its close button answers; once
            // it is gone the start dialog for level 7 can follow.
            query("wait 1.2");
            query("tap btn_close");
            query("wait 0.5");
        }
        if (level < 7) {
            EXPECT_EQ(chest["ready"], false);
            playTheOfferedLevel(level + 1);
        }
    }
    json chest = query("chest");
    EXPECT_EQ(chest["barText"], "20 / 20");
    EXPECT_EQ(chest["ready"], true) << "21 stars: the chest waits to be opened";
    EXPECT_EQ(query("target")["shown"], false);

    // Earlier play may have changed the stock, so the chest's payment is measured as a difference
    // from these values.
    const int gold = stored("gold"), jokers = stored("jokerprop"), shuffles = stored("shuffleprop");
    query("tap level_top_ui_box");
    chest = query("chest");
    // The tap itself takes the 20 stars, 21 - 20 = 1, and counts the opening, before a single
    // reward is revealed.
    EXPECT_EQ(chest["stars"], 1);
    EXPECT_EQ(chest["opens"], 1);
    // Compares the complete object, so an added or missing field fails as well as a wrong value.
    EXPECT_EQ(chest["dialog"], json({{"shown", true}, {"mode", 1}, {"revealsLeft", 3}, {"row", 0}}));
    EXPECT_TRUE(has(windows(), "GameTreasureBoxLayer"));
    query("wait 1.4");
    for (int left = 2; left >= 0; --left) {
        query("tap btn_box_open");
        EXPECT_EQ(query("chest")["dialog"]["revealsLeft"], left);
        query("wait 1");
    }
    // Gives the rewards time to line up, the dialog to close and the map to pay; the start dialog
    // for level 8 is then open for the next step.
    query("wait 6");
    EXPECT_EQ(query("chest")["dialog"]["shown"], false);
    EXPECT_FALSE(has(windows(), "GameTreasureBoxLayer"));
    EXPECT_EQ(stored("gold") - gold, 130) << "row 0";
    EXPECT_EQ(stored("jokerprop") - jokers, 1);
    EXPECT_EQ(stored("shuffleprop") - shuffles, 1);

    playTheOfferedLevel(8);
    winWithThreeStarsAndGoOn(8);
    json boxes = query("boxes");
    // A picked value of -1 means that no chest has been chosen, and Take is not yet offered.
    EXPECT_EQ(boxes, json({{"offered", true}, {"level", 8}, {"picked", -1}, {"take", false}}));
    EXPECT_TRUE(has(windows(), "ChoseBoxesLayer"));
    EXPECT_EQ(query("target")["shown"], false);
    query("wait 1.4");
    query("tap btn_chest1");
    boxes = query("boxes");
    EXPECT_EQ(boxes["picked"], 1);
    EXPECT_EQ(boxes["take"], true);
    const int goldBefore = stored("gold"), jokersBefore = stored("jokerprop");
    query("tap btn_take");
    // Level 8 pays row 0 of the prizes, 35 coins and one joker, although the middle chest was
    // picked.
    EXPECT_EQ(stored("gold") - goldBefore, 35);
    EXPECT_EQ(stored("jokerprop") - jokersBefore, 1);
    EXPECT_EQ(query("get-bool has_show_box0 false")["value"], true);
    EXPECT_EQ(query("boxes")["offered"], false);
    json target = query("target");
    EXPECT_EQ(target["shown"], true);
    // Taking the prize lets the arrival go on to the start dialog of the next level, 8 + 1.
    EXPECT_EQ(target["level"], 9);

    // The piggy bank: 450 coins saved, bought and broken open.
    query("set-int biggyBankGoldNum 450");
    query("set-bool bBiggyBankOpen true");
    query("open-map");
    query("wait 1.5");
    query("tap btn_piggy_bank");
    json piggy = query("piggy");
    EXPECT_EQ(piggy["dialogShown"], true);
    EXPECT_EQ(piggy["open"], true);
    EXPECT_TRUE(has(windows(), "GamePiggyBankLayer"));
    // The introduction was already seen after level 6, so the dialog opens on its main page.
    EXPECT_EQ(piggy["page"], 1);
    EXPECT_EQ(piggy["collectEnabled"], true);
    query("wait 1.2");
    // Reading the log empties it, so the next reading holds just what the Collect tap sent.
    query("host-log");
    query("tap btn_collect");
    EXPECT_EQ(query("host-log")["codes"], json::array({64})) << "product 14";
    const int coins = stored("gold");
    // The host's report arrives separately from the request; until then the coins stay in the
    // piggy bank.
    query("host bought 14");
    query("frames 1"); // the map's shop applies the purchase
    EXPECT_EQ(stored("gold") - coins, 450);
    piggy = query("piggy");
    EXPECT_EQ(piggy["gold"], 0);
    // The bank is already empty, yet the success dialog keeps showing the amount paid out, as
    // text.
    EXPECT_EQ(piggy["success"], json({{"shown", true}, {"page", 1}, {"gold", "450"}}));
    EXPECT_TRUE(has(windows(), "GamePiggyBankSuccessLayer"));
    query("wait 1.2");
    query("tap btn_piggy");
    EXPECT_EQ(query("piggy")["success"]["page"], 2);
    // The success dialog closes on its own in this time and uncovers the piggy dialog, now with 0
    // coins and Collect disabled.
    query("wait 3");
    piggy = query("piggy");
    EXPECT_EQ(piggy["success"]["shown"], false);
    EXPECT_EQ(piggy["dialogShown"], true);
    EXPECT_EQ(piggy["collectEnabled"], false) << "nothing left to buy";
}

} // namespace
