#pragma once
// The prize-box choice of the map ("layer_chose_boxes", nested in the map's
// layout and taken out of it): after each of the levels 8, 13, 21 and 33 is
// won for the first time, three closed chests are offered; the player picks
// one, its reward shows, and Take pays it ("has_show_box%d" = true, so it is
// never offered again) and opens the level-start dialog of the frontier.
// Which chest is picked does not change the reward. Offered at every
// arrival that reaches the check until it is taken.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class Button;
class Layout;
class Text;
} // namespace engine

class LevelLayer;

class ChoseBoxesLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_chose_boxes.csb";
    static constexpr int kOpenEndFrame = 80;
    static constexpr int kCloseStartFrame = 90, kCloseEndFrame = 113;
    // The coin burst over a picked chest: (360 + 162 × (tag − 1), 790).
    static constexpr float kBurstX = 360, kBurstStep = 162, kBurstY = 790;

    // `layout` is the map's "layer_chose_boxes" node; null (logged) when it
    // lacks a widget the choice needs.
    static engine::RefPtr<ChoseBoxesLayer> create(LevelLayer* owner, engine::Node* layout) {
        return engine::makeRef<ChoseBoxesLayer>(owner, layout);
    }
    bool init(LevelLayer* owner, engine::Node* layout);

    // Opens the choice when the level before the frontier `curLevel` is a
    // prize-box level whose choice was not taken; true when it opened.
    bool showChoseBoxes(int curLevel);
    void loadText();

    // The three chests (tag 0 … 2) and the screen cover (tag −1): the first
    // chest picked opens; the others are ignored from then on.
    void onBoxTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Pays the offered box once and closes.
    void onBtnTakeTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    // The prize-box index (0 … 3) offered, −1 before any offer.
    int getOfferedIndex() const { return m_nIndex; }
    // The chest picked (0 … 2), −1 while none is.
    int getPicked() const { return m_nPicked; }
    engine::Button* getChest(int i) const { return m_apChests[i]; }
    engine::Button* getTakeButton() const { return m_pBtnTake; }

private:
    LevelLayer* m_pOwner = nullptr;
    int m_nIndex = -1;
    int m_nPicked = -1;
    engine::Button* m_pBtnTake = nullptr;
    engine::Text* m_pTakeText = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pDes = nullptr;
    // Coins, joker props, shuffle props, each with its child "num".
    std::array<engine::Node*, 3> m_apRewards = {};
    std::array<engine::Button*, 3> m_apChests = {};
    std::array<engine::Node*, 3> m_apOpened = {};
    engine::Layout* m_pTouchCatch = nullptr;
};
