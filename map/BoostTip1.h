#pragma once
// The purchase tip of the level-start dialog ("layer_buy_booster.csb"):
// one use of a booster whose stock is empty, for 50 coins. A bought use is
// the selection itself ("boost%d" = true); the stock is not changed. While
// it is shown the level-start dialog hides ("GameTargetVisbleChange").

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class GameTarget;

class BoostTip1 : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_buy_booster.csb";
    static constexpr int kPrice = 50;

    // Null (logged) when the layout lacks a widget the tip needs.
    static engine::RefPtr<BoostTip1> create(GameTarget* owner) { return engine::makeRef<BoostTip1>(owner); }
    bool init(GameTarget* owner);

    // Shows the panel of booster `type` (1 Turnover, 2 Reserve, 3 Joker);
    // a tip already open switches to that panel.
    void show(int type);
    void hide();
    void loadText();

    void onBtnBuyTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    // The booster on sale, 0 when closed.
    int getType() const { return m_nType; }
    engine::Node* getPanel(int type) const { return m_apPanels[type]; }

private:
    GameTarget* m_pOwner = nullptr;
    int m_nType = 0;
    // "shuffle" (0), "turnover", "reserve", "joker".
    engine::Node* m_apPanels[4] = {};
    engine::Button* m_pBtnBuy = nullptr;
    engine::Button* m_pBtnClose = nullptr;
};
