#pragma once
// The base of easings: runs an inner timed action over the same duration with
// its progress reshaped by a curve that maps 0 to 0 and 1 to 1.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    // False without an inner action.
    bool init(ActionInterval* inner);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

    // Progress of the inner action at progress t of this one: exactly 0 at
    // t <= 0 and exactly 1 at t >= 1, the curve in between.
    double ease(double t) const {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return curve(t);
    }

protected:
    // The easing curve on 0 < t < 1.
    virtual double curve(double t) const = 0;
    RefPtr<ActionInterval> cloneInner() const;

private:
    RefPtr<ActionInterval> m_inner;
};

} // namespace engine
