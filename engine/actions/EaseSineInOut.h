#pragma once
// Sine ease-in-out: slow at both ends: (1 − cos(t·π)) / 2.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineInOut : public ActionEase {
public:
    static RefPtr<EaseSineInOut> create(ActionInterval* inner) { return makeRef<EaseSineInOut>(inner); }
    bool init(ActionInterval* inner) { return initWithAction(inner); }
    double ease(double t) const override;
    RefPtr<Action> clone() const override { return create(cloneInner()); }
};

} // namespace engine
