#pragma once
// Moves the node in a straight line to a position. The 2D form changes x and
// y only; the 3D form also z.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 position) { return makeRef<MoveTo>(duration, position); }
    static RefPtr<MoveTo> create(float duration, Vec3 position) { return makeRef<MoveTo>(duration, position); }
    bool init(float duration, Vec2 position);
    bool init(float duration, Vec3 position);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    Vec3 m_start, m_end;
    bool m_3d = false;
};

} // namespace engine
