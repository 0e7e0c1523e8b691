/*
 * Lets a test draw with the desktop renderer and read the result back from memory. SetUp builds
 * the surface, the SDL renderer, the caches and SdlRenderer in that order, since later ones are
 * constructed from earlier ones, and TearDown takes them down in reverse. A test draws through
 * m_renderer between beginFrame and endFrame, then reads the surface through at, pixel or
 * litPixels.
 */
#pragma once
// A software SDL renderer on a 180 × 320 surface (a quarter of the design
// area) with the desktop's caches, for drawing tests without a window.

#include "desktop/sdl/FontLibrary.h"
#include "desktop/sdl/SdlRenderer.h"
#include "desktop/sdl/TextRenderer.h"
#include "desktop/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

namespace desktop {

class RendererFixture : public testing::Test {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_surface, nullptr);
        m_sdl = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_sdl, nullptr);
        m_fonts = std::make_unique<FontLibrary>();
        m_textures = std::make_unique<TextureCache>(m_sdl);
        m_texts = std::make_unique<TextRenderer>(m_sdl, *m_fonts);
        m_renderer = std::make_unique<SdlRenderer>(m_sdl, *m_textures, *m_texts);
        m_renderer->setPresentEnabled(false);
    }

    void TearDown() override {
        m_renderer.reset();
        m_texts.reset();
        m_textures.reset();
        m_fonts.reset();
        // gtest runs TearDown even after a failed ASSERT in SetUp, so either pointer may still be
        // null.
        if (m_sdl) SDL_DestroyRenderer(m_sdl);
        if (m_surface) SDL_FreeSurface(m_surface);
        TTF_Quit();
    }

    // The colour at a design point, as 0xRRGGBB.
    uint32_t at(float x, float y) const { return pixel(static_cast<int>(x / 4), static_cast<int>((1280 - y) / 4)); }
    // The pitch counts bytes, so the row offset is added to a byte pointer before the cast; the
    // mask drops alpha. Callers keep px in 0…179 and py in 0…319, which for at means a y above 0:
    // (360, 640) reads pixel (90, 160).
    uint32_t pixel(int px, int py) const {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_surface->pixels) +
                                                            py * m_surface->pitch);
        return row[px] & 0xFFFFFF;
    }
    // Lit pixels (any channel above 40) inside a pixel rectangle.
    int litPixels(int x0, int y0, int x1, int y1) const {
        int lit = 0;
        // x1 and y1 are exclusive.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint32_t p = pixel(x, y);
                if (((p >> 16) & 0xFF) > 40 || ((p >> 8) & 0xFF) > 40 || (p & 0xFF) > 40) ++lit;
            }
        return lit;
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<TextRenderer> m_texts;
    std::unique_ptr<SdlRenderer> m_renderer;
};

} // namespace desktop
