#pragma once
// Scales the node to a scale. The uniform form sets x, y and z; the two-value
// form x and y; the three-value form each axis.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale) { return makeRef<ScaleTo>(duration, scale); }
    static RefPtr<ScaleTo> create(float duration, float sx, float sy) { return makeRef<ScaleTo>(duration, sx, sy); }
    static RefPtr<ScaleTo> create(float duration, float sx, float sy, float sz) {
        return makeRef<ScaleTo>(duration, sx, sy, sz);
    }
    bool init(float duration, float scale) { return init(duration, scale, scale, scale); }
    bool init(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy, float sz);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    Vec3 m_scale;
    bool m_hasZ = true;
    Vec3 m_start, m_end;
};

} // namespace engine
