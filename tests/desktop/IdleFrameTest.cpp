/*
 * Replaces the global allocation operators with counting ones and uses them to check that a
 * repeated frame takes no heap memory. The test draws a table-like scene through the fixture's
 * renderer twice to warm it up, then switches counting on for a third, identical frame. Counter
 * and switch are per thread, so allocations of other threads do not disturb the result.
 */
#include "RendererFixture.h"

#include <cstdlib>
#include <new>

// Counts the C++ heap allocations made while counting is on (this binary only).
namespace {
thread_local bool g_counting = false;
thread_local size_t g_allocations = 0;
} // namespace

// Every plain form is replaced, so that each allocation meets its own release.
static void* countedAllocation(size_t size) noexcept {
    if (g_counting) ++g_allocations;
    // malloc(0) may return null, which the callers would take for a lack of memory, so at least
    // one byte is asked for.
    return std::malloc(size ? size : 1);
}
void* operator new(size_t size) {
    if (void* p = countedAllocation(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    if (void* p = countedAllocation(size)) return p;
    throw std::bad_alloc();
}
// The nothrow forms report failure by returning null instead of throwing.
void* operator new(size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
// Memory from the operators above comes from malloc, so each release has to go to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace desktop {
namespace {

using engine::Mat4;

class IdleFrameTest : public RendererFixture {};

TEST_F(IdleFrameTest, AFrameLikeTheOneBeforeAllocatesNothing) {
    engine::TextStyle style;
    style.font = "junegull.ttf";
    style.size = 30;
    style.outlineSize = 2;
    // Callers keep their names; the frame is what is counted.
    const std::string background = "res/images/table_bg.jpg", score = "Score: 0420";
    std::vector<std::string> cards;
    for (int i = 1; i <= 40; ++i) cards.push_back("res/card/a" + std::to_string(i) + ".png");
    const auto draw = [&] {
        m_renderer->beginFrame();
        m_renderer->drawImage(background, {}, Mat4::identity(), {720, 1280}, {255, 255, 255, 255});
        for (int i = 0; i < 40; ++i) {
            // The depth falls from 200 for the first card to 5 for the last, the reverse of the
            // drawing order, so the renderer's depth sorting is exercised as well.
            Mat4 card = Mat4::translation(100 + 12 * i, 300 + 9 * i, 5.0f * (40 - i)) *
                        Mat4::rotationZ(engine::degreesToRadians(i * 7.0f));
            m_renderer->drawMesh(cards[i], card, {96, 136}, {255, 255, 255, 255});
        }
        m_renderer->drawText(score, style, Mat4::translation(20, 1200, 0), {300, 50}, {255, 255, 255, 255});
        m_renderer->beginStencil();
        m_renderer->addStencilRect(Mat4::translation(300, 600, 0), {120, 160});
        m_renderer->beginClip(true);
        m_renderer->drawRect(Mat4::identity(), {720, 1280}, {0, 0, 0, 180});
        m_renderer->endClip();
        m_renderer->drawFade(0.3f);
        m_renderer->endFrame();
    };
    // The first frame may load pictures and glyphs and grow buffers; the second gives the renderer
    // a like frame to compare the third with.
    draw();
    draw();
    g_allocations = 0;
    g_counting = true;
    draw();
    // Counting stops before the checks, since the test library may allocate itself.
    g_counting = false;
    EXPECT_EQ(g_allocations, 0u);
    EXPECT_GE(m_renderer->getQuadCount(), 40u); // the pictures were there to draw
}

} // namespace
} // namespace desktop
