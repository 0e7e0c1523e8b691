// Commands of the shop of the running scene: open a page, touch an item's
// buy button, read what the pages and the tips show.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "shop/PropTips.h"
#include "shop/ShopLayer.h"
#include "shop/ShopTips.h"

#include <string>
#include <vector>

namespace {

using Interp = CommandInterpreter;
using json = nlohmann::ordered_json;

// Null when the scene has no such node or it is of another class, so each caller tests the result
// before use.
ShopLayer* runningShop(DriverSession& s) { return dynamic_cast<ShopLayer*>(s.findNode("ShopLayer", false)); }

// Visible from `node` up to, not including, `top`.
bool visibleUpTo(const engine::Node* node, const engine::Node* top) {
    // Tests `node` itself but not `top`, and nothing above it: a closed page therefore does not
    // hide the labels of its items. If `top` is no ancestor, the walk goes on to the root and ends
    // there.
    for (; node && node != top; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The strings of the labels an item shows, depth first.
void collectLabels(engine::Node* node, engine::Node* item, std::vector<std::string>& out) {
    // A hidden node ends the descent, so nothing beneath it is read either. For the item itself
    // the test is always true, as the walk stops at once; describeItem checks the item's own
    // visibility beforehand.
    if (!visibleUpTo(node, item)) return;
    if (auto* text = dynamic_cast<engine::Text*>(node)) out.push_back(text->getString());
    if (auto* atlas = dynamic_cast<engine::TextAtlas*>(node)) out.push_back(atlas->getString());
    // The node's own string is already in the list, so a parent's text comes before those of its
    // children, which follow in child order.
    for (const auto& child : node->getChildren()) collectLabels(child.get(), item, out);
}

json describeItem(int n, engine::Node* item, engine::Button* buy, bool pageOpen) {
    std::vector<std::string> labels;
    // Labels are gathered even when the page is closed, while "shown" needs an open page too. An
    // item of a closed page can thus have labels and still be "shown": false.
    if (item->isVisible()) collectLabels(item, item, labels);
    return json{{"item", n}, {"shown", pageOpen && item->isVisible()}, {"labels", labels}, {"enabled", buy->isEnabled()}};
}

std::optional<int> pageOf(const std::string& word) {
    if (word == "boosters") return ShopLayer::kBoostersPage;
    if (word == "coins") return ShopLayer::kCoinsPage;
    return std::nullopt;
}

// Scrolls the coin page so that the button stands in the middle of the view.
void scrollIntoView(ShopLayer* shop, engine::Button* button) {
    engine::ScrollView* scroll = shop->getCoinsScroll();
    const engine::Size view = scroll->getContentSize();
    const engine::Size size = button->getContentSize();
    // Goes through world coordinates to express the button's centre in the view's own, where it
    // can be compared with the middle of the view.
    const engine::Vec2 at = scroll->convertToNodeSpace(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    const engine::Vec2 inner = scroll->getInnerContainerPosition();
    // Moves the content by what the button lacks to the middle: in a view 600 high with the button
    // at 100, the content goes up by 300 - 100 = 200. Only y changes.
    scroll->setInnerContainerPosition({inner.x, inner.y + view.height / 2 - at.y});
}

const CommandRegistration shopCommand("shop", "shop", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    ShopLayer* shop = runningShop(s);
    if (!shop) return commandError("shop: the running scene has no shop");
    json out;
    out["coinsOpen"] = shop->isCoinsOpen();
    out["boostersOpen"] = shop->isBoostersOpen();
    out["balanceShown"] = shop->getShownGold();
    json items;
    json boosters = json::array(), coins = json::array();
    // Items are numbered from 1. One that does not exist is skipped, so the array can be shorter
    // than the count; go by "item" and not by the index.
    for (int n = 1; n <= ShopLayer::kBoosterItemCount; ++n)
        if (engine::Node* item = shop->getBoosterItem(n))
            boosters.push_back(describeItem(n, item, shop->getBoosterBuyButton(n), shop->isBoostersOpen()));
    for (int n = 1; n <= ShopLayer::kCoinItemCount; ++n)
        if (engine::Node* item = shop->getCoinItem(n))
            coins.push_back(describeItem(n, item, shop->getCoinBuyButton(n), shop->isCoinsOpen()));
    items["boosters"] = boosters;
    items["coins"] = coins;
    out["items"] = items;
    json tips;
    ShopTips* coinsTip = shop->getShopTips();
    // The pointer is tested before isShown(), so a tip that does not exist and one that is hidden
    // both give null.
    tips["coins"] = coinsTip && coinsTip->isShown() ? json(coinsTip->getNumberLabel()->getString()) : json(nullptr);
    PropTips* boostersTip = shop->getPropTips();
    // Here the number 0 stands for no tip, where the coins tip uses null.
    tips["boosters"] = boostersTip && boostersTip->isShown() ? boostersTip->getKind() : 0;
    tips["purchaseSuccessful"] = shop->isPurchaseSuccessShown();
    out["tips"] = tips;
    return out;
});

const CommandRegistration shopOpenCommand(
    "shop-open", "shop-open boosters|coins", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        auto page = pageOf(a[0]);
        if (!page) return commandError("shop-open: the page is boosters or coins");
        ShopLayer* shop = runningShop(s);
        if (!shop) return commandError("shop-open: the running scene has no shop");
        // The frame after show() lets the page begin to open before the next command looks at it.
        shop->show(*page);
        s.runFrames(1);
        return std::nullopt;
    });

const CommandRegistration shopBuyCommand(
    "shop-buy", "shop-buy boosters|coins N", 2, 2, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        auto page = pageOf(a[0]);
        // Parsed here but judged further down, because the highest valid number depends on the
        // page.
        auto n = Interp::parseInt(a[1]);
        if (!page) return commandError("shop-buy: the page is boosters or coins");
        ShopLayer* shop = runningShop(s);
        if (!shop) return commandError("shop-buy: the running scene has no shop");
        const bool coins = *page == ShopLayer::kCoinsPage;
        const int count = coins ? ShopLayer::kCoinItemCount : ShopLayer::kBoosterItemCount;
        if (!n || *n < 1 || *n > count) return commandError("shop-buy: N must be an item 1.." + std::to_string(count));
        const int item = static_cast<int>(*n);
        engine::Button* button = coins ? shop->getCoinBuyButton(item) : shop->getBoosterBuyButton(item);
        if (!button) return commandError("shop-buy: the page could not be built");
        // Tested before the item's visibility, since a button on a closed page could fail that
        // test as well and the message would then blame the item.
        if (!(coins ? shop->isCoinsOpen() : shop->isBoostersOpen()))
            return commandError("shop-buy: the " + a[0] + " page is not open");
        if (!button->isVisibleInTree()) return commandError("shop-buy: item " + a[1] + " is not shown");
        // Must come before the touch point is worked out: scrolling moves the button, and a point
        // taken earlier would miss it. Only the coin page has a scroll view to move.
        if (coins) scrollIntoView(shop, button);
        const engine::Size size = button->getContentSize();
        // The touch goes through the session at a screen point, not straight to the button's
        // handler as `booster` does. The command does not say whether anything was bought; `shop`
        // shows the balance and the tips.
        s.touch(button->convertToWorldSpace({size.width / 2, size.height / 2}));
        return std::nullopt;
    });

} // namespace
