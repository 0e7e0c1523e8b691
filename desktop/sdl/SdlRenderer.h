#pragma once
// The engine's renderer on an SDL_Renderer (any of its backends, the
// software one included).
//
// Every call becomes quads in output pixels: the node's world transform is
// applied to its rectangle and the design area is fitted to the output
// (ViewFit); 3D transforms are seen in an orthographic view (z dropped), so
// a turning card narrows. Meshes are ordered by depth as DrawQueue says;
// everything else draws in call order. The frame reaches SDL at endFrame,
// merged into one SDL_RenderGeometry call per run of one texture.
//
// On SDL's software renderer textures are sampled at the nearest pixel,
// turned rectangles are drawn as rotated copies, and upright pictures with
// an opaque middle (cards) copy that middle and blend only its frame, for speed.
//
// Clipping: a plain clip shows its content inside the bounding box of its
// stencil rectangles (a scroll view's rectangle is exact); an inverted clip
// is drawn off-screen and the stencil rectangles, turned as they are, are
// cut out of it exactly.
//
// Tint and opacity multiply the picture's colours; a text's own colour is
// multiplied in too. Opaque pictures and colours drawn at full opacity are
// copied without blending (much cheaper on the software renderer). The fade
// is a black veil over the whole output.
//
// Redrawing: the picture is kept between frames, by the software renderer
// in its output surface, by the others in an off-screen target of the
// output's size. Each frame is compared with the one before (FrameDamage):
// a frame that draws the same is not drawn again and nothing is presented;
// otherwise only the damaged rectangles are drawn anew (into the target,
// which is then copied to the output) and the output is presented (on the
// software renderer, only the damaged rectangles of the window). The
// first frame, a frame after a resize and one after redrawAll() are drawn
// whole. When the first items of the frame stay the same for half a second
// while later ones change, those first items are drawn once more into a
// backdrop, and a damaged area is then the backdrop's copy with only the
// later items drawn over it. Textures the last frame drew must live until
// the next frame ends (the caches keep them; after clearing a cache call
// redrawAll()). Without a target (the backend cannot make one) every frame
// is drawn whole.

#include "desktop/sdl/DrawQueue.h"
#include "desktop/sdl/FrameDamage.h"
#include "desktop/sdl/TextRenderer.h"
#include "desktop/sdl/TextureCache.h"
#include "desktop/sdl/ViewFit.h"
#include "engine/core/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace desktop {

class SdlRenderer : public engine::Renderer, private DrawSink {
public:
    // The caches must outlive the renderer; textures are made on `renderer`.
    SdlRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Takes the output size from the SDL renderer (after a resize).
    void updateOutputSize();
    const ViewFit& getFit() const { return m_fit; }
    // Colour of the bars beside the design area, and of the design area
    // where the scene draws nothing.
    void setBarColor(SDL_Color color) { m_barColor = color; }
    void setBackgroundColor(SDL_Color color) { m_backgroundColor = color; }
    // When off, endFrame leaves the picture in the back buffer (tests read it).
    void setPresentEnabled(bool on) { m_present = on; }
    // Copies the next finished frame before it is shown: RGBA rows top to bottom.
    void requestCapture() { m_captureRequested = true; }
    // The next frame is drawn whole and presented (the window's content was lost).
    void redrawAll() { m_redrawAll = true; }
    // Keeps the picture in an off-screen target on the software renderer
    // too, as on the others.
    void setPictureOffscreen(bool on) {
        m_offscreen = on;
        m_redrawAll = true;
    }
    // The last frame changed the picture and was presented.
    bool wasFrameDrawn() const { return m_frameDrawn; }
    // Output pixels the last frame drew anew (0 when it drew nothing).
    int64_t getDrawnPixels() const { return m_drawnPixels; }
    bool hasCapture() const { return m_captureReady; }
    // The captured frame, once; false when there is none.
    bool takeCapture(std::vector<uint8_t>& rgba, int& width, int& height);

    // Quads of the last frame, and the SDL draw calls it made (none when it
    // drew nothing).
    size_t getQuadCount() const { return m_previous.getQuadCount(); }
    size_t getBatchCount() const { return m_batchesDrawn; }

    void beginFrame() override;
    void endFrame() override;
    void drawImage(const std::string& image, const engine::Rect& source, const engine::Mat4& world,
                   engine::Size size, engine::Color4B tint) override;
    void drawRect(const engine::Mat4& world, engine::Size size, engine::Color4B color) override;
    void drawText(const std::string& utf8, const engine::TextStyle& style, const engine::Mat4& world,
                  engine::Size size, engine::Color4B tint) override;
    void drawMesh(const std::string& texture, const engine::Mat4& world, engine::Size size,
                  engine::Color4B tint) override;
    void beginStencil() override;
    void addStencilRect(const engine::Mat4& world, engine::Size size) override;
    void beginClip(bool inverted) override;
    void endClip() override;
    void drawFade(float alpha) override;

private:
    // The quad of the local rectangle (x, y)…(x + w, y + h) in pixels, with
    // texture coordinates u0…u1, v0…v1 (v0 at the rectangle's top).
    Quad makeQuad(const engine::Mat4& world, float x, float y, float w, float h, SDL_Texture* texture,
                  SDL_Color color, float u0, float v0, float u1, float v1) const;
    float pixelsPerUnit(const engine::Mat4& world) const;
    // The part (texels; empty for all) of a picture over the local rectangle (0, 0)…size.
    void addPicture(const TextureCache::Texture& texture, engine::Rect part, const engine::Mat4& world,
                    engine::Size size, engine::Color4B tint, bool mesh, float depth);
    void drawBatch(SDL_Texture* texture, bool opaque, const SDL_Vertex* vertices, int quadCount) override;
    void drawGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int quadCount);
    // The quads with the upright ones that reach past the output cut to it
    // (SDL's software renderer scales such a copy whole off-screen first);
    // the same quads when none does.
    const SDL_Vertex* cropToOutput(const SDL_Vertex* vertices, int quadCount);
    // A turned rectangle as a rotated copy, which SDL's software renderer
    // draws about three times faster than two triangles, after the
    // `beforeCount` quads at `before`. False, with nothing drawn, for
    // upright or skewed quads and mixed vertex colours.
    bool copyTurned(SDL_Texture* texture, const SDL_Vertex* vertices, const SDL_Vertex* before, int beforeCount);
    void openClip(bool inverted, const Quad* stencils, int count) override;
    void closeClip() override;
    SDL_Texture* clipTarget();
    // The target that keeps the picture, made or remade for the output's
    // size; null when the backend cannot make one.
    SDL_Texture* pictureTarget();
    // Draws the frame's items `begin` … `end` (in drawing order) inside
    // m_area on the current target: on the background and the bars from the
    // first item, else on the backdrop's picture of those before `begin`.
    void drawArea(size_t begin, size_t end);
    // Keeps the backdrop current: dropped when an item it holds changed;
    // made when the first items have stayed alike for a while and later
    // ones keep changing (a small animation over a still scene).
    void updateBackdrop(int width, int height);
    // Shows the drawn frame in the window.
    void present();
    // The clip rectangle for what is drawn now: the damaged area within
    // the innermost plain clip.
    void applyClip();

    SDL_Renderer* m_renderer;
    bool m_software = false;
    TextureCache& m_textures;
    TextRenderer& m_texts;
    ViewFit m_fit;
    DrawQueue m_queue;
    SDL_Color m_barColor{0, 0, 0, 255};
    SDL_Color m_backgroundColor{0, 0, 0, 255};
    bool m_present = true;
    bool m_captureRequested = false;
    bool m_captureReady = false;
    std::vector<uint8_t> m_capture;
    int m_captureWidth = 0;
    int m_captureHeight = 0;

    DrawQueue m_previous; // the frame drawn last
    FrameDamage m_damage;
    SDL_Texture* m_target = nullptr; // the picture between frames
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    int m_keptWidth = 0; // size of the picture kept from the last frame
    int m_keptHeight = 0;
    SDL_Texture* m_drawTarget = nullptr; // where the frame is drawn: m_target or the output
    SDL_Texture* m_drawingInto = nullptr; // where it is drawn now: m_drawTarget or m_backdrop
    // The first m_backdropItems items of the frame, drawn on the background
    // (none when 0), so that a redrawn area need not draw them again.
    SDL_Texture* m_backdrop = nullptr;
    int m_backdropWidth = 0;
    int m_backdropHeight = 0;
    size_t m_backdropItems = 0;
    size_t m_steadyItems = SIZE_MAX; // the first items alike in the drawn frames counted
    int m_steadyFrames = 0;
    static constexpr size_t kBackdropMinItems = 8;
    static constexpr int kBackdropFrames = 30;
    SDL_Rect m_area{};                   // the damaged rectangle being drawn
    bool m_redrawAll = true;
    bool m_offscreen = false;
    bool m_frameDrawn = false;
    int64_t m_drawnPixels = 0;
    size_t m_batchesDrawn = 0;

    std::vector<int> m_indices; // 0 1 2 0 2 3, quad after quad
    std::vector<SDL_Vertex> m_cropped;
    // Clip state while replaying.
    struct Clip {
        bool inverted;
        const Quad* stencils;
        int count;
        bool offscreen;
        SDL_Rect rect; // a plain clip's rectangle in pixels
    };
    std::vector<Clip> m_clips;
    SDL_Texture* m_clipTexture = nullptr;
    int m_clipWidth = 0;
    int m_clipHeight = 0;
};

} // namespace desktop
