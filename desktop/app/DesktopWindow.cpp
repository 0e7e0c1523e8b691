#include "desktop/app/DesktopWindow.h"

#include <algorithm>

namespace desktop {

SDL_Point DesktopWindow::defaultSize(int usableHeight) {
    int height = std::max(480, usableHeight * 9 / 10);
    height -= height % 16; // keeps 9:16 exact
    return {height * 9 / 16, height};
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(int width, int height, bool vsync, std::string& error) {
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, 0, 900};
        SDL_GetDisplayUsableBounds(0, &usable);
        SDL_Point size = defaultSize(usable.h);
        width = size.x;
        height = size.y;
    }
    SDL_Window* window = SDL_CreateWindow("Tablora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return std::unique_ptr<DesktopWindow>(
        new DesktopWindow(window, renderer, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0));
}

DesktopWindow::~DesktopWindow() {
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

std::string DesktopWindow::getRendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    return info.name ? info.name : "";
}

int DesktopWindow::getRefreshRate() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void DesktopWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SDL_Point DesktopWindow::getSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

void DesktopWindow::getPixelsPerPoint(float& x, float& y) const {
    SDL_Point points = getSize();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    x = points.x > 0 ? static_cast<float>(w) / points.x : 1;
    y = points.y > 0 ? static_cast<float>(h) / points.y : 1;
}

} // namespace desktop
