/*
 * Asks the player to confirm a simulated purchase. purchaseQuestion() looks up the product's grant
 * and words it as a sentence; askSimulatedPurchase() shows that text in a message box that blocks
 * until it is answered. Only an explicit choice to buy counts as consent.
 */
#include "desktop/app/PurchaseDialog.h"

#include "engine/core/Log.h"
#include "shop/ShopCatalogue.h"

#include <string>
#include <vector>

namespace desktop {

namespace {

// 1 gives "1 coin", 5 gives "5 coins".
std::string count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

enum Choice { kCancel = 0, kBuy = 1 };

} // namespace

std::string purchaseQuestion(int product) {
    const shop::ProductGrant grant = shop::productGrant(product);
    std::vector<std::string> parts;
    if (grant.coins) parts.push_back(count(grant.coins, "coin", "coins"));
    if (grant.eachBooster) parts.push_back(count(grant.eachBooster, "of each of the six boosters", "of each of the six boosters"));
    if (grant.jokers) parts.push_back(count(grant.jokers, "joker", "jokers"));
    if (grant.piggyBank) parts.push_back("the coins in the piggy bank");
    if (grant.refillLives) parts.push_back("full lives");
    if (grant.noAds) parts.push_back("no more ads");
    std::string contents;
    // Parts are joined as in prose: two give "a and b", three give "a, b and c".
    for (size_t i = 0; i < parts.size(); ++i)
        contents += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    if (contents.empty()) contents = "nothing (the game knows no such product)";
    return "This is a simulated purchase: the desktop program sells nothing, no store is asked and no money is "
           "involved.\n\nBuy product " + std::to_string(product) + " for the game to grant: " + contents + "?";
}

bool askSimulatedPurchase(SDL_Window* window, int product) {
    const std::string question = purchaseQuestion(product);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kBuy, "Buy (simulated)"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, "Simulated purchase", question.c_str(),
                                 SDL_arraysize(buttons), buttons, nullptr};
    // The ids come from the button table above, not from the buttons' positions.
    int choice = kCancel;
    if (SDL_ShowMessageBox(&box, &choice) != 0) {
        engine::log("desktop: the purchase question cannot be shown (%s); declined", SDL_GetError());
        return false;
    }
    // Comparing with kBuy also declines the -1 that SDL reports when the box is closed without a
    // button.
    return choice == kBuy;
}

} // namespace desktop
