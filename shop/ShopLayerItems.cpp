// ShopLayer: the pages' items — building them from their layouts, the
// catalogue's labels, the starter-pack item, the coin page's layout and
// the piggy-bank item's states.

#include "shop/ShopLayer.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "map/PiggyBank.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPage.h"

#include <cstdio>
#include <string>

namespace {

std::string itemName(int n) { return "item" + std::to_string(n); }

// The format must hold exactly one int conversion. "X%d" needs at most 13 characters with its end
// mark, so 32 leave room, and snprintf would cut a longer text instead of writing past the buffer.
std::string formatted(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The labels of the starter-pack item's six boosters, in the order of
// shop::kBoosterKeys.
constexpr std::array<const char*, 6> kStarterBoosterLabels = {
    "joker_num", "refresh_num", "undo_num", "flip_num", "extra_num", "add_joker_num",
};

} // namespace

// --- building -------------------------------------------------------------------------

bool ShopLayer::buildBoostersPage() {
    const char* layout = m_pBoostersPage->getLayoutName();
    engine::Node* action = m_pBoostersPage->getActionNode();
    BoosterWidgets& w = m_boosters;
    w.close = findLayoutChild<engine::Button>(action, "btn_close", layout);
    w.title = findLayoutWidget<engine::Text>(action, "text_title", layout);
    engine::Node* items = findLayoutChild<engine::Node>(action, "items", layout);
    bool complete = w.close && w.title && items;
    // The loop stops at the first item that lacks a widget, which leaves the later entries null.
    for (int i = 0; i < kBoosterItemCount && complete; ++i) {
        w.items[i] = findLayoutChild<engine::Node>(items, itemName(i + 1), layout);
        w.buy[i] = findLayoutWidget<engine::Button>(w.items[i], "btn_buy", layout);
        w.price[i] = findLayoutWidget<engine::Text>(w.buy[i], "num", layout);
        // The price is looked up inside the button and the button inside the item, so finding the
        // innermost one stands for all three.
        complete = w.price[i] != nullptr;
    }
    // Returns before a listener is attached, so a refused page keeps no callback into this layer.
    if (!complete) return false;

    for (int i = 0; i < kBoosterItemCount; ++i) {
        // One handler serves the six buttons and receives only the sender, so the tag has to tell
        // the item. Entry 3 gets tag 4, the item that costs 275 coins.
        w.buy[i]->setTag(i + 1);
        w.buy[i]->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnBuyPropTouch(sender, type); });
    }
    w.close->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnColseTouchBoosters(sender, type); });
    return true;
}

bool ShopLayer::buildCoinsPage() {
    const char* layout = m_pCoinsPage->getLayoutName();
    engine::Node* action = m_pCoinsPage->getActionNode();
    CoinWidgets& w = m_coins;
    w.close = findLayoutChild<engine::Button>(action, "btn_close", layout);
    engine::Node* top = findLayoutChild<engine::Node>(action, "ui_top", layout);
    w.gold = findLayoutWidget<engine::Text>(top, "num", layout);
    w.title = findLayoutWidget<engine::Text>(top, "text_title", layout);
    w.scroll = findLayoutChild<engine::ScrollView>(action, "scrollview_1", layout);
    engine::Node* items = findLayoutChild<engine::Node>(w.scroll, "items", layout);
    // The scroll view needs no test of its own, because "items" is looked up inside it.
    bool complete = w.close && w.gold && w.title && items;
    for (int i = 0; i < kCoinItemCount && complete; ++i) {
        w.items[i] = findLayoutChild<engine::Node>(items, itemName(i + 1), layout);
        w.buy[i] = findLayoutWidget<engine::Button>(w.items[i], "btn_buy", layout);
        complete = w.buy[i] != nullptr;
    }
    // The look-ups below go into the entries of w.items and w.buy, so these must be complete
    // first.
    if (!complete) return false;

    for (int i = 0; i < static_cast<int>(w.packCoins.size()); ++i)
        w.packCoins[i] = findLayoutWidget<engine::Text>(w.items[i], "reneging_mub", layout);
    // Offset 2 leads from label entries 0 … 3 to item entries 2 … 5, which are items 3 … 6. These
    // are the coin packs for which productGrant sets noAds, so the two must change together.
    for (int i = 0; i < static_cast<int>(w.noAds.size()); ++i)
        w.noAds[i] = findLayoutWidget<engine::Text>(w.items[i + 2], "text_noads", layout);
    engine::Node* starter = w.items[6];
    w.starterTitle = findLayoutWidget<engine::Text>(starter, "text_title", layout);
    w.starterCoins = findLayoutWidget<engine::Text>(starter, "coin_num", layout);
    // Paired by index: label i shows the booster of shop::kBoosterKeys[i], so a change of order in
    // one list must be made in the other.
    for (size_t i = 0; i < w.starterBoosters.size(); ++i)
        w.starterBoosters[i] = findLayoutWidget<engine::Text>(starter, kStarterBoosterLabels[i], layout);
    w.starterPrice = findLayoutWidget<engine::Text>(w.buy[6], "num", layout);
    w.starterNoAds = findLayoutWidget<engine::Text>(starter, "text_noads", layout);
    w.firstPurchaseNum = findLayoutWidget<engine::Text>(w.items[7], "num_1", layout);
    w.firstPurchaseText = findLayoutWidget<engine::Text>(w.items[7], "text_des", layout);
    w.piggyNum = findLayoutWidget<engine::Text>(w.items[8], "num_1", layout);
    w.piggyText = findLayoutWidget<engine::Text>(w.items[8], "text_des", layout);
    w.piggyRed = findLayoutWidget<engine::Node>(w.items[8], "icon_red", layout);
    w.piggyGray = findLayoutWidget<engine::Node>(w.buy[8], "mub_gray", layout);
    w.piggyPrice = findLayoutWidget<engine::Node>(w.buy[8], "mub_1", layout);
    // The one place where the labels are tested. loadText, updateShopContent and refreshPiggyItem
    // use them unchecked, so a widget added to CoinWidgets has to join this test as well.
    for (engine::Text* label : w.packCoins) complete = complete && label;
    for (engine::Text* label : w.noAds) complete = complete && label;
    for (engine::Text* label : w.starterBoosters) complete = complete && label;
    complete = complete && w.starterTitle && w.starterCoins && w.starterPrice && w.starterNoAds &&
               w.firstPurchaseNum && w.firstPurchaseText && w.piggyNum && w.piggyText && w.piggyRed &&
               w.piggyGray && w.piggyPrice;
    if (!complete) return false;

    w.scroll->setScrollBarEnabled(false);
    for (int i = 0; i < kCoinItemCount; ++i) {
        w.buy[i]->setTag(i + 1);
        w.buy[i]->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnBuyCoinTouch(sender, type); });
    }
    w.close->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnColseTouchCoins(sender, type); });
    return true;
}

void ShopLayer::fillCatalogueLabels() {
    if (m_pBoostersPage) {
        // These prices come from m_anPropPrice, while shop::kBoosterItems lists the same six; a
        // price change has to be made in both.
        for (int i = 0; i < kBoosterItemCount; ++i) m_boosters.price[i]->setString(std::to_string(m_anPropPrice[i]));
    }
    if (!m_pCoinsPage) return;
    for (size_t i = 0; i < shop::kCoinPacks.size(); ++i)
        m_coins.packCoins[i]->setString(std::to_string(shop::kCoinPacks[i]));
    m_coins.firstPurchaseNum->setString(formatted("X%d", shop::kFirstPurchaseCoins));
    m_coins.piggyNum->setString(std::to_string(getBiggyBankGold()));
}

// --- the starter pack and the layout of the coin page ------------------------------------

int ShopLayer::storedNextStarterPack() {
    std::array<bool, shop::kStarterPacks.size()> bought{};
    // A flag counts as bought when its stored int is not 0. The first gap decides: with packs 1, 2
    // and 4 bought, the result is 3.
    for (size_t i = 0; i < bought.size(); ++i) bought[i] = getDefaultInt(shop::kStarterPacks[i].boughtKey) != 0;
    return shop::nextStarterPack(bought);
}

void ShopLayer::updateShopContent() {
    if (!m_pCoinsPage) return;
    // The pack number runs from 1 to 5, so minus 1 it is a valid entry, also once the five packs
    // are bought.
    const shop::StarterPackOffer& pack = shop::kStarterPacks[storedNextStarterPack() - 1];
    m_coins.starterCoins->setString(std::to_string(pack.coins));
    // The six labels share one count because a pack adds the same number of each booster; pack 4
    // shows X5 on each.
    for (engine::Text* label : m_coins.starterBoosters) label->setString(formatted("X%d", pack.eachBooster));
    char price[32];
    // The price is a float and 4.99f is not exact; rounding to two decimals gives "$4.99" again.
    std::snprintf(price, sizeof price, "$%1.2f", pack.price);
    m_coins.starterPrice->setString(price);
}

void ShopLayer::updateShowItemPos() {
    if (!m_pCoinsPage) return;
    const bool firstPurchaseBought = getDefaultBool("bFirstPurchase");
    const bool piggyOpen = getDefaultBool("biggyBankOpen");
    // Each item left out takes its height from the page; the others move
    // down by as much, so the top item stays at the top.
    const float shift = -kItemHeight * ((firstPurchaseBought ? 1 : 0) + (piggyOpen ? 0 : 1));
    // Heights are worked out from kItemBaseY and not from the current positions, so repeated calls
    // do not add up. With the first purchase bought and the piggy bank closed, the shift is -400:
    // item 7 moves from 1073 to 673 and the inner height falls from 2134 to 1734, which keeps item
    // 7 at 1061 below the top.
    for (int i = 0; i < kCoinItemCount; ++i) m_coins.items[i]->setPositionY(kItemBaseY[i] + shift);
    engine::Node* firstPurchase = m_coins.items[7];
    firstPurchase->setVisible(!firstPurchaseBought);
    // Has to follow the loop, which has just put item 8 at -672 - 200 = -872. With item 9 hidden
    // above it, that would leave a gap, so it is raised to -657.
    if (!firstPurchaseBought && !piggyOpen) firstPurchase->setPositionY(kFirstPurchaseAloneY);
    m_coins.items[8]->setVisible(piggyOpen);
    // The size is set before the jump, because where the top lies depends on the inner height.
    m_coins.scroll->setInnerContainerSize({kItemsWidth, kItemsFullHeight + shift});
    m_coins.scroll->jumpToTop();
}

// --- the piggy-bank item ------------------------------------------------------------------

void ShopLayer::refreshPiggyItem(PiggyState state) {
    if (!m_pCoinsPage) return;
    const int gold = getBiggyBankGold();
    CoinWidgets& w = m_coins;
    engine::Button* buy = w.buy[8];
    // The button, the price and the gray caption switch together on this one test, so the price
    // shows only while the button can be pressed.
    const bool buyable = gold >= kPiggyBankBuyMinimum;
    switch (state) {
    case PiggyState::Layout:
        buy->setEnabled(buyable);
        w.piggyPrice->setVisible(buyable);
        w.piggyGray->setVisible(!buyable);
        // At build the red icon needs a full bank, while the Show state lights it from the buying
        // minimum on. Gold that reaches the minimum but not the capacity therefore leaves it
        // hidden here and shows it once the shop is opened.
        w.piggyRed->setVisible(gold >= kPiggyBankCapacity);
        break;
    case PiggyState::Show:
        buy->setEnabled(buyable);
        w.piggyPrice->setVisible(buyable);
        w.piggyGray->setVisible(!buyable);
        w.piggyRed->setVisible(buyable);
        break;
    case PiggyState::AfterPurchase:
        // This state only switches the item off. Gold still at or above the minimum leaves the
        // button and icons as they were, and this break leaves just the switch, so the number
        // below is still updated.
        if (buyable) break;
        buy->setEnabled(false);
        w.piggyPrice->setVisible(false);
        w.piggyGray->setVisible(true);
        w.piggyRed->setVisible(false);
        break;
    }
    w.piggyNum->setString(std::to_string(gold));
}

// --- read access --------------------------------------------------------------------------

engine::Node* ShopLayer::getBoosterItem(int n) const {
    // The page pointer is tested as well as the range, because a failed build can leave entries
    // that belong to a removed page.
    return m_pBoostersPage && n >= 1 && n <= kBoosterItemCount ? m_boosters.items[n - 1] : nullptr;
}

engine::Button* ShopLayer::getBoosterBuyButton(int n) const {
    return m_pBoostersPage && n >= 1 && n <= kBoosterItemCount ? m_boosters.buy[n - 1] : nullptr;
}

engine::Node* ShopLayer::getCoinItem(int n) const {
    // Item numbers start at 1: item 9 is entry 8, while 0 and 10 give null.
    return m_pCoinsPage && n >= 1 && n <= kCoinItemCount ? m_coins.items[n - 1] : nullptr;
}

engine::Button* ShopLayer::getCoinBuyButton(int n) const {
    // Guarded like getCoinItem; a button returned here comes from a completed build, so it already
    // has its tag and listener.
    return m_pCoinsPage && n >= 1 && n <= kCoinItemCount ? m_coins.buy[n - 1] : nullptr;
}
