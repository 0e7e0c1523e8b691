#pragma once
// What a drawing backend provides. Nodes call these from draw(); every
// call takes the node's world transform (design units, origin bottom left)
// and draws in the node's local space, where its content spans
// (0, 0) … (size.width, size.height).
//
// Implementations: NullRenderer (headless, draws nothing, counts calls) and
// the desktop's SDL renderer. A backend that cannot draw something skips it.

#include "engine/core/Math.h"

#include <string>

namespace engine {

struct TextStyle {
    std::string font;        // font file name or family, e.g. "junegull.ttf", "Arial"
    float size = 24;         // font size in design units
    Color4B color;
    int horizontalAlign = 0; // 0 left, 1 centre, 2 right
    int verticalAlign = 0;   // 0 top, 1 centre, 2 bottom
    Color4B outlineColor{0, 0, 0, 0};
    int outlineSize = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // A picture file (relative to the asset search paths) or a sprite-frame
    // name, stretched over the node's rectangle. `source` in the picture's
    // pixels; an empty source takes the whole picture.
    virtual void drawImage(const std::string& image, const Rect& source, const Mat4& world, Size size,
                           Color4B tint) = 0;
    // A filled rectangle.
    virtual void drawRect(const Mat4& world, Size size, Color4B color) = 0;
    // A text laid out in the box (0,0)…size; wraps at size.width when it is > 0.
    virtual void drawText(const std::string& utf8, const TextStyle& style, const Mat4& world, Size size,
                          Color4B tint) = 0;
    // A 3D card-model mesh: a textured quad at its depth (z of the transform).
    // An empty texture asks for a quad filled with the tint.
    virtual void drawMesh(const std::string& texture, const Mat4& world, Size size, Color4B tint) = 0;

    // Clipping: content drawn between beginClip and endClip shows only inside
    // (or, inverted, only outside) the union of the stencil rectangles.
    virtual void beginStencil() = 0;
    virtual void addStencilRect(const Mat4& world, Size size) = 0;
    virtual void beginClip(bool inverted) = 0;
    virtual void endClip() = 0;

    // A full-screen black veil (scene fades), alpha 0…1.
    virtual void drawFade(float alpha) = 0;
};

// Draws nothing; counts the draw calls of the last frame.
class NullRenderer : public Renderer {
public:
    void beginFrame() override { m_calls = 0; }
    void endFrame() override {}
    void drawImage(const std::string&, const Rect&, const Mat4&, Size, Color4B) override { ++m_calls; }
    void drawRect(const Mat4&, Size, Color4B) override { ++m_calls; }
    void drawText(const std::string&, const TextStyle&, const Mat4&, Size, Color4B) override { ++m_calls; }
    void drawMesh(const std::string&, const Mat4&, Size, Color4B) override { ++m_calls; }
    void beginStencil() override {}
    void addStencilRect(const Mat4&, Size) override {}
    void beginClip(bool) override {}
    void endClip() override {}
    void drawFade(float) override {}
    int getDrawCalls() const { return m_calls; }

private:
    int m_calls = 0;
};

} // namespace engine
