// The piggy-bank dialog and its success dialog on the map: the 300 and 600
// thresholds, the first-time page, the purchase request and the payout.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GamePiggyBankSuccessLayer.h"
#include "tests/map/MapFixture.h"

namespace {

// Listens to three more notifications through a node of its own, kept apart from the base
// fixture's list so that enter does not clear them.
class PiggyBankDialogTest : public MapTest {
protected:
    // The base runs first because it swaps in an empty settings store. With "biggyBankOpen" true
    // the dialog opens on page 1; a test that wants the introduction sets it back to false.
    void SetUp() override {
        MapTest::SetUp();
        setDefaultBool("bBiggyBankOpen", true);
        setDefaultBool("biggyBankOpen", true);
        for (const char* name : {"close_piggy_bank", "easeshowmoney", "updatePiggyBankState"})
            engine::NotificationCenter::getInstance()->addObserver(m_notes, name,
                                                                    [this, name] { notes.emplace_back(name); });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_notes);
        MapTest::TearDown();
    }
    // The map's piggy button, as a player opens the dialog.
    static GamePiggyBankLayer* openPiggy(LevelLayer* map) {
        // The touch is handled within the call, so the dialog can be fetched at once, while its
        // opening animation has yet to run.
        tap(map->findDescendant("btn_piggy_bank"));
        return map->getPiggyBankLayer();
    }
    size_t noted(const std::string& name) const { return static_cast<size_t>(std::count(notes.begin(), notes.end(), name)); }

    std::vector<std::string> notes;
    engine::RefPtr<engine::Node> m_notes = engine::Node::create();
};

// Collecting is possible from 300 coins and the bank counts as full from 600. The cases sit on
// both sides of each limit: 299 and 300, 599 and 600.
TEST_F(PiggyBankDialogTest, CollectFromThreeHundredFullFromSixHundred) {
    struct Case {
        int gold;
        bool collect, full;
    };
    for (Case c : {Case{0, false, false}, Case{299, false, false}, Case{300, true, false}, Case{450, true, false},
                   Case{599, true, false}, Case{600, true, true}}) {
        SCOPED_TRACE(c.gold);
        // Set before enter, so that the map's own piggy label is built from this amount too.
        setBiggyBankGold(c.gold);
        LevelLayer* map = enter();
        GamePiggyBankLayer* piggy = openPiggy(map);
        ASSERT_NE(piggy, nullptr);
        EXPECT_TRUE(piggy->isShown());
        EXPECT_EQ(piggy->getPage(), 1);
        EXPECT_EQ(label(piggy->getGoldLabel()), std::to_string(c.gold));
        EXPECT_EQ(piggy->getCollectButton()->isEnabled(), c.collect);
        EXPECT_EQ(piggy->isGreyShown(), !c.collect);
        EXPECT_EQ(piggy->isFullShown(), c.full);
        EXPECT_TRUE(map->isWindowOpen());
        const std::string piggyLabel = label(map->findDescendant("tx_gold_num"));
        // At 600 the two labels differ: the map's button reads "Full" while the dialog still shows
        // the number.
        EXPECT_EQ(piggyLabel, c.full ? "Full" : std::to_string(c.gold));

        // Lets the dialog finish opening, then empties the host's record so that the codes read
        // below come from the tap alone.
        seconds(1.2f);
        host.take();
        // Below 300 the button is disabled, so the tap must leave the host's list of codes empty.
        tap(piggy->getCollectButton());
        EXPECT_EQ(host.take().codes, c.collect ? std::vector<int>{64} : std::vector<int>{}) << "product 14";
        EXPECT_EQ(getBiggyBankGold(), c.gold) << "nothing changes until the host reports";
    }
}

// Opening the dialog is itself what sets "biggyBankOpen", before the player closes it. That is why
// the second opening of the same dialog shows page 1.
TEST_F(PiggyBankDialogTest, TheFirstShowingIntroducesThePiggyBankAndOpensIt) {
    setDefaultBool("biggyBankOpen", false);
    setBiggyBankGold(0);
    LevelLayer* map = enter();
    GamePiggyBankLayer* piggy = openPiggy(map);
    EXPECT_EQ(piggy->getPage(), 2);
    EXPECT_TRUE(getDefaultBool("biggyBankOpen")) << "from now on star coins pour in";
    seconds(1.2f);
    tap(piggy->findDescendant("btn_close"));
    // Closing has two stages: the dialog stops counting as shown at the touch, but the
    // notification comes after the closing animation, which 0.4 s covers.
    EXPECT_FALSE(piggy->isShown());
    EXPECT_EQ(noted("close_piggy_bank"), 0u);
    seconds(0.4f);
    EXPECT_EQ(noted("close_piggy_bank"), 1u);
    EXPECT_FALSE(piggy->isVisible());
    tap(map->findDescendant("btn_piggy_bank"));
    EXPECT_EQ(piggy->getPage(), 1) << "the main page from the second time on";
}

// Follows 450 coins from the bank to the player: 100 + 450 = 550, with the bank at 0 afterwards.
TEST_F(PiggyBankDialogTest, ThePayoutGoesToTheCoinsAndEmptiesThePiggyBank) {
    setBiggyBankGold(450);
    setDefaultInt("gold", 100);
    LevelLayer* map = enter();
    GamePiggyBankLayer* piggy = openPiggy(map);
    seconds(1.2f);
    tap(piggy->getCollectButton());
    // Posting the success notification takes the place of the host's report. The payout happens
    // inside the call, so the totals are checked without running a frame.
    engine::NotificationCenter::getInstance()->postNotification("showPiggyBankBuySuccess");
    EXPECT_EQ(getDefaultInt("gold"), 550);
    EXPECT_EQ(getBiggyBankGold(), 0);
    GamePiggyBankSuccessLayer* success = map->getPiggyBankSuccessLayer();
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->getPage(), 1);
    EXPECT_EQ(label(success->getGoldLabel()), "450");

    seconds(1.2f);
    // Drops the notices collected so far, so the counts below belong to the two taps alone.
    notes.clear();
    // The taps follow each other with no frame between, so the second one arrives while the
    // success dialog is still there.
    tap(success->findDescendant("btn_piggy"));
    tap(success->findDescendant("btn_piggy"));
    EXPECT_EQ(success->getPage(), 2) << "the collected coins show";
    EXPECT_EQ(noted("updatePiggyBankState"), 1u) << "a second touch does nothing";
    EXPECT_EQ(noted("easeshowmoney"), 1u);
    EXPECT_EQ(label(piggy->getGoldLabel()), "0");
    EXPECT_FALSE(piggy->getCollectButton()->isEnabled());
    EXPECT_TRUE(piggy->isGreyShown());
    EXPECT_EQ(label(map->findDescendant("tx_gold_num")), "0");
    // The success dialog closes by itself after showing the coins; no further touch is sent.
    seconds(3);
    EXPECT_FALSE(success->isShown());
    EXPECT_FALSE(success->isVisible());
    EXPECT_TRUE(piggy->isShown()) << "the piggy dialog stays open under it";

    // The bank is at 0 by now, so a repeated report adds nothing and the total stays at 550.
    engine::NotificationCenter::getInstance()->postNotification("showPiggyBankBuySuccess");
    EXPECT_EQ(getDefaultInt("gold"), 550) << "an empty piggy bank pays nothing";
}

// Two maps listen for the same report here, and the one outside the running scene has to ignore
// it.
TEST_F(PiggyBankDialogTest, OnlyTheRunningSceneEverPays) {
    setBiggyBankGold(400);
    LevelLayer* map = enter();
    // A map that is not running, as the old scene during a fade.
    engine::RefPtr<LevelLayer> outgoing = LevelLayer::create(0, false, false);
    ASSERT_NE(outgoing, nullptr);
    engine::NotificationCenter::getInstance()->postNotification("showPiggyBankBuySuccess");
    // The sum alone would not tell which map paid, since the first payout empties the bank and a
    // second would add 0. The success dialogs checked next show which map acted.
    EXPECT_EQ(getDefaultInt("gold"), 400);
    EXPECT_EQ(outgoing->getPiggyBankSuccessLayer(), nullptr);
    EXPECT_NE(map->getPiggyBankSuccessLayer(), nullptr);
}

} // namespace
