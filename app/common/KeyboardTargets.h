#pragma once
// What a screen offers the keyboard (see KeyboardFocus) beyond the buttons
// it finds by itself.

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Widget;
}

// A scene layer whose places the arrow keys move over (the card table).
class KeyboardPlayfield {
public:
    // One place that a press of Enter or Space touches.
    struct Target {
        int id = 0;         // stays the same while the place holds the same thing
        engine::Rect box;   // world rectangle the focus frame goes around
        engine::Vec2 point; // world point the press touches
        bool stock = false; // the stock (or where it is turned over): Space presses it when nothing has the focus
    };
    virtual ~KeyboardPlayfield() = default;

    // The places that can be picked now, in no particular order; empty while
    // the layer takes no picks.
    virtual void getKeyboardTargets(std::vector<Target>& out) const = 0;
    // The hint shows at once instead of after its countdown (the H key);
    // nothing when there is no hint to show now.
    virtual void showHintNow() = 0;
};

// A screen, panel or dialog that gives its buttons' Tab order itself.
// Without it the buttons of a screen or dialog are found in its tree and
// taken in reading order (rows top to bottom, each left to right).
class KeyboardButtonOrder {
public:
    virtual ~KeyboardButtonOrder() = default;

    // The buttons in Tab order; those null, not visible, disabled or off the
    // screen at the moment are skipped by the keyboard.
    virtual std::vector<engine::Widget*> getKeyboardButtons() = 0;
    // While true this stands in front as an open window does (a panel that
    // takes every touch): unless a window is open, the keyboard offers its
    // buttons alone.
    virtual bool holdsTheKeyboard() const { return false; }
};
