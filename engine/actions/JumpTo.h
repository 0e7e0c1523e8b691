#pragma once
// Jumps the node to a position: the straight path plus `jumps` parabolic hops of `height` (in y).
// The 2D form changes x and y only; the 3D form also z (along the straight
// path).

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class JumpTo : public ActionInterval {
public:
    static RefPtr<JumpTo> create(float duration, Vec2 position, float height, int jumps) {
        return makeRef<JumpTo>(duration, position, height, jumps);
    }
    static RefPtr<JumpTo> create(float duration, Vec3 position, float height, int jumps) {
        return makeRef<JumpTo>(duration, position, height, jumps);
    }
    bool init(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec3 position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    Vec3 m_position;
    float m_height = 0;
    int m_jumps = 1;
    bool m_3d = false;
    Vec3 m_start, m_end;
};

} // namespace engine
