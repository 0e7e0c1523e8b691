#pragma once
// What a drawing backend provides. The director calls it on the game
// thread, once per frame while it runs (not while stopped in the
// background): beginFrame, then the frame's draw commands in drawing order,
// back to front, then endFrame. Implementations: NullRenderer (headless,
// draws nothing, counts calls) and the desktop's SDL renderer.
//
// Every implementation must provide:
//   beginFrame / endFrame  start a frame on a cleared picture / finish and
//                 show it; no other call comes outside this pair
//   drawImage     a picture file or its part, stretched over the rectangle
//   drawRect      a filled rectangle
//   drawText      a text laid out in the rectangle (TextStyle)
//   drawMesh      a surface of a 3D model at its depth
//   beginStencil, addStencilRect..., beginClip, endClip
//                 a clip around the draw calls between beginClip and endClip;
//                 clips nest (an inner one inside an outer one)
//   drawFade      the scene fade's black veil, last in the frame
// Each draw call takes the node's world transform (design units, origin
// bottom left; z is depth) and draws in the node's local space, where its
// content spans (0, 0) … (size.width, size.height). `tint` multiplies the
// colours and opacity (255 leaves them as they are). Later calls draw over
// earlier ones, except that a mesh never covers a nearer mesh (greater z).
// What a backend cannot draw (a missing picture, an unknown font) it skips,
// and goes on with the frame.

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

    // A picture file (a name found through FileUtils), stretched over the
    // node's rectangle. `source` in the picture's pixels, origin top left;
    // an empty source takes the whole picture.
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
