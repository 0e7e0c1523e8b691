#pragma once
// Scales the node to a scale: a ScaleBy whose factors multiply 1. The
// uniform form sets x, y and z; the two-value form x and y; the three-value
// form each axis.

#include "engine/actions/ScaleBy.h"

namespace engine {

class ScaleTo : public ScaleBy {
public:
    static RefPtr<ScaleTo> create(float duration, float scale) { return makeRef<ScaleTo>(duration, scale); }
    static RefPtr<ScaleTo> create(float duration, float sx, float sy) { return makeRef<ScaleTo>(duration, sx, sy); }
    static RefPtr<ScaleTo> create(float duration, float sx, float sy, float sz) {
        return makeRef<ScaleTo>(duration, sx, sy, sz);
    }
    bool init(float duration, float scale) { return ScaleBy::init(duration, scale); }
    bool init(float duration, float sx, float sy) {
        m_keepsZ = true;
        return ScaleBy::init(duration, sx, sy);
    }
    bool init(float duration, float sx, float sy, float sz) { return ScaleBy::init(duration, sx, sy, sz); }

    RefPtr<Action> clone() const override;

protected:
    Vec3 measuredFrom(Vec3 start) const override { return {1, 1, m_keepsZ ? start.z : 1}; }

private:
    bool m_keepsZ = false; // the two-value form
};

} // namespace engine
