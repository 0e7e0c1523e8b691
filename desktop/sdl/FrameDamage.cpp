#include "desktop/sdl/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace desktop {

namespace {

// Pixels added round a damaged box: filtering and rounding reach this far.
constexpr int kMargin = 2;
// Rectangles this close are merged.
constexpr int kMergeDistance = 16;
// Damage over this share of the output redraws all of it.
constexpr double kFullShare = 0.7;

bool sameQuad(const Quad& a, const Quad& b) {
    return a.texture == b.texture && a.opaque == b.opaque && std::memcmp(a.vertices, b.vertices, sizeof a.vertices) == 0;
}

bool sameItem(const DrawQueue& qa, const DrawQueue::Item& a, const DrawQueue& qb, const DrawQueue::Item& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case DrawQueue::Kind::QUAD: return sameQuad(a.quad, b.quad);
    case DrawQueue::Kind::CLIP_BEGIN: {
        if (a.inverted != b.inverted || a.stencilCount != b.stencilCount) return false;
        const Quad* sa = qa.getStencils(a);
        const Quad* sb = qb.getStencils(b);
        for (uint32_t i = 0; i < a.stencilCount; ++i)
            if (!sameQuad(sa[i], sb[i])) return false;
        return true;
    }
    case DrawQueue::Kind::CLIP_END: return true;
    }
    return false;
}

// The pixel box of a quad's corners; false when a corner is not a number.
bool boxOf(const Quad& quad, float& left, float& top, float& right, float& bottom) {
    left = right = quad.vertices[0].position.x;
    top = bottom = quad.vertices[0].position.y;
    for (const SDL_Vertex& v : quad.vertices) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    return true;
}

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x - kMergeDistance <= b.x + b.w && b.x - kMergeDistance <= a.x + a.w &&
           a.y - kMergeDistance <= b.y + b.h && b.y - kMergeDistance <= a.y + a.h;
}

} // namespace

void FrameDamage::setFull(int width, int height) {
    m_width = width;
    m_height = height;
    m_commonStart = 0;
    m_rects.clear();
    m_full = false;
    if (width > 0 && height > 0) m_rects.push_back({0, 0, width, height});
}

void FrameDamage::visibleBoxes(const DrawQueue& queue, std::vector<SDL_Rect>& out) const {
    out.clear();
    m_clipStack.clear();
    SDL_Rect box{0, 0, m_width, m_height};
    for (size_t i = 0; i < queue.getItemCount(); ++i) {
        const DrawQueue::Item& item = queue.getItem(i);
        out.push_back(box);
        if (item.kind == DrawQueue::Kind::CLIP_BEGIN) {
            m_clipStack.push_back(box);
            if (item.inverted) continue; // shows everything outside its stencils
            float left = 0, top = 0, right = 0, bottom = 0;
            SDL_Rect stencils{0, 0, 0, 0};
            for (uint32_t k = 0; k < item.stencilCount; ++k) {
                if (!boxOf(queue.getStencils(item)[k], left, top, right, bottom)) {
                    stencils = {0, 0, m_width, m_height};
                    break;
                }
                const SDL_Rect r{static_cast<int>(std::floor(std::clamp(left, -1.0f, m_width + 1.0f))),
                                 static_cast<int>(std::floor(std::clamp(top, -1.0f, m_height + 1.0f))), 0, 0};
                SDL_Rect s{r.x, r.y,
                           static_cast<int>(std::ceil(std::clamp(right, -1.0f, m_width + 1.0f))) - r.x + 1,
                           static_cast<int>(std::ceil(std::clamp(bottom, -1.0f, m_height + 1.0f))) - r.y + 1};
                if (k == 0) stencils = s;
                else SDL_UnionRect(&stencils, &s, &stencils);
            }
            if (!SDL_IntersectRect(&box, &stencils, &box)) box = {0, 0, 0, 0};
        } else if (item.kind == DrawQueue::Kind::CLIP_END && !m_clipStack.empty()) {
            box = m_clipStack.back();
            m_clipStack.pop_back();
        }
    }
}

void FrameDamage::compare(const DrawQueue& before, const DrawQueue& now, int width, int height) {
    m_width = width;
    m_height = height;
    m_rects.clear();
    m_full = false;
    // What each item can show: inside the plain clips around it.
    visibleBoxes(before, m_visibleBefore);
    visibleBoxes(now, m_visibleNow);
    // Walks both frames together, matching equal items in order; an item
    // without a match damages its box. After a mismatch the walk looks a
    // little ahead in both frames for the next match, so that an item
    // added or removed does not unmatch everything after it.
    const size_t n = before.getItemCount(), m = now.getItemCount();
    const auto same = [&](size_t i, size_t j) { return sameItem(before, before.getItem(i), now, now.getItem(j)); };
    size_t i = 0, j = 0;
    m_commonStart = SIZE_MAX;
    while (i < n && j < m && !m_full) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        if (m_commonStart == SIZE_MAX) m_commonStart = i;
        size_t skipBefore = 0, skipNow = 0;
        for (size_t d = 1; d <= kLookAhead && skipBefore + skipNow == 0; ++d) {
            if (i + d < n && same(i + d, j)) skipBefore = d;
            else if (j + d < m && same(i, j + d)) skipNow = d;
        }
        if (skipBefore + skipNow == 0) { // changed in place
            addItem(before, i, m_visibleBefore[i], &now.getItem(j));
            addItem(now, j, m_visibleNow[j], &before.getItem(i));
            ++i;
            ++j;
            continue;
        }
        for (; skipBefore > 0; --skipBefore, ++i) addItem(before, i, m_visibleBefore[i], nullptr);
        for (; skipNow > 0; --skipNow, ++j) addItem(now, j, m_visibleNow[j], nullptr);
    }
    if (m_commonStart == SIZE_MAX) m_commonStart = std::min(i, j);
    for (; i < n && !m_full; ++i) addItem(before, i, m_visibleBefore[i], nullptr);
    for (; j < m && !m_full; ++j) addItem(now, j, m_visibleNow[j], nullptr);
    finish();
}

void FrameDamage::addItem(const DrawQueue& queue, size_t index, const SDL_Rect& visible,
                          const DrawQueue::Item* inPlaceOf) {
    const DrawQueue::Item& item = queue.getItem(index);
    switch (item.kind) {
    case DrawQueue::Kind::QUAD: addQuad(item.quad, visible); break;
    case DrawQueue::Kind::CLIP_BEGIN:
        // A clip whose stencils moved changes what it shows or hides only
        // where they lie; a clip that came or went changes what it holds.
        if (!inPlaceOf || inPlaceOf->kind != DrawQueue::Kind::CLIP_BEGIN || inPlaceOf->inverted != item.inverted) {
            m_full = true;
            break;
        }
        for (uint32_t k = 0; k < item.stencilCount; ++k) addQuad(queue.getStencils(item)[k], visible);
        break;
    case DrawQueue::Kind::CLIP_END:
        if (!inPlaceOf || inPlaceOf->kind != DrawQueue::Kind::CLIP_END) m_full = true;
        break;
    }
}

void FrameDamage::addQuad(const Quad& quad, const SDL_Rect& visible) {
    float left = 0, top = 0, right = 0, bottom = 0;
    if (!boxOf(quad, left, top, right, bottom)) {
        m_full = true; // no box to trust
        return;
    }
    // Clamped before the conversion, which far-off coordinates would overflow.
    const auto clamped = [](float v, int limit) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit))); };
    SDL_Rect rect{clamped(std::floor(left) - kMargin, m_width), clamped(std::floor(top) - kMargin, m_height), 0, 0};
    rect.w = clamped(std::ceil(right) + kMargin, m_width) - rect.x;
    rect.h = clamped(std::ceil(bottom) + kMargin, m_height) - rect.y;
    if (SDL_IntersectRect(&rect, &visible, &rect)) add(rect); // else off the output or clipped away
}

void FrameDamage::add(SDL_Rect rect) {
    // Swallow every rectangle near it, growing, until none is left near.
    for (size_t i = 0; i < m_rects.size();) {
        if (!near(m_rects[i], rect)) {
            ++i;
            continue;
        }
        SDL_UnionRect(&m_rects[i], &rect, &rect);
        m_rects[i] = m_rects.back();
        m_rects.pop_back();
        i = 0;
    }
    m_rects.push_back(rect);
    if (m_rects.size() > kMaxRects) m_full = true;
}

void FrameDamage::finish() {
    double area = 0;
    for (const SDL_Rect& r : m_rects) area += static_cast<double>(r.w) * r.h;
    if (!m_full && area <= kFullShare * m_width * m_height) return;
    const size_t commonStart = m_commonStart; // still alike, though all is redrawn
    setFull(m_width, m_height);
    m_commonStart = commonStart;
}

} // namespace desktop
