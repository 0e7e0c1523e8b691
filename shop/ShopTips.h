#pragma once
// The coins tip: "You have got" and the number of coins just received,
// shown over whatever the scene shows and gone again by itself.
//
// Built from "layer_got_tips.csb" ("action_node" with the number label
// "text_num" and the caption "text_des"), its timeline paused at frame 0.
// show(coins) plays "buy_items", writes the number (at 0.65 scale above
// 9999, so that five digits fit), plays frames 0 … 30 and, 2 s later,
// hide() plays 120 … 140; a new show restarts that wait. The tip takes no
// touches.

#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"

namespace engine {
class Text;
class TextAtlas;
} // namespace engine

class ShopTips : public engine::Layer {
public:
    static constexpr const char* kLayoutName = "layer_got_tips.csb";
    static constexpr int kOpenEndFrame = 30;
    static constexpr int kCloseStartFrame = 120;
    static constexpr int kCloseEndFrame = 140;
    // Seconds from show to hide.
    static constexpr float kShowSeconds = 2.0f;
    // Numbers above kLargeNumber show at kLargeNumberScale.
    static constexpr int kLargeNumber = 9999;
    static constexpr float kLargeNumberScale = 0.65f;
    static constexpr int kTextYouHaveGot = 66;

    // Null (logged) when the layout lacks a widget the tip needs.
    static engine::RefPtr<ShopTips> create() { return engine::makeRef<ShopTips>(); }
    bool init() override;

    void show(int coins);
    void hide();
    // "text_des" in the current language's body font; at build and on
    // "languageChange".
    void loadText();

    // From show until hide.
    bool isShown() const { return m_bShown; }
    engine::TextAtlas* getNumberLabel() const { return m_pTextNum; }
    engine::Text* getDescription() const { return m_pTextDes; }

private:
    engine::RefPtr<engine::ActionTimeline> m_pTimeline;
    engine::TextAtlas* m_pTextNum = nullptr;
    engine::Text* m_pTextDes = nullptr;
    bool m_bShown = false;
};
