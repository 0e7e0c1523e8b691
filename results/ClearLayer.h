#pragma once
// The overlay that ends a level: the win screen ("layer_win.csb") or the
// failure screen ("layer_you_failed.csb").
//
// One is built hidden with each table and opened once, when the level ends.
// Opening decides the outcome from the table (a cleared table whose score
// earned a star wins), records it at once — stars when improved,
// "swintimes", achievements, or on a failure the life spent — and then
// plays the screen: on a win the score counts up, the stars come in one a
// second and each new star pours its coins into the piggy bank (when the
// piggy bank is open), capped at 600. Every button that leaves replaces the
// table with the map. While open the screen swallows every touch its
// buttons do not take.
//
// Sections of the implementation:
//   ClearLayer.cpp        — build, texts, opening both screens, counters,
//                           buttons
//   ClearLayerEffects.cpp — star reveals, star-coin flights into the piggy
//                           bank, the piggy figure, the share reward

#include "app/common/ModalWindow.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Widget.h"
#include "results/LevelResult.h"

#include <array>

class GameLayer;

namespace engine {
class Button;
class SkeletonAnimation;
class Text;
} // namespace engine

class ClearLayer : public engine::Layer, public ModalWindow {
public:
    static constexpr const char* kWinLayout = "layer_win.csb";
    static constexpr const char* kFailLayout = "layer_you_failed.csb";
    // Win timeline: opening 0 … 255 once, then 195 … 255 in a loop; closing 280 … 300.
    static constexpr int kWinOpenEndFrame = 255;
    static constexpr int kWinLoopStartFrame = 195;
    static constexpr int kWinCloseStartFrame = 280;
    static constexpr int kWinCloseEndFrame = 300;
    // Failure timeline: opening 0 … 65, the retry button's loop 65 … 125, closing 190 … 210.
    static constexpr int kFailOpenEndFrame = 65;
    static constexpr int kFailRetryLoopEndFrame = 125;
    static constexpr int kFailCloseStartFrame = 190;
    static constexpr int kFailCloseEndFrame = 210;
    // Seconds from opening the win screen to the score count, and between
    // the count's start and each star.
    static constexpr float kScoreCountDelay = 0.5f;
    static constexpr float kStarInterval = 1.0f;
    // The share reward, coins, and the wait before it is paid.
    static constexpr int kShareCoins = 30;
    static constexpr float kShareRewardDelay = 2.2f;

    // Built hidden for the owner's level. Null (with a log line) when a
    // layout lacks a widget the screens need.
    static engine::RefPtr<ClearLayer> create(GameLayer* owner) { return engine::makeRef<ClearLayer>(owner); }
    bool init(GameLayer* owner);

    // Opens the screen for the owner's table as it is now. Only the first
    // call of the layer's life does anything: a level ends once.
    void show();
    // The same for a given ending (scripted endings of the driver and the
    // tests); an ending of another level than the layer's is refused with a
    // log line.
    void show(const LevelEnding& ending);
    // Closing animation only; the layer keeps swallowing touches.
    void hide();

    // Per-frame counters, run by the table's update: the score counts up
    // by score / 40 (at least 1) a frame; the coin label eases to its target.
    void updateEaseScore();
    void updateEaseShowGold();
    // "easeshowmoney" (observed while the win screen is open): the coin
    // label eases from the number it shows to the stored "gold".
    void onEaseShowMoney();

    // The share reward: "share_coin" = 30 and "gold" + 30, stored together;
    // a coin flies to the coin counter, which then eases up.
    void addShareCoins();
    // The piggy figure: after `delay` s "animation1", then one "animation2"
    // a second for each new star, then "standy" in a loop.
    void runBiggyBankAni(float delay, int newStars);

    // Fonts and captions of both screens in the current language; also on
    // "languageChange".
    void loadText();
    void onChangeLanguage() { loadText(); }

    // Button handlers; they act when the touch ends, while the screen is
    // open and no button has left it yet.
    void onBtnRetryTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnNextTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnShareTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnWinCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnGoldAddTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    // --- read access for the table, the driver and tests ----------------------
    bool isShown() const { return m_bShown; }
    bool isWindowShown() const override { return m_bShown; }
    bool isWon() const { return m_bWon; }
    bool isLeaving() const { return m_bLeaving; }
    int getLevel() const { return m_nLevel; }
    int getStars() const { return m_nStars; }
    int getOldStars() const { return m_nOldStars; }
    int getScore() const { return m_ending.score; }
    int getShownScore() const { return m_nShownScore; }
    int getShownGold() const { return m_nShownGold; }
    bool isScoreCounting() const { return m_bScoreCounting; }
    bool isGoldEasing() const { return m_bGoldEasing; }
    const std::array<int, 3>& getStarCoins() const { return m_anStarCoins; }
    engine::Node* getWinNode() const { return m_pWinRoot.get(); }
    engine::Node* getFailNode() const { return m_pFailRoot.get(); }
    engine::ActionTimeline* getWinTimeline() const { return m_pWinTimeline.get(); }
    engine::ActionTimeline* getFailTimeline() const { return m_pFailTimeline.get(); }
    engine::SkeletonAnimation* getPiggyFigure() const { return m_pPiggyFigure; }

private:
    bool buildWinScreen();
    bool buildFailScreen();
    void showWin();
    void showFail();
    void leaveToMap(int level, bool afterWin);
    bool canAct(engine::Widget::TouchEventType type) const;

    // ClearLayerEffects.cpp
    void runStarReveals();
    void revealStar(int i);
    void onStarLanded(int i);
    void flyStarCoin(int i);
    void onStarCoinArrived(int i);
    void showPiggyGold(int gold);

    GameLayer* m_pGameLayer = nullptr;
    int m_nLevel = 1;
    LevelEnding m_ending;
    int m_nStars = 0;
    int m_nOldStars = 0;
    std::array<int, 3> m_anStarCoins{};
    // Per star, its coins' pour into the piggy bank as the win stored it;
    // its coin flight shows it.
    std::array<PiggyPour, 3> m_aPiggyPours{};
    bool m_bShown = false;
    bool m_bWon = false;
    bool m_bPiggyOpen = false;
    bool m_bLeaving = false;

    int m_nShownScore = 0;
    int m_nScoreStep = 0;
    bool m_bScoreCounting = false;
    int m_nShownGold = 0;
    int m_nTargetGold = 0;
    bool m_bGoldEasing = false;

    engine::RefPtr<engine::EventListenerTouchOneByOne> m_pTouchListener;

    // Win screen.
    engine::RefPtr<engine::Node> m_pWinRoot;
    engine::RefPtr<engine::ActionTimeline> m_pWinTimeline;
    engine::Node* m_pSpriteLight = nullptr;
    engine::Button* m_pWinBtnRetry = nullptr;
    engine::Button* m_pBtnNext = nullptr;
    engine::Button* m_pBtnShare = nullptr;
    engine::Node* m_pSpriteCoin = nullptr;
    engine::Node* m_pShareCoinNum = nullptr;
    engine::Button* m_pWinBtnClose = nullptr;
    std::array<engine::Node*, 3> m_apStars{};
    engine::Node* m_pNumScore = nullptr;
    engine::Node* m_pNumCoins = nullptr;
    engine::Button* m_pBtnAdd = nullptr;
    engine::SkeletonAnimation* m_pWinPose = nullptr;
    engine::Node* m_pPiggyPanel = nullptr;
    engine::Node* m_pImgPiggy = nullptr;
    engine::Node* m_pPiggyGold = nullptr;
    engine::SkeletonAnimation* m_pPiggyFigure = nullptr;
    std::array<engine::Node*, 3> m_apStarCoinModels{};
    engine::Text* m_pWinTitle = nullptr;
    engine::Text* m_pWinScoreText = nullptr;
    engine::Text* m_pWinRetryText = nullptr;
    engine::Text* m_pShareText = nullptr;
    engine::Text* m_pNextText = nullptr;

    // Failure screen.
    engine::RefPtr<engine::Node> m_pFailRoot;
    engine::RefPtr<engine::ActionTimeline> m_pFailTimeline;
    engine::Button* m_pFailBtnRetry = nullptr;
    engine::Button* m_pFailBtnClose = nullptr;
    engine::Node* m_pNumScore1 = nullptr;
    engine::Node* m_pNumScore2 = nullptr;
    engine::Node* m_pNumTarget = nullptr;
    engine::Node* m_pNumCard1 = nullptr;
    engine::Node* m_pNumCard2 = nullptr;
    engine::Node* m_pScoreNo = nullptr;
    engine::Node* m_pScoreYes = nullptr;
    engine::Node* m_pCardsNo = nullptr;
    engine::Node* m_pCardsYes = nullptr;
    engine::SkeletonAnimation* m_pLosePose = nullptr;
    engine::Text* m_pFailTitle = nullptr;
    engine::Text* m_pFailRetryText = nullptr;
    engine::Text* m_pYouFail1 = nullptr;
    engine::Text* m_pYouFail2 = nullptr;
    engine::Text* m_pFailScoreText = nullptr;
    engine::Text* m_pFailCardsText = nullptr;
};
