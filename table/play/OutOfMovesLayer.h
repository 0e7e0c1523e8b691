#pragma once
// The out-of-moves panel over a stuck table ("layer_out_of_moves.csb"): a
// coin offer to play on (a shuffle when many cards lie on the open piles, a
// joker otherwise), three free cards for a rewarded video, and a close
// button that first warns when the table is nearly cleared.
//
// This class is the panel's look: its layout and timeline, the offer and
// the warning it shows, its texts. The table (GameLayer) decides what the
// buttons do: they call GameLayer::onBtnOutOfMovesPlayOnTouch (tags 1 and 2)
// and GameLayer::onBtnOutOfMovesCloseTouch. While open, "touch_catch" takes
// every touch the panel's buttons do not.

#include "app/common/DialogLayer.h"

class GameLayer;

namespace engine {
class Button;
class Layout;
class Text;
} // namespace engine

class OutOfMovesLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_out_of_moves.csb";
    static constexpr const char* kPlayOnLoop = "node_btn_play_on.csb";
    static constexpr const char* kAddCardsLoop = "node_btn_add_card_3.csb";
    // Timeline: opening 0 … 55, the warning 55 … 88, closing 232 … 260.
    static constexpr int kOpenEndFrame = 55;
    static constexpr int kWarningEndFrame = 88;
    static constexpr int kCloseStartFrame = 232;
    static constexpr int kCloseEndFrame = 260;
    // The offers take touches from this frame of the opening on.
    static constexpr int kOfferReadyFrame = 50;
    // The play-on button's light loops over these frames.
    static constexpr int kPlayOnLoopEndFrame = 70;
    // Seconds from show() to the panel coming in, and from then to the
    // promotion button.
    static constexpr float kOpenDelay = 2.0f;
    static constexpr float kPromotionDelay = 0.3f;
    // "node_tips" stands here once the warning has played.
    static constexpr float kWarningTipsX = 88;
    // Button tags.
    static constexpr int kTagPlayOn = 1;
    static constexpr int kTagFreeCards = 2;

    // The coin offer for `openCards` cards on the open piles: a shuffle for
    // more than 4, a joker otherwise; and its price.
    static constexpr bool offersShuffle(int openCards) { return openCards > 4; }
    static constexpr int offerPrice(bool shuffle) { return shuffle ? 9 : 10; }
    // Closing with this many table cards left first shows the warning,
    // unless it is showing already.
    static constexpr bool closeWarnsFirst(int tableCards, bool warningShown) { return tableCards <= 4 && !warningShown; }

    // Built hidden (invisible, timeline at frame 0, "touch_catch" off) for
    // `owner`.
    // Null, with a log line, when the layout lacks a widget the panel needs.
    static engine::RefPtr<OutOfMovesLayer> create(GameLayer* owner) { return engine::makeRef<OutOfMovesLayer>(owner); }
    bool init(GameLayer* owner);

    // Visible, and "touch_catch" takes touches at once; 2 s later the panel comes in
    // (frames 0 … 55) with the offer for `openCards`, and 0.3 s after that
    // the promotion button is asked for.
    void show(int openCards);
    // Frames 232 … 260, then invisible; "touch_catch" lets touches through
    // at once. An opening still waiting is dropped.
    void hide();
    // "text_tips_2" tells how many cards are left (`tableCards`) and the
    // warning plays (frames 55 … 88).
    void showWarning(int tableCards);

    bool isShuffleOffer() const { return m_bShuffleOffer; }
    // The opening has reached the frame from which the offers act.
    bool isOfferReady() const;
    // The warning has played ("node_tips" at x 88).
    bool isWarningShown() const;
    // While the table says the panel is shown.
    bool isWindowShown() const override;

    // Fonts and captions in the current language; also on "languageChange".
    void loadText();

    // For the table's tests and the driver.
    engine::Layout* getTouchCatch() const { return m_pTouchCatch; }
    engine::Button* getPlayOnButton() const { return m_pBtnPlayOn; }
    engine::Button* getFreeCardsButton() const { return m_pBtnAddCard3; }
    engine::Button* getCloseButton() const { return m_pBtnClose; }
    engine::Text* getTipsText() const { return m_pTextTips2; }

private:
    // The offer pictures and the price for the current offer.
    void showOffer();
    // A looping light from `layout` centred on `button`.
    void addButtonLoop(engine::Button* button, const char* layout, int endFrame);

    GameLayer* m_pOwner = nullptr;
    engine::Layout* m_pTouchCatch = nullptr;
    engine::Node* m_pActionNode = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Button* m_pBtnPlayOn = nullptr;
    engine::Button* m_pBtnAddCard3 = nullptr;
    engine::Node* m_pJoker0 = nullptr;
    engine::Node* m_pJoker = nullptr;
    engine::Node* m_pCard = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextPlayOn = nullptr;
    engine::Text* m_pNumPrice = nullptr;
    engine::Node* m_pNodeTips = nullptr;
    engine::Text* m_pTextTips1 = nullptr;
    engine::Text* m_pTextTips2 = nullptr;
    engine::Text* m_pTextFreeCards = nullptr;
    bool m_bShuffleOffer = false;
    int m_nTableCards = 0; // the count "text_tips_2" shows
};
