#pragma once
// The rating prompt of the map ("layer_rate.csb"): asks the player to rate
// the game. "3-5 Star" opens the store's rating page through the host,
// "1-2 Star" only remembers the choice; either stops every later prompt
// ("rateclick"). Closing without a choice lets it ask again later. 1/3 s
// after closing it posts "theEndOfEva" and the map removes it.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
} // namespace engine

class LevelLayer;

class EvaluateLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_rate.csb";

    // Null (logged) when the layout lacks a widget the prompt needs.
    static engine::RefPtr<EvaluateLayer> create(LevelLayer* owner) { return engine::makeRef<EvaluateLayer>(owner); }
    bool init(LevelLayer* owner);

    void show();
    // Only while shown.
    void hide();
    void loadText();

    void onBtnHighTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnLowTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

private:
    void requestRemoval() override;

    LevelLayer* m_pOwner = nullptr;
    engine::Node* m_pActionNode = nullptr;
    engine::Button* m_pBtnLow = nullptr;
    engine::Button* m_pBtnHigh = nullptr;
    engine::Button* m_pBtnClose = nullptr;
};
