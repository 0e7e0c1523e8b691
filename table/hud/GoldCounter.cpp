/*
 * Moves the shown coin number towards its target by one step() a frame; easeTo starts the
 * movement, while showAt ends it by setting both numbers at once.
 */
#include "table/hud/GoldCounter.h"

void GoldCounter::showAt(int value) {
    m_shown = m_target = value;
    m_easing = false;
}

void GoldCounter::easeTo(int shown, int target) {
    m_shown = shown;
    m_target = target;
    m_easing = true;
}

bool GoldCounter::step() {
    if (!m_easing) return false;
    // Widened before subtracting, because the difference of two ints can overflow.
    const long long diff = static_cast<long long>(m_target) - m_shown;
    if (diff >= -2 && diff <= 2) {
        m_shown = m_target;
        m_easing = false;
    } else if (diff > 500) {
        m_shown += 48;
    } else if (diff > 100) {
        m_shown += 8;
    } else if (diff > 0) {
        m_shown += 2;
    } else {
        m_shown -= 2;
    }
    return true;
}
