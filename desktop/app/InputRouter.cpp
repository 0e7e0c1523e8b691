#include "desktop/app/InputRouter.h"

#include "engine/core/Node.h"

namespace desktop {

InputRouter::InputRouter(engine::EventDispatcher& events, NodeFinder finder)
    : m_events(events), m_finder(std::move(finder)) {}

void InputRouter::setGeometry(const ViewFit& fit, float pixelsPerPointX, float pixelsPerPointY) {
    m_fit = fit;
    m_ratioX = pixelsPerPointX;
    m_ratioY = pixelsPerPointY;
}

engine::Vec2 InputRouter::toDesign(int x, int y) const { return m_fit.toDesign({x * m_ratioX, y * m_ratioY}); }

void InputRouter::pressNode(SDL_Keycode key, const char* name) {
    if (m_heldKey != SDLK_UNKNOWN) return;
    engine::Node* node = m_finder(name);
    if (!node) return;
    engine::Size size = node->getContentSize();
    m_keyPoint = node->convertToWorldSpace({size.width / 2, size.height / 2});
    m_heldKey = key;
    m_events.dispatchTouch(engine::TouchPhase::Began, kKeyTouch, m_keyPoint);
}

void InputRouter::releaseNode(SDL_Keycode key) {
    if (m_heldKey != key) return;
    m_heldKey = SDLK_UNKNOWN;
    m_events.dispatchTouch(engine::TouchPhase::Ended, kKeyTouch, m_keyPoint);
}

void InputRouter::cancelTouches() {
    if (m_mouseDown) m_events.dispatchTouch(engine::TouchPhase::Cancelled, kMouseTouch, {});
    if (m_heldKey != SDLK_UNKNOWN) m_events.dispatchTouch(engine::TouchPhase::Cancelled, kKeyTouch, m_keyPoint);
    m_mouseDown = false;
    m_heldKey = SDLK_UNKNOWN;
}

InputRouter::Action InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Action::QUIT;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            cancelTouches();
            return Action::MINIMISED;
        case SDL_WINDOWEVENT_RESTORED:
            return Action::RESTORED;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: // another pixel density, maybe
            return Action::RESIZED;
        default:
            return Action::NONE;
        }
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !m_mouseDown &&
            m_fit.containsPixel({event.button.x * m_ratioX, event.button.y * m_ratioY})) {
            m_mouseDown = true;
            m_events.dispatchTouch(engine::TouchPhase::Began, kMouseTouch, toDesign(event.button.x, event.button.y));
        }
        return Action::NONE;
    case SDL_MOUSEMOTION:
        if (m_mouseDown)
            m_events.dispatchTouch(engine::TouchPhase::Moved, kMouseTouch,
                                   m_fit.clampToDesign(toDesign(event.motion.x, event.motion.y)));
        return Action::NONE;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
            m_mouseDown = false;
            m_events.dispatchTouch(engine::TouchPhase::Ended, kMouseTouch,
                                   m_fit.clampToDesign(toDesign(event.button.x, event.button.y)));
        }
        return Action::NONE;
    case SDL_KEYDOWN: {
        if (event.key.repeat) return Action::NONE;
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) m_events.dispatchKey(engine::KeyCode::Back, true);
        else if (key == SDLK_F11) return Action::TOGGLE_FULLSCREEN;
        else if (key == SDLK_z && (event.key.keysym.mod & KMOD_CTRL)) pressNode(key, "btn_undo");
        else if (key == SDLK_SPACE) pressNode(key, "sprite_left");
        return Action::NONE;
    }
    case SDL_KEYUP: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) m_events.dispatchKey(engine::KeyCode::Back, false);
        else releaseNode(key);
        return Action::NONE;
    }
    default:
        return Action::NONE;
    }
}

} // namespace desktop
