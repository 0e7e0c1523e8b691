/*
 * Computes sine ease-in-out progress, held at 0 and 1 outside the range; t = 0.25 gives about
 * 0.146.
 */
#include "engine/actions/EaseSineInOut.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kPi = std::numbers::pi;
} // namespace

double EaseSineInOut::ease(double t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return (1 - std::cos(t * kPi)) / 2;
}

} // namespace engine
