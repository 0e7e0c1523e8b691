// ShopLayer: what the products grant, and the buy buttons of both pages.

#include "shop/ShopLayer.h"

#include "app/common/Helpers.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Button.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "map/AchievementLayer.h"
#include "map/Lives.h"
#include "shop/PropTips.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopTips.h"

#include <climits>

namespace {

// Achievements the shop's buttons reach.
constexpr int kAchievementBoosterBought = 8;
constexpr int kAchievementCoinPackTouched = 24;

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

void addToStock(const char* key, int count) {
    const int stock = getDefaultInt(key);
    // The limit is tested by subtraction, because adding first could overflow. With a stock of
    // INT_MAX - 2 and a count of 5, the stock exceeds INT_MAX - 5 and is set to INT_MAX. This
    // relies on count not being negative.
    setDefaultInt(key, stock > INT_MAX - count ? INT_MAX : stock + count);
}

} // namespace

// --- products ---------------------------------------------------------------------

void ShopLayer::handleItemBought(int n) {
    // The grant is a set of independent fields, so one product can give several things at once. A
    // field left at zero or false is skipped.
    const shop::ProductGrant grant = shop::productGrant(n);
    // This branch returns, so no other field of a piggy bank grant is applied.
    if (grant.piggyBank) {
        setDefaultBool("piggy_bank_full_showen", false);
        setDefaultBool("piggy_bank_full_first", false);
        post(Notifications::kShowPiggyBankBuySuccess);
        refreshPiggyItem(PiggyState::AfterPurchase);
        return;
    }

    if (grant.eachBooster > 0)
        for (const char* key : shop::kBoosterKeys) addToStock(key, grant.eachBooster);
    if (grant.jokers > 0) addToStock("jokerprop", grant.jokers);
    // Starter packs count from 1 and 0 means none, so pack 1 marks entry 0 of the table.
    if (grant.starterPack > 0) setDefaultInt(shop::kStarterPacks[grant.starterPack - 1].boughtKey, 1);
    if (grant.firstPurchase) setDefaultBool("bFirstPurchase", true);
    if (grant.propFlush) post(Notifications::kPropFlush);
    // Runs after the bought key is stored, so content rebuilt from the settings already sees the
    // pack as bought.
    if (grant.starterPack > 0) updateShopContent();
    if (grant.firstPurchase) removeFirstPurchaseItem();
    if (grant.successPopup) showLayerPurchaseSuccessful();

    if (grant.coins > 0) {
        getgold(grant.coins);
        // The tip is optional; the coins are credited before it and do not depend on it.
        if (m_pShopTips) m_pShopTips->show(grant.coins);
    }
    if (grant.refillLives) refillLives();
    if (grant.noAds) setDefaultBool("noads", true);
}

void ShopLayer::refillLives() {
    setDefaultInt("lastHeart", getMaxLives());
    setDefaultInt("lastHeartTime", getTimeSec());
    // Posted last, so observers find both the full count and its new time stored.
    post(Notifications::kFlushHeart);
}

void ShopLayer::removeFirstPurchaseItem() {
    engine::Node* item = getCoinItem(8);
    if (!item) return;
    // Ends whatever the item is still running, so a repeated call restarts the leaving animation
    // and does not stack a second one.
    item->stopAllActions();
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kFirstPurchaseLeaveSeconds, 0.1f),
                              engine::FadeOut::create(kFirstPurchaseLeaveSeconds)),
        engine::CallFunc::create([this, item] {
            updateShowItemPos();
            // The item is hidden, not removed: the node stays in place at the scale of 0.1 and
            // zero opacity that the animation left.
            item->setVisible(false);
        })));
}

// --- buy buttons ------------------------------------------------------------------

void ShopLayer::onBtnBuyPropTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != engine::Widget::TouchEventType::ENDED || !button) return;
    const int item = button->getTag();
    // The tag is the item number and counts from 1. It is checked before it indexes the price and
    // bundle tables, where tag 3 reads entry 2.
    if (item < 1 || item > kBoosterItemCount) return;
    // The coins and the bundle are stored together, or neither is.
    engine::UserDefault::Transaction purchase;
    // A refused payment returns before the commit, so nothing is added to the stock.
    if (!paygold(m_anPropPrice[item - 1])) {
        playSoundEffect("CantPick");
        return;
    }
    playSoundEffect("buy_items");
    AchievementLayer::ReachAchievementIfNone(kAchievementBoosterBought);
    const shop::BoosterItem& bundle = shop::kBoosterItems[item - 1];
    addToStock(bundle.key, bundle.count);
    // Committed before the tip and the notification, so observers of kPropFlush run when the
    // purchase is complete.
    purchase.commit();
    if (m_pPropTips) m_pPropTips->show(bundle.tip);
    post(Notifications::kPropFlush);
}

void ShopLayer::onBtnBuyCoinTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != engine::Widget::TouchEventType::ENDED || !button) return;
    const int item = button->getTag();
    if (item < 1 || item > kCoinItemCount) return;
    playSoundEffect("Button");
    AchievementLayer::ReachAchievementIfNone(kAchievementCoinPackTouched);
    int product = item; // coin packs 1 … 6
    if (item == 7) {
        // The next pack also counts from 1: a value of 1 gives the first starter product itself, 2
        // the one after it.
        product = shop::kProductFirstStarterPack + storedNextStarterPack() - 1;
    } else if (item == 8) {
        product = shop::kProductFirstPurchase;
    } else if (item == 9) {
        product = shop::kProductPiggyBank;
    }
    // This is a request and grants nothing; handleItemBought applies the product. The product
    // number is added to the base code, so the coin pack with tag 3 sends kMsgBuyProduct + 3.
    sendMesseageToAndroid(kMsgBuyProduct + product);
}
