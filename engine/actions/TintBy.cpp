/*
 * Fixes the start and end colours when the action starts and blends each channel between them at
 * every update.
 */
#include "engine/actions/TintBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace engine {

namespace {
// The sum is made in int and clamped before the cast, so 200 + 100 gives 255 instead of wrapping
// to 44.
uint8_t offsetChannel(uint8_t from, int delta) { return static_cast<uint8_t>(std::clamp(from + delta, 0, 255)); }
} // namespace

bool TintBy::init(float duration, int dr, int dg, int db) {
    setDuration(duration);
    m_dr = dr;
    m_dg = dg;
    m_db = db;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
    const Color3B base = measuredFrom(m_from);
    // The end is already clamped, so a channel that hits a limit still takes the whole duration to
    // get there.
    m_to = {offsetChannel(base.r, m_dr), offsetChannel(base.g, m_dg), offsetChannel(base.b, m_db)};
}

void TintBy::update(double t) {
    m_target->setColor({interpolation::lerpChannel(m_from.r, m_to.r, t),
                        interpolation::lerpChannel(m_from.g, m_to.g, t),
                        interpolation::lerpChannel(m_from.b, m_to.b, t)});
}

} // namespace engine
