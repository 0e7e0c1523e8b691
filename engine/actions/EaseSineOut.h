#pragma once
// Sine ease-out: starts at full speed, ends slowly: sin(t·π/2).

#include "engine/actions/ActionEase.h"

#include <cmath>
#include <numbers>

namespace engine {

class EaseSineOut : public ActionEase {
public:
    static RefPtr<EaseSineOut> create(ActionInterval* inner) { return makeRef<EaseSineOut>(inner); }
    RefPtr<Action> clone() const override { return create(cloneInner()); }

protected:
    double curve(double t) const override { return std::sin(t * std::numbers::pi / 2); }
};

} // namespace engine
