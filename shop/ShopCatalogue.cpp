/*
 * Two pure look-ups over the catalogue's tables: one turns a product number into a filled grant
 * record, the other turns the bought flags into the number of the pack to offer. Neither stores or
 * posts anything, so applying the result is left to the caller.
 */
#include "shop/ShopCatalogue.h"

namespace shop {

ProductGrant productGrant(int n) {
    ProductGrant grant;
    if (n >= 1 && n <= static_cast<int>(kCoinPacks.size())) {
        grant.coins = kCoinPacks[n - 1];
        // Packs 1 and 2 give coins only; product 3 gives 1000 coins and also sets noAds.
        grant.noAds = n >= 3;
    } else if (n == kProductStarterOffer) {
        grant.coins = kStarterOfferCoins;
        grant.noAds = grant.propFlush = true;
    } else if (n >= kProductFirstStarterPack && n < kProductFirstStarterPack + static_cast<int>(kStarterPacks.size())) {
        const StarterPackOffer& pack = kStarterPacks[n - kProductFirstStarterPack];
        // Product 10 reads entry 2 and reports pack 3.
        grant.starterPack = n - kProductFirstStarterPack + 1;
        grant.coins = pack.coins;
        grant.eachBooster = pack.eachBooster;
        grant.noAds = grant.propFlush = true;
    } else if (n == kProductFirstPurchase) {
        grant.coins = kFirstPurchaseCoins;
        grant.jokers = kFirstPurchaseJokers;
        grant.firstPurchase = grant.refillLives = grant.noAds = grant.propFlush = true;
    } else if (n == kProductPiggyBank) {
        grant.piggyBank = true;
    } else if (n == kProductPlanetGift) {
        grant.eachBooster = kPlanetGiftBoosters;
        grant.successPopup = grant.refillLives = grant.noAds = grant.propFlush = true;
    }
    return grant;
}

int nextStarterPack(const std::array<bool, 5>& bought) {
    for (int i = 0; i < static_cast<int>(bought.size()); ++i)
        if (!bought[i]) return i + 1;
    // All flags set gives 5, so the result minus 1 stays a valid entry.
    return static_cast<int>(bought.size());
}

} // namespace shop
