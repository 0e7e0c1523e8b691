// The prize-box choice after levels 8, 13, 21 and 33: offered until taken,
// paid once, whichever chest is picked.

#include "app/common/Notifications.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Button.h"
#include "map/ChoseBoxesLayer.h"
#include "map/Emitter.h"
#include "map/GameTarget.h"
#include "map/StarChest.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/map/MapFixture.h"

namespace {

// Brings the map to the point just after a won level, where the prize-box check decides between
// the boxes and the level-start dialog.
class PrizeBoxesTest : public MapTest {
protected:
    // The rating prompts, the piggy bank's introduction and the automatic
    // starts, which the arrival runs after the chest and the boxes, are done
    // with.
    void SetUp() override {
        MapTest::SetUp();
        for (const char* key : {"rateclick", "bBiggyBankOpen", "auto_go_2", "auto_go_3"}) setDefaultBool(key, true);
    }
    // Levels 1 … level won with one star (their stars already flown), the
    // map entered as a Retry of the next level does: straight to the
    // prize-box check.
    LevelLayer* arriveAfter(int level) {
        // Marks the process as already running, so the star counts written into the array here are
        // the ones the map works with.
        LevelLayer::isinitlsn = true;
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);
        for (int l = 1; l <= level; ++l) LevelLayer::levelStarNum[l - 1] = 1;
        // Marks the stars up to this level as flown, so no flight delays the boxes: after level 8
        // the stored index is 9.
        setDefaultInt("collectedStarIndex", level + 1);
        return enter(level + 1);
    }
    // Payments add to the stored totals and the cases share one store. Starting from 0 lets a
    // total be compared directly with the prize row.
    static void resetStock() {
        for (const char* key : {"gold", "jokerprop", "shuffleprop"}) setDefaultInt(key, 0);
    }
};

// The row follows the level, not the chest: levels 8, 13, 21 and 33 map to rows 0 to 3. Level 13
// is played with two different chests and must pay the same.
TEST_F(PrizeBoxesTest, ABoxAfterItsLevelPaysItsRowWhicheverChestIsPicked) {
    struct Case {
        int level, index, chest;
    };
    for (Case c : {Case{8, 0, 0}, Case{13, 1, 2}, Case{13, 1, 1}, Case{21, 2, 1}, Case{33, 3, 2}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", chest " + std::to_string(c.chest));
        resetStock();
        // The second case for level 13 would find its box already taken if the flag were not
        // cleared.
        setDefaultBool(settingKey("has_show_box%d", c.index).c_str(), false);
        LevelLayer* map = arriveAfter(c.level);
        ChoseBoxesLayer* boxes = map->getChoseBoxesLayer();
        ASSERT_TRUE(boxes->isShown());
        EXPECT_TRUE(map->isChooseBoxesShown());
        EXPECT_FALSE(map->getGameTarget()->isShown()) << "Take opens it";
        EXPECT_FALSE(boxes->getTakeButton()->isVisible());
        // The chests need time to arrive before they react to a touch. The sounds of that time are
        // then discarded, so the check after the tap sees the pick's sound alone.
        seconds(1.4f);
        takeEffects();
        tap(boxes->getChest(c.chest));
        EXPECT_EQ(boxes->getPicked(), c.chest);
        EXPECT_TRUE(boxes->getTakeButton()->isVisible());
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"sound/getcoins.ogg"});
        // The columns of a row are coins, jokers and shuffles, in the order of the names below. A
        // zero amount hides its item, so its number is not checked.
        const int* prize = g_anPrize[c.index];
        const char* rewards[3] = {"coin", "joker", "shuffle"};
        for (int r = 0; r < 3; ++r) {
            const char* reward = rewards[r];
            engine::Node* item = boxes->findDescendant(reward);
            EXPECT_EQ(item->isVisible(), prize[r] > 0) << reward;
            if (prize[r] > 0) EXPECT_EQ(label(item->findDescendant("num")), std::to_string(prize[r])) << reward;
        }
        EXPECT_EQ(getDefaultInt("gold"), 0) << "nothing is paid before Take";

        // The second tap comes before a frame has run, when the dialog has not yet gone, and must
        // not double the payment.
        tap(boxes->getTakeButton());
        tap(boxes->getTakeButton());
        EXPECT_EQ(getDefaultInt("gold"), prize[0]) << "paid once";
        EXPECT_EQ(getDefaultInt("jokerprop"), prize[1]);
        EXPECT_EQ(getDefaultInt("shuffleprop"), prize[2]);
        EXPECT_TRUE(getDefaultBool(settingKey("has_show_box%d", c.index).c_str()));
        EXPECT_TRUE(map->getGameTarget()->isShown());
        EXPECT_EQ(map->getGameTarget()->getLevel(), c.level + 1);
        seconds(1);
        EXPECT_FALSE(boxes->isVisible());
    }
}

// A picked chest's button gives way to its "chest_0" node. Chest 2 keeps its button and its
// "chest_2" node stays hidden, which shows the late tap had no effect.
TEST_F(PrizeBoxesTest, AfterTheFirstPickTheOtherChestsAreIgnored) {
    LevelLayer* map = arriveAfter(13);
    ChoseBoxesLayer* boxes = map->getChoseBoxesLayer();
    seconds(1.4f);
    tap(boxes->getChest(0));
    tap(boxes->getChest(2));
    EXPECT_EQ(boxes->getPicked(), 0);
    EXPECT_TRUE(boxes->getChest(2)->isVisible());
    EXPECT_FALSE(boxes->getChest(0)->isVisible());
    EXPECT_TRUE(boxes->findDescendant("chest_0")->isVisible());
    EXPECT_FALSE(boxes->findDescendant("chest_2")->isVisible());
}

// The three arrivals share one settings store. Showing the boxes leaves the offer open; taking the
// prize closes it.
TEST_F(PrizeBoxesTest, OfferedUntilTakenAndNeverAgain) {
    {
        SCOPED_TRACE("left without taking");
        LevelLayer* map = arriveAfter(21);
        EXPECT_TRUE(map->getChoseBoxesLayer()->isShown());
    }
    {
        SCOPED_TRACE("offered again, taken");
        LevelLayer* map = arriveAfter(21);
        ChoseBoxesLayer* boxes = map->getChoseBoxesLayer();
        ASSERT_TRUE(boxes->isShown());
        seconds(1.4f);
        tap(boxes->getChest(1));
        tap(boxes->getTakeButton());
        // 65 is the coin amount of row 2, which belongs to level 21, added to an empty purse.
        EXPECT_EQ(getDefaultInt("gold"), 65);
    }
    {
        SCOPED_TRACE("taken: the start dialog instead");
        LevelLayer* map = arriveAfter(21);
        EXPECT_FALSE(map->getChoseBoxesLayer()->isShown());
        EXPECT_TRUE(map->getGameTarget()->isShown());
    }
    // These levels lie next to the ones that have boxes, so an offer that came one level early or
    // late would show up here.
    for (int level : {7, 9, 12, 34}) {
        SCOPED_TRACE("no box after level " + std::to_string(level));
        EXPECT_FALSE(arriveAfter(level)->getChoseBoxesLayer()->isShown());
    }
}

TEST_F(PrizeBoxesTest, APickBurstsCoinsOverTheChest) {
    LevelLayer* map = arriveAfter(8);
    seconds(1.4f);
    tap(map->getChoseBoxesLayer()->getChest(2));
    Emitter* emitter = nullptr;
    // The map may hold several emitters; the one that has played is the one the pick set off.
    for (const auto& child : map->getChildren())
        if (auto* e = dynamic_cast<Emitter*>(child.get()); e && e->hasPlayed()) emitter = e;
    ASSERT_NE(emitter, nullptr);
    seconds(1.2f);
    EXPECT_EQ(emitter->getEmitted(), 30);
    const engine::Node* coin = emitter->getChildren().front().get();
    ASSERT_FALSE(coin->getChildren().empty());
    // The bound is 300 × 1.2 + 1 = 361 to either side of 522, the picked chest's x, because the
    // coin has had 1.2 s to drift.
    EXPECT_NEAR(coin->getChildren().front()->getPositionX(), 522, 300 * 1.2f + 1) << "around x 360 + 162";
}

// Whatever moment of a take the program ends at, the file holds the state
// before it or after it: no prize lost with the box marked taken, none
// paid twice. Each coin counter's event during the take sees the file as a
// second connection (another process) would.
TEST_F(PrizeBoxesTest, ATakeIsStoredAsAWhole) {
    TempFolder folder;
    ASSERT_TRUE(engine::UserDefault::openStore(folder.path()));
    // The fixture's settings, now in the file.
    setDefaultInt("max_live", 5);
    setDefaultInt("first_show", kNow - 10);
    for (const char* key : {"rateclick", "bBiggyBankOpen", "auto_go_2", "auto_go_3"}) setDefaultBool(key, true);
    resetStock();
    setDefaultBool("has_show_box0", false);
    LevelLayer* map = arriveAfter(8);
    ChoseBoxesLayer* boxes = map->getChoseBoxesLayer();
    seconds(1.4f);
    tap(boxes->getChest(0));

    using Snapshot = std::array<int, 4>; // taken, coins, jokers, shuffles
    std::vector<Snapshot> seen;
    engine::RefPtr<engine::Node> observer = engine::Node::create();
    engine::NotificationCenter::getInstance()->addObserver(observer, Notifications::kEaseShowMoney, [&] {
        engine::SettingsStore file;
        ASSERT_TRUE(file.openShared(folder.path() + engine::UserDefault::kFileName));
        Snapshot snapshot{};
        const char* keys[] = {"has_show_box0", "gold", "jokerprop", "shuffleprop"};
        for (int k = 0; k < 4; ++k) snapshot[k] = file.read(keys[k]).value_or(0);
        seen.push_back(snapshot);
    });
    tap(boxes->getTakeButton());
    engine::NotificationCenter::getInstance()->removeAllObservers(observer);

    const int* prize = g_anPrize[0];
    const Snapshot before{0, 0, 0, 0}, after{1, prize[0], prize[1], prize[2]};
    ASSERT_FALSE(seen.empty());
    for (const Snapshot& s : seen)
        EXPECT_TRUE(s == before || s == after) << s[0] << " " << s[1] << " " << s[2] << " " << s[3];
    EXPECT_EQ(getDefaultInt("gold"), prize[0]);
    EXPECT_EQ(getDefaultInt("jokerprop"), prize[1]);
}

} // namespace
