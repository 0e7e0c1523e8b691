/*
 * Supplies just the curve and the copying; ActionEase pins the ends and drives the inner action.
 */
#pragma once
// Sine ease-in-out: slow at both ends: (1 − cos(t·π)) / 2.

#include "engine/actions/ActionEase.h"

#include <cmath>
#include <numbers>

namespace engine {

class EaseSineInOut : public ActionEase {
public:
    static RefPtr<EaseSineInOut> create(ActionInterval* inner) { return makeRef<EaseSineInOut>(inner); }
    // Copies the inner action too, so the two eases share no running state.
    RefPtr<Action> clone() const override { return create(cloneInner()); }

protected:
    double curve(double t) const override { return (1 - std::cos(t * std::numbers::pi)) / 2; }
};

} // namespace engine
