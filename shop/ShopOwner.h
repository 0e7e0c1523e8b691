#pragma once
// What a scene that holds a shop tells it when the coin page closes: the
// floating new-game button comes back only while a popup that had raised it
// is still open under the page. The map and the table implement this; the
// title needs nothing (there the button always comes back).

class ShopOwner {
public:
    virtual ~ShopOwner();

    // A popup of the scene that keeps the new-game button up is open (the
    // achievements, lives or quick-buy dialog; the shop's own boosters page
    // counts by itself).
    virtual bool isPopupUnderShopOpen() const = 0;
    // Brings the floating new-game button back.
    virtual void ShowNewGameBtnNode() = 0;
};
