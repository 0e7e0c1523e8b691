#pragma once
// The lives dialog ("layer_buy_lives.csb"): the time to the next life and
// three items paid in coins through the shop — a refill (99), one more life
// slot for good (199, up to 7) and a day of unlimited lives (299). A
// purchase refills the lives and closes the dialog; coins short open the
// coin shop instead. The map opens it with showBuyHeartLayer and removes it
// 1/3 s after it closed.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class Button;
class Text;
} // namespace engine

class LevelLayer;

class BuyHeartLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_buy_lives.csb";
    static constexpr std::array<int, 3> kPrices = {99, 199, 299};
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseLoopEndFrame = 180;
    static constexpr int kCloseStartFrame = 190, kCloseEndFrame = 210;

    // Null (logged) when the layout lacks a widget the dialog needs.
    static engine::RefPtr<BuyHeartLayer> create(LevelLayer* owner) { return engine::makeRef<BuyHeartLayer>(owner); }
    bool init(LevelLayer* owner);

    void show();
    // Only while shown.
    void hide();
    void loadText();

    // Items by tag: 0 refill, 1 one more slot, 2 a day unlimited.
    void onBtnItemTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    bool isFull() const { return m_bFull; }
    engine::Button* getItemButton(int tag) const { return m_apItems[tag]; }
    engine::Text* getPriceLabel(int tag) const { return m_apPrices[tag]; }
    engine::Text* getTimeLabel() const { return m_pTime; }

private:
    void timerUpdate(float dt);
    // Item enabled with a white price, or disabled with a grey one.
    void enableItem(int tag, bool on);
    void requestRemoval() override;

    LevelLayer* m_pOwner = nullptr;
    bool m_bTimerRunning = false;
    bool m_bFull = false;
    std::array<engine::Button*, 3> m_apItems = {};
    std::array<engine::Text*, 3> m_apPrices = {};
    std::array<engine::Text*, 3> m_apItemTexts = {};
    engine::Button* m_pBtnClose = nullptr;
    engine::Text* m_pTime = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pFullText = nullptr;
    engine::Text* m_pNextText = nullptr;
};
