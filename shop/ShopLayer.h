#pragma once
// The shop of a scene. Every scene (title, map, table) keeps one as a
// hidden child; it opens on one of its two pages, and it is where the
// products that the host reports bought are granted.
//
// Pages: the boosters page ("layer_store_boosters.csb": six booster
// bundles for coins) and the coin page ("layer_store_coins.csb": six coin
// packs, the next starter pack, the first-purchase offer and the piggy
// bank, bought with real money through the host, in a scroll view under
// the balance). Each page is a dialog of its own, named "ShopLayer:boosters"
// and "ShopLayer:coins", modal while open. Above them the shop holds the
// purchase-successful popup, the coins tip (ShopTips) and the boosters tip
// (PropTips), which show whether a page is open or not.
//
// Every frame (scheduled by init, so no scene calls in) the shop applies a
// purchase that the host has reported (checkBoughtItem) and ticks its
// balance label. A reported product is granted exactly once: its grant and
// the clearing of the pending product are one store transaction, so a
// process killed before, during or after the grant grants it at the next
// start or has granted it already. A pending product found at start-up is
// granted at the first frame of the first scene (the piggy bank at the
// first frame of a scene that pays it out).
//
// A page whose layout is missing or incomplete is left out (logged): show
// then opens nothing for it, and everything else, purchases included,
// works as before.
//
// Sections of the implementation:
//   ShopLayer.cpp         — coins, creation, pages opening and closing, the
//                           balance ticker, the host's reports
//   ShopLayerItems.cpp    — building the pages' items, the starter-pack
//                           item, the coin page's layout, the piggy item
//   ShopLayerProducts.cpp — the products' grants and the buy buttons

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "table/hud/GoldCounter.h"

#include <array>

namespace engine {
class Button;
class ScrollView;
class Text;
} // namespace engine

class PropTips;
class PurchaseSuccessfulLayer;
class ShopPage;
class ShopTips;

class ShopLayer : public engine::Layer {
public:
    static constexpr int kBoostersPage = 2;
    static constexpr int kCoinsPage = 3;
    static constexpr const char* kBoostersLayout = "layer_store_boosters.csb";
    static constexpr const char* kCoinsLayout = "layer_store_coins.csb";
    static constexpr int kBoosterItemCount = 6;
    static constexpr int kCoinItemCount = 9;
    // Timelines: both pages open with 0 … 145; the boosters page closes with
    // 145 … 165, the coin page with 155 … 175.
    static constexpr int kOpenEndFrame = 145;
    static constexpr int kBoostersCloseStartFrame = 145;
    static constexpr int kBoostersCloseEndFrame = 165;
    static constexpr int kCoinsCloseStartFrame = 155;
    static constexpr int kCoinsCloseEndFrame = 175;
    // Coin prices of the boosters page's items 1 … 6.
    static constexpr std::array<int, kBoosterItemCount> m_anPropPrice = {800, 600, 200, 275, 200, 70};
    // The coin page's items (item n in entry n − 1): their base heights in
    // the "items" container, the inner heights of the scroll view.
    static constexpr std::array<float, kCoinItemCount> kItemBaseY = {-253.69f, -46.84f, 583.82f, 789.78f, 160.67f,
                                                                     375.07f,  1073.0f, -672.0f, -462.99f};
    static constexpr float kItemsWidth = 720;
    static constexpr float kItemsFullHeight = 2134;
    // What an item left out takes from the page.
    static constexpr float kItemHeight = 200;
    // Item 8 stands here when item 9 is left out too.
    static constexpr float kFirstPurchaseAloneY = -657;
    // Seconds of the first-purchase item's leaving.
    static constexpr float kFirstPurchaseLeaveSeconds = 0.5f;
    // Texts (ids).
    static constexpr int kTextStore = 85;
    static constexpr int kTextAddCoins = 86;
    static constexpr int kTextStarterPack = 82;
    static constexpr int kTextNoAds = 83;
    static constexpr int kTextFirstPurchase = 14;
    static constexpr int kTextPiggyBank = 106;

    // The only ways the balance ("gold") changes, each written to the store
    // at once.
    // Spends `price` coins: with fewer than `price` it posts "showGoldShop"
    // (the coin page opens) and returns false, the balance unchanged; else
    // it stores "gold" − price, posts "showmoney" and returns true. A price
    // equal to the balance succeeds and leaves 0.
    static bool paygold(int price);
    // Adds `amount` coins (no upper bound; the sum saturates at INT_MAX) and
    // posts "easeshowmoney".
    static void getgold(int amount);

    // Never null: a shop without its pages still grants purchases.
    static engine::RefPtr<ShopLayer> create() { return engine::makeRef<ShopLayer>(); }
    // Builds both pages closed, the tips and the popup; fills the labels,
    // the balance, the coin page's layout and the starter-pack item;
    // observes "showGoldShop", "showmoney", "easeshowmoney" and
    // "languageChange"; schedules updateEaseShowGold every frame.
    bool init() override;

    // The scene's card-back tab (the map passes 1). This shop sells no card
    // backs, so the tab is only kept.
    void setCardTab(int tab) { m_nCardTab = tab; }
    int getCardTab() const { return m_nCardTab; }

    // Page 2 opens the boosters page, 3 the coin page (frames 0 … 145); any
    // other page opens nothing. Always: sends the codes 23, 21, 24, shows
    // the piggy gold on item 9, posts "GameTargetVisbleChange" and refreshes
    // item 9 (the states of opening).
    void show(int page);
    // Closes the boosters page, only while it is open: code 25, frames
    // 145 … 165, posts "GameTargetVisbleChange" and "closeNewGameBtnNode".
    void hide();
    // Closes the coin page, only while it is open: code 25, frames 155 …
    // 175, posts "GameTargetVisbleChange", then brings the floating
    // new-game button back — on the title always ("ShowNewGameBtnNode"),
    // elsewhere only while the boosters page or a popup of the owning scene
    // (ShopOwner) that raised it is still open.
    void hideCoins();
    // The page last asked for by show, 0 before any.
    int getShownPage() const { return m_nShownPage; }

    // Grants product n (1 … 15; others grant nothing), in this order: its
    // boosters, its keys, "propflush" and the refresh of its item; its
    // coins through getgold, with the coins tip; the lives refill; no ads.
    // Product 14 only resets the two full-piggy notices, posts
    // "showPiggyBankBuySuccess" (the scene pays out) and refreshes item 9.
    void handleItemBought(int n);
    // A pending purchase is granted and cleared in one store transaction
    // (when its commit fails nothing is stored and the product stays
    // pending for the next frame); the piggy bank (product 14) stays pending
    // on the title, which cannot pay it out, until the map or the table
    // runs. Then a pending request for the game's own big promotion is
    // passed on (handleShowOurBigAd) and cleared.
    void checkBoughtItem(float dt);
    // Posts "showOurBigAd"; the argument is not used.
    void handleShowOurBigAd(int param);
    // Every frame: checkBoughtItem, then one step of the balance ticker.
    void updateEaseShowGold(float dt);
    // "showmoney": the balance label shows "gold" at once.
    void showGold();
    // "easeshowmoney": the label ticks from what it shows to "gold".
    void easeShowGold();
    // Item 7 shows the next starter pack: its coins, its count of each
    // booster ("X%d") and its price ("$%1.2f").
    void updateShopContent();
    // Places the coin page's items by "bFirstPurchase" and "biggyBankOpen":
    // the first-purchase item leaves once bought, the piggy item shows
    // only once the piggy bank is open, and the rest close up.
    void updateShowItemPos();
    // Opens the purchase-successful popup.
    void showLayerPurchaseSuccessful();
    // Titles and captions in the current language; at build and on
    // "languageChange".
    void loadText();

    // Buy buttons (their tag is the item number) and close buttons; they
    // act when the touch ends.
    void onBtnBuyPropTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnBuyCoinTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnColseTouchCoins(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnColseTouchBoosters(engine::Ref* sender, engine::Widget::TouchEventType type);
    // "showGoldShop": opens the coin page, then posts "closeNewGameBtnNode".
    void onShowGoldShop();

    // --- read access for the driver and tests -----------------------------
    bool isBoostersOpen() const;
    bool isCoinsOpen() const;
    bool isPurchaseSuccessShown() const;
    // Null when that part could not be built.
    ShopPage* getBoostersPage() const { return m_pBoostersPage; }
    ShopPage* getCoinsPage() const { return m_pCoinsPage; }
    ShopTips* getShopTips() const { return m_pShopTips; }
    PropTips* getPropTips() const { return m_pPropTips; }
    PurchaseSuccessfulLayer* getPurchaseSuccessful() const { return m_pPurchaseSuccessful; }
    // Item n (1 … 6 boosters, 1 … 9 coins) and its buy button; null outside.
    engine::Node* getBoosterItem(int n) const;
    engine::Button* getBoosterBuyButton(int n) const;
    engine::Node* getCoinItem(int n) const;
    engine::Button* getCoinBuyButton(int n) const;
    engine::ScrollView* getCoinsScroll() const { return m_coins.scroll; }
    engine::Text* getGoldText() const { return m_coins.gold; }
    int getShownGold() const { return m_gold.shown(); }
    bool isEasingGold() const { return m_gold.isEasing(); }

private:
    // The states of item 9: at build, at each show, after product 14.
    enum class PiggyState { Layout, Show, AfterPurchase };

    struct BoosterWidgets {
        engine::Button* close = nullptr;
        engine::Text* title = nullptr;
        std::array<engine::Node*, kBoosterItemCount> items{};
        std::array<engine::Button*, kBoosterItemCount> buy{};
        std::array<engine::Text*, kBoosterItemCount> price{};
    };
    struct CoinWidgets {
        engine::Button* close = nullptr;
        engine::Text* title = nullptr;
        engine::Text* gold = nullptr;
        engine::ScrollView* scroll = nullptr;
        std::array<engine::Node*, kCoinItemCount> items{};
        std::array<engine::Button*, kCoinItemCount> buy{};
        std::array<engine::Text*, 6> packCoins{};      // items 1 … 6: "reneging_mub"
        std::array<engine::Text*, 4> noAds{};          // items 3 … 6
        engine::Text* starterTitle = nullptr;           // item 7
        engine::Text* starterCoins = nullptr;
        std::array<engine::Text*, 6> starterBoosters{}; // in the order of shop::kBoosterKeys
        engine::Text* starterPrice = nullptr;
        engine::Text* starterNoAds = nullptr;
        engine::Text* firstPurchaseNum = nullptr;       // item 8
        engine::Text* firstPurchaseText = nullptr;
        engine::Text* piggyNum = nullptr;               // item 9
        engine::Text* piggyText = nullptr;
        engine::Node* piggyRed = nullptr;
        engine::Node* piggyGray = nullptr;
        engine::Node* piggyPrice = nullptr;
    };

    // Each answers whether the page's layout holds every widget; the page
    // is left out otherwise.
    bool buildBoostersPage();
    bool buildCoinsPage();
    void fillCatalogueLabels();
    void refreshPiggyItem(PiggyState state);
    // The starter pack item 7 offers, by the stored bought flags (1 … 5).
    static int storedNextStarterPack();
    // Product 13: the first-purchase item shrinks and fades, then the page
    // closes up.
    void removeFirstPurchaseItem();
    void refillLives();

    ShopPage* m_pBoostersPage = nullptr;
    ShopPage* m_pCoinsPage = nullptr;
    ShopTips* m_pShopTips = nullptr;
    PropTips* m_pPropTips = nullptr;
    PurchaseSuccessfulLayer* m_pPurchaseSuccessful = nullptr;
    BoosterWidgets m_boosters;
    CoinWidgets m_coins;
    GoldCounter m_gold;
    int m_nShownPage = 0;
    int m_nCardTab = 0;
};
