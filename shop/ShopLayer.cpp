// ShopLayer: the coin operations, creation, opening and closing the pages,
// the balance ticker and the host's reports.

#include "shop/ShopLayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "shop/PropTips.h"
#include "shop/PurchaseSuccessfulLayer.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopOwner.h"
#include "shop/ShopPage.h"
#include "shop/ShopTips.h"

#include <climits>
#include <string>

namespace {

// What getBoughtItemParm returns while no product is pending, as checkBoughtItem reads it.
constexpr int kNoPurchase = -1;
// Above the pages: the purchase-successful popup, then the two tips.
constexpr int kPopupZ = 10;
constexpr int kTipsZ = 20;

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

} // namespace

// --- coins ----------------------------------------------------------------------

bool ShopLayer::paygold(int price) {
    // Static, so it has no access to a page or a label: the shops learn of the outcome through the
    // notifications they observe. The caller only has to look at the result and hand over the
    // goods on true.
    const int gold = getDefaultInt("gold");
    if (gold < price) {
        post(Notifications::kShowGoldShop);
        return false;
    }
    // Stored before the post, because showGold takes the balance from the store and not from the
    // notification.
    setDefaultInt("gold", gold - price);
    post(Notifications::kShowMoney);
    return true;
}

void ShopLayer::getgold(int amount) {
    const int gold = getDefaultInt("gold");
    // The limit is tested by subtraction, since gold + amount could overflow, which is undefined
    // for int. The test amount > 0 comes first because INT_MAX minus a negative amount would
    // overflow too. With gold at INT_MAX - 100 and amount 150, gold exceeds INT_MAX - 150 and
    // INT_MAX is stored.
    setDefaultInt("gold", amount > 0 && gold > INT_MAX - amount ? INT_MAX : gold + amount);
    post(Notifications::kEaseShowMoney);
}

// --- creation -----------------------------------------------------------------------

bool ShopLayer::init() {
    if (!Layer::init()) return false;
    setName("ShopLayer");

    if (engine::RefPtr<ShopPage> page = ShopPage::create(kBoostersLayout, "boosters")) {
        addChild(page);
        m_pBoostersPage = page.get();
        // The builder works through m_pBoostersPage, so the member is set before the call. When
        // the build fails it goes back to null, and that null is what the rest of the class tests.
        // The widget pointers in m_boosters may be partly filled by then, so they must not be used
        // as the test.
        if (!buildBoostersPage()) {
            engine::log("%s: the boosters page is left out", kBoostersLayout);
            page->removeFromParent();
            m_pBoostersPage = nullptr;
        }
    }
    if (engine::RefPtr<ShopPage> page = ShopPage::create(kCoinsLayout, "coins")) {
        addChild(page);
        m_pCoinsPage = page.get();
        if (!buildCoinsPage()) {
            engine::log("%s: the coin page is left out", kCoinsLayout);
            page->removeFromParent();
            m_pCoinsPage = nullptr;
        }
    }
    // Above the pages, and shown whether or not the coin page is open (the
    // map's planet gift is bought from outside the shop).
    if (engine::RefPtr<PurchaseSuccessfulLayer> popup = PurchaseSuccessfulLayer::create()) {
        addChild(popup, kPopupZ);
        m_pPurchaseSuccessful = popup.get();
    }
    if (engine::RefPtr<ShopTips> tips = ShopTips::create()) {
        addChild(tips, kTipsZ);
        m_pShopTips = tips.get();
    }
    if (engine::RefPtr<PropTips> tips = PropTips::create()) {
        addChild(tips, kTipsZ);
        m_pPropTips = tips.get();
    }

    // These write through the widget pointers the builders collected, so they come after both
    // pages are settled. A page left out is skipped by its null pointer.
    fillCatalogueLabels();
    showGold();
    updateShowItemPos();
    updateShopContent();
    refreshPiggyItem(PiggyState::Layout);
    loadText();

    // Registered once the pages and labels are final, so the handlers find the shop fully built.
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, Notifications::kShowGoldShop, [this] { onShowGoldShop(); });
    center->addObserver(this, Notifications::kShowMoney, [this] { showGold(); });
    center->addObserver(this, Notifications::kEaseShowMoney, [this] { easeShowGold(); });
    center->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    schedule([this](float dt) { updateEaseShowGold(dt); }, 0, "shopUpdate");
    return true;
}

void ShopLayer::loadText() {
    const char* titleFont = I18N::getTitleFont(I18N::LanguageId);
    const char* bodyFont = I18N::getBodyFont(I18N::LanguageId);
    auto set = [](engine::Text* label, const char* font, int id) {
        label->setFontName(font);
        setTextStringAndScale(label, id);
    };
    if (m_pBoostersPage) set(m_boosters.title, titleFont, kTextStore);
    // The labels below are used without null tests because buildCoinsPage refuses a page that
    // lacks one of them.
    if (!m_pCoinsPage) return;
    set(m_coins.title, titleFont, kTextAddCoins);
    set(m_coins.starterTitle, titleFont, kTextStarterPack);
    set(m_coins.starterNoAds, bodyFont, kTextNoAds);
    for (engine::Text* label : m_coins.noAds) set(label, bodyFont, kTextNoAds);
    set(m_coins.firstPurchaseText, bodyFont, kTextFirstPurchase);
    set(m_coins.piggyText, titleFont, kTextPiggyBank);
}

// --- opening and closing ----------------------------------------------------------------

void ShopLayer::show(int page) {
    sendMesseageToAndroid(kMsgPlacement2Hide);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    sendMesseageToAndroid(kMsgPlacement3Show);
    // Kept even when no page opens for the number, so it tells what was asked for; isBoostersOpen
    // and isCoinsOpen tell what is open.
    m_nShownPage = page;
    if (page == kBoostersPage && m_pBoostersPage) m_pBoostersPage->open(0, kOpenEndFrame);
    if (page == kCoinsPage && m_pCoinsPage) m_pCoinsPage->open(0, kOpenEndFrame);
    if (m_pCoinsPage) m_coins.piggyNum->setString(std::to_string(getBiggyBankGold()));
    post(Notifications::kGameTargetVisbleChange);
    refreshPiggyItem(PiggyState::Show);
}

void ShopLayer::hide() {
    // A false from close ends the call here, so neither the host code nor the notifications go out
    // for a page that did not close.
    if (!m_pBoostersPage || !m_pBoostersPage->close(kBoostersCloseStartFrame, kBoostersCloseEndFrame)) return;
    sendMesseageToAndroid(kMsgPlacement3Hide);
    post(Notifications::kGameTargetVisbleChange);
    post(Notifications::kCloseNewGameBtnNode);
}

void ShopLayer::hideCoins() {
    if (!m_pCoinsPage || !m_pCoinsPage->close(kCoinsCloseStartFrame, kCoinsCloseEndFrame)) return;
    sendMesseageToAndroid(kMsgPlacement3Hide);
    post(Notifications::kGameTargetVisbleChange);
    if (gameType == 0) {
        post(Notifications::kShowNewGameBtnNode);
        return;
    }
    // The parent need not be a ShopOwner. The cast then gives null, and only an open boosters page
    // can still call for the button.
    auto* owner = dynamic_cast<ShopOwner*>(getParent());
    // Example: a booster that is too dear makes paygold open the coin page over the boosters page;
    // closing the coin page finds the boosters page open and the button returns. If the coin page
    // was opened alone off the title, with no popup under it, the call ends here.
    if (!isBoostersOpen() && !(owner && owner->isPopupUnderShopOpen())) return;
    if (owner) {
        owner->ShowNewGameBtnNode();
    } else {
        post(Notifications::kShowNewGameBtnNode);
    }
}

void ShopLayer::onShowGoldShop() {
    show(kCoinsPage);
    post(Notifications::kCloseNewGameBtnNode);
}

void ShopLayer::onBtnColseTouchCoins(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    hideCoins();
}

void ShopLayer::onBtnColseTouchBoosters(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    hide();
}

bool ShopLayer::isBoostersOpen() const { return m_pBoostersPage && m_pBoostersPage->isShown(); }
bool ShopLayer::isCoinsOpen() const { return m_pCoinsPage && m_pCoinsPage->isShown(); }
bool ShopLayer::isPurchaseSuccessShown() const { return m_pPurchaseSuccessful && m_pPurchaseSuccessful->isShown(); }

void ShopLayer::showLayerPurchaseSuccessful() {
    if (m_pPurchaseSuccessful) m_pPurchaseSuccessful->show();
}

// --- the balance --------------------------------------------------------------------

void ShopLayer::showGold() {
    // The counter is set even without a coin page, since easeShowGold takes its starting number
    // from it.
    m_gold.showAt(getDefaultInt("gold"));
    if (m_pCoinsPage) m_coins.gold->setString(std::to_string(m_gold.shown()));
}

// Starts from the number now shown, not from the previous balance, so a second gain during the
// ticking causes no jump: at 180 on the way to 300, a gain of 50 makes it tick from 180 to 350.
void ShopLayer::easeShowGold() { m_gold.easeTo(m_gold.shown(), getDefaultInt("gold")); }

void ShopLayer::updateEaseShowGold(float dt) {
    checkBoughtItem(dt);
    // step stands first in the condition, so the counter advances even when there is no coin page
    // to show it.
    if (m_gold.step() && m_pCoinsPage) m_coins.gold->setString(std::to_string(m_gold.shown()));
}

// --- the host's reports -------------------------------------------------------------

void ShopLayer::checkBoughtItem(float /*dt*/) {
    // The title pays out no piggy bank: that product waits for the map or
    // the table, whose scenes break the piggy bank open.
    auto grantsHere = [](int product) {
        return product != kNoPurchase && !(product == shop::kProductPiggyBank && gameType == 0);
    };
    // A first look without a transaction, as this runs in each frame and mostly finds nothing. Its
    // answer only decides whether to open one; the product granted is the one read again inside.
    if (grantsHere(getBoughtItemParm())) {
        engine::UserDefault::Transaction grant;
        // Read again under the store's lock, which a host thread's report
        // waits for: it lands wholly before this read or after the reset.
        const int product = getBoughtItemParm();
        if (grantsHere(product)) {
            handleItemBought(product);
            // Must stay inside the transaction with the grant. Clearing after the commit would let
            // a process killed in between grant the product again at the next start.
            resetBoughtItemParam();
            if (!grant.commit()) {
                engine::log("shop: the grant of product %d was not stored; it stays pending", product);
                // The reset above has already cleared the product, and a failed commit stores
                // nothing, so it is put back by hand for the next frame to try again.
                restoreBoughtItemParam(product);
            }
        }
    }
    if (getShowOurBigAdParm() != 0) {
        handleShowOurBigAd(getShowOurBigAdParm());
        // Cleared once it is passed on; otherwise the next frame would post the same request
        // again.
        resetShowOurBigAdParm();
    }
}

void ShopLayer::handleShowOurBigAd(int /*param*/) { post(Notifications::kShowOurBigAd); }
