#pragma once
// What the shop sells and what each product grants: the boosters page's
// items, the coin packs, the five starter packs and the table of the
// products 1 … 15 that the host reports bought. Constant data and pure
// look-ups; ShopLayer applies them.

#include <array>

namespace shop {

// The six boosters whose stocks the shop fills, by their settings keys: the
// table's three ("jokerprop", "shuffleprop", "undoprop") and the level-start
// dialog's three ("booster_num_0" turnover, "booster_num_1" reserve,
// "booster_num_2" joker).
inline constexpr std::array<const char*, 6> kBoosterKeys = {
    "jokerprop", "shuffleprop", "undoprop", "booster_num_0", "booster_num_1", "booster_num_2",
};

// An item of the boosters page, bought with coins: `count` more of the
// booster under `key`, shown by the tip of kind `tip` (PropTips::show).
struct BoosterItem {
    int price;
    const char* key;
    int count;
    int tip;
};

// Items 1 … 6 in entries 0 … 5.
inline constexpr std::array<BoosterItem, 6> kBoosterItems = {{
    {800, "jokerprop", 10, 1},
    {600, "shuffleprop", 10, 2},
    {200, "undoprop", 10, 3},
    {275, "jokerprop", 3, 4},
    {200, "shuffleprop", 3, 5},
    {70, "undoprop", 3, 6},
}};

// Coins of the coin page's packs, items 1 … 6 (products 1 … 6).
inline constexpr std::array<int, 6> kCoinPacks = {150, 500, 1000, 2500, 5000, 12500};

// A starter pack: its bought flag, its coins, how many of each of the six
// boosters, and the price shown.
struct StarterPackOffer {
    const char* boughtKey;
    int coins;
    int eachBooster;
    float price;
};

// Packs 1 … 5 (products 8 … 12) in entries 0 … 4.
inline constexpr std::array<StarterPackOffer, 5> kStarterPacks = {{
    {"game_starter_pack_bought", 200, 1, 1.99f},
    {"game_starter_pack2_bought", 500, 1, 4.99f},
    {"game_starter_pack3_bought", 1000, 3, 15.99f},
    {"game_starter_pack4_bought", 2500, 5, 29.99f},
    {"game_starter_pack5_bought", 5000, 8, 69.99f},
}};

// The first-purchase offer (product 13): coins and jokers.
inline constexpr int kFirstPurchaseCoins = 125;
inline constexpr int kFirstPurchaseJokers = 2;
// Product 7, the starter-pack offer of the map.
inline constexpr int kStarterOfferCoins = 1000;
// Product 15, the map's planet gift pack: each of the six boosters.
inline constexpr int kPlanetGiftBoosters = 2;

// Product numbers with a role of their own.
inline constexpr int kProductStarterOffer = 7;
inline constexpr int kProductFirstStarterPack = 8; // … 12: starter packs 1 … 5
inline constexpr int kProductFirstPurchase = 13;
inline constexpr int kProductPiggyBank = 14;
inline constexpr int kProductPlanetGift = 15;

// What one product grants. Everything is 0 / false for a product number
// outside 1 … 15.
struct ProductGrant {
    int coins = 0;             // through ShopLayer::getgold, with the coins tip
    int eachBooster = 0;       // added to each of the six booster stocks
    int jokers = 0;            // added to "jokerprop" alone
    int starterPack = 0;       // 1 … 5: that pack's bought flag is set
    bool firstPurchase = false; // "bFirstPurchase" is set, item 8 leaves the page
    bool refillLives = false;
    bool noAds = false;
    bool propFlush = false;    // "propflush" is posted (booster counts changed)
    bool piggyBank = false;    // the piggy bank is broken (its own steps only)
    bool successPopup = false; // the purchase-successful popup opens
};

// The grant of product n.
ProductGrant productGrant(int n);

// The starter pack the coin page offers (1 … 5): the first whose bought flag
// is not set, pack 5 once all are.
int nextStarterPack(const std::array<bool, 5>& bought);

} // namespace shop
