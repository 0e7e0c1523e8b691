/*
 * Collects a frame's quads and clip marks, then plays them to a sink in batches. Items keep their
 * index in m_items while m_order lists those indices in drawing order, so placing a mesh shifts
 * only indices. Each clip start or end begins a new region, and meshes are sorted only within the
 * current one. A clip takes the stencils added since the last beginStencil or beginClip, so they
 * must be added before it. clear() resets the frame; replay() changes only batch and scratch
 * state, so a frame can be replayed more than once.
 */
#include "desktop/sdl/DrawQueue.h"

#include <algorithm>

namespace desktop {

void DrawQueue::clear() {
    m_items.clear();
    m_order.clear();
    m_stencils.clear();
    m_stencilStart = 0;
    m_openClips = 0;
    m_quadCount = 0;
    startRegion();
}

void DrawQueue::startRegion() {
    m_regionStart = m_order.size();
    m_regionHasMesh = false;
    m_regionMaxDepth = 0;
}

void DrawQueue::add(const Quad& quad, bool mesh, float depth) {
    Item item;
    item.mesh = mesh;
    item.depth = depth;
    item.quad = quad;
    const auto index = static_cast<uint32_t>(m_items.size());
    m_items.push_back(item);
    ++m_quadCount;

    // The cached maximum avoids a scan that would find nothing nearer. With depths 1 and 5 queued,
    // depth 3 is below 5 and is inserted before it, giving 1, 3, 5.
    if (mesh && m_regionHasMesh && depth < m_regionMaxDepth) {
        for (size_t i = m_regionStart; i < m_order.size(); ++i) {
            const Item& queued = m_items[m_order[i]];
            // Only a strictly greater depth stops the scan, so equal depths stay in arrival order.
            // The maximum needs no update on this path, as the new depth lies below it.
            if (queued.mesh && queued.depth > depth) {
                m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(i), index);
                return;
            }
        }
    }
    m_order.push_back(index);
    if (mesh) {
        m_regionMaxDepth = m_regionHasMesh ? std::max(m_regionMaxDepth, depth) : depth;
        m_regionHasMesh = true;
    }
}

void DrawQueue::beginStencil() { m_stencilStart = static_cast<uint32_t>(m_stencils.size()); }

void DrawQueue::addStencil(const Quad& quad) { m_stencils.push_back(quad); }

void DrawQueue::beginClip(bool inverted) {
    Item item;
    item.kind = Kind::CLIP_BEGIN;
    item.inverted = inverted;
    // An offset rather than a pointer, because m_stencils may reallocate as later clips add to it.
    item.stencilBegin = m_stencilStart;
    item.stencilCount = static_cast<uint32_t>(m_stencils.size()) - m_stencilStart;
    m_order.push_back(static_cast<uint32_t>(m_items.size()));
    m_items.push_back(item);
    // The next clip starts with no stencils even if beginStencil is not called for it.
    m_stencilStart = static_cast<uint32_t>(m_stencils.size());
    ++m_openClips;
    startRegion();
}

void DrawQueue::endClip() {
    // An unmatched end would reach the sink as a closeClip without an openClip.
    if (m_openClips == 0) return;
    --m_openClips;
    Item item;
    item.kind = Kind::CLIP_END;
    m_order.push_back(static_cast<uint32_t>(m_items.size()));
    m_items.push_back(item);
    // Meshes after the clip are not sorted against those inside or before it, since an insertion
    // there would move them across the clip's border.
    startRegion();
}

void DrawQueue::flushBatch(DrawSink& sink) {
    if (m_batch.empty()) return;
    sink.drawBatch(m_batchTexture, m_batchOpaque, m_batch.data(), static_cast<int>(m_batch.size() / 4));
    m_batch.clear();
    ++m_batches;
}

namespace {

// Whether the quad's bounding box reaches into the rectangle.
bool reaches(const Quad& quad, const SDL_Rect& area) {
    float left = quad.vertices[0].position.x, right = left;
    float top = quad.vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& v : quad.vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // Touching edges count: a quad that ends at x = 10 reaches an area that starts at 10.
    return right >= static_cast<float>(area.x) && left <= static_cast<float>(area.x + area.w) &&
           bottom >= static_cast<float>(area.y) && top <= static_cast<float>(area.y + area.h);
}

} // namespace

// Expects `begin` to be a clip start, which brings depth to 1; the end that brings it back to 0 is
// the matching one. With a start at 4, a quad outside the area at 5 and the end at 6, it returns
// 7. One reaching quad, nested or not, keeps the whole clip.
size_t DrawQueue::skipClipOutside(size_t begin, const SDL_Rect& area) const {
    int depth = 0;
    for (size_t k = begin; k < m_order.size(); ++k) {
        const Item& item = m_items[m_order[k]];
        if (item.kind == Kind::CLIP_BEGIN) ++depth;
        else if (item.kind == Kind::CLIP_END && --depth == 0) return k + 1;
        else if (item.kind == Kind::QUAD && reaches(item.quad, area)) return begin;
    }
    return begin; // left open: it ends with the frame
}

size_t DrawQueue::placeOutsideInvertedClips(size_t limit) const {
    size_t best = 0;
    m_openClipItems.clear();
    int inverted = 0;
    for (size_t k = 0; k < m_order.size() && k < limit; ++k) {
        const Item& item = m_items[m_order[k]];
        if (item.kind == Kind::CLIP_BEGIN) {
            m_openClipItems.push_back(static_cast<uint32_t>(k));
            inverted += item.inverted;
        } else if (item.kind == Kind::CLIP_END && !m_openClipItems.empty()) {
            // An end item does not record what it closes, so the stack leads back to its start and
            // that start's inverted flag.
            inverted -= m_items[m_order[m_openClipItems.back()]].inverted;
            m_openClipItems.pop_back();
        }
        // For quad, inverted start, quad, end, a limit of 3 returns 1, the place before the clip;
        // a limit of 4 takes in the end and returns 4.
        if (inverted == 0) best = k + 1;
    }
    return best;
}

void DrawQueue::replay(DrawSink& sink, const SDL_Rect* area, size_t begin, size_t end) {
    m_batches = 0;
    m_batch.clear();
    int open = 0;
    end = std::min(end, m_order.size());
    if (begin > 0) {
        // The clips the first item lies in.
        m_openClipItems.clear();
        for (size_t k = 0; k < begin && k < m_order.size(); ++k) {
            const Kind kind = m_items[m_order[k]].kind;
            if (kind == Kind::CLIP_BEGIN) m_openClipItems.push_back(static_cast<uint32_t>(k));
            else if (kind == Kind::CLIP_END && !m_openClipItems.empty()) m_openClipItems.pop_back();
        }
        // Outermost first, so they nest as in a full replay. They count as open because their ends
        // may still follow in the range.
        for (uint32_t k : m_openClipItems) {
            const Item& clip = m_items[m_order[k]];
            sink.openClip(clip.inverted, m_stencils.data() + clip.stencilBegin, static_cast<int>(clip.stencilCount));
            ++open;
        }
    }
    for (size_t k = begin; k < end; ++k) {
        const Item& item = m_items[m_order[k]];
        switch (item.kind) {
        case Kind::QUAD:
            if (area && !reaches(item.quad, *area)) break;
            // The texture and opacity of an empty batch are left over from an earlier one, so they
            // are compared only when quads are waiting.
            if (!m_batch.empty() && (item.quad.texture != m_batchTexture || item.quad.opaque != m_batchOpaque))
                flushBatch(sink);
            m_batchTexture = item.quad.texture;
            m_batchOpaque = item.quad.opaque;
            m_batch.insert(m_batch.end(), item.quad.vertices, item.quad.vertices + 4);
            break;
        case Kind::CLIP_BEGIN:
            if (area) {
                // A clip with nothing to show in the area is left out whole.
                const size_t after = skipClipOutside(k, *area);
                if (after != k) {
                    // The loop's increment then lands on `after`. Nothing is flushed, so quads on
                    // both sides of the skipped clip can share a batch.
                    k = after - 1;
                    break;
                }
            }
            // Waiting quads lie outside this clip and must be drawn before it opens; in the same
            // way, those inside are drawn before it closes.
            flushBatch(sink);
            sink.openClip(item.inverted, m_stencils.data() + item.stencilBegin, static_cast<int>(item.stencilCount));
            ++open;
            break;
        case Kind::CLIP_END:
            flushBatch(sink);
            sink.closeClip();
            --open;
            break;
        }
    }
    flushBatch(sink);
    for (; open > 0; --open) sink.closeClip(); // a clip left open ends with the frame
}

} // namespace desktop
