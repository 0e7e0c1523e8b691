#pragma once
// The piggy bank's success dialog ("layer_game_piggy_bank_buy_success.csb"),
// one object for the process that the map and the card table take over in
// turn. Page 1 shows the bought piggy bank with the content it holds; its
// button breaks it open: page 2 shows the coins collected, the coin
// counters run up ("easeshowmoney"), the piggy dialog empties
// ("updatePiggyBankState") and the dialog closes 2.5 s later.

#include "map/SingletonDialog.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class GamePiggyBankSuccessLayer : public SingletonDialog<GamePiggyBankSuccessLayer> {
public:
    static constexpr const char* kLayoutName = "layer_game_piggy_bank_buy_success.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseStartFrame = 190, kCloseEndFrame = 210;
    // Seconds page 2 stays before the dialog closes.
    static constexpr float kCollectedSeconds = 2.5f;

    bool init() override;
    // Called by each scene after taking the dialog over: a fresh timeline
    // paused at frame 0, and the dialog counts as closed.
    void InitActAction();

    // Page 1: the piggy bank's content now, with the break-open button;
    // any other page: the collected coins (page 2).
    void show(int page);
    void onBtnPiggyTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    // 1 or 2 while a page shows, else 0.
    int getPage() const;
    engine::Text* getGoldLabel() const { return m_pGoldNum; }

private:
    engine::Node* m_pPage1 = nullptr;
    engine::Node* m_pPage2 = nullptr;
    engine::Button* m_pBtnPiggy = nullptr;
    engine::Text* m_pGoldNum = nullptr;
};
