// A frame redrawn only where it changed must show what the whole frame
// drawn anew shows, pixel for pixel.

#include "RendererFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace desktop {
namespace {

using engine::Mat4;

// One frame of a table: the felt, cards (one turned), a HUD text, a guide's
// shade with a hole, and a clipped strip; each case changes one of them.
struct Scene {
    float cardX = 300, turn = 12, holeX = 200, stripShift = 0, lastInStrip = 0;
    bool extraCard = false;
    std::string score = "0420";
};

void drawScene(SdlRenderer& r, const Scene& s) {
    static const std::string felt = "res/images/table_bg.jpg", face = "res/card/a1.png", back = "res/card/a14.png";
    r.beginFrame();
    r.drawImage(felt, {}, Mat4::identity(), {720, 1280}, {255, 255, 255, 255});
    for (int i = 0; i < 4; ++i)
        r.drawMesh(face, Mat4::translation(60.0f + 150 * i, 300, 5), {96, 136}, {255, 255, 255, 255});
    r.drawMesh(back, Mat4::translation(s.cardX, 700, 10) * Mat4::rotationZ(engine::degreesToRadians(s.turn)),
               {96, 136}, {255, 255, 255, 255});
    if (s.extraCard) r.drawMesh(face, Mat4::translation(500, 900, 20), {96, 136}, {255, 255, 255, 200});
    engine::TextStyle style;
    style.font = "junegull.ttf";
    style.size = 40;
    r.drawText(s.score, style, Mat4::translation(20, 1180, 0), {300, 60}, {255, 255, 255, 255});
    r.beginStencil();
    r.addStencilRect(Mat4::translation(s.holeX, 280, 0), {120, 170});
    r.beginClip(true);
    r.drawRect(Mat4::identity(), {720, 1280}, {0, 0, 0, 150});
    r.endClip();
    r.beginStencil();
    r.addStencilRect(Mat4::translation(0, 1000, 0), {720, 100});
    r.beginClip(false);
    for (int i = 0; i < 6; ++i)
        r.drawRect(Mat4::translation(s.stripShift + 130.0f * i, 1010, 0), {80, 80}, {200, 40, 40, 255});
    r.drawRect(Mat4::translation(s.lastInStrip, 985, 0), {40, 40}, {40, 40, 200, 200}); // half clipped away
    r.endClip();
    r.drawRect(Mat4::translation(s.lastInStrip, 900, 0), {40, 40}, {40, 200, 40, 255}); // its damage joins the square's
    r.endFrame();
}

class RedrawTest : public RendererFixture {
protected:
    // The fixture's renderer draws `before` and then `now`; a second one
    // draws `now` alone. Both pictures must agree.
    void expectSameAsWhole(const Scene& before, const Scene& now, const char* what) {
        drawScene(*m_renderer, before);
        drawScene(*m_renderer, now);
        EXPECT_TRUE(m_renderer->wasFrameDrawn()) << what;
        EXPECT_LT(m_renderer->getDrawnPixels(), kWidth * kHeight) << what << ": only the change is drawn";

        expectPictureOf(now, what);
    }

    // The fixture's picture equals `now` drawn whole by a second renderer.
    void expectPictureOf(const Scene& now, const char* what) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        {
            TextureCache textures(sdl);
            TextRenderer texts(sdl, *m_fonts);
            SdlRenderer whole(sdl, textures, texts);
            whole.setPresentEnabled(false);
            drawScene(whole, now);
        }
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            differing += std::memcmp(static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch,
                                     static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                                     kWidth * 4) != 0;
        EXPECT_EQ(differing, 0) << what << ": rows that differ from the frame drawn whole";
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    // A second of a small animation (a square in the clipped strip, then a
    // turning card too) over a still scene, which then changes under it.
    void expectAnimationOverABackdropRedrawnExactly() {
        Scene s;
        m_renderer->redrawAll();
        for (int t = 0; t < 90; ++t) {
            s.lastInStrip = 3.0f * t;
            drawScene(*m_renderer, s);
        }
        EXPECT_LT(m_renderer->getDrawnPixels(), kWidth * kHeight / 10);
        expectPictureOf(s, "after a second of the square");
        for (int t = 0; t < 60; ++t) {
            s.lastInStrip = 3.0f * t;
            s.turn = 12.0f + t;
            drawScene(*m_renderer, s);
        }
        expectPictureOf(s, "after a second of the square and the card");
        s.stripShift = 9; // the still part moves too
        drawScene(*m_renderer, s);
        expectPictureOf(s, "the still part changed");
        s.cardX = 200;
        drawScene(*m_renderer, s);
        expectPictureOf(s, "and the animation goes on");
    }

    void expectEveryChangeRedrawnExactly() {
        struct Case {
            const char* what;
            std::function<void(Scene&)> change;
        };
        const Case cases[] = {
            {"a card moved", [](Scene& s) { s.cardX += 7.5f; }},
            {"a card turned", [](Scene& s) { s.turn = 31; }},
            {"a card came", [](Scene& s) { s.extraCard = true; }},
            {"a text changed", [](Scene& s) { s.score = "0430"; }},
            {"the guide's hole moved", [](Scene& s) { s.holeX = 420; }},
            {"the clipped strip scrolled", [](Scene& s) { s.stripShift = 25; }},
        };
        for (const Case& c : cases) {
            Scene now;
            c.change(now);
            expectSameAsWhole(Scene{}, now, c.what);
            expectSameAsWhole(now, Scene{}, c.what); // and back
        }
    }
};

TEST_F(RedrawTest, ChangesRedrawnInTheOutputMatchTheWholeFrame) {
    expectEveryChangeRedrawnExactly();
    expectAnimationOverABackdropRedrawnExactly();
}

TEST_F(RedrawTest, ChangesRedrawnOffscreenMatchTheWholeFrame) {
    m_renderer->setPictureOffscreen(true);
    expectEveryChangeRedrawnExactly();
    expectAnimationOverABackdropRedrawnExactly();
}

TEST_F(RedrawTest, AFrameLikeTheLastIsNotDrawnUntilAllIsToBeRedrawn) {
    drawScene(*m_renderer, Scene{});
    EXPECT_TRUE(m_renderer->wasFrameDrawn());
    EXPECT_EQ(m_renderer->getDrawnPixels(), kWidth * kHeight);
    const int lit = litPixels(0, 0, kWidth, kHeight);
    ASSERT_GT(lit, 1000);
    std::memset(m_surface->pixels, 0, static_cast<size_t>(m_surface->pitch) * kHeight);
    drawScene(*m_renderer, Scene{});
    EXPECT_FALSE(m_renderer->wasFrameDrawn());
    EXPECT_EQ(m_renderer->getDrawnPixels(), 0);
    EXPECT_EQ(litPixels(0, 0, kWidth, kHeight), 0) << "nothing was drawn over the cleared output";
    m_renderer->redrawAll();
    drawScene(*m_renderer, Scene{});
    EXPECT_EQ(m_renderer->getDrawnPixels(), kWidth * kHeight);
    EXPECT_EQ(litPixels(0, 0, kWidth, kHeight), lit);
}

} // namespace
} // namespace desktop
