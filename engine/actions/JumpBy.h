#pragma once
// Jumps the node by an offset from where it is when the action starts: the
// straight path of a MoveBy plus `jumps` parabolic hops of `height` (in y),
// landing between hops on the path. The 2D form changes x and y only; the 3D
// form also z (along the straight path).

#include "engine/actions/MoveBy.h"

namespace engine {

class JumpBy : public MoveBy {
public:
    static RefPtr<JumpBy> create(float duration, Vec2 offset, float height, int jumps) {
        return makeRef<JumpBy>(duration, offset, height, jumps);
    }
    static RefPtr<JumpBy> create(float duration, Vec3 offset, float height, int jumps) {
        return makeRef<JumpBy>(duration, offset, height, jumps);
    }
    bool init(float duration, Vec2 offset, float height, int jumps);
    bool init(float duration, Vec3 offset, float height, int jumps);

    void update(double t) override;
    RefPtr<Action> clone() const override { return cloneAs<JumpBy>(m_height, m_jumps); }

protected:
    float m_height = 0;
    int m_jumps = 1;

private:
    bool initHops(float height, int jumps);
};

} // namespace engine
