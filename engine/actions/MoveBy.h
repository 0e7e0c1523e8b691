#pragma once
// Moves the node in a straight line by an offset from where it is when the
// action starts. The 2D form changes x and y only; the 3D form also z.
// MoveTo and JumpBy build on it.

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
    RefPtr<Action> clone() const override { return cloneAs<MoveBy>(); }

protected:
    // The point the offset is measured from, given the node's position at
    // the start: that position. MoveTo measures from the parent's origin.
    virtual Vec3 measuredFrom(Vec3 start) const { return start; }
    // The parent's origin, at the start's z for the 2D form (which keeps z).
    Vec3 parentOrigin(Vec3 start) const { return {0, 0, m_3d ? 0 : start.z}; }
    // The point of the straight path at progress t; exactly its end at t >= 1.
    Vec3 pathPoint(double t) const;
    // Puts the node there (x and y only for the 2D form).
    void place(Vec3 position) const;
    // A fresh Self made with this action's duration, offset form (2D or 3D)
    // and the extra arguments of Self's create.
    template <class Self, class... Extra>
    RefPtr<Action> cloneAs(Extra... extra) const {
        if (m_3d) return Self::create(getDuration(), m_offset, extra...);
        return Self::create(getDuration(), Vec2(m_offset.x, m_offset.y), extra...);
    }

private:
    Vec3 m_offset; // as given; z is 0 in the 2D form
    bool m_3d = false;
    Vec3 m_start, m_end;
};

} // namespace engine
