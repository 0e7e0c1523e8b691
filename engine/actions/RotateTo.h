#pragma once
// Turns the node to an angle in degrees, straight from its current angle
// (no wrapping: from 150 to 1080 it turns 930 degrees). The 2D form is the
// clockwise rotation (z); the 3D form takes degrees about x, y and z.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(float duration, float degrees) { return makeRef<RotateTo>(duration, degrees); }
    static RefPtr<RotateTo> create(float duration, Vec3 degrees) { return makeRef<RotateTo>(duration, degrees); }
    bool init(float duration, float degrees);
    bool init(float duration, Vec3 degrees);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    Vec3 m_angle;
    bool m_3d = false;
    Vec3 m_start, m_end;
};

} // namespace engine
