#pragma once
// Multiplies the node's scale by factors, from its scale when the action
// starts. The uniform form scales x, y and z; the two-value form x and y; the
// three-value form each axis. ScaleTo builds on it.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class ScaleBy : public ActionInterval {
public:
    static RefPtr<ScaleBy> create(float duration, float factor) { return makeRef<ScaleBy>(duration, factor); }
    static RefPtr<ScaleBy> create(float duration, float fx, float fy) { return makeRef<ScaleBy>(duration, fx, fy); }
    static RefPtr<ScaleBy> create(float duration, float fx, float fy, float fz) {
        return makeRef<ScaleBy>(duration, fx, fy, fz);
    }
    bool init(float duration, float factor) { return init(duration, factor, factor, factor); }
    bool init(float duration, float fx, float fy) { return init(duration, fx, fy, 1); }
    bool init(float duration, float fx, float fy, float fz);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

protected:
    // The scale the factors multiply, given the node's at the start: that
    // scale. ScaleTo multiplies 1 (the two-value form keeping z).
    virtual Vec3 measuredFrom(Vec3 start) const { return start; }
    Vec3 getFactors() const { return m_factor; }

private:
    Vec3 m_factor;
    Vec3 m_start, m_end;
};

} // namespace engine
