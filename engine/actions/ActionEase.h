#pragma once
// The base of easings: runs an inner timed action over the same duration with
// its progress reshaped by a curve that maps 0 to 0 and 1 to 1.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

    // The curve: progress of the inner action at progress t of this one.
    virtual double ease(double t) const = 0;

protected:
    // False without an inner action.
    bool initWithAction(ActionInterval* inner);
    RefPtr<ActionInterval> cloneInner() const;

private:
    RefPtr<ActionInterval> m_inner;
};

} // namespace engine
