#pragma once
// Moves the node in a straight line to a position (in the parent's space):
// a MoveBy whose offset is measured from the parent's origin. The 2D form
// changes x and y only; the 3D form also z.

#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 position) { return makeRef<MoveTo>(duration, position); }
    static RefPtr<MoveTo> create(float duration, Vec3 position) { return makeRef<MoveTo>(duration, position); }

    RefPtr<Action> clone() const override { return cloneAs<MoveTo>(); }

protected:
    Vec3 measuredFrom(Vec3 start) const override { return parentOrigin(start); }
};

} // namespace engine
