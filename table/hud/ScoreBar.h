#pragma once
// The HUD's score bar: where the three star markers sit, and how the bar,
// its spark and the score number ease towards a new score, frame by frame.
// Engine-free; GameUILayer copies its values onto the widgets.
//
// The bar is 219 units long and its full length stands for F = t3 / 0.95
// points, so the third star sits at 95 % of it. A new target sets a speed
// that covers the distance in 1.5 s (ten times faster backwards); each step
// moves the bar by speed × dt until it would pass its goal, where it stops
// exactly. The goal is the target's fraction of F, pushed 4.4 % past the
// first or second star when the target lies just past it, and the whole bar
// from the third star on.

#include <array>

class ScoreBar {
public:
    static constexpr float kLength = 219;          // bar length, status-bar units
    static constexpr float kLeft = -302.62f;       // x of the bar's start in the status bar
    static constexpr float kThirdStarFraction = 0.95f;
    static constexpr float kStarPush = 0.044f;     // fraction the bar shows past a star just reached
    static constexpr float kSecondsToTarget = 1.5f;
    static constexpr float kSparkY = 19.5f;

    // Thresholds t1 ≤ t2 ≤ t3 of the level; a t3 below 1 counts as 1.
    explicit ScoreBar(const std::array<int, 3>& thresholds = {1, 1, 1});

    // F, the points the full bar stands for.
    float fullScore() const { return m_fullScore; }
    // x of star marker i (0 … 2) in the status bar; 0 for other indices.
    float markerX(int i) const;

    // A new score to show; the next step() starts easing towards it.
    void setTarget(int score);
    // One frame of dt seconds. Answers whether the widgets need refreshing
    // (an easing frame ran).
    bool step(float dt);

    // The bar's fill, 0 … 100.
    float percent() const { return m_percent; }
    // The spark's x along the bar (0 … 219).
    float sparkX() const { return m_sparkX; }
    // The number "num_score" shows.
    int shownNumber() const { return m_shownNumber; }
    // Easing is under way.
    bool isAnimating() const { return m_animating; }
    // The target of the last setTarget.
    int target() const { return m_target; }
    // Percent per second of the current easing.
    float speed() const { return m_speed; }
    // Whether star i (0 … 2) is reached by the bar's fill as it stands now.
    bool starReached(int i) const;

private:
    // The fill the bar eases to for the current target, 0 … 1.
    float goalFraction() const;

    std::array<int, 3> m_thresholds;
    float m_fullScore;
    float m_percent = 0;
    float m_sparkX = 0;
    float m_speed = 0;
    int m_target = 0;
    int m_shownTarget = 0; // the target the last easing started from
    int m_shownNumber = 0;
    bool m_dirty = false;
    bool m_animating = false;
};
