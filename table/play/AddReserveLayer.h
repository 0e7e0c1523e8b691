#pragma once
// The table's buy panel ("layer_buy_booster.csb") for one more stock pass
// ("Turnover", type 1) or a second open pile ("Reserve", type 2), at the
// price the table gives.
//
// This class is the panel's look: the layout and its timeline, which offer
// shows, the texts. The table (GameLayer) keeps whether it is shown and
// decides what the buttons do: "btn_buy" calls
// GameLayer::onBtnBuyAddReserveTouch and "btn_close"
// GameLayer::onBtnCloseAddReserveNodeTouch. While the table says the panel
// is shown, it swallows every touch its buttons do not take.

#include "app/common/DialogLayer.h"

class GameLayer;

namespace engine {
class Button;
class Text;
} // namespace engine

class AddReserveLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_buy_booster.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseStartFrame = 90;
    static constexpr int kCloseEndFrame = 110;
    enum Type { kTurnover = 1, kReserve = 2 };

    // Built hidden (invisible, frame 0). Null, with a log line, when the
    // layout lacks a widget the panel needs.
    static engine::RefPtr<AddReserveLayer> create(GameLayer* owner) { return engine::makeRef<AddReserveLayer>(owner); }
    bool init(GameLayer* owner);

    // Visible with the offer of `type` alone and `price` on "btn_buy"; the
    // opening plays (frames 0 … 65).
    void show(int type, int price);
    // The closing frames 90 … 110, then invisible.
    void hide();

    // Titles and descriptions of both offers in the current language; also
    // on "languageChange".
    void loadText();

    engine::Button* getBuyButton() const { return m_pBtnBuy; }
    engine::Button* getCloseButton() const { return m_pBtnClose; }
    // The "turnover", "reserve" or "joker" offer node.
    engine::Node* getOffer(const char* name) const;

protected:
    // While the table says the dialog is shown.
    bool swallowsTouches() const override;

private:
    GameLayer* m_pOwner = nullptr;
    engine::Node* m_pActionNode = nullptr;
    engine::Node* m_pTurnover = nullptr;
    engine::Node* m_pReserve = nullptr;
    engine::Node* m_pJoker = nullptr;
    engine::Button* m_pBtnBuy = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Text* m_pNumPrice = nullptr;
};
