#pragma once
// The quit-level confirmation ("layer_quit.csb"): giving up ends the level
// as a failure through the result screen, which costs a life; declining
// returns to play with the character's pose restored.
//
// Built hidden with each table and opened from the settings panel's quit
// entry (GameLayer::showEndLayer). While shown it swallows every touch its
// buttons do not take, so the table behind it takes none.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

class GameLayer;

namespace engine {
class Button;
class SkeletonAnimation;
class Text;
} // namespace engine

class EndGameLayer : public DialogLayer {
public:
    static constexpr const char* kLayout = "layer_quit.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseStartFrame = 90;
    static constexpr int kCloseEndFrame = 110;
    // Time from giving up to "showClearLayer", seconds.
    static constexpr float kGiveUpDelay = 1.0f / 3.0f;

    // Null (with a log line) when the layout lacks a widget the dialog needs.
    static engine::RefPtr<EndGameLayer> create(GameLayer* owner) { return engine::makeRef<EndGameLayer>(owner); }
    bool init(GameLayer* owner);

    // Marks the dialog shown, plays frames 0 … 65 and posts
    // "ShowNewGameBtnNode".
    void show();
    // Only while shown: clears the mark, plays frames 90 … 110 and posts
    // "closeNewGameBtnNode".
    void hide();

    // "btn_yes": closes, and 1/3 s later posts "showClearLayer".
    void onBtnGiveUpTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // "btn_no": the character returns to its worried pose (4) if it was
    // worried, else to 1; closes.
    void onBtnPlayTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Both act when the touch ends, only while the dialog is shown.

    // Fonts and captions in the current language; also on "languageChange".
    void loadText();
    void onChangeLanguage() { loadText(); }

    engine::Button* getYesButton() const { return m_pBtnYes; }
    engine::Button* getNoButton() const { return m_pBtnNo; }
    engine::SkeletonAnimation* getPose() const { return m_pPose; }

private:
    GameLayer* m_pGameLayer = nullptr;
    engine::Button* m_pBtnYes = nullptr;
    engine::Button* m_pBtnNo = nullptr;
    engine::Text* m_pYesText = nullptr;
    engine::Text* m_pNoText = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pDescription = nullptr;
    engine::SkeletonAnimation* m_pPose = nullptr;
};
