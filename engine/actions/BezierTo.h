#pragma once
// Moves the node along a cubic Bézier curve from where it is to `end`,
// pulled towards the control points `control1` and `control2` (all in the
// parent's space). Changes x and y only.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class BezierTo : public ActionInterval {
public:
    static RefPtr<BezierTo> create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
        return makeRef<BezierTo>(duration, control1, control2, end);
    }
    bool init(float duration, Vec2 control1, Vec2 control2, Vec2 end);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    Vec2 m_control1, m_control2, m_end; // as given
    Vec2 m_p0, m_p1, m_p2, m_p3;        // the curve in the parent's space
};

} // namespace engine
