#pragma once
// Moves the node along a cubic Bézier curve from where it is to `end`,
// pulled towards the control points `control1` and `control2` (all in the
// parent's space): a BezierBy measured from the parent's origin. Changes x
// and y only.

#include "engine/actions/BezierBy.h"

namespace engine {

class BezierTo : public BezierBy {
public:
    static RefPtr<BezierTo> create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
        return makeRef<BezierTo>(duration, control1, control2, end);
    }

    RefPtr<Action> clone() const override { return cloneAs<BezierTo>(); }

protected:
    Vec2 measuredFrom(Vec2 /*start*/) const override { return {}; }
};

} // namespace engine
