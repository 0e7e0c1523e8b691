#pragma once
// The level-start dialog ("layer_game_target.csb"): the level, the score
// to reach, the stars already earned, the hard look, and the three boosters
// the player may take into the level. Built once per map and reused for
// every level the map offers.
//
// A booster is taken from its stock ("booster_num_0" … "booster_num_2") the
// moment it is selected, and given back when it is unselected; the choice
// itself ("boost1" … "boost3") survives closing the dialog and is cleared
// when a level starts. With an empty stock the purchase tip (BoostTip1)
// sells one use for 50 coins; before level 1 has stars the boosters are
// locked and the locked notice (BoostTip2) explains. Level 2 gives booster
// 2, level 3 boosters 2 and 3. Play checks the lives and replaces the map
// with the card table (1 s fade).
//
// While the purchase tip, the locked notice, the shop or the rating prompt
// covers it, the dialog hides and comes back when they close
// ("GameTargetVisbleChange").

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class Button;
class LayerColor;
class Sprite;
class Text;
} // namespace engine

class BoostTip1;
class BoostTip2;
class LevelLayer;

class GameTarget : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_game_target.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kIdleStartFrame = 80, kIdleEndFrame = 260;
    static constexpr int kCloseStartFrame = 320, kCloseEndFrame = 340;
    static constexpr int kBoosterPrice = 50;
    // Seconds from Play to the scene change.
    static constexpr float kPlayDelay = 0.33f;

    // Null (logged) when the layout lacks a widget the dialog needs.
    static engine::RefPtr<GameTarget> create() { return engine::makeRef<GameTarget>(); }
    bool init() override;
    void bindLevelLayer(LevelLayer* map) { m_pLevelLayer = map; }

    // Opens for `level` (1 … 220).
    void show(int level);
    // Closes; the booster choices stay stored.
    void hide();

    void onBtnPlayTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnBoostTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Each booster's "num" shows its stock.
    void onPropFlush(engine::Ref* sender);
    // Hides or re-shows the dialog as covering dialogs open and close.
    void changeVisbleState();
    // Stops the level-2 guide and leaves booster 2 shown as taken.
    void stopBoost2Ani();
    // Booster `b` (1 … 3) was bought in the purchase tip: it is taken, and
    // shown so ("game_markbg" follows when the dialog shows again).
    void markBoostBought(int b);
    void loadText();

    int getLevel() const { return m_nLevel; }
    bool isLocked() const { return m_bLocked; }
    bool isHiddenByDialog() const { return m_bHiddenByDialog; }
    bool isGuideRunning() const { return m_bGuideRunning; }
    bool isBoostTaken(int b) const { return m_abBoost[b - 1]; }
    // The booster is taken or given by the level.
    bool isBoostShownTaken(int b) const;
    bool isBoostAddShown(int b) const;
    engine::Button* getPlayButton() const { return m_pBtnPlay; }
    engine::Button* getBoostButton(int b) const { return m_aBoosters[b - 1].button; }
    engine::Node* getTargetScoreLabel() const { return m_pTargetScore; }
    BoostTip1* getBoostTip1() const { return m_pBoostTip1; }
    BoostTip2* getBoostTip2() const { return m_pBoostTip2; }
    // Lives now, as Play counts them.
    static int livesNow();

private:
    struct Booster {
        engine::Button* button = nullptr;
        engine::Node* mask = nullptr;
        engine::Node* markBg = nullptr;
        engine::Node* info = nullptr;
        engine::Node* add = nullptr;
        engine::Node* check = nullptr;
        engine::Text* num = nullptr;
        engine::Node* takenIcon = nullptr;
        engine::Node* freeIcon = nullptr;
    };

    // The booster's widgets shown taken or not taken.
    void showBooster(int b, bool taken);
    // The taken look without "game_markbg".
    void showBoosterTaken(int b);
    // Boosters the level gives are shown taken.
    void showGivenBoosters();
    // The level gives booster b, so a touch on it is ignored.
    bool isGivenByLevel(int b) const;
    void runLevel2Guide();
    bool isCovered() const;

    LevelLayer* m_pLevelLayer = nullptr;
    int m_nLevel = 0;
    bool m_bOpening = false;
    bool m_bHiddenByDialog = false;
    bool m_bLocked = false;
    std::array<bool, 3> m_abBoost = {};
    bool m_bGuideRunning = false;

    engine::Node* m_pActionNode = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Button* m_pBtnPlay = nullptr;
    engine::Text* m_pPlayText = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Node* m_pTargetScore = nullptr; // a text or a number label
    engine::Node* m_pBg = nullptr;
    engine::Node* m_pHardBg = nullptr;
    engine::Node* m_pTitleTop = nullptr;
    engine::Node* m_pTitleHard = nullptr;
    std::array<engine::Node*, 3> m_apStars = {};
    std::array<Booster, 3> m_aBoosters;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_apDescriptions[3] = {};
    engine::Text* m_pTextPick = nullptr;
    BoostTip1* m_pBoostTip1 = nullptr;
    BoostTip2* m_pBoostTip2 = nullptr;
    // The level-2 guide's shade, flying copy and glow while it runs.
    engine::Node* m_pGuideShade = nullptr;
    engine::Node* m_pGuideCopy = nullptr;
    engine::Node* m_pGuideGlow = nullptr;
};
