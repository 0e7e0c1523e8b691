/*
 * Feeds hand-made SDL events to the input router and checks what comes out of the engine's event
 * dispatcher. The fixture registers a touch and a key listener that write each call as a short
 * text into a log, so a test compares whole sequences of phases, touch ids and design coordinates.
 * Events that concern the program itself, such as resizing or quitting, are checked through the
 * action the router returns.
 */
#include "desktop/app/InputRouter.h"

#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

// A window of 450 x 800 points at 2 pixels per point: 900 x 1600 pixels,
// the design area 720 x 1280 at scale 1.25 in the middle (no bars).
class InputRouterTest : public testing::Test {
protected:
    void SetUp() override {
        m_touches = engine::EventListenerTouchOneByOne::create();
        m_touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            record("began", t);
            // Returning true claims the touch; without that the listener would get no moves and no
            // end for it.
            return true;
        };
        m_touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record("moved", t); };
        m_touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record("ended", t); };
        m_touches->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { record("cancelled", t); };
        m_events.addEventListenerWithFixedPriority(m_touches.get(), 1);
        m_keys = engine::EventListenerKeyboard::create();
        m_keys->onKeyPressed = [this](engine::KeyCode k, engine::Event*) { m_log.push_back(key("down", k)); };
        m_keys->onKeyReleased = [this](engine::KeyCode k, engine::Event*) { m_log.push_back(key("up", k)); };
        m_events.addEventListenerWithFixedPriority(m_keys.get(), 2);

        m_undo = engine::Node::create();
        m_undo->setContentSize({100, 140});
        // With its corner at (200, 100) and a size of 100 × 140, the node's centre is (250, 170),
        // where the shortcut's touch is expected.
        m_undo->setPosition(200, 100);
        m_router.setGeometry(ViewFit(900, 1600, {720, 1280}), 2, 2);
    }
    void record(const char* phase, engine::Touch* t) {
        // Coordinates are cut to whole numbers, which keeps the expected texts short.
        m_log.push_back(std::string(phase) + " " + std::to_string(t->getId()) + " " +
                        std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                        std::to_string(static_cast<int>(t->getLocation().y)));
    }
    static std::string key(const char* what, engine::KeyCode k) {
        return std::string(what) + (k == engine::KeyCode::Back ? " back" : " other");
    }
    // SDL_Event is a union, so the position goes into the motion or the button member according to
    // the type. Positions are in window points with y pointing down.
    InputRouter::Action mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return m_router.handle(e);
    }
    InputRouter::Action keyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return m_router.handle(e);
    }

    // Members are built in this order, and the keyboard focus and the router take the dispatcher
    // by reference, so it has to come first.
    engine::EventDispatcher m_events;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_touches;
    engine::RefPtr<engine::EventListenerKeyboard> m_keys;
    engine::RefPtr<engine::Node> m_undo;
    std::vector<std::string> m_log;
    KeyboardFocus m_keyboard{m_events};
    // Looks the node up by name when called, not when built: m_undo is still empty at this point
    // and is set in SetUp.
    InputRouter m_router{m_events, m_keyboard, [this](const std::string& name) -> engine::Node* {
                             return name == "btn_undo" ? m_undo.get() : nullptr;
                         }};
};

TEST_F(InputRouterTest, TheMouseIsOneTouchInDesignCoordinates) {
    // 225 points are 450 pixels, and 450 / 1.25 = 360. Likewise y = 400 gives 640 from the top,
    // which is 1280 - 640 = 640 from the bottom, as design y points up.
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400); // the middle of the window
    mouse(SDL_MOUSEMOTION, 225, 0);       // up to the top edge
    // Unclamped this would be (960, -160); x is limited to 720 and y to 0.
    mouse(SDL_MOUSEMOTION, 600, 900);     // past the corner: kept inside
    mouse(SDL_MOUSEBUTTONUP, 0, 800);
    EXPECT_EQ(m_log, (std::vector<std::string>{"began 0 360,640", "moved 0 360,1280", "moved 0 720,0",
                                               "ended 0 0,0"}));
}

TEST_F(InputRouterTest, PressesOnABarOrWithOtherButtonsAreIgnored) {
    m_router.setGeometry(ViewFit(1200, 1280, {720, 1280}), 1, 1); // bars of 240 pixels each side
    mouse(SDL_MOUSEBUTTONDOWN, 100, 600);
    // Moving into the design area with the button held must not start a touch, because the press
    // was on the bar.
    mouse(SDL_MOUSEMOTION, 400, 600);
    mouse(SDL_MOUSEBUTTONUP, 400, 600);
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    // This point lies inside the design area, so the button is the one reason to ignore the press.
    right.button.x = 600;
    right.button.y = 600;
    m_router.handle(right);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(InputRouterTest, EscapeIsTheBackKeyAndShortcutsPressVisibleNodes) {
    keyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
    keyEvent(SDL_KEYUP, SDLK_ESCAPE);
    keyEvent(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL); // the undo button: a touch at its centre while the key is held
    // The release comes without Ctrl and must still end the touch, as the user may let go of Ctrl
    // first.
    keyEvent(SDL_KEYUP, SDLK_z);
    keyEvent(SDL_KEYDOWN, SDLK_z); // without Ctrl: nothing
    keyEvent(SDL_KEYDOWN, SDLK_SPACE); // no scene, so nothing to focus or press
    keyEvent(SDL_KEYUP, SDLK_SPACE);
    // The shortcut's touch has id 1, apart from the mouse's id 0, so the two can be told from each
    // other.
    EXPECT_EQ(m_log, (std::vector<std::string>{"down back", "up back", "began 1 250,170", "ended 1 250,170"}));
    EXPECT_EQ(keyEvent(SDL_KEYDOWN, SDLK_F11), InputRouter::Action::TOGGLE_FULLSCREEN);
}

TEST_F(InputRouterTest, MinimisingCancelsHeldTouchesAndWindowEventsReachTheProgram) {
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_EQ(m_router.handle(e), InputRouter::Action::MINIMISED);
    mouse(SDL_MOUSEBUTTONUP, 225, 400); // already cancelled
    ASSERT_EQ(m_log.size(), 2u);
    // rfind with position 0 can match at the start alone, so this tests the prefix and leaves the
    // coordinates open.
    EXPECT_EQ(m_log[1].rfind("cancelled 0", 0), 0u);
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(m_router.handle(e), InputRouter::Action::RESIZED);
    e.type = SDL_QUIT;
    EXPECT_EQ(m_router.handle(e), InputRouter::Action::QUIT);
}

} // namespace
} // namespace desktop
