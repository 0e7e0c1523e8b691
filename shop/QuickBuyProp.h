#pragma once
// The quick-buy dialog of the card table: the player tapped the shuffle or
// the joker booster with none left, and may buy one for coins, which the
// table then uses at once.
//
// Built from "layer_buy_booster.csb" with the table (its "shuffle" and
// "joker" panels, "btn_buy" with its price "num", "btn_close"; the
// "turnover" and "reserve" panels stay hidden), hidden, its timeline paused
// at frame 0. show(type) opens it for a shuffle (1, 75 coins) or a joker (2,
// 99 coins) with frames 0 … 65. Buying pays through ShopLayer::paygold —
// too few coins: "CantPick", nothing bought, the dialog stays and the coin
// page opens — else adds the booster to its stock, posts "propflush" and
// "useshuffleprop" / "usejokerprop" (the table plays it) and closes.
// Closing (also "btn_close") plays frames 90 … 110 and posts
// "closeNewGameBtnNode". Modal while shown; it can open again any number of
// times.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class Button;
class Text;
} // namespace engine

class QuickBuyProp : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_buy_booster.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseStartFrame = 90;
    static constexpr int kCloseEndFrame = 110;
    enum Type { kShuffle = 1, kJoker = 2 };
    // Coin price by type (entry 0 unused).
    static constexpr std::array<int, 3> m_anPrice = {0, 75, 99};
    // Texts (ids) of the two panels.
    static constexpr int kTextShuffleTitle = 54, kTextShuffleDes = 55;
    static constexpr int kTextJokerTitle = 56, kTextJokerDes = 57;

    // Null (logged) when the layout lacks a widget the dialog needs.
    static engine::RefPtr<QuickBuyProp> create() { return engine::makeRef<QuickBuyProp>(); }
    bool init() override;

    // Sends the codes 23 and 24 and opens for `type`; another type is
    // refused (logged), the dialog staying closed.
    void show(int type);
    // Only while shown: the codes 23, 21, 25 and the closing, see above.
    void hide();
    // The two panels' titles and descriptions in the current language; at
    // build and on "languageChange".
    void loadText();
    void onChangeLanguage(engine::Ref* sender);

    // "btn_buy" (no "Button" sound: the purchase has its own) and
    // "btn_close"; they act when the touch ends, only while shown.
    void onBtnBuyTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    // The booster last offered (0 before the first show).
    int getType() const { return m_nType; }
    engine::Button* getBuyButton() const { return m_pBtnBuy; }
    engine::Button* getCloseButton() const { return m_pBtnClose; }
    engine::Text* getPriceText() const { return m_pNumPrice; }
    // The "shuffle" or "joker" panel.
    engine::Node* getPanel(int type) const { return type == kShuffle ? m_pShuffle : type == kJoker ? m_pJoker : nullptr; }

private:
    int m_nType = 0;
    engine::Node* m_pShuffle = nullptr;
    engine::Node* m_pJoker = nullptr;
    engine::Button* m_pBtnBuy = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Text* m_pNumPrice = nullptr;
};
