#include "ResultFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/SkeletonAnimation.h"
#include "map/GamePiggyBankLayer.h"
#include "shop/ShopLayer.h"

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// The score that earns `stars` on a level (0: just below the first star).
int scoreFor(int level, int stars) {
    // A score equal to a threshold already earns its star, so 2 stars give t[1] and 0 stars give
    // t[0] - 1. stars must lie between 0 and 3, or the index leaves the array.
    const std::array<int, 3> t = starThresholds(level);
    return stars == 0 ? t[0] - 1 : t[stars - 1];
}

// Long enough for the score count, every star and every coin flight.
constexpr float kWholeWinSeconds = 7;

TEST_F(ResultTest, ScriptedEndingsDecideAndRecord) {
    // One row holds what is stored before the level, how the level ends and what must be found
    // afterwards. A win needs both at least one star and no card left on the table.
    struct Case {
        const char* what;
        std::function<void()> before; // the store before the table is built
        // Says what the score is worth, not what the level gives: a row with 3 here and cards left
        // is still a failure.
        int stars;                    // the ending's score earns these
        int cardsLeft;
        // expectations
        bool won;
        // -1 is the fallback the test passes when reading, so it shows that the key is absent. A
        // win leaves both keys alone, and so does a failure with unlimited lives.
        int lastHeart, lastHeartTime; // -1: never written
        int piggy;
        int storedStars; // "lv1sn" afterwards; -7: not written
        // A failure sets it to 0, as from 3 in the first row. A first win adds one, 2 to 3, while
        // a win on a level that already had stars leaves it, as the 4 in the second row.
        int winStreak;
        // How often "showPiggyBankFull" was posted. Filling the bank posts it twice when it also
        // becomes buyable for the first time.
        size_t fullNotices;
    };
    const Case cases[] = {
        {"a cleared table below the first star fails and costs a life",
         [] { setDefaultInt("swintimes", 3); }, 0, 0, false, 4, kNow, 0, -7, 0, 0},
        {"a replay with the same stars pours nothing and writes nothing",
         [] {
             // Two stars before and two now leave no new star, so the 100 in the bank stays 100.
             setDefaultInt("lv1sn", 2);
             setDefaultBool("biggyBankOpen", true);
             setBiggyBankGold(100);
             setDefaultInt("swintimes", 4);
         },
         2, 0, true, -1, -1, 100, -7, 4, 0},
        {"1 to 3 stars pours the coins of stars 2 and 3",
         [] {
             // Star 1 was paid earlier. Star 2 brings 20 and star 3 brings 40, so an empty bank
             // ends at 60.
             setDefaultInt("lv1sn", 1);
             setDefaultBool("biggyBankOpen", true);
         },
         3, 0, true, -1, -1, 20 + 40, 3, 0, 0},
        {"a piggy bank holding 590 that receives 40 ends at 600",
         [] {
             // Only star 3 is new: 590 + 40 would be 630, but the bank holds no more than 600.
             setDefaultInt("lv1sn", 2);
             setDefaultBool("biggyBankOpen", true);
             setBiggyBankGold(590);
         },
         3, 0, true, -1, -1, 600, 3, 0, 2},
        {"a first win fills a closed piggy bank not at all",
         [] { setDefaultInt("swintimes", 2); }, 3, 0, true, -1, -1, 0, 3, 3, 0},
        {"a life spent with 3 of 5 and 10 minutes stored keeps the 10 minutes",
         [] {
             // The wait for the next life has been running for 600 seconds. Losing another life
             // takes 3 to 2 and must not start that wait over, unlike a loss from full lives,
             // which stores kNow.
             setDefaultInt("lastHeart", 3);
             setDefaultInt("lastHeartTime", kNow - 600);
         },
         3, 5, false, 2, kNow - 600, 0, -7, 0, 0},
        {"with unlimited lives a failure costs nothing",
         [] { setDefaultInt("unlimited_time", kNow - 100); }, 1, 4, false, -1, -1, 0, -7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once, so each row takes that state down and
        // builds a new one. Otherwise the store, the posted notices and the host's codes of one
        // row would leak into the next.
        TearDown();
        SetUp();
        c.before();
        GameLayer* table = open(1);
        ASSERT_NE(table, nullptr);
        // Has to follow open(): the row that goes from 1 to 3 stars is still paid for stars 2 and
        // 3, so the old stars were taken before this line replaced them.
        setDefaultInt("lv1sn", -7); // shows whether the stars are written
        LevelEnding ending;
        ending.score = scoreFor(1, c.stars);
        ending.tableCardsLeft = c.cardsLeft;
        ending.tableCardsAtStart = table->getTableCardsAtStart();
        ending.stockTouched = true;
        ClearLayer* clear = table->getClearLayer();
        clear->show(ending);
        // The coins reach the bank during the animation, so the amounts are read only after all of
        // it has run.
        seconds(kWholeWinSeconds);

        EXPECT_TRUE(clear->isShown());
        EXPECT_EQ(clear->isWon(), c.won);
        EXPECT_EQ(clear->getStars(), c.stars);
        EXPECT_EQ(clear->getWinNode()->isVisible(), c.won);
        EXPECT_EQ(clear->getFailNode()->isVisible(), !c.won);
        EXPECT_EQ(getDefaultInt("lastHeart", -1), c.lastHeart);
        EXPECT_EQ(getDefaultInt("lastHeartTime", -1), c.lastHeartTime);
        EXPECT_EQ(getBiggyBankGold(), c.piggy);
        // The win screen shows the bank's contents after the coins have landed; on a failure its
        // label is never filled and keeps "0".
        EXPECT_EQ(label(clear->getWinNode(), "tx_collect_gold"), c.won ? std::to_string(c.piggy) : "0");
        EXPECT_EQ(getDefaultInt("lv1sn"), c.storedStars);
        EXPECT_EQ(getDefaultInt("swintimes"), c.winStreak);
        EXPECT_EQ(postedCount("showPiggyBankFull"), c.fullNotices);
        const std::vector<int> codes = host.take().codes;
        ASSERT_FALSE(codes.empty());
        // The last code carries the outcome and the level: 30001 for a win on level 1, 40001 for a
        // failure. The check above keeps back() from an empty list.
        EXPECT_EQ(codes.back(), (c.won ? 30000 : 40000) + 1);
    }
}

TEST_F(ResultTest, FailureScreenMarksWhatWasMissing) {
    struct Case {
        int stars, cardsLeft;
        bool scoreYes, cardsYes;
    };
    // The three ways to fail: too few points with a cleared table, enough points with cards left,
    // and both missing. Each mark must follow its own condition.
    for (Case c : {Case{0, 0, false, true}, Case{2, 6, true, false}, Case{0, 9, false, false}}) {
        ClearLayer* clear = end(1, scoreFor(1, c.stars), c.cardsLeft);
        ASSERT_NE(clear, nullptr);
        engine::Node* screen = clear->getFailNode();
        EXPECT_EQ(widget(screen, "sprite_score_yes")->isVisible(), c.scoreYes);
        EXPECT_EQ(widget(screen, "sprite_score_no")->isVisible(), !c.scoreYes);
        EXPECT_EQ(widget(screen, "sprite_cards_yes")->isVisible(), c.cardsYes);
        EXPECT_EQ(widget(screen, "sprite_cards_no")->isVisible(), !c.cardsYes);
        // The first star's threshold is the target, and the screen names it in two places.
        const std::string t1 = std::to_string(starThresholds(1)[0]);
        EXPECT_EQ(label(screen, "num_score1"), std::to_string(scoreFor(1, c.stars)));
        EXPECT_EQ(label(screen, "num_score2"), t1);
        EXPECT_EQ(label(screen, "num_target"), t1);
        EXPECT_EQ(label(screen, "num_card1"), std::to_string(c.cardsLeft));
        EXPECT_EQ(label(screen, "num_card2"), std::to_string(running<GameLayer>()->getTableCardsAtStart()));
        EXPECT_EQ(effects(), (std::vector<std::string>{"sound/lose.ogg"}));
        // Emptied for the next round, which again expects the losing sound and nothing else.
        m_audio->takeEffects();

        // The retry button pulses once the opening is over.
        seconds(1.2f);
        EXPECT_TRUE(clear->getFailTimeline()->isLooping());
        EXPECT_EQ(clear->getFailTimeline()->getStartFrame(), 65);
        EXPECT_EQ(clear->getFailTimeline()->getEndFrame(), 125);
    }
}

TEST_F(ResultTest, ALevelEndsOnce) {
    ClearLayer* clear = end(1, scoreFor(1, 0), 3);
    ASSERT_NE(clear, nullptr);
    // Announces the same end twice more, once by call and once by notification. If either were
    // counted, lastHeart would be below 4.
    clear->show();
    engine::NotificationCenter::getInstance()->postNotification("showClearLayer");
    EXPECT_EQ(getDefaultInt("lastHeart", -1), 4) << "one life, however often the end is announced";
    EXPECT_FALSE(clear->isWon());

    LevelEnding other;
    // The table is on level 1, so an ending marked as level 2 does not belong to it.
    other.level = 2;
    GameLayer* table = open(1);
    table->getClearLayer()->show(other);
    EXPECT_FALSE(table->getClearLayer()->isShown()) << "an ending of another level is refused";
}

// No LevelEnding is handed over here, so the result comes from the table itself: score 0 and the
// cards still lying there.
TEST_F(ResultTest, TheTablesEndOpensTheResultScreen) {
    GameLayer* table = open(1);
    engine::NotificationCenter::getInstance()->postNotification("showClearLayer");
    ClearLayer* clear = table->getClearLayer();
    EXPECT_TRUE(clear->isShown());
    EXPECT_FALSE(clear->isWon()) << "the cards are still on the table";
    EXPECT_EQ(clear->getScore(), 0);
    EXPECT_EQ(table->getCharacterState(), 2);
}

TEST_F(ResultTest, WinScreenCountsTheScoreAndBringsTheStarsInOneASecond) {
    // 61 points are worth three stars on level 1 and 25 points one, which also covers a score
    // below 40.
    for (auto [stars, score] : {std::pair{3, 61}, std::pair{1, 25}}) {
        SCOPED_TRACE(score);
        ClearLayer* clear = end(1, score, 0);
        ASSERT_NE(clear, nullptr);
        ASSERT_EQ(clear->getStars(), stars);
        engine::Node* screen = clear->getWinNode();
        EXPECT_EQ(label(screen, "num_score"), "0");
        // Retry and share exclude each other: with all three stars there is nothing left to
        // improve, so sharing takes over.
        EXPECT_EQ(widget(screen, "btn_retry")->isVisible(), stars < 3);
        EXPECT_EQ(widget(screen, "btn_share")->isVisible(), stars == 3);
        EXPECT_FALSE(widget(screen, "btn_close")->isVisible()) << "no close button before level 3";

        // Brackets the start of the count between 0.4 and 0.6 s after the opening.
        seconds(0.4f);
        EXPECT_FALSE(clear->isScoreCounting());
        seconds(0.2f);
        EXPECT_TRUE(clear->isScoreCounting());
        seconds(1.5f); // even a score below 40 counts to its end
        EXPECT_FALSE(clear->isScoreCounting());
        EXPECT_EQ(label(screen, "num_score"), std::to_string(score));

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Star i is due i + 1 intervals after the count begins. The waits above add up to 0.4
            // + 0.2 + 1.5 = 2.1 s, so a star due later must still be hidden. One that is due but
            // not earned is left to the check after the whole animation.
            const float revealAt = ClearLayer::kScoreCountDelay + (i + 1) * ClearLayer::kStarInterval;
            engine::Node* star = widget(screen, "sprite_star" + std::to_string(i + 1));
            // 2.1 s have passed
            if (revealAt > 2.1f) {
                EXPECT_FALSE(star->isVisible());
            } else if (i < stars) {
                EXPECT_TRUE(star->isVisible());
            }
        }
        seconds(kWholeWinSeconds);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(widget(screen, "sprite_star" + std::to_string(i + 1))->isVisible(), i < stars) << i;
        const std::vector<std::string>& played = effects();
        EXPECT_EQ(played.front(), "sound/win.ogg");
        // The sound is chosen by the number of stars, for example stars_3.ogg, and plays once for
        // the whole result, not once per star.
        EXPECT_EQ(std::count(played.begin(), played.end(), "sound/stars_" + std::to_string(stars) + ".ogg"), 1);
        m_audio->takeEffects();

        // The win timeline loops its last part.
        EXPECT_TRUE(clear->getWinTimeline()->isLooping());
        EXPECT_EQ(clear->getWinTimeline()->getStartFrame(), 195);
    }
}

TEST_F(ResultTest, TheLastLevelHasNoNextAndLevelThreeACloseButton) {
    // Level 220 is won, yet there is no level after it. The button is disabled, and tapping it
    // must leave the table running.
    ClearLayer* last = end(220, scoreFor(220, 1), 0);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(static_cast<engine::Button*>(widget(last->getWinNode(), "btn_next"))->isEnabled());
    tap(widget(last->getWinNode(), "btn_next"));
    frames(2);
    EXPECT_NE(running<GameLayer>(), nullptr);

    ClearLayer* third = end(3, scoreFor(3, 1), 0);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(widget(third->getWinNode(), "btn_close")->isVisible());
}

TEST_F(ResultTest, StarCoinsFlyOnlyForNewStarsAndTheLabelHidesAtAFullPiggyBank) {
    setDefaultBool("biggyBankOpen", true);
    setDefaultInt("lv1sn", 1);
    ClearLayer* clear = end(1, scoreFor(1, 3), 0);
    ASSERT_NE(clear, nullptr);
    // With the bank open the animated figure takes the place of the still picture; a closed bank
    // has it the other way round.
    EXPECT_FALSE(widget(clear->getWinNode(), "img_piggy")->isVisible()) << "the open piggy shows its figure";
    seconds(kWholeWinSeconds);
    const std::vector<std::string>& played = effects();
    // One coin sound per new star. The level had one star before, so 3 - 1 = 2 sounds and 20 + 40
    // = 60 coins.
    EXPECT_EQ(std::count(played.begin(), played.end(), "sound/add_coin.ogg"), 2) << "stars 2 and 3";
    EXPECT_EQ(getBiggyBankGold(), 60);
    EXPECT_GE(postedCount("easeshowmoney"), 2u);
}

// The coins are stored with the stars when the result opens; the flights
// only show them, so leaving the screen (or the program ending) before they
// land loses none.
TEST_F(ResultTest, TheStarCoinsAreStoredWithTheWinAndLeavingEarlyKeepsThem) {
    setDefaultBool("biggyBankOpen", true);
    setBiggyBankGold(100);
    ClearLayer* clear = end(1, scoreFor(1, 3), 0);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(getBiggyBankGold(), 100 + 10 + 20 + 40);
    EXPECT_EQ(getDefaultInt("lv1sn"), 3);
    EXPECT_EQ(label(clear->getWinNode(), "tx_collect_gold"), "100") << "the label counts as the coins land";
    seconds(3.2f); // the first star's coin has landed, the others fly
    EXPECT_EQ(label(clear->getWinNode(), "tx_collect_gold"), "110");
    tap(widget(clear->getWinNode(), "btn_next"));
    seconds(3);
    EXPECT_EQ(getBiggyBankGold(), 170);
}

TEST_F(ResultTest, AFullPiggyBankOpensThePiggyBankOnTheTable) {
    setDefaultBool("biggyBankOpen", true);
    setBiggyBankGold(590);
    // No star is stored for the level, so the first one is new and its coins make up the 10
    // missing to 600.
    ClearLayer* clear = end(1, scoreFor(1, 1), 0);
    ASSERT_NE(clear, nullptr);
    seconds(kWholeWinSeconds);
    EXPECT_EQ(getBiggyBankGold(), 600);
    EXPECT_EQ(postedCount("showPiggyBankFull"), 2u) << "full, and buyable for the first time";
    GamePiggyBankLayer* piggy = GamePiggyBankLayer::getInstance();
    // The layer is a shared instance, so its parent shows that it was brought to this table.
    EXPECT_EQ(piggy->getParent(), running<GameLayer>());
    EXPECT_TRUE(piggy->isShown());
    EXPECT_TRUE(piggy->isFullShown());
    EXPECT_TRUE(running<GameLayer>()->isWindowOpen());
}

TEST_F(ResultTest, AddCoinsOpensTheShopsCoinPage) {
    ClearLayer* clear = end(1, scoreFor(1, 2), 0);
    ASSERT_NE(clear, nullptr);
    seconds(1.5f);
    tap(widget(clear->getWinNode(), "btn_add"));
    // The shop is looked for among the table's children, which also proves that it opened over the
    // result and not in a scene of its own.
    ShopLayer* shop = nullptr;
    for (const auto& child : running<GameLayer>()->getChildren())
        if (auto* s = dynamic_cast<ShopLayer*>(child.get())) shop = s;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getShownPage(), ShopLayer::kCoinsPage);
    EXPECT_EQ(postedCount("ShowNewGameBtnNode"), 1u);
    // Buying coins is a side trip: the result screen must stay ready for its own buttons.
    EXPECT_FALSE(clear->isLeaving());
}

// Skeleton data for the piggy figure in a folder of its own.
class PiggyFigureTest : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        m_folder = std::filesystem::temp_directory_path() / "tablora_results_spine";
        std::filesystem::create_directories(m_folder / "spine/piggybank");
        // Only the names and durations of the animations matter to these tests. The streams are
        // temporaries and close at the end of their statements, so both files are complete before
        // the folder joins the search path.
        std::ofstream(m_folder / "spine/piggybank/piggybank.json")
            << R"({"animations": {"animation1": {"duration": 1}, "animation2": {"duration": 0.6},
                                  "standy": {"duration": 2}, "animation": {"duration": 1}}})";
        std::ofstream(m_folder / "spine/piggybank/piggybank.atlas") << "piggybank.png\n";
        engine::FileUtils::getInstance()->addSearchPath(m_folder.string(), true);
    }
    void TearDown() override {
        // The base goes first, so the folder is still there while the engine's side is taken down.
        ResultTest::TearDown();
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
};

// With no earlier stars the figure plays animation1, then animation2 for the stars, and ends in
// standy. With two earlier stars only one is new, and animation2 does not appear at the times
// looked at.
TEST_F(PiggyFigureTest, PlaysOnceForTheWinThenOncePerNewStar) {
    struct Case {
        int oldStars;
        std::vector<std::pair<float, std::string>> timeline; // seconds after opening → animation
    };
    for (const Case& c : {Case{0, {{0.5f, ""}, {0.7f, "animation1"}, {2.0f, "animation1"}, {2.2f, "animation2"},
                                   {3.2f, "animation2"}, {4.2f, "animation2"}, {5.2f, "standy"}}},
                          Case{2, {{0.7f, "animation1"}, {1.7f, "animation1"}, {1.9f, "standy"}}}}) {
        SCOPED_TRACE(c.oldStars);
        // Both calls reach this class's own overrides, so the skeleton files are removed and
        // written anew as well.
        TearDown();
        SetUp();
        setDefaultBool("biggyBankOpen", true);
        setDefaultInt("lv1sn", c.oldStars);
        ClearLayer* clear = end(1, scoreFor(1, 3), 0);
        ASSERT_NE(clear, nullptr);
        engine::SkeletonAnimation* piggy = clear->getPiggyFigure();
        float at = 0;
        for (const auto& [time, animation] : c.timeline) {
            // The times count from the opening, so only the difference is waited: 0.5 s first,
            // then 0.7 - 0.5 = 0.2 s.
            seconds(time - at);
            at = time;
            // An empty name in the timeline stands for a figure that is not yet visible.
            EXPECT_EQ(piggy->isVisible(), !animation.empty()) << time;
            EXPECT_EQ(piggy->getCurrentAnimationName(), animation) << time;
        }
    }
}

TEST_F(ResultTest, TheClosedPiggyBankShowsItsPictureAndNoFigure) {
    ClearLayer* clear = end(1, scoreFor(1, 2), 0);
    ASSERT_NE(clear, nullptr);
    seconds(kWholeWinSeconds);
    EXPECT_TRUE(widget(clear->getWinNode(), "img_piggy")->isVisible());
    EXPECT_FALSE(clear->getPiggyFigure()->isVisible());
}

TEST_F(ResultTest, ButtonsLeadToTheMap) {
    // What each button must hand to the map. From level 5, next asks for 5 + 1 = 6, retry for 5
    // again and close for 0, no level. Only closing after a win arrives with afterWin set.
    struct Case {
        const char* button;
        bool win;
        int autoLevel;
        bool afterWin;
        bool retryBack;
    };
    for (Case c : {Case{"btn_next", true, 6, false, false}, Case{"btn_retry", true, 5, false, true},
                   Case{"btn_close", true, 0, true, false}, Case{"btn_retry", false, 5, false, true},
                   Case{"btn_close", false, 0, false, false}}) {
        SCOPED_TRACE(std::string(c.button) + (c.win ? " (win)" : " (failure)"));
        // The retry rounds leave this flag true, so it is cleared before each round; otherwise the
        // next round would pass or fail on an old value.
        setDefaultBool("retry_back", false);
        ClearLayer* clear = end(5, scoreFor(5, c.win ? 2 : 0), 0);
        ASSERT_NE(clear, nullptr);
        seconds(1.5f);
        engine::Node* screen = c.win ? clear->getWinNode() : clear->getFailNode();
        tap(widget(screen, c.button));
        EXPECT_TRUE(clear->isLeaving());
        EXPECT_EQ(getDefaultBool("retry_back"), c.retryBack); // the map takes it on arrival
        tap(widget(screen, c.button)); // a second touch during the fade does nothing
        // The tap marks the screen as leaving at once, while the map needs frames to become the
        // running scene.
        frames(2);
        auto* map = running<LevelLayer>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getAutoLevel(), c.autoLevel);
        EXPECT_EQ(map->isAfterWin(), c.afterWin);
        EXPECT_FALSE(map->isFromTitle());
    }
}

TEST_F(ResultTest, ShareRewardIsPaidOnce) {
    setDefaultInt("lv10sn", 1);
    setDefaultInt("gold", 100);
    // The second round starts with share_coin already stored. The coin is then not offered and the
    // gold must stay at 130, not go to 160.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ClearLayer* clear = end(1, scoreFor(1, 3), 0);
        ASSERT_NE(clear, nullptr);
        engine::Node* screen = clear->getWinNode();
        EXPECT_EQ(widget(screen, "sprite_coin")->isVisible(), attempt == 0);
        seconds(1);
        tap(widget(screen, "btn_share"));
        // Tapping twice sends the share to the host twice, the two 1s in the codes, but pays the
        // 30 coins once.
        tap(widget(screen, "btn_share"));
        // The interstitial goes out once level 1 has been won.
        EXPECT_EQ(host.take().codes, attempt == 0 ? (std::vector<int>{30001, 1, 1}) : (std::vector<int>{3, 30001, 1, 1}));
        EXPECT_FALSE(widget(screen, "sprite_coin")->isVisible());
        seconds(ClearLayer::kShareRewardDelay + 0.1f);
        EXPECT_EQ(getDefaultInt("share_coin"), 30);
        EXPECT_EQ(getDefaultInt("gold"), 130) << "paid with its mark, before the coin lands";
        // The stored gold is already right at this point; only the number on screen still has to
        // catch up.
        seconds(4);
        EXPECT_EQ(clear->getShownGold(), 130) << "the coin counter eases up to the balance";
        EXPECT_EQ(label(screen, "num_coins"), "130");
        EXPECT_FALSE(clear->isGoldEasing());
    }
}

TEST_F(ResultTest, ShareRewardStopsAtTheLargestBalance) {
    setDefaultInt("lv10sn", 1);
    setDefaultInt("gold", INT_MAX - 10);
    ClearLayer* clear = end(1, scoreFor(1, 3), 0);
    ASSERT_NE(clear, nullptr);
    seconds(1);
    tap(widget(clear->getWinNode(), "btn_share"));
    seconds(ClearLayer::kShareRewardDelay + 0.1f);
    EXPECT_EQ(getDefaultInt("share_coin"), 30);
    EXPECT_EQ(getDefaultInt("gold"), INT_MAX);
}

TEST_F(ResultTest, CoinCounterEasesInSteps) {
    setDefaultInt("gold", 1000);
    ClearLayer* clear = end(1, scoreFor(1, 1), 0);
    ASSERT_NE(clear, nullptr);
    frames(1);
    EXPECT_FALSE(clear->isGoldEasing()) << "at its target from the start";
    setDefaultInt("gold", 1700);
    // Tells the counter that the balance has changed. The steps are then driven by hand, one call
    // for one frame, so each can be measured.
    clear->onEaseShowMoney();
    std::vector<int> steps;
    int shown = clear->getShownGold();
    // The bound of 1000 ends the loop if the counter never reaches its target; the check of the
    // final amount would then fail.
    while (clear->isGoldEasing() && steps.size() < 1000) {
        clear->updateEaseShowGold();
        steps.push_back(clear->getShownGold() - shown);
        shown = clear->getShownGold();
    }
    EXPECT_EQ(shown, 1700);
    // The steps shrink as the gap closes: 48 with 700 to go, 8 on the way and 1 at the end, so the
    // counter lands exactly on 1700.
    EXPECT_EQ(steps.front(), 48);
    EXPECT_NE(std::find(steps.begin(), steps.end(), 8), steps.end());
    EXPECT_EQ(steps.back(), 1);
    setDefaultInt("gold", 1695);
    clear->onEaseShowMoney();
    clear->updateEaseShowGold();
    // A falling balance is not eased: 1700 against a target of 1695 gives 1699 after one call.
    EXPECT_EQ(clear->getShownGold(), 1699) << "down by one a frame";
}

TEST_F(ResultTest, TouchesBehindTheOpenScreenAreSwallowed) {
    GameLayer* table = open(1);
    ASSERT_TRUE(settle(table));
    const int top = table->getState().topTable();
    // A negative index would mean that there is no card to aim at.
    ASSERT_GE(top, 0);
    engine::Sprite3D* model = table->getCardModel(top);
    const engine::Vec2 card = model->getParent()->convertToWorldSpace(model->getPosition());
    tapAt(card);
    // Shows that the tap hits a card while the screen is closed. Without this, the -1 at the end
    // could just as well come from a tap that missed.
    ASSERT_EQ(table->getSelect1(), top) << "the card can be picked";
    // The pick is undone and the table left to settle, so that a selection found later could only
    // come from the second tap.
    table->clearSelected();
    ASSERT_TRUE(settle(table));

    table->getClearLayer()->show();
    tapAt(card);
    EXPECT_EQ(table->getSelect1(), -1);
}

TEST_F(ResultTest, CaptionsFollowTheLanguage) {
    ClearLayer* clear = end(1, scoreFor(1, 1), 0);
    ASSERT_NE(clear, nullptr);
    auto* title = dynamic_cast<engine::Text*>(widget(clear->getWinNode(), "text_title"));
    EXPECT_EQ(title->getString(), getTextStringByIdx(48));
    EXPECT_EQ(title->getFontName(), "CoopaBlacka.ttf");
    // The language is set before the notification, because the captions are looked up again when
    // it arrives. The font changes along with the text.
    I18N::LanguageId = I18N::Japanese;
    engine::NotificationCenter::getInstance()->postNotification("languageChange");
    EXPECT_EQ(title->getString(), I18N::getText(48, I18N::Japanese));
    EXPECT_EQ(title->getFontName(), "Arial");
    // The failure screen is not the one on display after this win, but its captions must have
    // changed too.
    auto* cards = dynamic_cast<engine::Text*>(widget(clear->getFailNode(), "text_cards"));
    EXPECT_EQ(cards->getString(), I18N::getText(81, I18N::Japanese));
}

} // namespace
