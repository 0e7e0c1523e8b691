#pragma once
// Desktop input as the game's touches and keys.
//
//   left mouse button   one touch: pressed inside the design area it
//                       begins, moves while held (kept inside the area) and
//                       ends where it is released
//   Escape              the Back key (pressed and released)
//   arrows, Tab, Shift+Tab, Enter, Space, H
//                       the keyboard focus (app/common/KeyboardFocus.h):
//                       arrows and Tab repeat while held
//   Ctrl+Z              presses the undo button ("btn_undo") when it is
//                       visible: a touch at its centre that lasts as long as
//                       the key is held
//   F11                 full screen on and off (the program's business)
//   window closed       the program ends
// Other keys do nothing. A hidden window counts as minimised, a shown one
// as restored; a touch still held when the window is minimised is cancelled.

#include "app/common/KeyboardFocus.h"
#include "desktop/sdl/ViewFit.h"
#include "engine/core/EventDispatcher.h"

#include <SDL.h>

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace desktop {

class InputRouter {
public:
    // The visible node of that name in the running scene, topmost; null when none.
    using NodeFinder = std::function<engine::Node*(const std::string& name)>;
    enum class Action { NONE, QUIT, TOGGLE_FULLSCREEN, MINIMISED, RESTORED, RESIZED, EXPOSED };

    // The keyboard focus must outlive the router.
    InputRouter(engine::EventDispatcher& events, KeyboardFocus& keyboard, NodeFinder finder);

    // Where the design area lies in the output, and output pixels per window point.
    void setGeometry(const ViewFit& fit, float pixelsPerPointX, float pixelsPerPointY);

    // Delivers one event; the answer says what is left for the program to do.
    Action handle(const SDL_Event& event);

    static constexpr int kMouseTouch = 0;
    static constexpr int kKeyTouch = 1;

private:
    engine::Vec2 toDesign(int x, int y) const;
    void pressNode(SDL_Keycode key, const char* name);
    void releaseNode(SDL_Keycode key);
    void cancelTouches();

    engine::EventDispatcher& m_events;
    KeyboardFocus& m_keyboard;
    NodeFinder m_finder;
    ViewFit m_fit;
    float m_ratioX = 1;
    float m_ratioY = 1;
    bool m_mouseDown = false;
    SDL_Keycode m_heldKey = SDLK_UNKNOWN;
    engine::Vec2 m_keyPoint;
};

} // namespace desktop
