/*
 * Buys from the lives dialog and checks that coins, lives, the dialog and the map change together.
 * A test writes lives, coins and times to the settings, opens the dialog through the map and taps
 * an item by its tag: 0 refills the lives, 1 adds a slot, 2 gives a day without limit. A purchase
 * also fills the lives and closes the dialog, while a refused one leaves lives and coins as they
 * were.
 */
#include "map/BuyHeartLayer.h"

#include "map/Lives.h"
#include "tests/map/MapFixture.h"

namespace {

class BuyHeartLayerTest : public MapTest {
protected:
    BuyHeartLayer* open() {
        map = enter();
        map->showBuyHeartLayer();
        seconds(1.2f);
        // Drops the sounds and notifications that opening caused, so later checks see those of the
        // purchase alone.
        takeEffects();
        posted.clear();
        return map->getBuyHeartLayer();
    }
    // Goes through a tap and not a direct call, so a disabled button blocks the purchase as it
    // would for a player.
    void buy(BuyHeartLayer* dialog, int tag) { tap(dialog->getItemButton(tag)); }

    LevelLayer* map = nullptr;
};

constexpr engine::Color3B kGrey{128, 128, 128}, kWhite{255, 255, 255};

TEST_F(BuyHeartLayerTest, Items) {
    struct Case {
        const char* what;
        int maxLives, lives, gold, unlimitedAgo; // unlimitedAgo < 0: never
        int tag;
        bool bought;
        int maxAfter, goldAfter;
        bool unlimitedAfter;
    };
    // The prices follow from the coins left: 99 - 0 = 99 for the refill, 500 - 301 = 199 for a
    // slot and 300 - 1 = 299 for the day. 98 coins are one short, and seven slots are the limit.
    for (const Case& c : {
             Case{"refill", 5, 2, 99, -1, 0, true, 5, 0, false},
             Case{"refill, coins short", 5, 2, 98, -1, 0, false, 5, 98, false},
             Case{"one more slot at 6", 6, 2, 500, -1, 1, true, 7, 301, false},
             Case{"one more slot at 7", 7, 2, 500, -1, 1, false, 7, 500, false},
             Case{"a day unlimited", 5, 1, 300, -1, 2, true, 5, 1, true},
             Case{"a day unlimited while it runs", 5, 5, 300, 100, 2, false, 5, 300, true},
         }) {
        SCOPED_TRACE(c.what);
        setDefaultInt("max_live", c.maxLives);
        setDefaultInt("lastHeart", c.lives);
        setDefaultInt("lastHeartTime", kNow);
        setDefaultInt("gold", c.gold);
        // The setting holds the moment of purchase and 0 stands for never. 100 seconds ago is well
        // within the day, so it is still running.
        setDefaultInt("unlimited_time", c.unlimitedAgo < 0 ? 0 : kNow - c.unlimitedAgo);
        BuyHeartLayer* dialog = open();
        ASSERT_NE(dialog, nullptr);
        buy(dialog, c.tag);
        EXPECT_EQ(getMaxLives(), c.maxAfter);
        EXPECT_EQ(getDefaultInt("gold"), c.goldAfter);
        EXPECT_EQ(isUnlimitedLives(), c.unlimitedAfter);
        // Lives rise to the maximum after the purchase, so the new seventh slot comes filled.
        EXPECT_EQ(getLives(), c.bought ? c.maxAfter : c.lives);
        EXPECT_EQ(dialog->isShown(), !c.bought) << "a purchase closes the dialog";
        const std::vector<std::string> sounds = takeEffects();
        if (c.bought) {
            EXPECT_EQ(sounds, std::vector<std::string>{"sound/buy_items.ogg"});
            EXPECT_EQ(map->getLives(), c.maxAfter) << "the map hears of the refill";
        } else {
            // Either disabled (no touch reaches it) or refused with the coin shop opening.
            EXPECT_TRUE(sounds.empty() || sounds == std::vector<std::string>{"sound/Button.ogg"});
        }
    }
}

TEST_F(BuyHeartLayerTest, TheSeventhSlotStaysSoldOut) {
    setDefaultInt("max_live", 6);
    // After the slot 801 coins remain, more than its price of 199, so the button is disabled by
    // the limit and not by a lack of coins.
    setDefaultInt("gold", 1000);
    BuyHeartLayer* dialog = open();
    buy(dialog, 1);
    EXPECT_EQ(getMaxLives(), 7);
    EXPECT_EQ(getLives(), 7);
    EXPECT_FALSE(dialog->getItemButton(1)->isEnabled());
    EXPECT_EQ(dialog->getPriceLabel(1)->getColor(), kGrey);
    seconds(0.5f);
    map->showBuyHeartLayer();
    // Fetched again, since the purchase closed the dialog that the old pointer named.
    dialog = map->getBuyHeartLayer();
    EXPECT_FALSE(dialog->getItemButton(1)->isEnabled()) << "still sold out the next time";
}

TEST_F(BuyHeartLayerTest, FullLivesDisableTheRefill) {
    setDefaultInt("gold", 1000);
    BuyHeartLayer* dialog = open();
    EXPECT_TRUE(dialog->isFull());
    EXPECT_FALSE(dialog->getItemButton(0)->isEnabled());
    EXPECT_EQ(dialog->getPriceLabel(0)->getColor(), kGrey);
    EXPECT_TRUE(dialog->findDescendant("text_des")->isVisible());
    // The tap must leave no trace, not even the button sound, which shows that it never reached
    // the handler.
    buy(dialog, 0);
    EXPECT_EQ(getDefaultInt("gold"), 1000);
    EXPECT_TRUE(takeEffects().empty());
}

TEST_F(BuyHeartLayerTest, CountsDownToTheNextLife) {
    setDefaultInt("lastHeart", 4);
    // A life takes 900 seconds, so 898 seconds leave 00:02.
    setDefaultInt("lastHeartTime", kNow - 898);
    BuyHeartLayer* dialog = open();
    EXPECT_EQ(label(dialog->getTimeLabel()), "00:02");
    EXPECT_TRUE(dialog->getItemButton(0)->isEnabled());
    EXPECT_EQ(dialog->getPriceLabel(0)->getColor(), kWhite);
    // Two seconds later the fifth life is due. The one frame lets the open dialog notice the new
    // time by itself, turn full and hide the countdown.
    engine::Clock::setFixed(kNow + 2);
    frames(1);
    EXPECT_TRUE(dialog->isFull());
    EXPECT_FALSE(dialog->getTimeLabel()->isVisible());
}

} // namespace
