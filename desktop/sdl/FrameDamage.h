#pragma once
// Where a frame of drawing changes the picture of the frame before: a few
// pixel rectangles outside which both frames put the same pixels.
//
// The frames are walked together in drawing order, equal items matched in
// order (a quad equals one of the same texture, corners, colours and
// opacity; a clip one with the same stencils). Items left without a match
// (changed, added or removed) damage their bounding boxes; a clip whose
// stencils changed damages its stencils' boxes, and a clip that came or
// went damages everything. A pixel outside every damaged box is covered by
// the same quads in the same order in both frames, so it keeps its colour.
// A quad inside plain clips damages only what the clips let show of it.
// Textures are compared by pointer: a texture the frame before drew must
// not have been destroyed in between.
//
// Nearby rectangles are merged; many, or ones that cover most of the
// output, become one rectangle over the whole output.

#include "desktop/sdl/DrawQueue.h"

#include <SDL.h>

#include <vector>

namespace desktop {

class FrameDamage {
public:
    FrameDamage() { m_rects.reserve(kMaxRects + 1); }

    // Compares the frame `now` with `before` on an output of that pixel size.
    void compare(const DrawQueue& before, const DrawQueue& now, int width, int height);
    // The whole output is damaged.
    void setFull(int width, int height);

    // Nothing changed.
    bool isEmpty() const { return m_rects.empty(); }
    // The damaged rectangles, inside the output, not overlapping much.
    const std::vector<SDL_Rect>& getRects() const { return m_rects; }
    // How many items, from the first in drawing order, both frames have
    // alike (0 after setFull).
    size_t getCommonStart() const { return m_commonStart; }

    // More rectangles than this become one.
    static constexpr size_t kMaxRects = 6;
    // Items looked at ahead for the next match.
    static constexpr size_t kLookAhead = 16;

private:
    // Each item's box that its plain clips let show (the output's without them).
    void visibleBoxes(const DrawQueue& queue, std::vector<SDL_Rect>& out) const;
    // Item `index` of `queue`, without a match: changed in place of
    // `inPlaceOf` (the other frame's item there), or added or removed (null).
    void addItem(const DrawQueue& queue, size_t index, const SDL_Rect& visible, const DrawQueue::Item* inPlaceOf);
    void addQuad(const Quad& quad, const SDL_Rect& visible);
    void add(SDL_Rect rect);
    void finish();

    int m_width = 0;
    int m_height = 0;
    bool m_full = false;
    size_t m_commonStart = 0;
    std::vector<SDL_Rect> m_rects;
    std::vector<SDL_Rect> m_visibleBefore, m_visibleNow;
    mutable std::vector<SDL_Rect> m_clipStack;
};

} // namespace desktop
