#pragma once
// Playing without a mouse: a visible focus moved by keys, and presses that
// touch what has the focus. The desktop program feeds it its keys; the QA
// driver's `key` command feeds it the same ones.
//
//   Left Right Up Down  move the focus to the nearest place in that
//                       direction: over the playfield's targets (the card
//                       table's pickable cards, open-pile tops and stock)
//                       while no window is open, else over the buttons
//   Tab, Shift+Tab      the next / previous button of the open window, or
//                       of the screen when none is open (wrapping round)
//   Enter, Space        a touch at the centre of what has the focus, held
//                       as long as the key; Space with nothing focused
//                       presses the stock
//   Escape              the Back key
//   H                   the hint at once
//
// The window is the one opened last of those shown (ModalWindow), else a
// panel that holds the keyboard (KeyboardButtonOrder); its buttons are the
// visible, enabled buttons of its tree that stand on the screen, taken in
// the order KeyboardButtonOrder gives or else in reading order. The
// screen's buttons are those of the running scene outside every window. The focus frame is a node of the running scene, drawn above
// everything; it follows its target every frame and goes when the target is
// no longer offered (a focused card that leaves the table hands the focus to
// the nearest card left).

#include "app/common/KeyboardTargets.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

class KeyboardFocusFrame;

class KeyboardFocus {
public:
    enum class Key { Left, Right, Up, Down, Enter, Space, Tab, ShiftTab, Escape, Hint };
    // Touch id of the presses (the desktop's mouse is 0, its held shortcuts 1).
    static constexpr int kTouchId = 2;

    explicit KeyboardFocus(engine::EventDispatcher& events);
    ~KeyboardFocus();
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // The key of a name: left, right, up, down, enter, space, tab,
    // shift-tab, escape, h; nothing for another name.
    static std::optional<Key> keyNamed(std::string_view name);

    // A key went down / up. press() answers whether the key did something
    // (moved or pressed, or is the Back or hint key); a second press while
    // one is held is ignored until its release.
    bool press(Key key);
    void release(Key key);
    // A held press ends as a cancelled touch (the window lost the input).
    void cancel();

    // What has the focus now.
    struct Focus {
        enum class Kind { None, Target, Button } kind = Kind::None;
        int target = 0;                  // the playfield target's id
        bool stock = false;              // the target is the stock
        engine::Node* button = nullptr;  // the focused button
        engine::Rect box;                // world rectangle the frame surrounds
    };
    Focus getFocus();
    // What the arrow keys move over now (the playfield's targets, or the
    // buttons), and the buttons in Tab order.
    std::vector<Focus> getArrowPlaces() const;
    std::vector<Focus> getTabPlaces() const;

    // Checks the focus against what is offered now and moves the frame
    // (every frame, from the frame's own update).
    void refresh();

private:
    // A place the focus can take, and the world point a press touches there.
    struct Place {
        Focus focus;
        engine::Vec2 point;
    };
    // The running scene's playfield while no window is open over it; null otherwise.
    static KeyboardPlayfield* activePlayfield();
    static void collectTargets(std::vector<Place>& out);
    static void collectButtons(std::vector<Place>& out);
    // Where the focus is in `places`, or -1.
    int indexOfFocus(const std::vector<Place>& places) const;
    bool move(engine::Vec2 direction);
    bool tab(int step);
    bool pressFocus(Key key);
    void focusOn(const Place& place);
    void clearFocus();
    void showFrame();

    engine::EventDispatcher& m_events;
    Focus m_focus;
    engine::RefPtr<engine::Node> m_button;  // keeps the focused button alive while it is compared
    engine::RefPtr<KeyboardFocusFrame> m_frame;
    std::optional<Key> m_held;              // the Enter or Space whose touch is down
    engine::Vec2 m_pressPoint;
};
