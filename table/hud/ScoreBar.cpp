/*
 * Turns a score into a bar fill and moves the fill, spark and number there over several frames.
 * setTarget just stores the score and marks it dirty; the next step() works out a speed and then
 * advances until goalFraction() is reached. Stars are judged by the moving fill, not by the
 * target.
 */
#include "table/hud/ScoreBar.h"

#include <algorithm>

// Raising the third threshold to at least 1 keeps F above zero for the divisions below. A third
// threshold of 950 gives F = 1000.
ScoreBar::ScoreBar(const std::array<int, 3>& thresholds)
    : m_thresholds(thresholds), m_fullScore(std::max(thresholds[2], 1) / kThirdStarFraction) {}

float ScoreBar::markerX(int i) const {
    if (i == 0 || i == 1) return m_thresholds[i] / m_fullScore * kLength + kLeft;
    if (i == 2) return kThirdStarFraction * kLength + kLeft;
    return 0;
}

void ScoreBar::setTarget(int score) {
    m_target = score;
    m_dirty = true;
}

float ScoreBar::goalFraction() const {
    // From the third star on the bar is full; compared in points so that the
    // third threshold itself fills it whatever the rounding of F.
    if (m_target >= std::max(m_thresholds[2], 1)) return 1;
    float f = m_target / m_fullScore;
    for (int i = 0; i < 2; ++i) {
        // With a star at 0.30, a score exactly on it shows 0.344, and the bar stays there until
        // the score's own fraction is larger.
        const float star = m_thresholds[i] / m_fullScore;
        if (m_target >= m_thresholds[i] && f < star + kStarPush) f = star + kStarPush;
    }
    return f < kThirdStarFraction ? std::max(f, 0.0f) : 1;
}

bool ScoreBar::step(float dt) {
    if (m_dirty) {
        m_dirty = false;
        // Measured from the previous target, not from the current fill: 500 points more at F =
        // 1000 give 50 / 1.5, about 33 percent a second.
        m_speed = (m_target - m_shownTarget) / m_fullScore * 100 / kSecondsToTarget;
        if (!(m_speed > 0.0001f)) m_speed *= 10;
        m_shownTarget = m_target;
        m_animating = true;
    }
    if (!m_animating) return false;
    const float goal = 100 * goalFraction();
    const float next = m_percent + m_speed * dt;
    const bool rising = m_speed > 0.0001f;
    if ((rising && next < goal) || (!rising && next > goal)) {
        m_shownNumber = static_cast<int>(m_percent / 100 * m_fullScore);
        m_percent = next;
        m_sparkX = next * kLength / 100;
    } else {
        m_percent = goal;
        m_sparkX = goal * kLength / 100;
        // A pushed goal stands for more points than were scored, so the final number comes from
        // the target.
        m_shownNumber = m_target;
        m_animating = false;
    }
    return true;
}

bool ScoreBar::starReached(int i) const {
    if (i < 0 || i > 2) return false;
    return m_percent / 100 * m_fullScore >= m_thresholds[i];
}
