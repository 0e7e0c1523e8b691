#pragma once
// The starter-pack offer of the map: 1000 coins and no more ads, bought
// with real money through the host (product 7), with a countdown to the
// end of the offer's window.
//
// Built from "layer_starter_pack.csb" ("action_node" with "btn_close",
// "btn_buy" and its caption "text", the countdown "text_left_time", the coin
// label "gold_num" — "1000" —, "text_title" and "text_noads"), its timeline
// paused at frame 0. show() plays frames 0 … 65, then loops 65 … 125, and
// counts down every frame (packUpdate) to the end of the window, 32 hours
// after its start (LevelLayer::lastPackTime, which the map keeps). When the
// window is over the offer
// shows "00:00:00:00" and closes itself. Buying sends code 57 and leaves the
// offer open (the host reports the product; the shop grants it). Closing
// (also "btn_close") plays frames 190 … 210, posts "closeNewGameBtnNode"
// and, 1/3 s later, asks the parent (a StarterPackOwner) to remove the
// offer; a parent that is no owner just loses it. Modal while shown; its
// buttons do nothing once it is closing.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

class StarterPack : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_starter_pack.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kLoopEndFrame = 125;
    static constexpr int kCloseStartFrame = 190;
    static constexpr int kCloseEndFrame = 210;
    // Texts (ids).
    static constexpr int kTextTitle = 82, kTextNoAds = 83, kTextBuy = 84;

    // Null (logged) when the layout lacks a widget the offer needs.
    static engine::RefPtr<StarterPack> create() { return engine::makeRef<StarterPack>(); }
    bool init() override;

    void show();
    // Only while shown: see the class comment.
    void hide();
    // One frame of the countdown.
    void packUpdate(float dt);
    // The countdown's text for `remaining` seconds of the window (0 …
    // LevelLayer::kPackWindowSeconds) and the hundredths field 0 … 99:
    // "%02d:%02d:%02d:%02d".
    static std::string formatLeftTime(int remaining, int hundredths);
    // Title, "No Ads" and the buy caption in the current language and its
    // fonts; at build and on "languageChange".
    void loadText();
    void onChangeLanguage(engine::Ref* sender);

    // They act when the touch ends, only while shown.
    void onBtnBuyTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    engine::Button* getBuyButton() const { return m_pBtnBuy; }
    engine::Button* getCloseButton() const { return m_pBtnClose; }
    engine::Text* getLeftTimeText() const { return m_pTextLeftTime; }
    engine::Text* getGoldText() const { return m_pGoldNum; }

protected:
    // Hands the offer to its owner, see the class comment.
    void requestRemoval() override;

private:
    // Frame time summed over every countdown of the process; it drives the
    // hundredths field and is never reset.
    static double s_fPackTime;

    engine::Button* m_pBtnClose = nullptr;
    engine::Button* m_pBtnBuy = nullptr;
    engine::Text* m_pTextBuy = nullptr;
    engine::Text* m_pTextLeftTime = nullptr;
    engine::Text* m_pGoldNum = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextNoAds = nullptr;
};
