#pragma once
// Sine ease-out: starts at full speed, ends slowly: sin(t·π/2).

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineOut : public ActionEase {
public:
    static RefPtr<EaseSineOut> create(ActionInterval* inner) { return makeRef<EaseSineOut>(inner); }
    bool init(ActionInterval* inner) { return initWithAction(inner); }
    double ease(double t) const override;
    RefPtr<Action> clone() const override { return create(cloneInner()); }
};

} // namespace engine
