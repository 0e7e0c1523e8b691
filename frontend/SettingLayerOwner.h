#pragma once
// What a scene that holds the settings panel provides: the title, the map
// and the table implement it, and the panel calls it on the scene that is
// its parent. The language dialog comes through the scene's
// LanguageLayerOwner side.
//
// The scene drives the panel's slide and keeps its own open/closed state;
// the panel only shows what the scene (gameType) calls for and passes the
// taps of its buttons on.

class ShopLayer;

class SettingLayerOwner {
public:
    virtual ~SettingLayerOwner();

    // Slides the panel out and marks it closed.
    virtual void BtnBackToGameTouch() = 0;
    // A slide started by the Back key is under way: the panel's back button
    // and the tap outside it are ignored meanwhile.
    virtual bool getBSettingBack() const = 0;
    // Opens the scene's achievements popup.
    virtual void showAchievementLayer() = 0;
    // The scene's more-games panel is ready to show, and shows it.
    virtual bool moresGameIsReady() const = 0;
    virtual void showMoresGameLayer() = 0;
    // Raises the scene's new-game button over a popup.
    virtual void ShowNewGameBtnNode() = 0;
    // The scene's shop; null when it has none.
    virtual ShopLayer* getShopLayer() const = 0;

    // The panel's quit, by scene. The table opens its quit-level
    // confirmation; the title shows its big promotion panel's quit dialog
    // when that is ready. The defaults do nothing.
    virtual void showEndLayer() {}
    virtual bool bigMoreGameIsReady() const { return false; }
    virtual void showBigMoreGameLayer() {}
};
