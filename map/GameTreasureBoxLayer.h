#pragma once
// The star chest dialog ("layer_game_treasure_box.csb"), one object for the
// process that each map takes over (LevelLayer::showBoxesLayer).
//
// Mode 0, the info page: how many stars open the chest, Continue (the map
// then opens the level-start dialog, "showMaxTargetLayer") and close.
// Mode 1, the opening: the chest lands; each of three touches reveals one
// reward of the opening's schedule row (coins, then two items); after the
// third the rewards line up, the dialog closes and posts "showTargetLayer",
// on which the map pays the row. Showing mode 1 counts the opening
// ("box_open_times" + 1).
//
// The chest is drawn by its figures (spine/treasure_box_blue/): one on the
// info page, two on the chest button (landing, opening).

#include "map/SingletonDialog.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class Button;
class SkeletonAnimation;
class Text;
} // namespace engine

class GameTreasureBoxLayer : public SingletonDialog<GameTreasureBoxLayer> {
public:
    static constexpr const char* kLayoutName = "layer_game_treasure_box.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseLoopEndFrame = 125;
    static constexpr int kCloseStartFrame = 190, kCloseEndFrame = 210;
    // Reveals per opening.
    static constexpr int kRevealsPerOpening = 3;
    enum Mode { kModeInfo = 0, kModeOpening = 1, kModeOpened = 2 };

    bool init() override;
    // Called by each map after taking the dialog over: a fresh timeline
    // paused at frame 0, and the dialog counts as closed.
    void InitActAction();

    // Opens in `mode` (kModeInfo or kModeOpening).
    void show(int mode);
    void loadText();

    // The chest of the opening page: one reveal per touch while reveals are
    // left.
    void onBtnBoxOpenTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Continue on the info page.
    void onBtnCollectTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    int getMode() const { return m_nMode; }
    int getOpensLeft() const { return m_nOpensLeft; }
    // The opening being shown ("box_open_times" before it was counted).
    int getRewardRow() const { return m_nRewardRow; }
    bool isRevealed(int i) const { return m_abRevealed[i]; }
    // Tool `type` (1 … 6) of the opening page.
    engine::Node* getTool(int type) const { return m_apTools[type - 1]; }
    engine::Button* getChestButton() const { return m_pBtnBoxOpen; }

private:
    // Reveal i (0 … 2) of the current row.
    void reveal(int i);
    // After the last reveal: the three rewards in a row, then closing.
    void lineUpTools();
    void finishOpening();
    void turnLights(bool on);
    // The map removes the dialog.
    void requestRemoval() override;

    int m_nMode = kModeInfo;
    int m_nOpensLeft = 0;
    int m_nRewardRow = 0;
    std::array<bool, kRevealsPerOpening> m_abRevealed = {};
    bool m_bFirstOpenAnim = true;

    engine::Node* m_pInfoPage = nullptr;
    engine::Node* m_pOpenPage = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Button* m_pBtnCollect = nullptr;
    engine::Text* m_pTxContinue = nullptr;
    engine::Text* m_pTxTitle = nullptr;
    engine::Text* m_pTxCollect = nullptr;
    engine::Text* m_pTxStarNum = nullptr;
    engine::Text* m_pTxStar = nullptr;
    engine::Text* m_pTxIndro = nullptr;
    engine::Node* m_pImgLight = nullptr;
    engine::Node* m_pBoxAniPos = nullptr;
    std::array<engine::Node*, 6> m_apTools = {};
    std::array<engine::Text*, 6> m_apToolNums = {};
    std::array<engine::Node*, 6> m_apLights = {};
    engine::Button* m_pBtnBoxOpen = nullptr;
    engine::Node* m_pPanel = nullptr;
    engine::Text* m_pTxToolCount = nullptr;
    engine::Node* m_pParticleStar = nullptr;
    // The chest landing and the chest opening (the info page's chest plays
    // at box_ani_pos by itself).
    engine::SkeletonAnimation* m_pLandingChest = nullptr;
    engine::SkeletonAnimation* m_pOpeningChest = nullptr;
};
