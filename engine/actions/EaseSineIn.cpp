/*
 * Computes sine ease-in progress, held at 0 and 1 outside the range; t = 0.5 gives about 0.293.
 */
#include "engine/actions/EaseSineIn.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kHalfPi = std::numbers::pi / 2;
} // namespace

double EaseSineIn::ease(double t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return 1 - std::cos(t * kHalfPi);
}

} // namespace engine
