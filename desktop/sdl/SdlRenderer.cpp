/*
 * Turns the engine's draw calls into pixel quads, queues them for the frame and at its end draws
 * what differs from the frame before. Drawing calls between beginFrame and endFrame only fill the
 * queue; endFrame works out the damage, refreshes the backdrop and replays the queue for each
 * damaged rectangle. The replay calls back into drawBatch, openClip and closeClip, which issue the
 * SDL calls and share the clip stack, the current area and the current target. The two queues swap
 * at the end, so the frame just finished is what the next one is compared with.
 */
#include "desktop/sdl/SdlRenderer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

SDL_Color toColor(engine::Color4B c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts)
    : m_renderer(renderer), m_textures(textures), m_texts(texts) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Filtering and triangles are slow on the software renderer: it copies
    // turned rectangles and samples the nearest pixel.
    if (m_software) {
        m_textures.setScaleMode(SDL_ScaleModeNearest);
        m_texts.setScaleMode(SDL_ScaleModeNearest);
    }
    updateOutputSize();
}

// The three targets made here are destroyed, but not m_renderer, which must still exist at this
// point because destroying an SDL renderer takes its textures with it.
SdlRenderer::~SdlRenderer() {
    if (m_clipTexture) SDL_DestroyTexture(m_clipTexture);
    if (m_target) SDL_DestroyTexture(m_target);
    if (m_backdrop) SDL_DestroyTexture(m_backdrop);
}

void SdlRenderer::updateOutputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    m_fit = ViewFit(w, h, {720, 1280});
}

// Takes the lengths of the transformed x and y axes as seen on screen, without z, and keeps the
// larger. With axis lengths 2 and 1 and a fit scale of 1.5 the result is 3.
float SdlRenderer::pixelsPerUnit(const engine::Mat4& world) const {
    const auto& m = world.m;
    float x = std::sqrt(m[0] * m[0] + m[1] * m[1]);
    float y = std::sqrt(m[4] * m[4] + m[5] * m[5]);
    return m_fit.getScale() * std::max(x, y);
}

Quad SdlRenderer::makeQuad(const engine::Mat4& world, float x, float y, float w, float h, SDL_Texture* texture,
                           SDL_Color color, float u0, float v0, float u1, float v1) const {
    Quad quad;
    quad.texture = texture;
    // Top left first, clockwise on screen: SDL's software renderer copies such
    // quads as rectangles when they are upright.
    const float corners[4][4] = {{x, y + h, u0, v0}, {x + w, y + h, u1, v0}, {x + w, y, u1, v1}, {x, y, u0, v1}};
    for (int i = 0; i < 4; ++i) {
        engine::Vec3 p = world.transformPoint(engine::Vec3(corners[i][0], corners[i][1], 0));
        engine::Vec2 pixel = m_fit.toPixels({p.x, p.y});
        quad.vertices[i].position = {pixel.x, pixel.y};
        quad.vertices[i].color = color;
        quad.vertices[i].tex_coord = {corners[i][2], corners[i][3]};
    }
    return quad;
}

// After the swap in endFrame this queue still holds the frame before the last one, so it must be
// emptied before new calls come in.
void SdlRenderer::beginFrame() { m_queue.clear(); }

SDL_Texture* SdlRenderer::pictureTarget() {
    const int w = m_fit.getOutputWidth(), h = m_fit.getOutputHeight();
    if (m_target && (m_targetWidth != w || m_targetHeight != h)) {
        SDL_DestroyTexture(m_target);
        m_target = nullptr;
    }
    if (!m_target && w > 0 && h > 0) {
        m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!m_target) return nullptr;
        // The target is copied over the output as it is; blending would mix it with whatever the
        // output held.
        SDL_SetTextureBlendMode(m_target, SDL_BLENDMODE_NONE);
        m_targetWidth = w;
        m_targetHeight = h;
        // A new target has no defined content, so comparing with the last frame would leave gaps.
        m_redrawAll = true;
    }
    return m_target;
}

void SdlRenderer::endFrame() {
    const int w = m_fit.getOutputWidth(), h = m_fit.getOutputHeight();
    // The software renderer's output is a surface that keeps its picture;
    // other outputs lose it at the present.
    const bool direct = m_software && !m_offscreen;
    // This runs before m_redrawAll is tested below, because making a new target sets that flag.
    m_drawTarget = direct ? nullptr : pictureTarget();
    const bool kept = (direct || m_drawTarget) && w == m_keptWidth && h == m_keptHeight;
    if (!kept || m_redrawAll) m_damage.setFull(w, h);
    else m_damage.compare(m_previous, m_queue, w, h);
    m_redrawAll = false;
    m_keptWidth = w;
    m_keptHeight = h;
    m_frameDrawn = !m_damage.isEmpty();
    m_drawnPixels = 0;
    m_batchesDrawn = 0;
    // Needs the damage just computed, and must come before the areas are drawn: it may switch the
    // render target, which is set again below, and a backdrop made here already serves this frame.
    updateBackdrop(w, h);
    if (m_frameDrawn) {
        SDL_SetRenderTarget(m_renderer, m_drawTarget);
        m_drawingInto = m_drawTarget;
        // The queue is replayed once per rectangle with the clip set to it, so the batch count
        // grows by the whole queue each time.
        for (const SDL_Rect& area : m_damage.getRects()) {
            m_area = area;
            drawArea(m_backdropItems, SIZE_MAX);
            m_drawnPixels += static_cast<int64_t>(area.w) * area.h;
            m_batchesDrawn += m_queue.getBatchCount();
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        if (m_drawTarget) {
            SDL_SetRenderTarget(m_renderer, nullptr);
            // The whole target is copied, not just the damage, because the output may have lost
            // its earlier picture at the last present.
            SDL_RenderCopy(m_renderer, m_drawTarget, nullptr, nullptr);
        }
    }

    if (m_captureRequested) {
        m_captureRequested = false;
        m_captureWidth = w;
        m_captureHeight = h;
        m_capture.resize(static_cast<size_t>(w) * h * 4);
        // Reads from where the picture is kept, before presenting, so a capture also works for a
        // frame that drew nothing new.
        SDL_SetRenderTarget(m_renderer, m_drawTarget);
        m_captureReady =
            SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m_capture.data(), w * 4) == 0;
        SDL_SetRenderTarget(m_renderer, nullptr);
        if (!m_captureReady) engine::log("cannot read the frame back: %s", SDL_GetError());
    }
    if (m_frameDrawn && m_present) present();
    m_texts.endFrame();
    // The finished frame becomes the reference even if it drew nothing, since it was then the same
    // as the one before.
    std::swap(m_previous, m_queue);
}

void SdlRenderer::present() {
    // The software renderer draws into the window's surface: only the
    // damaged rectangles need to reach the screen.
    SDL_Window* window = m_software && !m_drawTarget ? SDL_RenderGetWindow(m_renderer) : nullptr;
    const std::vector<SDL_Rect>& rects = m_damage.getRects();
    // SDL queues its render commands, so they are flushed into the surface before its rectangles
    // are sent to the window. If either step fails, the ordinary present below takes over.
    if (window && SDL_RenderFlush(m_renderer) == 0 &&
        SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) == 0)
        return;
    SDL_RenderPresent(m_renderer);
}

// The backdrop is valid while the unchanged start of the frame is at least as long as the items it
// holds and the output size is the same. With 20 items held and 15 alike, it is dropped and the
// counting starts again.
void SdlRenderer::updateBackdrop(int width, int height) {
    const size_t alike = m_damage.getCommonStart();
    if (m_backdropItems > alike || (m_backdropItems > 0 && (width != m_backdropWidth || height != m_backdropHeight)))
        m_backdropItems = 0; // what it holds changed
    if (m_backdropItems > 0 || !m_frameDrawn) return;
    // Over kBackdropFrames drawn frames in a row, the first items that all
    // of them drew alike.
    m_steadyItems = std::min(m_steadyItems, alike);
    if (++m_steadyFrames < kBackdropFrames) return;
    const size_t items = m_queue.placeOutsideInvertedClips(m_steadyItems);
    // The count restarts whether or not a backdrop comes of it, so after a start that is too short
    // or a failed texture the next try waits for another 30 drawn frames.
    m_steadyFrames = 0;
    m_steadyItems = SIZE_MAX;
    if (items < kBackdropMinItems) return;
    if (m_backdrop && (m_backdropWidth != width || m_backdropHeight != height)) {
        SDL_DestroyTexture(m_backdrop);
        m_backdrop = nullptr;
    }
    if (!m_backdrop) {
        m_backdrop = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!m_backdrop) return;
        SDL_SetTextureBlendMode(m_backdrop, SDL_BLENDMODE_NONE);
        m_backdropWidth = width;
        m_backdropHeight = height;
    }
    SDL_SetRenderTarget(m_renderer, m_backdrop);
    m_drawingInto = m_backdrop;
    m_area = {0, 0, width, height};
    // Starting at item 0 draws on the plain background and never reads the backdrop, which is the
    // current target here. The item count is set only afterwards, once the picture is complete.
    drawArea(0, items);
    m_backdropItems = items;
}

void SdlRenderer::drawArea(size_t begin, size_t end) {
    m_clips.clear();
    // With the clip stack empty this limits SDL to m_area, which the larger design rectangle below
    // relies on.
    applyClip();
    if (begin > 0) {
        // The first items, which have not changed, as the backdrop holds them.
        SDL_RenderCopy(m_renderer, m_backdrop, &m_area, &m_area);
        // The replay gets the index of the first item the backdrop does not hold, so nothing
        // before it is blended a second time.
        m_queue.replay(*this, &m_area, begin, end);
        m_clips.clear();
        return;
    }
    // Bars only where the output is not of the design's shape.
    const bool bars = m_fit.getLeft() >= 1 || m_fit.getTop() >= 1;
    const SDL_Color clear = bars ? m_barColor : m_backgroundColor;
    // The base colours overwrite the old pixels, so nothing of the last frame shows through.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(m_renderer, &m_area);
    if (bars) {
        SDL_SetRenderDrawColor(m_renderer, m_backgroundColor.r, m_backgroundColor.g, m_backgroundColor.b, 255);
        const SDL_FRect design{m_fit.getLeft(), m_fit.getTop(), m_fit.getWidth(), m_fit.getHeight()};
        SDL_RenderFillRectF(m_renderer, &design);
    }
    // Blending is the resting state of the draw mode; drawBatch, openClip and closeClip put it
    // back after changing it.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_queue.replay(*this, &m_area, 0, end);
    m_clips.clear();
}

void SdlRenderer::applyClip() {
    SDL_Rect rect = m_area;
    // The innermost plain clip is enough, because openClip has already cut its rectangle down to
    // the plain clips around it. Inverted clips have no rectangle and are passed over.
    auto plain = std::find_if(m_clips.rbegin(), m_clips.rend(), [](const Clip& c) { return !c.inverted; });
    if (plain != m_clips.rend() && !SDL_IntersectRect(&plain->rect, &m_area, &rect)) rect = {-2, -2, 1, 1};
    // SDL takes an empty rectangle for "no clipping": a point off the output clips everything away.
    SDL_RenderSetClipRect(m_renderer, &rect);
}

bool SdlRenderer::takeCapture(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!m_captureReady) return false;
    m_captureReady = false;
    // The caller's old buffer is taken in exchange and is resized at the next capture.
    rgba.swap(m_capture);
    width = m_captureWidth;
    height = m_captureHeight;
    return true;
}

void SdlRenderer::drawImage(const std::string& image, const engine::Rect& source, const engine::Mat4& world,
                            engine::Size size, engine::Color4B tint) {
    const TextureCache::Texture* texture = m_textures.get(image);
    if (!texture || tint.a == 0) return;
    engine::Rect part = source;
    // An empty source rectangle stands for the picture's own frame within its texture.
    if (part.size.width <= 0 || part.size.height <= 0) part = texture->frame;
    addPicture(*texture, part, world, size, tint, false, 0);
}

void SdlRenderer::addPicture(const TextureCache::Texture& texture, engine::Rect part, const engine::Mat4& world,
                             engine::Size size, engine::Color4B tint, bool mesh, float depth) {
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    const bool whole = part.size.width <= 0 || part.size.height <= 0 ||
                       (part.origin == engine::Vec2() && part.size == engine::Size(tw, th));
    if (whole) part = engine::Rect(0, 0, tw, th);
    const auto add = [&](const Quad& quad) {
        if (mesh) m_queue.addMesh(quad, depth);
        else m_queue.addQuad(quad);
    };
    // Texels become fractions of the texture: a part 64 wide starting at 64 in a texture 256 wide
    // gives u from 0.25 to 0.5.
    Quad quad = makeQuad(world, 0, 0, size.width, size.height, texture.texture, toColor(tint), part.getMinX() / tw,
                         part.getMinY() / th, part.getMaxX() / tw, part.getMaxY() / th);
    quad.opaque = texture.opaque && tint.a == 255;
    const engine::Rect& middle = texture.opaqueMiddle;
    const bool upright = quad.vertices[0].position.y == quad.vertices[1].position.y &&
                         quad.vertices[0].position.x == quad.vertices[3].position.x;
    // The split needs the whole texture, since the opaque middle is measured on it, an upright
    // quad, since the cells are built from straight columns and rows, and full alpha, since a
    // copied middle would lose its transparency.
    if (!m_software || !whole || !upright || quad.opaque || tint.a != 255 || middle.size.width <= 0) {
        add(quad);
        return;
    }
    // On the software renderer, copying is much cheaper than blending: the
    // opaque middle is copied, only the frame around it is blended. The cells
    // meet on whole pixels, so no seam opens between them.
    const SDL_Vertex* v = quad.vertices;
    // The four columns and rows are the picture's edges and those of its middle. In a texture 100
    // wide with an opaque middle from 10 to 90, us is 0, 0.1, 0.9, 1; drawn from pixel 20 to 220,
    // the columns fall at 20, 40, 200 and 220.
    const float us[4] = {0, middle.getMinX() / tw, middle.getMaxX() / tw, 1};
    const float vs[4] = {0, middle.getMinY() / th, middle.getMaxY() / th, 1};
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = std::round(v[0].position.x + (v[1].position.x - v[0].position.x) * us[i]);
        ys[i] = std::round(v[0].position.y + (v[3].position.y - v[0].position.y) * vs[i]);
    }
    // Takes column and row indices into these lines, not pixels. Neighbouring cells share an index
    // and so the same rounded edge.
    const auto cell = [&](int c0, int r0, int c1, int r1, bool opaque) {
        Quad part = quad;
        part.opaque = opaque;
        const int cols[4] = {c0, c1, c1, c0}, rows[4] = {r0, r0, r1, r1};
        for (int i = 0; i < 4; ++i) {
            part.vertices[i].position = {xs[cols[i]], ys[rows[i]]};
            part.vertices[i].tex_coord = {us[cols[i]], vs[rows[i]]};
        }
        add(part);
    };
    // The top and bottom strips span the full width, and left, middle and right fill the row
    // between. The five cells cover the picture without overlapping, so no pixel is blended twice.
    cell(0, 0, 3, 1, false);
    cell(0, 1, 1, 2, false);
    cell(1, 1, 2, 2, true);
    cell(2, 1, 3, 2, false);
    cell(0, 2, 3, 3, false);
}

void SdlRenderer::drawRect(const engine::Mat4& world, engine::Size size, engine::Color4B color) {
    if (color.a == 0) return;
    Quad quad = makeQuad(world, 0, 0, size.width, size.height, nullptr, toColor(color), 0, 0, 0, 0);
    quad.opaque = color.a == 255;
    m_queue.addQuad(quad);
}

void SdlRenderer::drawText(const std::string& utf8, const engine::TextStyle& style, const engine::Mat4& world,
                           engine::Size size, engine::Color4B tint) {
    if (tint.a == 0) return;
    const TextRenderer::Rendered* text = m_texts.get(utf8, style, size.width, pixelsPerUnit(world));
    if (!text) return;
    // Local y points up, so vertical alignment 0 puts the text at the top and any value but 0 and
    // 1 leaves it at the bottom. A text 120 wide centred in 200 starts at x = 40.
    float x = 0, y = 0;
    if (style.horizontalAlign == 1) x = (size.width - text->width) / 2;
    else if (style.horizontalAlign == 2) x = size.width - text->width;
    if (style.verticalAlign == 0) y = size.height - text->height;
    else if (style.verticalAlign == 1) y = (size.height - text->height) / 2;
    // The texture has a margin around the text. The quad grows by it on each side, so the text
    // itself stays where the alignment put it.
    m_queue.addQuad(makeQuad(world, x - text->marginX, y - text->marginY, text->width + 2 * text->marginX,
                             text->height + 2 * text->marginY, text->texture, toColor(tint), 0, 0, 1, 1));
}

void SdlRenderer::drawMesh(const std::string& texture, const engine::Mat4& world, engine::Size size,
                           engine::Color4B tint) {
    if (tint.a == 0) return;
    // One depth, that of the rectangle's centre, stands for the whole mesh, and the cells of a
    // split picture share it.
    const float depth = world.transformPoint(engine::Vec3(size.width / 2, size.height / 2, 0)).z;
    if (texture.empty()) {
        Quad quad = makeQuad(world, 0, 0, size.width, size.height, nullptr, toColor(tint), 0, 0, 0, 0);
        quad.opaque = tint.a == 255;
        m_queue.addMesh(quad, depth);
        return;
    }
    const TextureCache::Texture* picture = m_textures.get(texture);
    if (picture) addPicture(*picture, picture->frame, world, size, tint, true, depth);
}

void SdlRenderer::beginStencil() { m_queue.beginStencil(); }

void SdlRenderer::addStencilRect(const engine::Mat4& world, engine::Size size) {
    m_queue.addStencil(makeQuad(world, 0, 0, size.width, size.height, nullptr, {0, 0, 0, 0}, 0, 0, 0, 0));
}

void SdlRenderer::beginClip(bool inverted) { m_queue.beginClip(inverted); }

void SdlRenderer::endClip() { m_queue.endClip(); }

void SdlRenderer::drawFade(float alpha) {
    // Alpha 0.5 becomes 128, and values that round to 0 add no quad.
    const auto a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    if (a == 0) return;
    Quad quad;
    const float w = static_cast<float>(m_fit.getOutputWidth()), h = static_cast<float>(m_fit.getOutputHeight());
    // These corners are already output pixels and skip the design fit, so the veil covers the bars
    // too.
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
        quad.vertices[i].position = {corners[i][0], corners[i][1]};
        quad.vertices[i].color = {0, 0, 0, a};
        quad.vertices[i].tex_coord = {0, 0};
    }
    m_queue.addQuad(quad);
}

// Called by the queue's replay for a run of quads with one texture and one opacity. The blend mode
// is set anew each time, as it stays with the texture and the same one may be drawn both ways.
void SdlRenderer::drawBatch(SDL_Texture* texture, bool opaque, const SDL_Vertex* vertices, int quadCount) {
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(m_renderer, mode);
    if (m_software && texture) {
        vertices = cropToOutput(vertices, quadCount);
        int start = 0;
        // Keeps the drawing order while taking turned quads out of the run. If quad 2 of five is
        // turned, copyTurned draws 0 and 1, then the copy, and start moves to 3; quads 3 and 4 go
        // out after the loop.
        for (int q = 0; q < quadCount; ++q) {
            if (!copyTurned(texture, vertices + q * 4, vertices + start * 4, q - start)) continue;
            start = q + 1;
        }
        drawGeometry(texture, vertices + start * 4, quadCount - start);
    } else {
        drawGeometry(texture, vertices, quadCount);
    }
    if (!texture && opaque) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

const SDL_Vertex* SdlRenderer::cropToOutput(const SDL_Vertex* vertices, int quadCount) {
    const float w = static_cast<float>(m_fit.getOutputWidth()), h = static_cast<float>(m_fit.getOutputHeight());
    const auto upright = [](const SDL_Vertex* v) {
        return v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
               v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x;
    };
    const auto sticksOut = [&](const SDL_Vertex* v) {
        for (int i = 0; i < 4; ++i)
            if (v[i].position.x < 0 || v[i].position.y < 0 || v[i].position.x > w || v[i].position.y > h) return true;
        return false;
    };
    // Looks first whether a cut is needed, so that the usual batch is passed on without copying.
    bool any = false;
    for (int q = 0; q < quadCount && !any; ++q) any = upright(vertices + q * 4) && sticksOut(vertices + q * 4);
    if (!any) return vertices;
    // The queue's vertices must stay as they are, since they are replayed for other areas and
    // compared with the next frame. The cut goes into a shared buffer, valid until the next call.
    m_cropped.assign(vertices, vertices + quadCount * 4);
    for (int q = 0; q < quadCount; ++q) {
        SDL_Vertex* v = m_cropped.data() + q * 4;
        if (!upright(v) || !sticksOut(v)) continue;
        // Corners 0 and 2 are opposite; texture coordinates follow the
        // positions linearly, so the cut keeps the picture where it was.
        float x0 = v[0].position.x, x1 = v[2].position.x, y0 = v[0].position.y, y1 = v[2].position.y;
        float u0 = v[0].tex_coord.x, u1 = v[2].tex_coord.x, t0 = v[0].tex_coord.y, t1 = v[2].tex_coord.y;
        const float ox0 = x0, ox1 = x1, oy0 = y0, oy1 = y1, ou0 = u0, ou1 = u1, ot0 = t0, ot1 = t1;
        // A quad wholly outside ends with both edges on the same border, so it has no area left:
        // -80…-20 becomes 0…0.
        x0 = std::clamp(ox0, 0.0f, w);
        x1 = std::clamp(ox1, 0.0f, w);
        y0 = std::clamp(oy0, 0.0f, h);
        y1 = std::clamp(oy1, 0.0f, h);
        // A quad from x = -50 to 150 with u from 0 to 1, on an output 100 wide, is cut to 0…100
        // and u to 0.25…0.75. Zero width would divide by zero, so its coordinates stay.
        if (ox1 != ox0) {
            u0 = ou0 + (ou1 - ou0) * (x0 - ox0) / (ox1 - ox0);
            u1 = ou0 + (ou1 - ou0) * (x1 - ox0) / (ox1 - ox0);
        }
        if (oy1 != oy0) {
            t0 = ot0 + (ot1 - ot0) * (y0 - oy0) / (oy1 - oy0);
            t1 = ot0 + (ot1 - ot0) * (y1 - oy0) / (oy1 - oy0);
        }
        v[0].position = {x0, y0}, v[0].tex_coord = {u0, t0};
        v[1].position = {x1, y0}, v[1].tex_coord = {u1, t0};
        v[2].position = {x1, y1}, v[2].tex_coord = {u1, t1};
        v[3].position = {x0, y1}, v[3].tex_coord = {u0, t1};
    }
    return m_cropped.data();
}

void SdlRenderer::drawGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int quadCount) {
    if (quadCount <= 0) return;
    // The index list only grows and serves batches of any length, because indices count from the
    // vertex pointer passed in. With two quads present, the third adds 8 9 10 8 10 11.
    const size_t needed = static_cast<size_t>(quadCount) * 6;
    for (size_t q = m_indices.size() / 6; m_indices.size() < needed; ++q) {
        const int base = static_cast<int>(q * 4);
        m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    SDL_RenderGeometry(m_renderer, texture, vertices, quadCount * 4, m_indices.data(), static_cast<int>(needed));
}

// Checks that the quad can be drawn as one rotated copy before touching SDL, so a false result
// leaves it to the caller to draw as triangles.
bool SdlRenderer::copyTurned(SDL_Texture* texture, const SDL_Vertex* v, const SDL_Vertex* before, int beforeCount) {
    const SDL_FPoint across{v[1].position.x - v[0].position.x, v[1].position.y - v[0].position.y};
    const SDL_FPoint down{v[3].position.x - v[0].position.x, v[3].position.y - v[0].position.y};
    if (std::fabs(across.y) < 0.01f && std::fabs(down.x) < 0.01f) return false; // upright: SDL copies it already
    const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
    // The dot product is zero for a right angle. The limit of 1% of w * h lets through about half
    // a degree of skew, and sides under half a pixel are left to the triangles.
    if (w < 0.5f || h < 0.5f || std::fabs(across.x * down.x + across.y * down.y) > 0.01f * w * h) return false;
    // A copy takes a single colour for the whole texture, so the four corners must agree.
    for (int i = 1; i < 4; ++i) {
        const SDL_Color& a = v[0].color;
        const SDL_Color& b = v[i].color;
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    // The source of a copy is an upright texel rectangle, so texture coordinates may be mirrored
    // but not turned.
    if (v[1].tex_coord.x != v[2].tex_coord.x || v[0].tex_coord.x != v[3].tex_coord.x ||
        v[0].tex_coord.y != v[1].tex_coord.y || v[2].tex_coord.y != v[3].tex_coord.y)
        return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float u0 = v[0].tex_coord.x, t0 = v[0].tex_coord.y, u1 = v[2].tex_coord.x, t1 = v[2].tex_coord.y;
    int flip = SDL_FLIP_NONE;
    // SDL wants a source with positive size, so reversed coordinates are put in order and the
    // mirroring moves into the flip flags.
    if (u1 < u0) {
        std::swap(u0, u1);
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (t1 < t0) {
        std::swap(t0, t1);
        flip ^= SDL_FLIP_VERTICAL;
    }
    // With y pointing down, across (6, 8) and down (-8, 6) give +100, the normal turn; down (8,
    // -6) gives -100, a mirrored one. The exclusive or lets this cancel a vertical flip already
    // set.
    if (across.x * down.y - across.y * down.x < 0) flip ^= SDL_FLIP_VERTICAL; // seen from behind
    // Rounded to whole texels and at least one each way, so that a very thin part does not give an
    // empty source.
    const SDL_Rect source{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
                          std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                          std::max(1, static_cast<int>(std::lround((t1 - t0) * th)))};
    const float cx = (v[0].position.x + v[2].position.x) / 2, cy = (v[0].position.y + v[2].position.y) / 2;
    // SDL turns the copy about its centre, so the target is the unturned rectangle around the
    // quad's middle. For across (6, 8) it is 10 wide and the angle about 53 degrees, clockwise on
    // screen.
    const SDL_FRect target{cx - w / 2, cy - h / 2, w, h};
    const double angle = std::atan2(across.y, across.x) * 180.0 / M_PI;
    drawGeometry(texture, before, beforeCount); // the quads before it go first
    SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(texture, v[0].color.a);
    SDL_RenderCopyExF(m_renderer, texture, &source, &target, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The colour and alpha factors stay with the texture, so they go back to neutral for later
    // draws.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

SDL_Texture* SdlRenderer::clipTarget() {
    const int w = m_fit.getOutputWidth(), h = m_fit.getOutputHeight();
    if (m_clipTexture && (m_clipWidth != w || m_clipHeight != h)) {
        SDL_DestroyTexture(m_clipTexture);
        m_clipTexture = nullptr;
    }
    if (!m_clipTexture) {
        m_clipTexture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!m_clipTexture) {
            engine::log("no off-screen texture for clipping: %s", SDL_GetError());
            return nullptr;
        }
        m_clipWidth = w;
        m_clipHeight = h;
        // The off-screen picture holds premultiplied colour; backends that
        // cannot blend that way fall back to plain blending.
        SDL_BlendMode premultiplied =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // Drawing half-opaque red on the cleared target leaves about 128 red with alpha 128,
        // already multiplied. Plain blending would multiply by alpha again and give about 64.
        if (SDL_SetTextureBlendMode(m_clipTexture, premultiplied) != 0)
            SDL_SetTextureBlendMode(m_clipTexture, SDL_BLENDMODE_BLEND);
    }
    return m_clipTexture;
}

void SdlRenderer::openClip(bool inverted, const Quad* stencils, int count) {
    // The stencil quads are pointed to, not copied, so they must stay in place until closeClip has
    // cut them out.
    Clip clip{inverted, stencils, count, false, {}};
    const bool insideOffscreen =
        std::any_of(m_clips.begin(), m_clips.end(), [](const Clip& c) { return c.offscreen; });
    if (inverted) {
        // One off-screen level: an inverted clip inside another draws unclipped.
        if (!insideOffscreen) {
            if (SDL_Texture* target = clipTarget()) {
                // Only the damaged area of the off-screen picture is cleared and drawn.
                SDL_SetRenderTarget(m_renderer, target);
                // A render target has its own clip rectangle, so it is set again after the switch.
                applyClip();
                // Without blending the fill writes full transparency; blended, a colour with alpha
                // 0 would change nothing.
                SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
                SDL_RenderFillRect(m_renderer, &m_area);
                SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
                clip.offscreen = true;
            }
        }
        // Pushed even when no off-screen target was used, so that each closeClip finds its own
        // entry. The content then goes to the current target uncut.
        m_clips.push_back(clip);
        return;
    }
    // The flag lets the first corner set all four bounds, so the starting zeros do not stretch the
    // box. Without stencils the box stays empty and the clip hides its content.
    bool first = true;
    float left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        for (const SDL_Vertex& v : stencils[i].vertices) {
            left = first ? v.position.x : std::min(left, v.position.x);
            right = first ? v.position.x : std::max(right, v.position.x);
            top = first ? v.position.y : std::min(top, v.position.y);
            bottom = first ? v.position.y : std::max(bottom, v.position.y);
            first = false;
        }
    }
    // Rounded outward to whole pixels: 10.4…20.2 becomes x = 10 with width 11, so partly covered
    // pixels stay visible.
    SDL_Rect box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                 static_cast<int>(std::ceil(right) - std::floor(left)),
                 static_cast<int>(std::ceil(bottom) - std::floor(top))};
    auto outer = std::find_if(m_clips.rbegin(), m_clips.rend(), [](const Clip& c) { return !c.inverted; });
    // Nested plain clips can only narrow. If they do not meet, the empty box is kept, and
    // applyClip turns it into the point off the output.
    if (outer != m_clips.rend() && !SDL_IntersectRect(&outer->rect, &box, &box)) box = {0, 0, 0, 0};
    clip.rect = box;
    m_clips.push_back(clip);
    applyClip();
}

void SdlRenderer::closeClip() {
    if (m_clips.empty()) return;
    Clip clip = m_clips.back();
    // Removed before applyClip runs, so that the clip which applies again is that of the
    // surrounding entries.
    m_clips.pop_back();
    if (clip.offscreen) {
        // Cut the stencil shapes out of the off-screen picture, then lay it over the frame.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE); // writes transparency
        for (int i = 0; i < clip.count; ++i) {
            SDL_Vertex cut[4];
            std::copy(std::begin(clip.stencils[i].vertices), std::end(clip.stencils[i].vertices), cut);
            // With blending off, colour and alpha 0 erase the pixels under the stencil, whatever
            // colour its quads carry.
            for (SDL_Vertex& v : cut) v.color = {0, 0, 0, 0};
            drawGeometry(nullptr, cut, 1);
        }
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        // Returns to the target in use before the clip, which is the backdrop while that is being
        // made and the frame's target otherwise.
        SDL_SetRenderTarget(m_renderer, m_drawingInto);
        applyClip();
        // The whole texture is named as source, but the clip just set limits the copy to the area
        // that was cleared and drawn.
        SDL_RenderCopy(m_renderer, m_clipTexture, nullptr, nullptr);
        return;
    }
    // An inverted clip that stayed on the current target never changed SDL's clip rectangle, so
    // there is nothing to restore.
    if (!clip.inverted) applyClip();
}

} // namespace desktop
