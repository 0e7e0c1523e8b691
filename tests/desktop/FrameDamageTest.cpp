/*
 * Compares two queued frames and checks which rectangles of the output would have to be drawn
 * again. Each case describes a frame before and a frame now, fills a draw queue from each, and
 * probes the resulting rectangles at chosen points. Small changes must stay local, while changes
 * that cannot be bounded well must give one rectangle over the whole output.
 */
#include "desktop/sdl/FrameDamage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace desktop {
namespace {

constexpr int kW = 500, kH = 900;

// An upright quad of w × h pixels at (x, y), of a fake texture.
Quad box(float x, float y, float w, float h, uintptr_t texture = 8) {
    Quad q;
    q.texture = reinterpret_cast<SDL_Texture*>(texture);
    const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) {
        q.vertices[i].position = {xs[i], ys[i]};
        q.vertices[i].color = {255, 255, 255, 255};
        q.vertices[i].tex_coord = {0, 0};
    }
    return q;
}

// A frame: a full-screen background, then the quads, inside an inverted
// clip with the stencil when one is given.
struct Frame {
    // The quads are drawn in this order, so inserting or erasing one shifts the places of those
    // after it.
    std::vector<Quad> quads;
    std::vector<Quad> stencils;
    bool clip = false;
};

void fill(DrawQueue& queue, const Frame& f) {
    queue.clear();
    queue.addQuad(box(0, 0, kW, kH, 1));
    if (f.clip) {
        queue.beginStencil();
        for (const Quad& s : f.stencils) queue.addStencil(s);
        queue.beginClip(true);
    }
    for (const Quad& q : f.quads) queue.addQuad(q);
    if (f.clip) queue.endClip();
}

// Builds both queues afresh, so a result depends on the two given frames alone.
std::vector<SDL_Rect> damage(const Frame& before, const Frame& now) {
    DrawQueue a, b;
    fill(a, before);
    fill(b, now);
    FrameDamage d;
    d.compare(a, b, kW, kH);
    return d.getRects();
}

bool covers(const std::vector<SDL_Rect>& rects, int x, int y) {
    const SDL_Point p{x, y};
    for (const SDL_Rect& r : rects)
        if (SDL_PointInRect(&p, &r)) return true;
    return false;
}

// A full redraw must be one rectangle of exactly the output's size; several that together cover it
// do not count.
bool isFull(const std::vector<SDL_Rect>& rects) {
    return rects.size() == 1 && rects[0].x == 0 && rects[0].y == 0 && rects[0].w == kW && rects[0].h == kH;
}

// Card i starts at x = 10 + 40i and has texture 16 + i, so card 3 spans 130 to 160 and uses
// texture 19. Distinct textures let a test tell which card is which.
std::vector<Quad> row(int count) {
    std::vector<Quad> quads;
    for (int i = 0; i < count; ++i) quads.push_back(box(10.0f + 40 * i, 100, 30, 30, 16 + i));
    return quads;
}

TEST(FrameDamageTest, TheSameFrameDamagesNothing) {
    Frame f{row(8), {box(100, 400, 50, 50)}, true};
    EXPECT_TRUE(damage(f, f).empty());
    EXPECT_TRUE(damage(Frame{}, Frame{}).empty());
}

TEST(FrameDamageTest, AChangedQuadDamagesWhereItWasAndWhereItIs) {
    struct Case {
        const char* what;
        Frame now;
    };
    Frame before{row(8)};
    Frame moved = before;
    // Same size and texture 19 as before, so the position is the one thing that differs.
    moved.quads[3] = box(130, 300, 30, 30, 19);
    Frame tinted = before;
    for (SDL_Vertex& v : tinted.quads[3].vertices) v.color.a = 128;
    Frame added = before;
    // Cards 2 to 7 move one place back in the queue but look the same. Comparing the frames place
    // by place would damage them all, and the probe in the last card at (300, 115) would fail.
    added.quads.insert(added.quads.begin() + 2, box(200, 600, 20, 20, 99));
    Frame removed = before;
    removed.quads.erase(removed.quads.begin() + 3);
    for (const Case& c : {Case{"moved", moved}, Case{"tinted", tinted}, Case{"added", added},
                          Case{"removed", removed}}) {
        const std::vector<SDL_Rect> rects = damage(before, c.now);
        EXPECT_FALSE(rects.empty()) << c.what;
        EXPECT_FALSE(covers(rects, 15, 115)) << c.what << ": the first card did not change";
        EXPECT_FALSE(covers(rects, 300, 115)) << c.what << ": nor did the later ones";
        EXPECT_FALSE(covers(rects, 400, 800)) << c.what;
    }
    EXPECT_TRUE(covers(damage(before, moved), 135, 105)) << "where it was";
    EXPECT_TRUE(covers(damage(before, moved), 135, 305)) << "where it is";
    EXPECT_TRUE(covers(damage(before, added), 210, 610));
    EXPECT_TRUE(covers(damage(before, removed), 135, 115));
}

TEST(FrameDamageTest, ClipsDamageTheirStencilsOrEverything) {
    const Frame before{row(4), {box(100, 400, 50, 50)}, true};
    Frame moved = before;
    moved.stencils[0] = box(300, 600, 50, 50);
    // Moving the hole changes the shade at its old and its new place, although the clipped quads
    // themselves are unchanged.
    const std::vector<SDL_Rect> rects = damage(before, moved);
    EXPECT_TRUE(covers(rects, 120, 420));
    EXPECT_TRUE(covers(rects, 320, 620));
    EXPECT_FALSE(covers(rects, 400, 100));
    EXPECT_FALSE(isFull(rects));

    Frame unclipped = before;
    unclipped.clip = false; // what the quads were clipped by went away
    EXPECT_TRUE(isFull(damage(before, unclipped)));
    EXPECT_TRUE(isFull(damage(unclipped, before)));
}

TEST(FrameDamageTest, ScatteredLargeOrBrokenDamageRedrawsEverything) {
    Frame before{row(10)};
    Frame scattered = before;
    // Card 0 stays at (10, 100), while the other nine move down a diagonal, up to (442, 820).
    // Their old and new places are spread over much of the output.
    for (int i = 0; i < 10; ++i) scattered.quads[i] = box(10.0f + 48 * i, 100.0f + 80 * i, 30, 30, 16 + i);
    EXPECT_TRUE(isFull(damage(before, scattered)));

    Frame large = before;
    // This quad covers 500 × 720 of 500 × 900 pixels, which is 80% of the output.
    large.quads.push_back(box(0, 0, kW, kH * 0.8f, 77));
    EXPECT_TRUE(isFull(damage(before, large)));

    Frame broken = before;
    // A corner that is not a number gives no usable bounds, so the damage cannot be limited to a
    // rectangle.
    broken.quads[0].vertices[2].position.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(isFull(damage(before, broken)));

    Frame far = before;
    // Such coordinates do not fit an int, so they have to be limited to the output before
    // conversion. Damage at the card's old place is still allowed.
    far.quads[0] = box(1e30f, -1e30f, 1e30f, 5, 16); // off the output: nothing drawn there
    for (const SDL_Rect& r : damage(before, far)) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, kW);
        EXPECT_LE(r.y + r.h, kH);
    }
}

} // namespace
} // namespace desktop
