// The boosters in play on a headless table: the shuffle deals every card in
// play again with a pair between table and stock, the boosters fall back on
// the quick-buy offer, and the buy panel sells a reserve or a turnover.

#include "PlayFixture.h"

#include "app/common/Settings.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "shop/QuickBuyProp.h"
#include "shop/ShopLayer.h"
#include "table/hud/GameUILayer.h"
#include "table/play/AddReserveLayer.h"
#include "table/rules/ComTitle.h"
#include "table/rules/Cover.h"
#include "table/rules/Shuffle.h"

#include <set>

using namespace engine;

namespace {

// Plays the boosters and the buy panel on a dealt table and compares the rule state, the stored
// settings and the widgets before and after. The card codes in play are gathered as a multiset, so
// a code that occurs twice has to occur twice again after the shuffle. Gold and booster counts
// live in the default settings, which each test sets before it acts and reads back afterwards.
// Sounds are drained before an action that should be refused, so that the one refusal sound can be
// counted.
std::multiset<int> codesInPlay(const rules::StageState& s) {
    std::multiset<int> codes;
    for (const rules::CardEntry& e : s.cards)
        if (rules::isInPlay(e) && e.card != rules::kNoCard) codes.insert(e.card);
    return codes;
}

// Tries each normal table card against each stock card and stops at the first two that
// compareTitle accepts. Whether the table card is face up or covered is not asked, so a true
// answer does not mean the pair can be taken right away.
bool pairBetweenTableAndStock(const rules::StageState& s) {
    for (const rules::CardEntry& t : s.cards)
        for (const rules::CardEntry& k : s.cards)
            if (t.place == rules::kPlaceTable && k.place == rules::kPlaceStock && t.kind == kKindNormal &&
                rules::compareTitle(t.card, k.card, 0) != rules::kComNone)
                return true;
    return false;
}

} // namespace

TEST_F(PlayTest, ShuffleDealsTheCardsInPlayAgain) {
    GameLayer* table = dealt(10);
    // Some moves, and cards on the open piles.
    for (int move = 0; move < 20 && (move < 6 || rules::openPileCards(table->getState()) == 0); ++move) {
        // The first six moves follow the hint, and later ones tap the stock while it has cards,
        // which fills the open piles sooner. The limit of 20 moves ends the loop if none gets
        // there, and the assertion after it then fails.
        if (move >= 6 && table->getState().count(rules::kPlaceStock) > 0) {
            touch(table->getStockPos());
            ASSERT_TRUE(settle(table));
        } else {
            ASSERT_TRUE(playHint(table));
        }
    }
    ASSERT_GT(rules::openPileCards(table->getState()), 0);
    setDefaultInt("shuffleprop", 1);
    table->getUILayer()->showPropNum(GameUILayer::kPropShuffle);
    // A copy, because the shuffle changes the table's own state; the reference taken after it
    // shows the new deal.
    const rules::StageState before = table->getState();

    table->shuffle();
    // The booster is spent at the call itself, before the cards have settled: 1 becomes 0.
    EXPECT_EQ(getDefaultInt("shuffleprop"), 0);
    EXPECT_FALSE(table->isTouchEnabled()) << "no touches while the cards are dealt again";
    ASSERT_TRUE(settle(table));
    EXPECT_TRUE(table->isTouchEnabled());

    const rules::StageState& s = table->getState();
    EXPECT_EQ(table->getHistorySize(), 0u);
    EXPECT_EQ(codesInPlay(s), codesInPlay(before));
    EXPECT_EQ(rules::openPileCards(s), 0);
    // The open piles go back into the stock: with 10 stock cards and 3 open ones before, 13 are
    // expected after.
    EXPECT_EQ(s.count(rules::kPlaceStock), before.count(rules::kPlaceStock) + rules::openPileCards(before));
    EXPECT_TRUE(pairBetweenTableAndStock(s));
    for (int i = 0; i < static_cast<int>(s.cards.size()); ++i) {
        const rules::CardEntry& e = s.cards[i];
        if (!rules::isInPlay(e)) continue;
        EXPECT_EQ(e.extraScore + e.extraGold, 0) << i;
        if (e.place == rules::kPlaceTable && rules::flipsWhenUncovered(e.kind)) {
            // Checked both ways: an uncovered card must be face up and a covered one face down,
            // for the kinds that flip.
            EXPECT_EQ(e.faceUp == 1, !rules::isCovered(s, i, table->getCardScale())) << i;
        }
    }
    expectAtRest(table);

    // Empties the recorded sounds, so the count after the undo holds that one refusal alone.
    takeSounds();
    table->backStep(20);
    EXPECT_EQ(countOf(takeSounds(), "CantPick"), 1) << "nothing before the shuffle can be undone";

    // No booster left: the quick-buy offer instead.
    const rules::StageState after = table->getState();
    QuickBuyProp* quickBuy = table->getQuickBuyProp();
    ASSERT_NE(quickBuy, nullptr);
    table->shuffle();
    EXPECT_TRUE(quickBuy->isShown());
    EXPECT_EQ(quickBuy->getType(), QuickBuyProp::kShuffle);
    quickBuy->hide();
    table->addJoker();
    EXPECT_EQ(quickBuy->getType(), QuickBuyProp::kJoker);
    EXPECT_TRUE(table->isWindowOpen());
    // Opening either offer must leave the cards as they were.
    EXPECT_EQ(table->getState(), after);
}

TEST_F(PlayTest, BuyPanelSellsAReserveAndATurnover) {
    GameLayer* table = dealt(10);
    AddReserveLayer* panel = table->getAddReserveLayer();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(table->getDrawCount(), 1);

    // One coin short of the price of 50, which the purchase further down shows as 120 falling to
    // 70.
    setDefaultInt("gold", 49);
    table->showAddReserveNode(AddReserveLayer::kReserve);
    EXPECT_TRUE(table->isAddReserveShown());
    EXPECT_TRUE(panel->getOffer("reserve")->isVisible());
    EXPECT_FALSE(panel->getOffer("turnover")->isVisible());
    // The panel gets 65 frames to come in before a button on it is pressed, as after each later
    // opening.
    frames(65);
    takeSounds();
    press(panel->getBuyButton());
    EXPECT_EQ(countOf(takeSounds(), "CantPick"), 1) << "49 coins do not buy it";
    EXPECT_TRUE(table->isAddReserveShown());
    EXPECT_EQ(getDefaultInt("gold"), 49);
    ASSERT_TRUE(table->getShopLayer()->isCoinsOpen()) << "the coin page opens over the panel";
    table->getShopLayer()->hideCoins();
    frames(20); // its closing slide

    // Enough for both purchases in this test: 120 - 50 = 70 for the reserve, then 70 - 50 = 20 for
    // the turnover.
    setDefaultInt("gold", 120);
    press(panel->getBuyButton());
    EXPECT_EQ(getDefaultInt("gold"), 70);
    EXPECT_EQ(table->getDrawCount(), 2);
    EXPECT_FALSE(table->isAddReserveShown());
    // With the second draw card bought, its sprite takes over and the button that offers it goes
    // away.
    EXPECT_TRUE(table->getUILayer()->findDescendant("sprite_right2")->isVisible());
    EXPECT_FALSE(table->getUILayer()->findDescendant("btn_add_extra")->isVisible());
    frames(50);

    // A turnover only for installations before version 7.
    table->showAddReserveNode(AddReserveLayer::kTurnover);
    EXPECT_FALSE(table->isAddReserveShown());
    setDefaultInt("version", 2);
    table->showAddReserveNode(AddReserveLayer::kTurnover);
    EXPECT_TRUE(table->isAddReserveShown());
    EXPECT_TRUE(panel->getOffer("turnover")->isVisible());
    frames(65);
    // Taken as a number before the purchase, since the state it comes from is about to change.
    const int passes = table->getState().passesLeft;
    press(panel->getBuyButton());
    EXPECT_EQ(table->getState().passesLeft, passes + 1);
    EXPECT_EQ(getDefaultInt("gold"), 20);

    frames(50);
    table->showAddReserveNode(AddReserveLayer::kReserve);
    frames(65);
    press(panel->getCloseButton());
    EXPECT_FALSE(table->isAddReserveShown());
    // Closing costs nothing: the 20 coins left by the turnover are still there.
    EXPECT_EQ(getDefaultInt("gold"), 20);
}
