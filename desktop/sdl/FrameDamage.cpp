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

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x - kMergeDistance <= b.x + b.w && b.x - kMergeDistance <= a.x + a.w &&
           a.y - kMergeDistance <= b.y + b.h && b.y - kMergeDistance <= a.y + a.h;
}

} // namespace

void FrameDamage::setFull(int width, int height) {
    m_width = width;
    m_height = height;
    m_rects.clear();
    m_full = false;
    if (width > 0 && height > 0) m_rects.push_back({0, 0, width, height});
}

void FrameDamage::compare(const DrawQueue& before, const DrawQueue& now, int width, int height) {
    m_width = width;
    m_height = height;
    m_rects.clear();
    m_full = false;
    // Walks both frames together, matching equal items in order; an item
    // without a match damages its box. After a mismatch the walk looks a
    // little ahead in both frames for the next match, so that an item
    // added or removed does not unmatch everything after it.
    const size_t n = before.getItemCount(), m = now.getItemCount();
    const auto same = [&](size_t i, size_t j) { return sameItem(before, before.getItem(i), now, now.getItem(j)); };
    size_t i = 0, j = 0;
    while (i < n && j < m && !m_full) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        size_t skipBefore = 0, skipNow = 0;
        for (size_t d = 1; d <= kLookAhead && skipBefore + skipNow == 0; ++d) {
            if (i + d < n && same(i + d, j)) skipBefore = d;
            else if (j + d < m && same(i, j + d)) skipNow = d;
        }
        if (skipBefore + skipNow == 0) { // changed in place
            addItem(before, before.getItem(i), &now.getItem(j));
            addItem(now, now.getItem(j), &before.getItem(i));
            ++i;
            ++j;
            continue;
        }
        for (; skipBefore > 0; --skipBefore) addItem(before, before.getItem(i++), nullptr);
        for (; skipNow > 0; --skipNow) addItem(now, now.getItem(j++), nullptr);
    }
    for (; i < n && !m_full; ++i) addItem(before, before.getItem(i), nullptr);
    for (; j < m && !m_full; ++j) addItem(now, now.getItem(j), nullptr);
    finish();
}

void FrameDamage::addItem(const DrawQueue& queue, const DrawQueue::Item& item, const DrawQueue::Item* inPlaceOf) {
    switch (item.kind) {
    case DrawQueue::Kind::QUAD: addQuad(item.quad); break;
    case DrawQueue::Kind::CLIP_BEGIN:
        // A clip whose stencils moved changes what it shows or hides only
        // where they lie; a clip that came or went changes what it holds.
        if (!inPlaceOf || inPlaceOf->kind != DrawQueue::Kind::CLIP_BEGIN || inPlaceOf->inverted != item.inverted) {
            m_full = true;
            break;
        }
        for (uint32_t k = 0; k < item.stencilCount; ++k) addQuad(queue.getStencils(item)[k]);
        break;
    case DrawQueue::Kind::CLIP_END:
        if (!inPlaceOf || inPlaceOf->kind != DrawQueue::Kind::CLIP_END) m_full = true;
        break;
    }
}

void FrameDamage::addQuad(const Quad& quad) {
    float left = quad.vertices[0].position.x, right = left;
    float top = quad.vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& v : quad.vertices) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) {
            m_full = true; // no box to trust
            return;
        }
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // Clamped before the conversion, which far-off coordinates would overflow.
    const auto clamped = [](float v, int limit) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit))); };
    const int x0 = clamped(std::floor(left) - kMargin, m_width), x1 = clamped(std::ceil(right) + kMargin, m_width);
    const int y0 = clamped(std::floor(top) - kMargin, m_height), y1 = clamped(std::ceil(bottom) + kMargin, m_height);
    if (x1 <= x0 || y1 <= y0) return; // off the output
    add({x0, y0, x1 - x0, y1 - y0});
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
    if (m_full || area > kFullShare * m_width * m_height) setFull(m_width, m_height);
}

} // namespace desktop
