#pragma once
// The piggy-bank dialog ("layer_game_piggy_bank.csb"), one object for the
// process that the map and the card table take over in turn: each scene
// attaches it and calls InitActAction.
//
// The main page shows the content and the collect button, which asks the
// host to sell product 14 from 300 coins on (grey and disabled below);
// "Piggy Bank Full!" shows from 600. The first time the dialog opens it
// shows the introduction page instead and opens the piggy bank
// ("biggyBankOpen"), from which on star coins pour into it. Nothing
// changes until the host reports the purchase: the scene then pays out
// and the success dialog posts "updatePiggyBankState". Closing posts
// "close_piggy_bank".

#include "map/SingletonDialog.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class SkeletonAnimation;
class Text;
} // namespace engine

class GamePiggyBankLayer : public SingletonDialog<GamePiggyBankLayer> {
public:
    static constexpr const char* kLayoutName = "layer_game_piggy_bank.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseLoopEndFrame = 125;
    static constexpr int kCloseStartFrame = 190, kCloseEndFrame = 210;
    static constexpr int kProduct = 14;

    bool init() override;
    // Called by each scene after taking the dialog over: a fresh timeline
    // paused at frame 0, and the dialog counts as closed.
    void InitActAction();

    // Opens on the main page, or on the introduction page the first time;
    // the argument has no effect.
    void show(int page);
    // After a payout: the content reads 0 and the collect button is grey
    // and disabled.
    void updatePiggyBankState();
    // Captions in the current language; also on "languageChange".
    void updateLanguage();

    // Asks the host for product 14.
    void onBtnCollectTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    // 1 the main page, 2 the introduction page, 0 none.
    int getPage() const;
    engine::Button* getCollectButton() const { return m_pBtnCollect; }
    engine::Text* getGoldLabel() const { return m_pTxCollectGold; }
    bool isFullShown() const;
    bool isGreyShown() const;

private:
    void enableCollect(bool on);

    engine::Node* m_pMainPage = nullptr;
    engine::Node* m_pFirstPage = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Text* m_pTxTitle = nullptr;
    engine::Button* m_pBtnCollect = nullptr;
    engine::Text* m_pTxCollect = nullptr;
    engine::Node* m_pTxCost = nullptr;
    engine::Text* m_pTxCollectGray = nullptr;
    engine::Node* m_pTxCostGray = nullptr;
    engine::Text* m_pTxCollectGold = nullptr;
    engine::Text* m_pTxFull = nullptr;
    engine::Text* m_pTxIndro = nullptr;
    engine::Text* m_pTxGotPiggyBank = nullptr;
    engine::Text* m_pTxFirstIndro = nullptr;
};
