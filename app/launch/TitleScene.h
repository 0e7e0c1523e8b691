#pragma once
// A plain title scene: a full-screen layer named "title" that marks the
// title as the running scene (gameType 0), starts the background music and
// offers one button, "button_play", that leads to the level map. It is what
// launch shows until the title screen with its full menu is built.

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Text;
} // namespace engine

class TitleScene : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    // "button_play": on release, replaces the title with the level map
    // (1 s fade). Later touches do nothing.
    void on_button_playTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The caption in the current language; also on "languageChange".
    void loadText();

private:
    engine::Text* m_pPlayText = nullptr;
    bool m_bLeaving = false;
};
