// The shop of a scene: its pages, what their items show, the booster
// purchases, the products the host reports, the balance ticker and the
// floating button's return.

#include "tests/shop/ShopFixture.h"

#include "engine/ui/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "host/MessageCode.h"
#include "shop/PropTips.h"
#include "shop/PurchaseSuccessfulLayer.h"
#include "shop/ShopOwner.h"
#include "shop/ShopPage.h"
#include "shop/ShopTips.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// --- the boosters page ---------------------------------------------------------------

// Each booster bundle costs its price to the coin: at the price it is bought
// and the balance is 0; one coin short nothing changes but the coin page
// opening.
TEST_F(ShopTest, BoosterBundlesAtTheBalanceBoundary) {
    struct Case {
        int item;
        const char* key;
        int count;
        int price;
    };
    // Every bundle is tried twice, first one coin short and then at its exact price. Item 4 at 274
    // coins keeps 274 coins and 1 joker; at 275 it ends with 0 coins and 1 + 3 = 4 jokers.
    for (Case c : {Case{1, "jokerprop", 10, 800}, Case{2, "shuffleprop", 10, 600}, Case{3, "undoprop", 10, 200},
                   Case{4, "jokerprop", 3, 275}, Case{5, "shuffleprop", 3, 200}, Case{6, "undoprop", 3, 70}}) {
        SCOPED_TRACE(c.item);
        for (bool enough : {false, true}) {
            // Each pass starts from an empty store, so coins, boosters and achievements of the
            // pass before cannot leak into its counts.
            engine::UserDefault::useInMemoryStore();
            // A static, so replacing the store does not touch it and it has to be set again for
            // each pass.
            AchievementLayer::isfirst = true;
            // A starting stock of 1 tells adding to the stock from overwriting it: ten jokers
            // bought must give 11, not 10.
            setDefaultInt(c.key, 1);
            setDefaultInt("gold", enough ? c.price : c.price - 1);
            ShopLayer* shop = openShop();
            shop->show(ShopLayer::kBoostersPage);
            frames(40);
            // Sounds and notifications are counted from here, so the counts below belong to the
            // tap alone and not to the opening of the shop.
            forget();
            tap(shop->getBoosterBuyButton(c.item));
            EXPECT_EQ(getDefaultInt("gold"), enough ? 0 : c.price - 1);
            EXPECT_EQ(getDefaultInt(c.key), enough ? 1 + c.count : 1);
            EXPECT_EQ(played("buy_items"), enough ? 1 : 0);
            EXPECT_EQ(played("CantPick"), enough ? 0 : 1);
            EXPECT_EQ(shop->isCoinsOpen(), !enough);
            EXPECT_EQ(postedCount("propflush"), enough ? 1u : 0u);
            EXPECT_EQ(shop->getPropTips()->isShown(), enough);
            if (enough) {
                EXPECT_EQ(shop->getPropTips()->getKind(), c.item);
            }
            // Read with no frame run since the tap: a payment has to reach the displayed balance
            // at once, unlike earned coins, which tick up.
            EXPECT_EQ(shop->getShownGold(), enough ? 0 : c.price - 1);
        }
    }
    // The store was replaced on every pass, so this reads what the last one left: the achievement
    // must come from the single purchase of 3 undos for 70 coins.
    EXPECT_EQ(getDefaultInt(settingKey("achievementstatus%d", 8).c_str()), 1) << "a booster bought in the shop";
}

// The boosters tip shows the bundle of its kind and closes on a touch once
// it has come in.
TEST_F(ShopTest, PropTipsShowTheBundleAndCloseOnATouch) {
    struct Case {
        int kind;
        const char* picture;
        const char* label;
    };
    ShopLayer* shop = openShop();
    PropTips* tip = shop->getPropTips();
    // Kinds 3 and 6 share one picture and differ in their label alone, so the label has to be
    // checked as well as the picture.
    for (Case c : {Case{1, "10_jokers", "x10"}, Case{2, "10_reshfuffles", "x10"}, Case{3, "3_undo", "x10"},
                   Case{4, "3_jokers", "x3"}, Case{5, "3_reshfuffles", "x3"}, Case{6, "3_undo", "x3"}}) {
        SCOPED_TRACE(c.kind);
        tip->show(c.kind);
        // All widgets are checked, not just the two expected ones. The tip is shown again without
        // being closed in between, so a widget left over from the kind before would be caught
        // here.
        for (const char* name : PropTips::kWidgetNames)
            EXPECT_EQ(tip->getWidget(name)->isVisible(), !strcmp(name, c.picture) || !strcmp(name, c.label)) << name;
    }
    tip->show(6);
    // One frame short of the point where a touch may close the tip. The two frames further down
    // carry it past that point.
    frames(PropTips::kClosableFrame - 1);
    EXPECT_FALSE(tip->canClose());
    tap(shop->getBoosterBuyButton(1)); // swallowed by the tip
    EXPECT_TRUE(tip->isShown());
    frames(2);
    ASSERT_TRUE(tip->canClose());
    tap(shop->getBoosterBuyButton(1));
    // Closing has begun but the tip is still on screen. canClose() is already false, so a further
    // touch does not count as another close.
    EXPECT_FALSE(tip->canClose());
    // The closing runs from kCloseStartFrame to kEndFrame; the extra frame takes it past its last
    // one, where the tip counts as hidden.
    frames(PropTips::kEndFrame - PropTips::kCloseStartFrame + 1);
    EXPECT_FALSE(tip->isShown());
}

// --- the coin page ----------------------------------------------------------------------

// Item 7 offers the first starter pack not bought, pack 5 once all are, and
// asks the host for that pack.
TEST_F(ShopTest, StarterPackItemFollowsTheBoughtPacks) {
    struct Case {
        std::vector<int> bought;
        const char* coins;
        const char* each;
        const char* price;
        int code;
    };
    // The first gap decides, not the number of packs bought: with only pack 2 bought, item 7 still
    // offers pack 1 for $1.99. The expected code is 57 plus the pack, so pack 3 asks with 60, and
    // with all five bought pack 5 is asked for again with 62.
    for (const Case& c : {Case{{}, "200", "X1", "$1.99", 58}, Case{{2}, "200", "X1", "$1.99", 58},
                          Case{{1}, "500", "X1", "$4.99", 59}, Case{{1, 2}, "1000", "X3", "$15.99", 60},
                          Case{{1, 2, 3}, "2500", "X5", "$29.99", 61}, Case{{1, 2, 3, 4}, "5000", "X8", "$69.99", 62},
                          Case{{1, 2, 3, 4, 5}, "5000", "X8", "$69.99", 62}}) {
        SCOPED_TRACE(testing::Message() << c.bought.size() << " packs bought, the last " << c.price);
        engine::UserDefault::useInMemoryStore();
        const std::array<const char*, 5> keys = {"game_starter_pack_bought", "game_starter_pack2_bought",
                                                 "game_starter_pack3_bought", "game_starter_pack4_bought",
                                                 "game_starter_pack5_bought"};
        // Packs are numbered from 1 and the keys from 0. The flags must be stored before the shop
        // is opened, because the labels are read straight after it is built.
        for (int pack : c.bought) setDefaultInt(keys[pack - 1], 1);
        ShopLayer* shop = openShop();
        engine::Node* item = shop->getCoinItem(7);
        EXPECT_EQ(label(item, "coin_num"), c.coins);
        for (const char* name : {"joker_num", "refresh_num", "undo_num", "flip_num", "extra_num", "add_joker_num"})
            EXPECT_EQ(label(item, name), c.each) << name;
        EXPECT_EQ(label(item, "num"), c.price);
        shop->show(ShopLayer::kCoinsPage);
        frames(40);
        // Empties the host's record, so that what is taken after the tap holds the code of this
        // purchase and nothing from the opening.
        host.take();
        tap(shop->getCoinBuyButton(7));
        EXPECT_EQ(host.take().codes, std::vector<int>{c.code});
    }
}

TEST_F(ShopTest, CoinItemsAskTheHostForTheirProducts) {
    setDefaultBool("biggyBankOpen", true);
    // 300 is the least content at which item 9 can be bought; with 299 its button would be
    // disabled and code 64 would be missing below.
    setBiggyBankGold(300);
    ShopLayer* shop = openShop();
    shop->show(ShopLayer::kCoinsPage);
    frames(40);
    for (int item = 1; item <= 6; ++item)
        EXPECT_EQ(label(shop->getCoinItem(item), "reneging_mub"),
                  std::to_string(std::array{150, 500, 1000, 2500, 5000, 12500}[item - 1]));
    EXPECT_EQ(label(shop->getCoinItem(8), "num_1"), "X125");
    host.take();
    std::vector<int> codes;
    // Item 7 is left out because its code depends on the packs already bought, which has its own
    // test.
    for (int item : {1, 2, 3, 4, 5, 6, 8, 9}) {
        // Scrolled so the item's button is in view, as a player would.
        engine::ScrollView* scroll = shop->getCoinsScroll();
        engine::Button* buy = shop->getCoinBuyButton(item);
        const engine::Vec2 at = scroll->convertToNodeSpace(buy->convertToWorldSpace({100, 42}));
        // Moves the content by the distance between the button's point and height 640 in the
        // scroll view: a point found at -300 is moved up by 940. It is worked out anew for each
        // item, since the scrolling for the one before has moved them all.
        scroll->setInnerContainerPosition(scroll->getInnerContainerPosition() + engine::Vec2(0, 640 - at.y));
        tap(buy);
    }
    // Each code is 50 plus the product that is later reported. Items 1 to 6 are products 1 to 6,
    // while item 8 is product 13 and item 9 is product 14.
    EXPECT_EQ(host.take().codes, (std::vector<int>{51, 52, 53, 54, 55, 56, 63, 64}));
    EXPECT_EQ(played("Button"), 8);
    EXPECT_EQ(getDefaultInt("gold"), 0) << "nothing is granted before the host reports it";
}

// The items close up around the first-purchase offer (gone once bought) and
// the piggy bank (shown once it is open).
TEST_F(ShopTest, CoinPageLayoutByFirstPurchaseAndPiggyBank) {
    struct Case {
        bool firstPurchase;
        bool piggyOpen;
        float height;
        float shift;
        float itemEightY;
    };
    // Each of the two items that is missing takes 200 off the height and moves the others by -200,
    // so with both gone the height is 2134 - 400 = 1734. Item 8 has a column of its own because it
    // does not follow the shift in every case: with only the piggy bank missing it stands at -657,
    // not at -872.
    for (Case c : {Case{false, true, 2134, 0, -672}, Case{false, false, 1934, -200, -657},
                   Case{true, true, 1934, -200, -872}, Case{true, false, 1734, -400, -1072}}) {
        SCOPED_TRACE(testing::Message() << "bought " << c.firstPurchase << ", piggy " << c.piggyOpen);
        engine::UserDefault::useInMemoryStore();
        setDefaultBool("bFirstPurchase", c.firstPurchase);
        setDefaultBool("biggyBankOpen", c.piggyOpen);
        ShopLayer* shop = openShop();
        EXPECT_FLOAT_EQ(shop->getCoinsScroll()->getInnerContainerSize().height, c.height);
        EXPECT_EQ(shop->getCoinItem(8)->isVisible(), !c.firstPurchase);
        EXPECT_EQ(shop->getCoinItem(9)->isVisible(), c.piggyOpen);
        EXPECT_FLOAT_EQ(shop->getCoinItem(8)->getPositionY(), c.itemEightY);
        // Item 9 is checked even while it is hidden: its position follows the shift whether or not
        // it can be seen.
        for (int item : {1, 7, 9})
            EXPECT_FLOAT_EQ(shop->getCoinItem(item)->getPositionY(), ShopLayer::kItemBaseY[item - 1] + c.shift);
    }
}

// Item 9 at build and at each opening of the shop, by the piggy bank's content.
TEST_F(ShopTest, PiggyItemStates) {
    struct Case {
        int gold;
        bool enabled;
        bool redAtBuild;
        bool redWhenShown;
    };
    // Two limits are tested from both sides. From 300 coins the item can be bought; the red mark
    // needs 600 when the shop is built, but any content that can be bought once the page is
    // opened. So 599 has no mark at first and gets one from show().
    for (Case c : {Case{0, false, false, false}, Case{299, false, false, false}, Case{300, true, false, true},
                   Case{599, true, false, true}, Case{600, true, true, true}}) {
        SCOPED_TRACE(c.gold);
        engine::UserDefault::useInMemoryStore();
        setDefaultBool("biggyBankOpen", true);
        setBiggyBankGold(c.gold);
        ShopLayer* shop = openShop();
        engine::Node* item = shop->getCoinItem(9);
        engine::Button* buy = shop->getCoinBuyButton(9);
        EXPECT_EQ(buy->isEnabled(), c.enabled);
        EXPECT_EQ(item->findDescendant("mub_1")->isVisible(), c.enabled);
        EXPECT_EQ(item->findDescendant("mub_gray")->isVisible(), !c.enabled);
        EXPECT_EQ(item->findDescendant("icon_red")->isVisible(), c.redAtBuild);
        EXPECT_EQ(label(item, "num_1"), std::to_string(c.gold));
        shop->show(ShopLayer::kCoinsPage);
        EXPECT_EQ(buy->isEnabled(), c.enabled);
        EXPECT_EQ(item->findDescendant("icon_red")->isVisible(), c.redWhenShown);
    }
}

TEST_F(ShopTest, PagesOpenCloseAndReportThemselves) {
    ShopLayer* shop = openShop();
    shop->show(ShopLayer::kBoostersPage);
    EXPECT_TRUE(shop->isBoostersOpen());
    EXPECT_EQ(shop->getBoostersPage()->getName(), "ShopLayer:boosters");
    EXPECT_EQ(postedCount("GameTargetVisbleChange"), 1u);
    EXPECT_TRUE(host.take().codes.empty()) << "the placement codes 21, 23, 24 never reach the host";
    shop->show(ShopLayer::kCoinsPage);
    EXPECT_TRUE(shop->isCoinsOpen());
    EXPECT_EQ(shop->getCoinsPage()->getName(), "ShopLayer:coins");
    // The later a page was opened, the greater its stamp, so the two stamps tell which page was
    // opened last.
    EXPECT_GT(shop->getCoinsPage()->getOpenStamp(), shop->getBoostersPage()->getOpenStamp());
    shop->show(7); // no such page: nothing opens, the rest still happens
    // One post for each call of show(), the one with the unknown page number included.
    EXPECT_EQ(postedCount("GameTargetVisbleChange"), 3u);

    frames(ShopLayer::kOpenEndFrame);
    forget();
    tap(shop->getCoinsPage()->getActionNode()->getChildByName("btn_close"));
    EXPECT_FALSE(shop->isCoinsOpen());
    EXPECT_EQ(played("Button"), 1);
    // The boosters page is still open under the coin page, so this post has to wait. It comes
    // below, when that page closes too.
    EXPECT_EQ(postedCount("closeNewGameBtnNode"), 0u);
    // isCoinsOpen() turns false at the tap, but the page stays visible until its closing has run.
    // These frames must pass before the page below is tapped.
    frames(ShopLayer::kCoinsCloseEndFrame - ShopLayer::kCoinsCloseStartFrame + 1);
    EXPECT_FALSE(shop->getCoinsPage()->isVisible()) << "nothing of a closed page catches touches";
    tap(shop->getBoostersPage()->getActionNode()->getChildByName("btn_close"));
    EXPECT_FALSE(shop->isBoostersOpen());
    EXPECT_EQ(postedCount("closeNewGameBtnNode"), 1u);
    EXPECT_EQ(postedCount("GameTargetVisbleChange"), 2u);
    shop->hide(); // closed already: nothing
    EXPECT_EQ(postedCount("GameTargetVisbleChange"), 2u);

    forget();
    // The notification opens the coin page without a call on the shop, and it also posts
    // closeNewGameBtnNode, which makes the count 1 after forget().
    engine::NotificationCenter::getInstance()->postNotification("showGoldShop");
    EXPECT_TRUE(shop->isCoinsOpen());
    EXPECT_EQ(postedCount("closeNewGameBtnNode"), 1u);
}

// Closing the coin page brings the floating button back on the title, and
// elsewhere only while a popup that raised it is still open.
TEST_F(ShopTest, CoinPageClosingBringsTheNewGameButtonBack) {
    // A scene layer that stands in for the shop's owner: it answers whether a popup is open and
    // counts how often the shop asks for the button.
    struct Owner : engine::Layer, ShopOwner {
        bool popupOpen = false;
        int shown = 0;
        bool isPopupUnderShopOpen() const override { return popupOpen; }
        void ShowNewGameBtnNode() override { ++shown; }
    };
    struct Case {
        int scene;
        bool popupOpen;
        bool boostersOpen;
        int ownerCalls;
        size_t posts;
    };
    // Scene 0 is the title: there the button returns by a notification, and the owner is not
    // called even with a popup open. In the other scenes the owner is called once if a popup or
    // the boosters page is still open, and with neither nothing happens.
    for (Case c : {Case{0, false, false, 0, 1}, Case{0, true, false, 0, 1}, Case{1, false, false, 0, 0},
                   Case{1, true, false, 1, 0}, Case{2, false, true, 1, 0}, Case{2, true, true, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " popup " << c.popupOpen << " boosters "
                                        << c.boostersOpen);
        gameType = c.scene;
        auto* owner = new Owner();
        owner->init();
        owner->popupOpen = c.popupOpen;
        ShopLayer* shop = openShop(owner);
        if (c.boostersOpen) shop->show(ShopLayer::kBoostersPage);
        shop->show(ShopLayer::kCoinsPage);
        forget();
        // Closes the coin page alone. An open boosters page stays open and takes part in the
        // decision.
        shop->hideCoins();
        EXPECT_EQ(owner->shown, c.ownerCalls);
        EXPECT_EQ(postedCount("ShowNewGameBtnNode"), c.posts);
    }
}

// --- products ------------------------------------------------------------------------

struct Stocks {
    // The rows of the product table fill these fields by position, so a change of their order
    // changes the meaning of every row.
    int gold, joker, shuffle, undo, turnover, reserve, startJoker;
    bool operator==(const Stocks&) const = default;
};
Stocks stocks() {
    // The order must match the fields of Stocks. All seven are plain ints, so two swapped keys
    // would compile and compare the wrong stocks.
    return {getDefaultInt("gold"),          getDefaultInt("jokerprop"),     getDefaultInt("shuffleprop"),
            getDefaultInt("undoprop"),      getDefaultInt("booster_num_0"), getDefaultInt("booster_num_1"),
            getDefaultInt("booster_num_2")};
}

// Every product grants what its row says, from the host's report, at the
// shop's next frame; the report is then cleared.
TEST_F(ShopTest, ProductsGrantTheirRows) {
    struct Case {
        int product;
        Stocks after; // from 10 coins and no boosters
        bool noAds;
        bool lives;
        const char* flag; // a key set to 1, or null
        int coinsTip;     // 0: none
        bool popup;
    };
    // Product 1 makes 10 + 150 = 160 coins; product 13 makes 10 + 125 = 135 and adds 2 jokers.
    // Product 14 is missing because its coins come from the scene and not from the shop. 0 and 16
    // belong to no product: they grant nothing, yet their reports must still be cleared.
    const std::vector<Case> cases = {
        {1, {160, 0, 0, 0, 0, 0, 0}, false, false, nullptr, 150, false},
        {2, {510, 0, 0, 0, 0, 0, 0}, false, false, nullptr, 500, false},
        {3, {1010, 0, 0, 0, 0, 0, 0}, true, false, nullptr, 1000, false},
        {4, {2510, 0, 0, 0, 0, 0, 0}, true, false, nullptr, 2500, false},
        {5, {5010, 0, 0, 0, 0, 0, 0}, true, false, nullptr, 5000, false},
        {6, {12510, 0, 0, 0, 0, 0, 0}, true, false, nullptr, 12500, false},
        {7, {1010, 0, 0, 0, 0, 0, 0}, true, false, nullptr, 1000, false},
        {8, {210, 1, 1, 1, 1, 1, 1}, true, false, "game_starter_pack_bought", 200, false},
        {9, {510, 1, 1, 1, 1, 1, 1}, true, false, "game_starter_pack2_bought", 500, false},
        {10, {1010, 3, 3, 3, 3, 3, 3}, true, false, "game_starter_pack3_bought", 1000, false},
        {11, {2510, 5, 5, 5, 5, 5, 5}, true, false, "game_starter_pack4_bought", 2500, false},
        {12, {5010, 8, 8, 8, 8, 8, 8}, true, false, "game_starter_pack5_bought", 5000, false},
        {13, {135, 2, 0, 0, 0, 0, 0}, true, true, "bFirstPurchase", 125, false},
        {15, {10, 2, 2, 2, 2, 2, 2}, true, true, nullptr, 0, true},
        {0, {10, 0, 0, 0, 0, 0, 0}, false, false, nullptr, 0, false},
        {16, {10, 0, 0, 0, 0, 0, 0}, false, false, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        engine::UserDefault::useInMemoryStore();
        setDefaultInt("gold", 10);
        // Lives start below a maximum that is not the default, and their clock in the past, so a
        // refill shows in both: 1 becomes 6, and the time moves up to kNow.
        setDefaultInt("max_live", 6);
        setDefaultInt("lastHeart", 1);
        setDefaultInt("lastHeartTime", kNow - 100);
        ShopLayer* shop = openShop();
        // This only leaves the report; the grant happens when the shop runs its next frame.
        notifyItemBought(c.product);
        frames(1);
        EXPECT_EQ(stocks(), c.after);
        EXPECT_EQ(getDefaultBool("noads"), c.noAds);
        EXPECT_EQ(getDefaultInt("lastHeart"), c.lives ? 6 : 1);
        EXPECT_EQ(getDefaultInt("lastHeartTime"), c.lives ? kNow : kNow - 100);
        EXPECT_EQ(postedCount("flushHeart"), c.lives ? 1u : 0u);
        if (c.flag) {
            EXPECT_EQ(getDefaultInt(c.flag), 1) << c.flag;
        }
        // Product 7 grants coins and no boosters but still posts propflush, while 3 to 6 do not,
        // so the range goes by product number and not by what is granted.
        const bool flush = c.product >= 7 && c.product <= 15;
        EXPECT_EQ(postedCount("propflush"), flush ? 1u : 0u);
        EXPECT_EQ(postedCount("easeshowmoney"), c.coinsTip ? 1u : 0u);
        EXPECT_EQ(shop->getShopTips()->isShown(), c.coinsTip != 0);
        if (c.coinsTip) {
            EXPECT_EQ(shop->getShopTips()->getNumberLabel()->getString(), std::to_string(c.coinsTip));
        }
        EXPECT_EQ(shop->isPurchaseSuccessShown(), c.popup);
        EXPECT_EQ(getBoughtItemParm(), -1);
        // The stored key has to be cleared too: a product still pending in the store would be
        // granted again at the next start.
        EXPECT_EQ(getDefaultInt("game_bought_item"), -1);
    }
}

TEST_F(ShopTest, StarterPackProductMovesItemSevenOn) {
    ShopLayer* shop = openShop();
    notifyItemBought(8);
    frames(1);
    EXPECT_EQ(label(shop->getCoinItem(7), "num"), "$4.99");
    // Buying pack 5 must not make the item skip ahead, since the lowest pack not bought decides.
    notifyItemBought(12); // pack 5 before 2 … 4: item 7 still offers pack 2
    frames(1);
    EXPECT_EQ(label(shop->getCoinItem(7), "coin_num"), "500");
}

// Bought twice, the first-purchase offer grants twice; its item leaves the
// page the first time and stays away.
TEST_F(ShopTest, FirstPurchaseTwice) {
    ShopLayer* shop = openShop();
    engine::Node* item = shop->getCoinItem(8);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        // Lives and the no-ads flag are taken back before each purchase, otherwise the second
        // round would pass on what the first one left. Coins and jokers are kept and add up: 125
        // and 2, then 250 and 4.
        setDefaultInt("lastHeart", 0);
        setDefaultBool("noads", false);
        notifyItemBought(13);
        frames(1);
        EXPECT_EQ(getDefaultInt("gold"), 125 * time);
        EXPECT_EQ(getDefaultInt("jokerprop"), 2 * time);
        // No max_live is stored here, so the lives fill to the default of 5.
        EXPECT_EQ(getDefaultInt("lastHeart"), 5);
        EXPECT_TRUE(getDefaultBool("noads"));
        frames(31); // its leaving: 0.5 s
        EXPECT_FALSE(item->isVisible());
        // Both optional items are gone, 200 for each. The second purchase must not move the items
        // again, so the shift stays at -400.
        EXPECT_FLOAT_EQ(shop->getCoinItem(7)->getPositionY(), ShopLayer::kItemBaseY[6] - 400);
    }
}

// The piggy bank is broken by the scene (its payout observer); the shop only
// resets the notices, asks for the payout and greys item 9 when too little
// is left.
TEST_F(ShopTest, PiggyBankProductByContentAndPayout) {
    struct Case {
        int content;
        bool paidOut;
        bool enabledAfter;
    };
    // Item 9 stays enabled only if at least 300 is left after the product is handled: 450 paid out
    // leaves 0 and greys it, 450 not paid out leaves it enabled, and 250 is too little even when
    // nothing is paid.
    for (Case c : {Case{450, true, false}, Case{250, false, false}, Case{450, false, true}, Case{600, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.content << (c.paidOut ? " paid out" : " not paid out"));
        engine::UserDefault::useInMemoryStore();
        setDefaultBool("biggyBankOpen", true);
        setDefaultBool("piggy_bank_full_showen", true);
        setDefaultBool("piggy_bank_full_first", true);
        setBiggyBankGold(c.content);
        setDefaultInt("gold", 7);
        ShopLayer* shop = openShop();
        shop->show(ShopLayer::kCoinsPage);
        engine::RefPtr<engine::Node> scene = engine::Node::create();
        if (c.paidOut)
            engine::NotificationCenter::getInstance()->addObserver(scene, "showPiggyBankBuySuccess", [] {
                // The content is added to the balance before it is set to 0; the other way round
                // the player would get nothing.
                setDefaultInt("gold", getDefaultInt("gold") + getBiggyBankGold());
                setBiggyBankGold(0);
            });
        notifyItemBought(14);
        frames(1);
        EXPECT_EQ(postedCount("showPiggyBankBuySuccess"), 1u);
        EXPECT_EQ(getDefaultInt("gold"), c.paidOut ? 7 + c.content : 7) << "the shop adds no coins";
        EXPECT_FALSE(getDefaultBool("piggy_bank_full_showen"));
        EXPECT_FALSE(getDefaultBool("piggy_bank_full_first"));
        // This holds only if the shop looks at the content after asking for the payout. Checked
        // earlier, the 450 would still be there and the item would stay enabled.
        EXPECT_EQ(shop->getCoinBuyButton(9)->isEnabled(), c.enabledAfter);
        EXPECT_EQ(shop->getCoinItem(9)->findDescendant("mub_gray")->isVisible(), !c.enabledAfter);
        EXPECT_FALSE(shop->getShopTips()->isShown());
        // The notification center outlives the pass. An observer left behind would also pay out in
        // the passes that are meant to have no payout.
        engine::NotificationCenter::getInstance()->removeAllObservers(scene);
    }
}

// The title cannot break the piggy bank open: the product waits there and
// is granted by the next scene's shop.
TEST_F(ShopTest, PiggyBankWaitsForASceneThatPaysItOut) {
    gameType = 0;
    setDefaultBool("piggy_bank_full_showen", true);
    openShop();
    notifyItemBought(14);
    frames(2);
    // The report is kept and not dropped, and the untouched notice flag below shows that no part
    // of the grant has run.
    EXPECT_EQ(getBoughtItemParm(), 14);
    EXPECT_EQ(postedCount("showPiggyBankBuySuccess"), 0u);
    EXPECT_TRUE(getDefaultBool("piggy_bank_full_showen"));
    // Must be set before the shop is opened, because the new shop's first frame already decides
    // whether the product can be granted.
    gameType = 1;
    openShop(); // its first frame grants it
    EXPECT_EQ(getBoughtItemParm(), -1);
    EXPECT_FALSE(getDefaultBool("piggy_bank_full_showen"));
}

TEST_F(ShopTest, PurchaseSuccessfulPopupClosesWithOk) {
    ShopLayer* shop = openShop();
    notifyItemBought(15);
    // Gives the popup time to come in before its button is tapped.
    frames(66);
    PurchaseSuccessfulLayer* popup = shop->getPurchaseSuccessful();
    ASSERT_TRUE(popup->isShown());
    // Product 15 brings boosters and lives but no coins, so the popup shows no gold.
    EXPECT_FALSE(popup->getGoldImage()->isVisible());
    tap(popup->getOkButton());
    EXPECT_FALSE(shop->isPurchaseSuccessShown());
    EXPECT_EQ(played("Button"), 1);
}

TEST_F(ShopTest, BigPromotionRequestIsPassedOnOnce) {
    openShop();
    notifyShowOurBigAd(0);
    // Two frames, so that a request still standing after the first one would show up as a second
    // post.
    frames(2);
    EXPECT_EQ(postedCount("showOurBigAd"), 1u);
    EXPECT_EQ(getShowOurBigAdParm(), 0);
}

// --- the balance -------------------------------------------------------------------------

// Earned coins tick up on the coin page's label in steps of 48, 8 and 2 and
// land on the balance; spent coins show at once.
TEST_F(ShopTest, BalanceTickerSteps) {
    ShopLayer* shop = openShop();
    engine::Text* label = shop->getGoldText();
    ShopLayer::getgold(1000);
    std::vector<int> steps;
    int last = 0;
    // The limit of 200 steps ends the test with a failure instead of a hang if the ticker does not
    // arrive.
    while (shop->isEasingGold() && steps.size() < 200) {
        frames(1);
        const int shown = std::stoi(label->getString());
        steps.push_back(shown - last);
        last = shown;
    }
    EXPECT_EQ(last, 1000);
    // The 1000 coins take 106 frames: 11 x 48 = 528 leaves 472, then 47 x 8 = 376 leaves 96, then
    // 47 x 2 = 94 leaves the last 2. This has to be an assert, since the ranges below would run
    // past the end of a shorter list.
    ASSERT_EQ(steps.size(), 11u + 47 + 47 + 1);
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 11), std::vector<int>(11, 48));
    EXPECT_EQ(std::vector<int>(steps.begin() + 11, steps.begin() + 58), std::vector<int>(47, 8));
    EXPECT_EQ(std::vector<int>(steps.begin() + 58, steps.begin() + 105), std::vector<int>(47, 2));
    EXPECT_EQ(steps.back(), 2);

    EXPECT_TRUE(ShopLayer::paygold(999));
    EXPECT_EQ(label->getString(), "1") << "a payment shows at once";
    // A payment above the balance is refused as a whole: with 1 coin left, asking for 2 returns
    // false and takes nothing.
    EXPECT_FALSE(ShopLayer::paygold(2));
    EXPECT_EQ(getDefaultInt("gold"), 1);
}

TEST_F(ShopTest, CoinsTipScalesFiveDigitsAndHides) {
    ShopLayer* shop = openShop();
    ShopTips* tip = shop->getShopTips();
    // The five-digit number comes first, so the next ones also prove that the scale goes back to 1
    // and is not left at 0.65.
    for (auto [coins, scale] : {std::pair{12500, 0.65f}, std::pair{9999, 1.0f}, std::pair{5000, 1.0f}}) {
        tip->show(coins);
        EXPECT_EQ(tip->getNumberLabel()->getString(), std::to_string(coins));
        EXPECT_FLOAT_EQ(tip->getNumberLabel()->getScale(), scale) << coins;
    }
    EXPECT_EQ(played("buy_items"), 3);
    // Counted from the last show(): the tip is still there after 119 frames and gone after 121,
    // about two seconds at 60 frames a second.
    frames(119);
    EXPECT_TRUE(tip->isShown());
    frames(2);
    EXPECT_FALSE(tip->isShown());
}

TEST_F(ShopTest, TextsFollowTheLanguage) {
    ShopLayer* shop = openShop();
    I18N::LanguageId = I18N::German;
    // Setting the language alone does not rewrite texts already built; the shop fills them in
    // again on this notification.
    engine::NotificationCenter::getInstance()->postNotification("languageChange");
    EXPECT_EQ(label(shop->getBoostersPage(), "text_title"), I18N::getText(ShopLayer::kTextStore, I18N::German));
    EXPECT_EQ(shop->getShopTips()->getDescription()->getString(), I18N::getText(66, I18N::German));
    I18N::LanguageId = I18N::Japanese;
    engine::NotificationCenter::getInstance()->postNotification("languageChange");
    // Japanese changes the font as well as the words.
    EXPECT_EQ(dynamic_cast<engine::Text*>(shop->getCoinItem(7)->findDescendant("text_title"))->getFontName(), "Arial");
}

// A layout that cannot be read leaves its page out; the shop still grants.
TEST_F(ShopTest, MissingLayoutsLeaveThePagesOutButNotThePurchases) {
    engine::FileUtils::getInstance()->setSearchPaths({"/nonexistent/"}); // no assets at all
    // A layout cached by an earlier test would be found even without a search path, so the cache
    // has to go before the shop is built.
    engine::CSLoader::clearCache();
    ShopLayer* shop = openShop();
    // The file settings and the cache are shared by the whole program, so both are put back as
    // soon as the shop is built. Later tests would otherwise find no assets.
    engine::FileUtils::getInstance()->reset();
    engine::CSLoader::clearCache();
    EXPECT_EQ(shop->getCoinsPage(), nullptr);
    EXPECT_EQ(shop->getBoostersPage(), nullptr);
    // With no page to open, the call must pass quietly and leave the shop closed.
    shop->show(ShopLayer::kCoinsPage);
    EXPECT_FALSE(shop->isCoinsOpen());
    notifyItemBought(2);
    frames(1);
    // The grant may not depend on the coin page's label, which does not exist here: product 2
    // still brings its 500 coins and its report is cleared.
    EXPECT_EQ(getDefaultInt("gold"), 500);
    EXPECT_EQ(getBoughtItemParm(), -1);
}

} // namespace
