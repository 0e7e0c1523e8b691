#pragma once
// One named part of a 3D model: a quad of a given size with a texture (or a
// plain colour), on the front or back side of the model (or both), at an
// offset from the model's origin and a depth.

#include "engine/core/Math.h"

#include <string>

namespace engine {

class Mesh {
public:
    enum class Side { FRONT, BACK, BOTH };

    Mesh(std::string name, std::string texture, Size size, Vec2 offset, float depth, Side side, Color3B color,
         bool visible)
        : m_name(std::move(name)), m_texture(std::move(texture)), m_size(size), m_offset(offset), m_depth(depth),
          m_side(side), m_color(color), m_visible(visible) {}

    const std::string& getName() const { return m_name; }
    void setVisible(bool on) { m_visible = on; }
    bool isVisible() const { return m_visible; }
    // Multiplies the model's own colour.
    void setColor(Color3B color) { m_color = color; }
    Color3B getColor() const { return m_color; }
    // A picture file; empty draws the quad in the mesh colour.
    void setTexture(const std::string& file) { m_texture = file; }
    const std::string& getTexture() const { return m_texture; }
    Size getSize() const { return m_size; }
    // Centre of the quad in the model's space.
    Vec2 getOffset() const { return m_offset; }
    float getDepth() const { return m_depth; }
    Side getSide() const { return m_side; }

private:
    std::string m_name;
    std::string m_texture;
    Size m_size;
    Vec2 m_offset;
    float m_depth;
    Side m_side;
    Color3B m_color;
    bool m_visible;
};

} // namespace engine
