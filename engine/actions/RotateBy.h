#pragma once
// Turns the node by an angle in degrees from its angle when the action
// starts. The 2D form is the clockwise rotation (z); the 3D form takes degrees
// about x, y and z. RotateTo builds on it.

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
    RefPtr<Action> clone() const override { return cloneAs<RotateBy>(); }

protected:
    // The angles the turn is measured from, given the node's at the start:
    // those. RotateTo measures from 0 (the 2D form keeping x and y).
    virtual Vec3 measuredFrom(Vec3 start) const { return start; }
    bool is3D() const { return m_3d; }
    // A fresh Self with this action's duration and angle form (2D or 3D).
    template <class Self>
    RefPtr<Action> cloneAs() const {
        if (m_3d) return Self::create(getDuration(), m_angle);
        return Self::create(getDuration(), m_angle.z);
    }

private:
    Vec3 m_angle; // as given; x and y are 0 in the 2D form
    bool m_3d = false;
    Vec3 m_start, m_end;
};

} // namespace engine
