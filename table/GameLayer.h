#pragma once
// The card table: one level in play.
//
// GameLayer owns the live table state (a rules::StageState) and one 3D card
// model per entry (model i shows entry i). Every move first saves an undo
// snapshot, then changes the state at once through the rule functions, and
// only then animates the models; cards that move are flagged busy so that
// they cannot be picked, and the state is consistent while animations play.
//
// Sections of the implementation:
//   GameLayer.cpp      — set-up, the table state, card models and poses,
//                        the opening deal, hit tests and touch dispatch
//   GameLayerMoves.cpp — selection, matching, the suit-slot transform,
//                        the stock, obstacle and flip animations, and the
//                        calls into scoring, hints, boosters and the result
//   hud/GameLayerBonus.cpp — scoring, the perfect-pair bonus flights, the
//                        card bonus markers and their follower, the pile bonus
//   hud/GameLayerMenu.cpp — the in-game menu, the Back key, the windows it
//                        opens, the HUD's guards and the table's events
//   play/GameLayerUndo.cpp — undo and the booster and coin payments
//   play/GameLayerBoosters.cpp — the shuffle, the joker, the three free
//                        cards, the buy panel, the out-of-moves offer and its
//                        video, the limit-ads notice
//   play/GameLayerHints.cpp — the hint countdown, the character's states
//                        and its idle swap
//   play/GameLayerGuides.cpp — the tutorial overlays and finger pointers
//   GameLayerKeyboard.cpp — what the keyboard can pick, the hint at once

#include "app/common/KeyboardTargets.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Sprite3D.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "frontend/SettingLayerOwner.h"
#include "i18n/LanguageLayerOwner.h"
#include "i18n/LanguageSelect.h"
#include "map/AchievementLayer.h"
#include "map/AchievementLayerOwner.h"
#include "shop/ShopOwner.h"
#include "table/rules/ComTitle.h"
#include "table/rules/Moves.h"
#include "table/rules/RestingPose.h"
#include "table/rules/StageState.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

class AddReserveLayer;
class ClearLayer;
class EndGameLayer;
class GamePiggyBankLayer;
class GamePiggyBankSuccessLayer;
class LimitAdsLayer;
class OutOfMovesLayer;
class QuickBuyProp;
class ShopLayer;

namespace engine {
class ClippingNode;
class SkeletonAnimation;
} // namespace engine
class GameUILayer;

class GameLayer : public engine::Layer,
                  public LanguageLayerOwner,
                  public AchievementLayerOwner,
                  public SettingLayerOwner,
                  public ShopOwner,
                  public KeyboardPlayfield {
public:
    using ComTitle = rules::ComTitle;

    // A scene holding a new table for `level` (1..220) with the three
    // level-start boosters; `restart` makes the HUD skip its opening. Null
    // for a level out of range.
    static engine::RefPtr<engine::Scene> createScene(int level, bool boost1, bool boost2, bool boost3,
                                                     bool restart);
    static engine::RefPtr<GameLayer> create(int level, bool boost1, bool boost2, bool boost3, bool restart);
    // Builds the table: host statistics, the state, the models, the HUD and
    // the touch listener; the deal starts 1 s later. False for a level out
    // of range.
    bool init(int level, bool boost1, bool boost2, bool boost3, bool restart);

    // --- table state and models -------------------------------------------
    // Builds m_state for a new attempt (counts the attempt in "lv%dtimes").
    void initStatus();
    // Takes the cached models, stacks them on the stock anchor and refreshes them.
    void initS3D();
    // Where entry i rests in its current place, and its rotation there.
    engine::Vec3 getPos(int i) const;
    engine::Vec3 getRotate3D(int i) const;
    // Refreshes model i's meshes and tint from its entry.
    void updateModel(int i);
    // Recounts the places and shows the stock count on the HUD.
    void updateCardsNumState();
    // One uncached card model of the current card back.
    engine::RefPtr<engine::Sprite3D> createCard() const;

    // --- the deal -----------------------------------------------------------
    // Deals the table cards from the stock; touches are accepted when the
    // last one lands.
    void dealCards();

    // --- touches and moves --------------------------------------------------
    // A touch on the table; true claims (swallows) it.
    bool handleTouchBegan(engine::Vec2 point);
    void selectclick(int i);
    void clearSelected();
    // The match kind of two card codes under the current combo.
    ComTitle compareTitle(int a, int b) const;
    void matching(ComTitle k);
    // 0: the slot was selected first, 1: the card was.
    void transform(int flag);
    void flipboxstack();
    void resetboxstack();
    // The uncover pass; answers the cards turned face up (descending).
    std::vector<int> updateCardFlipData();
    // Flips the listed cards face up, 0.1 s apart.
    void updateCardFlipSp(const std::vector<int>& cards);

    // --- obstacle animations (the updates are rules functions of the same
    // names, run by the moves) ------------------------------------------------
    // Keys lose their overlay; each opened lock pulses, then shows its card.
    void updateCardLockSp(const rules::IndexPairs& pairs);
    // Partners fly into their rive cards 0.03 s apart; `then` runs once the
    // last has arrived (at once when there are none).
    void updateCardRiveSp(const rules::IndexPairs& pairs, std::function<void()> then);

    // --- hit tests (model as drawn, in the table node's space) ---------------
    // The four corners of the card rectangle in model coordinates.
    static void fillLocVertexesBySp3D(const engine::Sprite3D* model, engine::Vec2 (&corners)[4]);
    // Folds corner i into box {max x, min x, max y, min y}; corner 0 starts it.
    static void fillMaxData(float (&box)[4], const engine::Vec2 (&corners)[4], int i);
    static bool OBB2DContainsPointBySp3D(const engine::Sprite3D* model, engine::Vec2 point);
    static bool OBB2DIntersectsBySp3D(const engine::Sprite3D* a, const engine::Sprite3D* b);

    // --- scoring and card bonuses ----------------------------------------------
    // Scores the removed pair of kind k (streak and points) and sends its
    // popup up from `position`, the second card's resting point.
    void updateScore(ComTitle k, engine::Vec2 position);
    // The sound of a pair of kind k, after updateScore.
    void playMatchSound(ComTitle k);
    // The perfect-pair effect of `suit` (1 spade … 4 diamond) plays at
    // `position` (the table node's space).
    void showPerfectEffect(engine::Vec2 position, int suit);
    // A perfect pair of `suit` matched at `position` plants +10 on a random
    // face-up normal table card, once its flight lands; nothing without one.
    void addExtraScore(engine::Vec2 position, int suit);
    // Collect the bonuses the pair's cards carry, first card first.
    void useExtraScore(int f, int s);
    void useExtraGold(int f, int s);
    void useExtraJoker(int f, int s);
    // Create, update or remove card i's marker from its bonus slot.
    void showExtraScore(int i);
    void showExtraGold(int i);
    // Every frame: markers follow their cards' pose.
    void updateExtraScorePos(float dt);
    // One depth group of the pile bonus when the table is cleared: each card
    // flies off and scores 10.
    void cashInPileGroup(const std::vector<int>& group);
    // The marker of card i's extraScore / extraGold; null when none.
    engine::TextAtlas* getExtraScoreLabel(int i) const;
    engine::Sprite* getExtraGoldMarker(int i) const;

    // --- hints, boosters, guides, the character ---------------------------------
    // Searches the next pair into hasMove, hintA and hintB.
    void calculatetip();
    // After a stock tap or redeal: a pair that was on the table shakes and
    // guide 3 is offered.
    void checkmisscard();
    void endGame();
    // At a match (counted, one of the three steps) or a stock tap: the
    // overlay fades while guide 1 / 6 is active; the third counted step ends
    // the guide for good ("guide1" / "guide6").
    void hideGuide1(bool counted);
    void hideGuide6(bool counted);
    // The character: 1 idle, 2 lost, 3 cheering once, 4 worried, 5 won,
    // 6 pleading; states 1 and 3 go on with the idle swap.
    void showInTheGameSkeletonState(int state);

    // --- the end of the level -----------------------------------------------
    // The character takes state 6 and the quit confirmation opens (the
    // settings panel's quit).
    void showEndLayer() override;
    // The result screen and the quit confirmation, built hidden with the
    // table; null only when their layouts are broken.
    ClearLayer* getClearLayer() const { return m_pClearLayer; }
    EndGameLayer* getEndGameLayer() const { return m_pEndGameLayer; }

    // --- the in-game menu, the Back key and the HUD's guards -----------------
    // The menu is the settings panel, taken over when the table is built
    // and parked off screen at x = -592.
    // The menu button: closes the open menu, else opens the panel.
    void on_button_menuTouch();
    // Opening: the settings promotion (or its host placement), then the
    // panel slides in; the opening lock clears 0.1 s after the slide.
    void BtnSetting();
    // Closing: the slide back, the panel closes, the menu counts as closed,
    // the HUD withdraws the placements.
    void BtnBackToGameTouch() override;
    void BtnSettingBack();
    // After the closing slide: the settings promotion goes (or its host
    // placement); the closing lock clears.
    void SettingBack();
    void ShowNative();
    // The Back key toggles the menu, unless a window is open or HUD buttons
    // are refused; a slide under way ignores it.
    void onKeyReleased(engine::KeyCode key);
    // A window of the table is open (the Back key leaves it alone).
    bool isWindowOpen() const;
    // HUD buttons are refused: a guide holds the table, the out-of-moves
    // panel is up, or the table takes no touches.
    bool BtnTouchDisable() const;
    // A slide started by the Back key is under way.
    bool getBSettingBack() const override { return m_bMenuOpening || m_bMenuClosing; }
    bool isMenuOpen() const { return m_bMenuOpen; }
    // What the settings panel asks of the table (SettingLayerOwner): the
    // more-games panel and its readiness, the promotion button over a popup.
    bool moresGameIsReady() const override;
    void showMoresGameLayer() override;
    // The table's shop; null only before the table is built.
    ShopLayer* getShopLayer() const override;
    // The settings button's dot, with the more-games panel's untapped games.
    void updateRedDotNum();
    // "ShowNewGameBtnNode": when the promotion button has its pictures, the
    // table takes it from the HUD's corner and its list form (mode 3) comes
    // up from below the screen.
    void ShowNewGameBtnNode() override;
    // "closeNewGameBtnNode", unless the buy panel or the out-of-moves panel
    // is up: the list slides away and the single icon returns to the HUD's
    // corner.
    void closeNewGameBtnNode();
    // "showOurBigAd": the big promotion panel in full screen when ready, else
    // the more-games panel when ready.
    void onShowOurBigAd();
    // Guide 1 or guide 6 holds the table to the hinted cards.
    bool isGuideActive() const { return m_bGuide1 || m_bGuide6; }
    // The HUD hands over the booster counts it read (1 shuffle, 2 joker, 3 undo).
    void setPropNum(int prop, int count);

    // --- undo, boosters and the out-of-moves offer -------------------------------
    // One step back (the HUD's undo button): guides 3, 2 and 4 go; nothing
    // more unless the table takes touches. An empty history plays "CantPick"
    // and charges nothing. Paid with an undo booster, else with `price`
    // coins (too few: the coin shop opens, "CantPick", nothing changes). The
    // newest snapshot becomes the live state (score, combo, bonus slots,
    // places) and the models move back to it; the hint countdown restarts.
    void backStep(int price);
    // Uses one booster of `type` (1 shuffle, 2 joker, 3 undo): false, with no
    // change, when none is left; else the count and its key drop by one, the
    // cheer count restarts and the HUD shows the count.
    bool playProp(int type);
    // Pays `amount` coins through ShopLayer::paygold: false when there are
    // fewer (the table's shop opens its coin page); else the coin counter
    // shows the rest.
    bool paygold(int amount);
    // The HUD's shuffle and joker buttons and the quick-buy events: guides 2
    // and 4 go; while the table takes touches a booster is used, or the
    // quick-buy offer for it opens when none is left.
    void shuffle();
    void addJoker();
    // A shuffle of every card in play, paid already: the cards gather, the
    // codes are dealt again with a pair between table and stock, and the
    // table is dealt anew. Bonus slots are lost and undo history cleared.
    void justShuffle();
    // A joker onto the open pile, paid already (undoable).
    void justAddJoker();
    // Three helpful cards onto the stock (the rewarded video's reward);
    // clears the undo history and sets the hint delay to 4 s.
    void addThreeCards();
    // The buy panel of one more pass (1, refused when "version" is above 6)
    // or a second open pile (2); nothing while it is shown.
    void showAddReserveNode(int type);
    void hideAddReserveNode();
    void onBtnBuyAddReserveTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseAddReserveNodeTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The out-of-moves panel for `openCards` cards on the open piles; the
    // character looks lost. Nothing while it is up.
    void showOutOfMOves(int openCards);
    // Its offers (tag 1 coins, tag 2 the video), once the opening reached
    // frame 50, and its close button (a warning first when at most 4 table
    // cards are left, then the result screen).
    void onBtnOutOfMovesPlayOnTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnOutOfMovesCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The notice that no video is available, built when absent.
    void showLimitAdsLayer();
    void onBtnLimitAdsOkTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Removes the notice.
    void closeLimitAdsLayer();

    // --- hints and the character -------------------------------------------------
    // One frame of the hint countdown: after the level's delay without a
    // move, the hinted pair (or the top stock card, or the redeal sign) glows
    // and guides 1 and 6 point at it.
    void updateshowtip(float dt);

    // --- tutorial guides -----------------------------------------------------------
    // Build the overlays; each guide then starts active (1, 6) or armed (3).
    void openGuide1();
    void openGuide6();
    void openGuide3();
    // While guide 1 / 6 is active: the screen darkens but for `a` and `b`
    // (b may be null), each highlighted under a bobbing finger; guide 6
    // adds a fixed highlight from its second showing on.
    void showGuide1(engine::Sprite3D* a, engine::Sprite3D* b);
    void showGuide6(engine::Sprite3D* a, engine::Sprite3D* b);
    // While guide 3 is armed: persisted as seen, the screen darkens but for
    // the undo button, and the table is held until the next undo.
    void showGuide3();
    void hideGuide3();
    // The finger over the joker (2) or the shuffle button (4); the hides do
    // nothing unless that pointer is shown.
    void showGuide2();
    void showGuide4();
    void hideGuide2();
    void hideGuide4();

    // --- the keyboard ----------------------------------------------------------
    // What a touch can pick now: face-up table cards (only the hinted pair
    // while guide 1 or 6 holds the table), the open piles' tops and the stock
    // or its turning place; none while the table takes no touches. Each is
    // pressed at a point where the touch reaches it.
    void getKeyboardTargets(std::vector<Target>& out) const override;
    // A hint being counted down shows on the next frame.
    void showHintNow() override;

    void update(float dt) override;

    // The achievements dialog over the table (z 7), opened from the settings
    // panel; at most one.
    void showAchievementLayer() override;
    void removeAchievementLayer() override;
    AchievementLayer* getAchievementLayer() const { return m_pAchievementLayer.get(); }
    void onExit() override;

    // --- read access for the HUD, the driver and tests ----------------------
    const rules::StageState& getState() const { return m_state; }
    int getLevel() const { return m_nLevel; }
    int getAttempt() const { return m_nAttempt; }
    float getCardScale() const { return m_fCardScale; }
    int getDrawCount() const { return m_nDrawCount; }
    int getSelect1() const { return m_nSelect1; }
    int getSelect2() const { return m_nSelect2; }
    bool isTouchEnabled() const { return m_bTouchEnabled; }
    bool isDealing() const { return m_bDealing; }
    bool isInPlay() const { return m_bInPlay; }
    bool isFixedSequence() const { return m_bFixedSequence; }
    bool isOutOfMovesShown() const { return m_bOutOfMovesShown; }
    int getCharacterState() const { return m_nCharacterState; }
    bool isRestart() const { return m_bRestart; }
    int getCardBackType() const { return m_nCardBackType; }
    GameUILayer* getUILayer() const { return m_pUILayer.get(); }
    int getTableCardsAtStart() const { return m_nTableCardsAtStart; }
    // The stock was tapped in this level.
    bool isFlipped() const { return m_bFlipped; }
    // The character shows its worried pose (the stock is running out).
    bool isWorried() const { return m_bWorried; }
    size_t getHistorySize() const { return m_history.size(); }
    // The hint countdown (rules::TipState), its seconds counted and to count,
    // and the hints shown in this level.
    int getTipState() const { return m_nTipState; }
    float getTipTimer() const { return m_fTipTimer; }
    float getTipDelay() const { return m_fTipDelay; }
    int getTipShownCount() const { return m_nTipShownCount; }
    // The buy panel is shown, and with which offer (1 turnover, 2 reserve).
    bool isAddReserveShown() const { return m_bAddReserveShown; }
    int getAddReserveType() const { return m_nAddReserveType; }
    bool isLimitAdsShown() const { return m_bLimitAdsShown; }
    // A rewarded video for the free cards was asked for and not yet paid.
    bool isWaitingVideoCards() const { return m_bWaitVideoCards; }
    OutOfMovesLayer* getOutOfMovesLayer() const { return m_pOutOfMovesLayer; }
    AddReserveLayer* getAddReserveLayer() const { return m_pAddReserveNode; }
    LimitAdsLayer* getLimitAdsLayer() const { return m_pLimitAdsLayer; }
    // The quick-buy dialog; null only when its layout is broken.
    QuickBuyProp* getQuickBuyProp() const { return m_pQuickBuyProp; }

    // --- the shop's question (ShopOwner; its ShowNewGameBtnNode is the
    // settings panel's above) ---------------------------------------------------
    // The achievements or the quick-buy dialog is open.
    bool isPopupUnderShopOpen() const override;
    // Guides: 1 and 6 active with their counted steps left, 3 armed or on
    // screen, the pointers 2 and 4 shown.
    bool isGuide1() const { return m_bGuide1; }
    bool isGuide6() const { return m_bGuide6; }
    int getGuide1Steps() const { return m_nGuide1Steps; }
    int getGuide6Steps() const { return m_nGuide6Steps; }
    bool isGuide3Armed() const { return m_bGuide3Armed; }
    bool isGuide3Shown() const { return m_bGuide3; }
    bool isGuide2() const { return m_bGuide2; }
    bool isGuide4() const { return m_bGuide4; }
    // The overlays' nodes (null before their guide opened) and the finger of
    // guides 2, 3 and 4.
    engine::Node* getGuideShade() const { return m_pGuideShade; }
    engine::Node* getGuideStencil() const { return m_pGuideStencil; }
    engine::Node* getGuideOverlay() const { return m_pGuideOverlay; }
    engine::Node* getGuide3Shade() const { return m_pGuide3Shade; }
    engine::Node* getFinger() const { return m_pFinger; }
    // The character's skeletal animation (null when it could not be built).
    engine::SkeletonAnimation* getCharacter() const { return m_pCharacter; }
    bool isCardBusy(int i) const;
    engine::Sprite3D* getCardModel(int i) const;
    engine::Node* getTableNode() const { return m_pTableNode.get(); }
    engine::Vec2 getStockPos() const { return m_stockPos; }
    // Any table animation still running (the layer's own sequences or a
    // card model's actions).
    bool hasRunningAnimations() const;

protected:
    engine::Node* getLanguageLayerParent() override { return this; }
    int getLanguageLayerZOrder() const override { return 7; }
    void onLanguageLayerShown() override { ShowNewGameBtnNode(); }
    void onLanguageLayerRemoved() override { closeNewGameBtnNode(); }

private:
    // The table's events of the menu, boosters and promotion.
    void observeMenuEvents();
    // Takes the settings panel over from the previous scene.
    void takeSettingPanelOver();
    // The big and more-games panels join the table.
    void takeOverPromoWidgets();
    // The result screen, the quit confirmation, the shop and their events.
    void initEndOfLevel();
    rules::PileAnchors anchors() const;
    // The resting point of entry i raised by 8 at flight height.
    engine::Vec3 raisedPos(int i) const;
    void setBusy(int i, bool busy);
    void setBusy(const std::vector<int>& cards, bool busy);
    void liftCard(int i);
    void dealOneCard(int j, bool last);
    void onDealEnd();
    void flipOneCard(int i);
    // Adds a model for an entry appended during play.
    void attachNewModel(int i);
    // The layer's sequence after a match: both exits, 0.2 s, the locks and
    // 0.3 s when some opened, then rive pairs followed by the flips, then
    // `atEnd` (may be empty).
    void runMoveAnimations(std::function<void()> exitFirst, std::function<void()> exitSecond,
                           const rules::MoveOutcome& outcome, std::function<void()> atEnd);
    void exitToRemoved(int i, bool liftFirst, engine::Vec3 lift);
    void flyToStock(int i, bool liftFirst, engine::Vec3 lift);
    void checkEndOfMatch();
    // The panels, the finger and guides, the character and the hint delay.
    void initPlayAids();
    void buildCharacter();
    // The out-of-moves panel goes (closing frames, the promotion button).
    void closeOutOfMoves();
    // The quick-buy offer of booster `type`, once no booster is left.
    void openQuickBuy(int type);
    // Every frame: a watched video pays the free cards; the idle swap.
    void checkVideoCards();
    void updateIdleSwap();
    // The animation of idle state 1 ("stanby" or "happy").
    const char* idleAnimation() const;
    // The booster pointer a match may leave (no pair, no redeal, a stock).
    void showBoosterGuide();
    // Builds one darkening overlay: an inverted clipping node at z 3 with the
    // hidden shade and an empty stencil, and a hidden overlay node at z 3.
    void buildGuideShade(engine::ClippingNode*& clip, engine::Sprite*& shade, engine::Node*& stencil,
                         engine::Node*& overlay);
    // The fading hide of guides 1 and 6.
    void fadeGuideOverlay();
    // A highlighted spot of guides 1 and 6 at `at`: the stencil's mask and the
    // highlight; answers the highlight.
    engine::Sprite* addGuideHole(engine::Vec2 at, float scale, float rotation);
    engine::Sprite* addGuideFinger(engine::Vec2 at);
    void showGuideAt(engine::Sprite3D* a, engine::Sprite3D* b, float scale);
    // The finger of guides 2, 3 and 4 comes in at `at`.
    void showFingerAt(engine::Vec2 at);

    int m_nLevel = 0;
    bool m_bBoost1 = false, m_bBoost2 = false, m_bBoost3 = false;
    bool m_bRestart = false;
    int m_nAttempt = 0;

    rules::StageState m_state;
    std::vector<rules::StageState> m_history;
    std::vector<engine::RefPtr<engine::Sprite3D>> m_cardSprites;
    std::vector<char> m_cardBusy;
    engine::RefPtr<engine::Node> m_pTableNode;
    engine::RefPtr<GameUILayer> m_pUILayer;
    engine::Vec2 m_stockPos, m_openPos, m_openPos2;
    float m_fCardScale = 1;
    int m_nDrawCount = 1;
    int m_nCardBackType = 1;
    int m_nSelect1 = -1, m_nSelect2 = -1;
    bool m_bTouchEnabled = false;
    bool m_bDealing = false;
    bool m_bInPlay = true;
    bool m_bFixedSequence = false;
    int m_nTableCardsAtStart = 0;
    std::array<int, 3> m_anStarScore{};
    int m_nJokerBonusCard = -1;

    // Booster stocks (the HUD hands them over), the cheer count, the stock
    // tapped, the worry and the character's state, the hint countdown's
    // state, the out-of-moves panel and guides 1, 6 and 3.
    int m_nShuffleProp = 0, m_nJokerProp = 0, m_nUndoProp = 0;
    int m_nMatchCount = 0;
    bool m_bFlipped = false;
    bool m_bWorried = false;
    int m_nCharacterState = 1;
    int m_nTipState = 2;
    bool m_bOutOfMovesShown = false;
    bool m_bGuide1 = false, m_bGuide6 = false, m_bGuide3 = false;

    // Bonus markers by card index, and the four perfect-pair effects
    // (spade, heart, club, diamond), built on first use.
    std::map<int, engine::RefPtr<engine::TextAtlas>> m_mapExtraScore;
    std::map<int, engine::RefPtr<engine::Sprite>> m_mapExtraGold;
    std::array<engine::RefPtr<engine::Node>, 4> m_apPerfectNode;
    std::array<engine::RefPtr<engine::ActionTimeline>, 4> m_apPerfectTimeline;

    // The in-game menu: open, and the Back key's slide locks.
    bool m_bMenuOpen = false;
    bool m_bMenuOpening = false;
    bool m_bMenuClosing = false;

    // Children of the layer.
    ClearLayer* m_pClearLayer = nullptr;
    EndGameLayer* m_pEndGameLayer = nullptr;
    // The piggy-bank singletons once the table took them over.
    GamePiggyBankLayer* m_pPiggyBank = nullptr;
    GamePiggyBankSuccessLayer* m_pPiggySuccess = nullptr;

    // Bumped whenever the live state is replaced (undo, shuffle), so that a
    // bonus flight started before lands on nothing.
    int m_nStateEpoch = 0;

    // The hint countdown (m_nTipState above).
    float m_fTipDelay = 5;
    float m_fTipTimer = 0;
    int m_nTipShownCount = 0;

    // The buy panel, the out-of-moves panel and the limit-ads notice.
    int m_nAddReservePrice = 50;
    int m_nAddReserveType = 0;
    bool m_bAddReserveShown = false;
    AddReserveLayer* m_pAddReserveNode = nullptr;
    OutOfMovesLayer* m_pOutOfMovesLayer = nullptr;
    engine::RefPtr<AchievementLayer> m_pAchievementLayer;
    bool m_bWaitVideoCards = false;
    LimitAdsLayer* m_pLimitAdsLayer = nullptr;
    QuickBuyProp* m_pQuickBuyProp = nullptr;
    bool m_bLimitAdsShown = false;

    // The character and its idle swap.
    engine::SkeletonAnimation* m_pCharacter = nullptr;
    bool m_bIdleSwap = false;
    float m_fIdleClock = 0;
    bool m_bIdleStanby = false;

    // Guides: steps left of 1 and 6, guide 3 armed, the pointers 2 and 4.
    int m_nGuide1Steps = 0, m_nGuide6Steps = 0;
    bool m_bGuide3Armed = false;
    bool m_bGuide2 = false, m_bGuide4 = false;
    engine::Sprite* m_pFinger = nullptr;
    // The overlay of guides 1 and 6 and its current showing.
    engine::ClippingNode* m_pGuideClip = nullptr;
    engine::Sprite* m_pGuideShade = nullptr;
    engine::Node* m_pGuideStencil = nullptr;
    engine::Node* m_pGuideOverlay = nullptr;
    engine::Sprite* m_pGuideHoleA = nullptr;
    engine::Sprite* m_pGuideHoleB = nullptr;
    engine::Sprite* m_pGuideHoleC = nullptr;
    engine::Sprite* m_pGuideFingerA = nullptr;
    engine::Sprite* m_pGuideFingerB = nullptr;
    // The overlay of guide 3.
    engine::ClippingNode* m_pGuide3Clip = nullptr;
    engine::Sprite* m_pGuide3Shade = nullptr;
    engine::Node* m_pGuide3Stencil = nullptr;
    engine::Node* m_pGuide3Overlay = nullptr;
    engine::Sprite* m_pGuide3Hole = nullptr;
};
