/*
 * Defines plain values that are copied freely and own nothing. Their defaults are neutral: zero
 * vectors and sizes add nothing, white leaves a multiplied colour as it is, and a default matrix
 * is the identity. Equality compares the members exactly, so floats that differ by rounding are
 * unequal.
 */
#pragma once
// Small value types of the engine: points, sizes, rectangles, colours and a
// 4x4 column-major affine matrix for node transforms.

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    // All four edges count as inside: a 10 by 10 rectangle at the origin contains (10, 10), and
    // two rectangles side by side both contain a point on their shared edge. A negative width or
    // height contains nothing.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y &&
               p.y <= origin.y + size.height;
    }
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    // True unless one rectangle lies wholly to one side of the other. Touching edges count as an
    // intersection, in line with containsPoint.
    constexpr bool intersectsRect(const Rect& o) const {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
};

// An aggregate without constructors, so brace initialisation rejects narrowing: channels computed
// as int need a cast to uint8_t first.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

constexpr float degreesToRadians(float d) { return d * 3.14159265358979323846f / 180.0f; }

// Column-major 4x4 matrix: m[col * 4 + row].
struct Mat4 {
    // Each group of four is a column, so m[12], m[13] and m[14] hold the x, y and z translation.
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(float x, float y, float z);
    static Mat4 scaling(float x, float y, float z);
    static Mat4 rotationX(float radians);
    static Mat4 rotationY(float radians);
    static Mat4 rotationZ(float radians);

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    // The point is taken at z = 0 and the resulting z is dropped, so a turn about x or y shows as
    // a foreshortened position.
    Vec2 transformPoint(Vec2 p) const {
        Vec3 r = transformPoint(Vec3(p.x, p.y, 0));
        return {r.x, r.y};
    }
    // Inverse of a general matrix; identity when it is singular.
    Mat4 inverse() const;
};

} // namespace engine
