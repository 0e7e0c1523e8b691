#pragma once
// The planet-gift offer of the map ("layer_planet_gift.csb"): a pack of
// boosters sold for real money as product 15; the shop grants it when the
// host reports the purchase. The map opens it with showPlanetGiftLayer and
// removes it 1/3 s after it closed.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class LevelLayer;

class PlanetGiftLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_planet_gift.csb";
    static constexpr int kProduct = 15;

    // Null (logged) when the layout lacks a widget the offer needs.
    static engine::RefPtr<PlanetGiftLayer> create(LevelLayer* owner) { return engine::makeRef<PlanetGiftLayer>(owner); }
    bool init(LevelLayer* owner);

    void show();
    void loadText();
    // Asks the host to sell product 15.
    void onBtnBuyTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Closes the offer; the close button works once.
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

private:
    void requestRemoval() override;

    LevelLayer* m_pOwner = nullptr;
    engine::Button* m_pBtnBuy = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Text* m_pTitle = nullptr;
};
