#pragma once
// Jumps the node to a position (in the parent's space): a JumpBy whose
// offset is measured from the parent's origin. The 2D form changes x and y
// only; the 3D form also z (along the straight path).

#include "engine/actions/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
public:
    static RefPtr<JumpTo> create(float duration, Vec2 position, float height, int jumps) {
        return makeRef<JumpTo>(duration, position, height, jumps);
    }
    static RefPtr<JumpTo> create(float duration, Vec3 position, float height, int jumps) {
        return makeRef<JumpTo>(duration, position, height, jumps);
    }

    RefPtr<Action> clone() const override { return cloneAs<JumpTo>(m_height, m_jumps); }

protected:
    Vec3 measuredFrom(Vec3 start) const override { return parentOrigin(start); }
};

} // namespace engine
