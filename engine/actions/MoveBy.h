#pragma once
// Moves the node in a straight line by an offset from where it is when the
// action starts. The 2D form changes x and y only; the 3D form also z.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 offset) { return makeRef<MoveBy>(duration, offset); }
    static RefPtr<MoveBy> create(float duration, Vec3 offset) { return makeRef<MoveBy>(duration, offset); }
    bool init(float duration, Vec2 offset);
    bool init(float duration, Vec3 offset);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    Vec3 m_offset;
    Vec3 m_start, m_end;
    bool m_3d = false;
};

} // namespace engine
