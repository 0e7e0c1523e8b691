#pragma once
// The notice that no rewarded video can be shown now
// ("layer_game_limit_ads.csb"): a title, a short text and "OK".
//
// The table (GameLayer) builds it when needed and removes it after it has
// closed; "btn_ok" calls GameLayer::onBtnLimitAdsOkTouch. While the table
// says it is shown, it swallows every touch its button does not take.

#include "app/common/DialogLayer.h"

class GameLayer;

namespace engine {
class Button;
class Text;
} // namespace engine

class LimitAdsLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_game_limit_ads.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseStartFrame = 320;
    static constexpr int kCloseEndFrame = 340;

    // Built at frame 0 with its texts. Null, with a log line, when the
    // layout lacks a widget the notice needs.
    static engine::RefPtr<LimitAdsLayer> create(GameLayer* owner) { return engine::makeRef<LimitAdsLayer>(owner); }
    bool init(GameLayer* owner);

    // The opening frames 0 … 65.
    void show();
    // The closing frames 320 … 340.
    void hide();

    // Fonts and captions in the current language; also on "languageChange".
    void loadText();

    engine::Button* getOkButton() const { return m_pBtnOk; }

protected:
    // While the table says the dialog is shown.
    bool swallowsTouches() const override;

private:
    GameLayer* m_pOwner = nullptr;
    engine::Button* m_pBtnOk = nullptr;
    engine::Text* m_pTextOk = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextIntro = nullptr;
};
