#pragma once
// The paths of actions at progress t (0 … 1): exactly their end value at t >= 1.

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::interpolation {

inline float lerp(float from, float to, double t) {
    if (t >= 1) return to;
    return static_cast<float>(from + (static_cast<double>(to) - from) * t);
}

inline Vec3 lerp(Vec3 from, Vec3 to, double t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t)};
}

// A colour or opacity channel, rounded to the nearest step.
inline uint8_t lerpChannel(uint8_t from, uint8_t to, double t) {
    if (t >= 1) return to;
    double v = from + (static_cast<double>(to) - from) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Height above the straight path of `jumps` parabolic hops of `height`,
// at progress t: 0 at the start, at the end and between hops.
inline float jumpHeight(double t, float height, int jumps) {
    if (t >= 1 || jumps <= 0) return 0;
    double hop = std::fmod(t * jumps, 1.0);
    return static_cast<float>(height * 4 * hop * (1 - hop));
}

// The cubic Bézier curve from p0 to p3 with control points c1 and c2;
// exactly p3 at t >= 1.
inline Vec2 cubicBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, double t) {
    if (t >= 1) return p3;
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {static_cast<float>(a * p0.x + b * c1.x + c * c2.x + d * p3.x),
            static_cast<float>(a * p0.y + b * c1.y + c * c2.y + d * p3.y)};
}

} // namespace engine::interpolation
