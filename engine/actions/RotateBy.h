#pragma once
// Turns the node by an angle in degrees from its angle when the action
// starts. The 2D form is the clockwise rotation (z); the 3D form takes degrees
// about x, y and z.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float degrees) { return makeRef<RotateBy>(duration, degrees); }
    static RefPtr<RotateBy> create(float duration, Vec3 degrees) { return makeRef<RotateBy>(duration, degrees); }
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
