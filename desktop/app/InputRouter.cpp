/*
 * Turns SDL events into touches for the event dispatcher and key presses for the keyboard focus,
 * and hands back an Action for what the program must do itself. Mouse positions go from window
 * points to output pixels to design coordinates, so setGeometry() has to be called again whenever
 * the output changes. m_mouseDown and m_heldKey remember which touches have begun, so that an end
 * or cancel is sent only for a touch that is under way.
 */
#include "desktop/app/InputRouter.h"

#include "engine/core/Node.h"

namespace desktop {

namespace {

// The focus key of an SDL key, with whether it repeats while held.
std::optional<KeyboardFocus::Key> focusKey(const SDL_Keysym& key, bool& repeats) {
    using Key = KeyboardFocus::Key;
    // The flag is set ahead of each switch: keys found in the first repeat while held, keys found
    // in the second do not.
    repeats = true;
    switch (key.sym) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_TAB: return (key.mod & KMOD_SHIFT) ? Key::ShiftTab : Key::Tab;
    default: break;
    }
    repeats = false;
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    // With Ctrl, Alt or the GUI key held, H is no focus key and is treated like any other key.
    case SDLK_h: return (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) ? std::nullopt : std::optional(Key::Hint);
    default: return std::nullopt;
    }
}

} // namespace

InputRouter::InputRouter(engine::EventDispatcher& events, KeyboardFocus& keyboard, NodeFinder finder)
    : m_events(events), m_keyboard(keyboard), m_finder(std::move(finder)) {}

void InputRouter::setGeometry(const ViewFit& fit, float pixelsPerPointX, float pixelsPerPointY) {
    m_fit = fit;
    m_ratioX = pixelsPerPointX;
    m_ratioY = pixelsPerPointY;
}

// At 2 pixels per point, window point (100, 50) is pixel (200, 100) before the fit maps it into
// the design area.
engine::Vec2 InputRouter::toDesign(int x, int y) const { return m_fit.toDesign({x * m_ratioX, y * m_ratioY}); }

void InputRouter::pressNode(SDL_Keycode key, const char* name) {
    // There is one key touch at a time, so a second key is ignored until the first is released. If
    // no node is found, nothing is recorded and the later key release does nothing.
    if (m_heldKey != SDLK_UNKNOWN) return;
    engine::Node* node = m_finder(name);
    if (!node) return;
    engine::Size size = node->getContentSize();
    // The point is kept so that the touch ends where it began, even if the node has moved or gone
    // by then.
    m_keyPoint = node->convertToWorldSpace({size.width / 2, size.height / 2});
    m_heldKey = key;
    m_events.dispatchTouch(engine::TouchPhase::Began, kKeyTouch, m_keyPoint);
}

void InputRouter::releaseNode(SDL_Keycode key) {
    // Only the keycode is compared, so letting go of Ctrl before Z still ends the touch.
    if (m_heldKey != key) return;
    m_heldKey = SDLK_UNKNOWN;
    m_events.dispatchTouch(engine::TouchPhase::Ended, kKeyTouch, m_keyPoint);
}

void InputRouter::cancelTouches() {
    // Clearing both marks afterwards makes a late button or key release harmless: it finds no
    // touch to end.
    if (m_mouseDown) m_events.dispatchTouch(engine::TouchPhase::Cancelled, kMouseTouch, {});
    if (m_heldKey != SDLK_UNKNOWN) m_events.dispatchTouch(engine::TouchPhase::Cancelled, kKeyTouch, m_keyPoint);
    m_mouseDown = false;
    m_heldKey = SDLK_UNKNOWN;
    m_keyboard.cancel();
}

InputRouter::Action InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Action::QUIT;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // A hidden window may never receive the releases, which would leave a button pressed
            // in the game.
            cancelTouches();
            return Action::MINIMISED;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            return Action::RESTORED;
        case SDL_WINDOWEVENT_EXPOSED:
            return Action::EXPOSED;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: // another pixel density, maybe
            return Action::RESIZED;
        default:
            return Action::NONE;
        }
    case SDL_MOUSEBUTTONDOWN:
        // The area is tested only when a touch begins, so a click in the margins starts nothing. A
        // drag that leaves the area goes on, clamped to its edge.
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
            // The mark is cleared before the end is sent, so one press yields one end.
            m_mouseDown = false;
            m_events.dispatchTouch(engine::TouchPhase::Ended, kMouseTouch,
                                   m_fit.clampToDesign(toDesign(event.button.x, event.button.y)));
        }
        return Action::NONE;
    case SDL_KEYDOWN: {
        bool repeats = false;
        const std::optional<KeyboardFocus::Key> focus = focusKey(event.key.keysym, repeats);
        // Repeats pass only for the arrows and Tab. Holding F11 therefore switches full screen
        // once instead of back and forth.
        if (event.key.repeat && !repeats) return Action::NONE;
        const SDL_Keycode key = event.key.keysym.sym;
        if (focus) m_keyboard.press(*focus);
        else if (event.key.repeat) return Action::NONE;
        else if (key == SDLK_F11) return Action::TOGGLE_FULLSCREEN;
        else if (key == SDLK_z && (event.key.keysym.mod & KMOD_CTRL)) pressNode(key, "btn_undo");
        return Action::NONE;
    }
    case SDL_KEYUP: {
        bool repeats = false;
        // Focus keys are released through the keyboard focus, others through the key touch,
        // mirroring the way they were pressed.
        if (const std::optional<KeyboardFocus::Key> focus = focusKey(event.key.keysym, repeats)) m_keyboard.release(*focus);
        else releaseNode(event.key.keysym.sym);
        return Action::NONE;
    }
    default:
        return Action::NONE;
    }
}

} // namespace desktop
