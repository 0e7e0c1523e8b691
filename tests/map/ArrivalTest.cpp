// What the map opens by itself on arrival, and in which order.

#include "map/GamePiggyBankLayer.h"
#include "map/GameTarget.h"
#include "tests/map/MapFixture.h"

namespace {

class ArrivalTest : public MapTest {
protected:
    // Levels 1 … won − 1 have one star (their stars flown already) and
    // level `won` has `stars`; the map is entered with `level`.
    LevelLayer* arrive(int won, int stars, int level, bool fromTitle = false, bool afterWin = false) {
        LevelLayer::isinitlsn = true;
        // The array is static, so stars from an earlier case are wiped first.
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);
        for (int l = 1; l < won; ++l) LevelLayer::levelStarNum[l - 1] = 1;
        // With won = 5 and stars = 2, levels 1 to 4 get one star and index 4 gets two. The guard
        // keeps won = 0 from writing in front of the array.
        if (won >= 1) LevelLayer::levelStarNum[won - 1] = stars;
        // Pointing at the level `won` itself leaves its stars as the next ones to fly.
        setDefaultInt("collectedStarIndex", won);
        return enter(level, fromTitle, afterWin);
    }
    // Copies just the names of the steps in the order they were taken, so a case can compare them
    // with a plain list.
    static std::vector<std::string> steps(const LevelLayer* map) {
        std::vector<std::string> out;
        for (const auto& step : map->getArrivalSteps()) out.push_back(step.step);
        return out;
    }
    using Steps = std::vector<std::string>;
};

TEST_F(ArrivalTest, TheStepsByHowTheMapWasEntered) {
    // A level of 0 means the map is entered with no level to start. The retry flag goes into the
    // settings, since the map reads it from there and not from its arguments.
    struct Case {
        const char* what;
        int won, level;
        bool fromTitle, afterWin, retry;
        int lives;
        Steps steps;
        int targetLevel;
    };
    for (const Case& c : {
             Case{"from the title", 5, 0, true, false, false, 5, {"arrival"}, 0},
             Case{"a loss closed", 5, 0, false, false, false, 5, {"arrival"}, 0},
             Case{"Next after a first win of level 4",
                  4, 5, false, false, false, 5,
                  {"arrival", "star flight", "popup chain", "rating prompt"}, 0},
             Case{"Retry: no flight, the same level", 5, 5, false, false, true, 5,
                  {"arrival", "retry: no star flight", "popup chain", "rating prompt"}, 0},
             Case{"Retry with no lives", 5, 5, false, false, true, 0, {"arrival", "lives dialog"}, 0},
             Case{"a win screen closed: the frontier's stars fly, nothing else", 5, 0, false, true, false, 5,
                  {"arrival", "star flight", "popup chain", "rating prompt"}, 0},
         }) {
        SCOPED_TRACE(c.what);
        // The rating prompt sets this key when it opens, so it is cleared for each case; otherwise
        // a later case would miss its prompt.
        setDefaultBool("rate4", false);
        setDefaultBool("retry_back", c.retry);
        setDefaultInt("lastHeart", c.lives);
        // Counting from now means that no time has passed in which a life could grow back, so the
        // case with no lives really has none.
        setDefaultInt("lastHeartTime", kNow);
        LevelLayer* map = arrive(c.won, 2, c.level, c.fromTitle, c.afterWin);
        seconds(6);
        EXPECT_EQ(steps(map), c.steps);
        // The target is 0 even where a level was given, because the rating prompt or the lives
        // dialog comes first and the level-start dialog waits.
        EXPECT_EQ(map->getGameTarget()->getLevel(), c.targetLevel);
        // An arrival that goes through with the retry clears the flag. With no lives it survives,
        // so the retry is still known after the lives dialog.
        EXPECT_EQ(getDefaultBool("retry_back"), c.retry && c.lives == 0) << "kept while the lives dialog opens first";
    }
}

TEST_F(ArrivalTest, RatingPromptsAfterLevelsTwoEightAndTwelve) {
    struct Case {
        int won;
        std::vector<const char*> before; // keys already true
        const char* sets;                // the key the prompt sets, null when none opens
    };
    // A piggy bank that has not introduced itself would pop up from level 6 on and hold back the
    // level-start dialog, so it counts as introduced here.
    setDefaultBool("bBiggyBankOpen", true);
    // The highest threshold reached decides which key is used: level 12 with no keys sets rate12,
    // and once rate12 is set nothing opens, although rate4 and rate8 are still false. A true
    // rateclick silences the prompt altogether.
    for (const Case& c : {Case{2, {}, "rate4"}, Case{3, {"rate4"}, nullptr}, Case{12, {}, "rate12"},
                          Case{9, {}, "rate8"}, Case{9, {"rate8"}, nullptr}, Case{12, {"rate12"}, nullptr},
                          Case{12, {"rateclick"}, nullptr}}) {
        // The cases share one store, so keys set by an earlier prompt are taken back first.
        for (const char* key : {"rate4", "rate8", "rate12", "rateclick"}) setDefaultBool(key, false);
        for (const char* key : c.before) setDefaultBool(key, true);
        LevelLayer* map = arrive(c.won, 1, c.won + 1);
        seconds(6); // the star flight, then the chain
        const bool opened = map->getEvaluateLayer() != nullptr;
        EXPECT_EQ(opened, c.sets != nullptr) << c.won;
        if (c.sets) {
            EXPECT_TRUE(getDefaultBool(c.sets)) << c.won;
            EXPECT_EQ(map->getGameTarget()->getLevel(), 0) << "the dialog waits for the prompt";
        } else {
            EXPECT_EQ(map->getGameTarget()->getLevel(), c.won + 1) << c.won;
        }
    }
}

TEST_F(ArrivalTest, ThePiggyBankIntroducesItselfAndAnnouncesItsContent) {
    // With the rating prompt silenced, a level-start dialog that waits is waiting for the piggy
    // bank.
    setDefaultBool("rateclick", true);
    setDefaultBool("auto_go_2", true);
    setDefaultBool("auto_go_3", true);
    struct Case {
        int won, gold, times;
        bool introduced;
        bool pops;
    };
    // The cases fit a limit of 300 coins for each time shown: 301 pops at a count of 1 but not at
    // 2, where it takes 601. The first introduction needs no coins, as the case with 0 gold on
    // level 6 shows.
    for (Case c : {Case{6, 0, 1, false, true}, Case{7, 0, 1, true, false}, Case{7, 301, 1, true, true},
                   Case{7, 301, 2, true, false}, Case{7, 601, 2, true, true}}) {
        setDefaultBool("bBiggyBankOpen", c.introduced);
        setBiggyBankGold(c.gold);
        setDefaultInt("showBiggyBankTimes", c.times);
        LevelLayer* map = arrive(c.won, 1, c.won + 1);
        seconds(6);
        const Steps taken = steps(map);
        const bool popped = std::find(taken.begin(), taken.end(), "piggy bank") != taken.end();
        EXPECT_EQ(popped, c.pops) << c.won << " " << c.gold << " " << c.times;
        // The count rises only when the bank pops, which in turn raises the amount needed for the
        // next time.
        EXPECT_EQ(getDefaultInt("showBiggyBankTimes"), c.pops ? c.times + 1 : c.times);
        if (!c.pops) {
            EXPECT_EQ(map->getGameTarget()->getLevel(), c.won + 1);
            continue;
        }
        EXPECT_TRUE(getDefaultBool("bBiggyBankOpen"));
        EXPECT_EQ(map->getGameTarget()->getLevel(), 0) << "the dialog waits for the piggy bank";
        // Posting the notification stands for the player closing the bank. The dialog must open
        // within that call, as no time passes before the next check.
        engine::NotificationCenter::getInstance()->postNotification("close_piggy_bank");
        EXPECT_EQ(map->getGameTarget()->getLevel(), c.won + 1);
    }
}

TEST_F(ArrivalTest, LevelsTwoAndThreeStartThemselvesTheFirstTime) {
    setDefaultBool("rateclick", true);
    setDefaultBool("firstinlevel2", false);
    for (int level : {2, 3}) {
        LevelLayer* map = arrive(level - 1, 1, level);
        seconds(4);
        const Steps taken = steps(map);
        // Compares the last two steps alone, so what the arrival does before them may differ
        // between the two levels.
        EXPECT_EQ(std::vector<std::string>(taken.end() - 2, taken.end()),
                  (Steps{"auto start of level " + std::to_string(level), "level-start dialog"}));
        seconds(3);
        GameLayer* table = runningTable();
        ASSERT_NE(table, nullptr) << level;
        EXPECT_EQ(table->getLevel(), level);
        EXPECT_TRUE(getDefaultBool(settingKey("auto_go_%d", level).c_str()));
    }
    // Offered again: the dialog waits for the player.
    LevelLayer* map = arrive(1, 1, 2);
    // As long as the 4 + 3 seconds in which the table came up above, so an automatic start would
    // have shown by now. The key set by the first start is what prevents it.
    seconds(7);
    EXPECT_EQ(runningTable(), nullptr);
    EXPECT_EQ(map->getGameTarget()->getLevel(), 2);
}

} // namespace
