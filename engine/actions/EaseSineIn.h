#pragma once
// Sine ease-in: starts slowly, ends at full speed: 1 − cos(t·π/2).

#include "engine/actions/ActionEase.h"

#include <cmath>
#include <numbers>

namespace engine {

class EaseSineIn : public ActionEase {
public:
    static RefPtr<EaseSineIn> create(ActionInterval* inner) { return makeRef<EaseSineIn>(inner); }
    RefPtr<Action> clone() const override { return create(cloneInner()); }

protected:
    double curve(double t) const override { return 1 - std::cos(t * std::numbers::pi / 2); }
};

} // namespace engine
