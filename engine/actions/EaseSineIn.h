#pragma once
// Sine ease-in: starts slowly, ends at full speed: 1 − cos(t·π/2).

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineIn : public ActionEase {
public:
    static RefPtr<EaseSineIn> create(ActionInterval* inner) { return makeRef<EaseSineIn>(inner); }
    bool init(ActionInterval* inner) { return initWithAction(inner); }
    double ease(double t) const override;
    RefPtr<Action> clone() const override { return create(cloneInner()); }
};

} // namespace engine
