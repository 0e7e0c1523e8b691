#pragma once
// The HUD's coin counter: the number shown eases towards the purse in
// steps of 48, 8 or 2 coins a frame (by how far it still is), down by 2 a
// frame, and lands on the target once within 2. Engine-free.

class GoldCounter {
public:
    // Shows `value` at once (no easing).
    void showAt(int value);
    // Eases from `shown` to `target`.
    void easeTo(int shown, int target);
    // One frame; answers whether the shown value changed or easing ended
    // (the label needs its text).
    bool step();

    int shown() const { return m_shown; }
    int target() const { return m_target; }
    bool isEasing() const { return m_easing; }

private:
    int m_shown = 0;
    int m_target = 0;
    bool m_easing = false;
};
