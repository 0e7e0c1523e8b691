/*
 * Copies the action through the create overload that preserves its z rule.
 */
#include "engine/actions/ScaleTo.h"

namespace engine {

RefPtr<Action> ScaleTo::clone() const {
    const Vec3 s = getFactors();
    // The three-value form would take z to 1 instead of keeping the node's.
    if (m_keepsZ) return create(getDuration(), s.x, s.y);
    return create(getDuration(), s.x, s.y, s.z);
}

} // namespace engine
