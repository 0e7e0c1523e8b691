#pragma once
// The shop of a scene: every scene (title, map, table) keeps one as a
// hidden child. This is its least form: it answers the requests to open a
// page (page 2 boosters, page 3 coins, directly or through "showGoldShop")
// as the full shop will — the placement codes and "GameTargetVisbleChange"
// — and remembers the page asked for; the pages themselves, the prices and
// the purchases are built on this class later. Until then it draws nothing
// and takes no touches.

#include "engine/core/Scene.h"

class ShopLayer : public engine::Layer {
public:
    static constexpr int kBoostersPage = 2;
    static constexpr int kCoinsPage = 3;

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

    static engine::RefPtr<ShopLayer> create() { return engine::makeRef<ShopLayer>(); }
    // Observes "showGoldShop": opens the coin page, then posts
    // "closeNewGameBtnNode".
    bool init() override;

    // Opens page 2 or 3; any other page opens nothing but still sends the
    // codes and posts "GameTargetVisbleChange".
    void show(int page);
    // The page last asked for by show, 0 before any.
    int getShownPage() const { return m_nShownPage; }

    // Handler of "showGoldShop".
    void onShowGoldShop();

private:
    int m_nShownPage = 0;
};
