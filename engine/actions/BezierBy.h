#pragma once
// Moves the node along a cubic Bézier curve whose control points and end are
// offsets from where the node is when the action starts. Changes x and y
// only. BezierTo builds on it.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class BezierBy : public ActionInterval {
public:
    static RefPtr<BezierBy> create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
        return makeRef<BezierBy>(duration, control1, control2, end);
    }
    bool init(float duration, Vec2 control1, Vec2 control2, Vec2 end);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override { return cloneAs<BezierBy>(); }

protected:
    // The point the control points and the end are measured from, given the
    // node's position at the start: that position. BezierTo measures from
    // the parent's origin.
    virtual Vec2 measuredFrom(Vec2 start) const { return start; }
    // A fresh Self with this action's duration and points.
    template <class Self>
    RefPtr<Action> cloneAs() const {
        return Self::create(getDuration(), m_control1, m_control2, m_end);
    }

private:
    Vec2 m_control1, m_control2, m_end; // as given
    Vec2 m_p0, m_p1, m_p2, m_p3;        // the curve in the parent's space
};

} // namespace engine
