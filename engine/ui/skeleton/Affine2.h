#pragma once
// A 2D affine map for skeleton poses, cheaper than a Mat4 where poses are
// composed every frame: (x, y) → (a·x + c·y + tx, b·x + d·y + ty).

#include "engine/core/Math.h"

#include <cmath>

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translate by (x, y), rotate counter-clockwise by `degrees`, scale by
    // (sx, sy), applied to a point in that order from the right.
    static Affine2 make(float x, float y, float degrees, float sx, float sy) {
        const float r = degreesToRadians(degrees);
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // This map after `o`: (this * o)(p) = this(o(p)).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Mat4 toMat4() const {
        Mat4 m;
        m.m = {a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
        return m;
    }
};

} // namespace engine
