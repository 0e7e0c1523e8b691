#pragma once
// The HUD over the card table, built from "scene_game.csb": level number,
// score with its three-star bar, the colour-combo panel, coins, booster
// buttons with their counts, stock and redeal counters, the score popups
// and bonus flights, the markers on cards, the claim tip and the settings
// button's dot.
//
// One per table: GameLayer builds it with itself as owner and drives it by
// calls; the HUD calls back into the table for its buttons and reads the
// table's state (score, combo, card scale, guards). Counters change their
// targets at once and ease there in updateTime(), which the table calls
// every frame; an idle frame allocates nothing.
//
// Sections of the implementation:
//   GameUILayer.cpp        — building, counters and their easing, markers,
//                            buttons, the settings button, texts
//   GameUILayerFlights.cpp — score popups, the extra-score, coin and joker
//                            flights, the combo panel

#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Sprite3D.h"
#include "engine/ui/Text.h"
#include "table/hud/CardMarkers.h"
#include "table/hud/GoldCounter.h"
#include "table/hud/ScoreBar.h"

#include <array>

class GameLayer;

class GameUILayer : public engine::Layer {
public:
    // Where score popups and extra-score flights land: the score number.
    static constexpr engine::Vec2 kScoreTarget{375, 1230.48f};
    // Where coin flights land: the coin counter.
    static constexpr engine::Vec2 kGoldTarget{478, 1243};
    // Where a flying joker lands: the joker button.
    static constexpr engine::Vec2 kJokerTarget{490, 55};
    // The combo value that showGameScore ignores.
    static constexpr int kComboIgnored = 777;
    // Booster numbers of showPropNum.
    enum Prop { kPropShuffle = 1, kPropJoker = 2, kPropUndo = 3 };

    static engine::RefPtr<GameUILayer> create(GameLayer* owner) { return engine::makeRef<GameUILayer>(owner); }
    // Builds the HUD for `owner`, which must be initialised up to its level
    // number, boosters, draw count, card scale and star thresholds. A missing
    // layout leaves an empty HUD whose calls do nothing (logged by the loader).
    bool init(GameLayer* owner);

    // --- anchors the table lays its piles on (world space, as laid out) -------
    engine::Vec2 getStockPos() const { return m_stockPos; }
    engine::Vec2 getOpenPos() const { return m_openPos; }
    engine::Vec2 getOpenPos2() const { return m_openPos2; }

    // --- score, combo, popups and flights ---------------------------------------
    // The combo panel shows `combo` (red above 0, black below, away at 0;
    // 777 leaves it alone), and the score bar eases towards `score`.
    void showGameScore(int score, int combo);
    // A popup of `points` rises at `position` and flies to the score; when
    // it lands the display takes the table's score and combo of that moment.
    // `combo` (−2 … 2) picks the colours and, unless `identical`, the combo
    // word.
    void addScore(engine::Vec2 position, int points, int combo, bool identical);
    // A card's collected bonus flies from `position` to the score; when it
    // lands the bar eases towards the table's score.
    void plusExtraScore(engine::Vec2 position, int points);
    // A coin flies from `position` to the coin counter after `delay` seconds
    // and adds `coins` to the purse when it lands.
    void plusExtraGold(engine::Vec2 position, int coins, float delay);
    // A joker flies from `position` to the joker button and adds one joker
    // booster when it lands.
    void plusExtraJoker(engine::Vec2 position);

    // --- counters ----------------------------------------------------------------
    // "num_left_cards" = stock count.
    void showDeckNum(int n);
    // "num_left_turn" = redeals left, with the redeal sign shown.
    void changeRefreshNum(int n);
    // Re-reads booster `prop` (Prop) from the store, hands the count to the
    // table and shows it; other numbers do nothing.
    void showPropNum(int prop);
    // The coin counter shows the purse at once.
    void showGold();
    // The coin counter eases from what it shows to the purse.
    void easeShowGold();
    // Adds `coins` to the purse (stored at once) and eases the counter up.
    void easeAddGold(int coins);

    // --- markers on cards ---------------------------------------------------------
    // Selection outline on / off, fading over `fade` seconds.
    void showCLtoSp3D(engine::Sprite3D* card, float fade);
    void hideCLtoSp3D(engine::Sprite3D* card, float fade);
    // Hint glow on / off.
    void showTiptoSp3D(engine::Sprite3D* card, float fade);
    void hideTiptoSp3D(engine::Sprite3D* card, float fade);
    // The stock hint off and every hint glow fading out over 0.2 s.
    void removeAllTips();
    // The stock hint fades in (0.5 s) or out (0.2 s).
    void setDisplayRefreshTip(bool on);
    // The shadow under a card while it is lifted (made once per card).
    void showShadowtoSp3D(engine::Sprite3D* card);
    // Rebuilds a card's shadow after its meshes changed.
    void changeShadowSp(engine::Sprite3D* card);
    void deleteShadowtoSp3D(engine::Sprite3D* card);
    // Shakes a card sideways (a refused or missed move); not one that moves.
    void cardshake(engine::Sprite3D* card);

    // --- settings button, claim tip, texts ------------------------------------------
    // The settings button's dot for `n` new promoted items plus the unclaimed
    // achievements.
    void updateRedDotNum(int n);
    // The promotion button as the single icon (mode 0) in the corner of
    // "game_bottom", where "btn_ads" stands; shown when it has its pictures.
    void placeNewGameButton();
    // The in-game menu opened: the interstitial request; stops the claim tip
    // for good.
    void openSetting();
    // The in-game menu closed: the placements are withdrawn.
    void hideSetting();
    // The claim tip starts when achievements wait to be claimed (run once,
    // 15 s after the build, unless the player saw the tip before).
    void checkadctip();
    // Fonts and captions of the current language.
    void loadText();

    // --- frame ----------------------------------------------------------------------
    // Every frame: updateAdapt, updateEaseShowScore, updateEaseShowGold.
    void updateTime(float dt);
    void updateAdapt();
    void updateEaseShowScore(float dt);
    void updateEaseShowGold();

    // --- buttons (act on release; see the guards in the .cpp) ---------------------------
    void onBtnSettingTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnUndoTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnShuffleTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnJokerTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnAddExtraTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnAddTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    // --- read access (the driver and tests) ---------------------------------------------
    int getShownScore() const { return m_bar.shownNumber(); }
    float getBarPercent() const { return m_bar.percent(); }
    // Lit stars shown on the status bar.
    int getLitStars() const;
    int getShownGold() const { return m_gold.shown(); }
    int getUndoPrice() const { return m_nUndoPrice; }
    // The level's thresholds t1, t2, t3 for one, two and three stars.
    const std::array<int, 3>& getStarScore() const { return m_anStarScore; }
    bool isComboShown() const { return m_bComboShown; }
    bool isClaimTipOn() const { return m_bClaimTipOn; }
    bool hasSelectMark(engine::Sprite3D* card) const { return m_markers.selectMarkOf(card) != nullptr; }
    bool hasTipMark(engine::Sprite3D* card) const { return m_markers.tipMarkOf(card) != nullptr; }
    const CardMarkers& getMarkers() const { return m_markers; }
    const ScoreBar& getScoreBar() const { return m_bar; }
    // The layout's root (null when the layout is missing) and its timeline.
    engine::Node* getSceneNode() const { return m_pScene.get(); }
    engine::ActionTimeline* getSceneTimeline() const { return m_pSceneTimeline.get(); }
    // A widget of the layout by name, searched depth-first; null when none.
    engine::Node* getWidget(const char* name) const;

private:
    void buildStockArea();
    void buildStatusBar();
    void wireButtons();
    void observeEvents();
    // Null-safe visibility.
    static void setShown(engine::Node* node, bool on);
    // Shows `text` on a label or number label; nothing for other nodes.
    static void setLabel(engine::Node* node, const char* text);
    static void setNumber(engine::Node* node, const char* format, int value);
    // The button action runs on release unless the table refuses HUD buttons.
    bool buttonAct(engine::Widget::TouchEventType type) const;
    void lightStar(int i);
    void bounceJokerButton();
    // Unclaimed achievements (the achievement window keeps the count).
    static int unclaimedAchievements();

    GameLayer* m_pGameLayer = nullptr;
    float m_fCardScale = 1;
    engine::RefPtr<engine::Node> m_pScene;
    engine::RefPtr<engine::ActionTimeline> m_pSceneTimeline;
    engine::Node* m_pNodeUi = nullptr;

    engine::Button* m_pBtnSetting = nullptr;
    engine::Node* m_pGameBottom = nullptr;
    engine::Node* m_pAdsSlot = nullptr; // "btn_ads", hidden: the promotion button stands there
    engine::Node* m_pRedDot = nullptr;
    engine::Node* m_pRedDotNum = nullptr;
    engine::RefPtr<engine::Node> m_pClaimTip;
    engine::RefPtr<engine::ActionTimeline> m_pClaimTipTimeline;
    engine::Text* m_pClaimTipText = nullptr;

    // Booster widgets: shuffle and joker have a badge, a count and a caption.
    struct BoosterWidgets {
        engine::Button* button = nullptr;
        engine::Node* badge = nullptr;
        engine::Node* num = nullptr;
        engine::Text* caption = nullptr;
    };
    BoosterWidgets m_shuffle, m_joker;
    engine::Button* m_pBtnUndo = nullptr;
    engine::Node* m_pUndoNum = nullptr;
    engine::Node* m_pUndoCoins = nullptr;
    engine::Node* m_pUndoPrice = nullptr;

    engine::Node* m_pNumLeftCards = nullptr;
    engine::Node* m_pNumLeftTurn = nullptr;
    engine::Node* m_pSpriteReturn = nullptr;
    engine::Node* m_pSpriteAdd = nullptr;
    engine::Node* m_pSpriteUpleftX = nullptr;
    engine::Node* m_pStockHint = nullptr; // "sprite_card_hint"
    engine::Vec2 m_stockPos, m_openPos, m_openPos2;

    engine::Node* m_pStatusBar = nullptr;
    engine::Node* m_pNumScore = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Node* m_pSpark = nullptr;
    std::array<engine::Node*, 3> m_apStarLit{};
    engine::Node* m_pNumGold = nullptr;
    engine::Text* m_pTextScore = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextCards = nullptr; // "Cards" under the stock's counter

    engine::Node* m_pComboRed[2] = {nullptr, nullptr};   // "sprite_heart_diamond", "…_x"
    engine::Node* m_pComboBlack[2] = {nullptr, nullptr}; // "sprite_spade_club", "…clubx"
    engine::Node* m_pNumRed = nullptr;
    engine::Node* m_pNumBlack = nullptr;

    std::array<int, 3> m_anStarScore{};
    int m_nUndoPrice = 20;
    int m_nVersion = 0;

    CardMarkers m_markers;

    bool m_bComboShown = false;
    ScoreBar m_bar;
    std::array<bool, 3> m_abStarLit{};
    GoldCounter m_gold;
    bool m_bClaimTipOn = false;
};
