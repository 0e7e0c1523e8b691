#pragma once
// Turns the node to an angle in degrees, straight from its current angle
// (no wrapping: from 150 to 1080 it turns 930 degrees): a RotateBy measured
// from 0. The 2D form is the clockwise rotation (z); the 3D form takes
// degrees about x, y and z.

#include "engine/actions/RotateBy.h"

namespace engine {

class RotateTo : public RotateBy {
public:
    static RefPtr<RotateTo> create(float duration, float degrees) { return makeRef<RotateTo>(duration, degrees); }
    static RefPtr<RotateTo> create(float duration, Vec3 degrees) { return makeRef<RotateTo>(duration, degrees); }

    RefPtr<Action> clone() const override { return cloneAs<RotateTo>(); }

protected:
    Vec3 measuredFrom(Vec3 start) const override { return is3D() ? Vec3() : Vec3(start.x, start.y, 0); }
};

} // namespace engine
