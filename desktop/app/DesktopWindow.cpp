/*
 * Opens the window and picks a renderer for it, then answers questions about both. open() does the
 * work in steps: settle the size, create the window, try an accelerated renderer, drop it if its
 * OpenGL turns out to run on the processor, and fall back to SDL's software renderer. Only when
 * both handles exist does a DesktopWindow take ownership of them, so each earlier failure has to
 * clean up by itself.
 */
#include "desktop/app/DesktopWindow.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>

namespace desktop {

namespace {

// What the OpenGL renderer's driver calls itself, or "" for other renderers.
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string name = info.name ? info.name : "";
    // The prefix test also accepts names such as "opengles2". glGetString needs a current context,
    // so without one the answer is "", which matches no software rasteriser and leaves the
    // renderer in place.
    if (name.rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool isSoftwareRasteriser(std::string glRenderer) {
    // The copy is lowered so that "SwiftShader" matches "swiftshader". The unsigned char parameter
    // keeps bytes above 127 from reaching tolower as negative values.
    std::transform(glRenderer.begin(), glRenderer.end(), glRenderer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"llvmpipe", "softpipe", "software", "swrast", "swiftshader"})
        if (glRenderer.find(word) != std::string::npos) return true;
    return false;
}

// SDL's software renderer draws into the window's own surface, unless SDL
// is told otherwise or finds an accelerated renderer to show it through
// (which costs an upload a frame, and is itself software here).
void drawSoftwareDirectly() { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); }

} // namespace

SDL_Point DesktopWindow::defaultSize(int usableHeight) {
    // A usable height of 1040 gives 936, cut to 928 as a multiple of 16, and so 522 x 928. The
    // floor of 480 gives 270 x 480 on very low screens, even where that is taller than the usable
    // area.
    int height = std::max(480, usableHeight * 9 / 10);
    height -= height % 16; // keeps 9:16 exact
    return {height * 9 / 16, height};
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(int width, int height, bool vsync, std::string& error) {
    // If either dimension is missing, both are replaced. The preset height of 900 stands in when
    // SDL cannot tell the bounds, giving 450 x 800.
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
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chosen = asked && *asked; // the user's choice stands
    // The hint has to be set before the renderer is created, as it decides how the window's
    // surface is shown.
    if (chosen && SDL_strcasecmp(asked, "software") == 0) drawSoftwareDirectly();
    std::string note;
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
    if (renderer && !chosen) {
        const std::string gl = glRendererOf(renderer);
        if (isSoftwareRasteriser(gl)) {
            // It rasterises on the processor too, only slower than SDL's own.
            SDL_DestroyRenderer(renderer);
            // Null leads into the fallback below. The old renderer had to be destroyed first,
            // since SDL allows a window only one at a time.
            renderer = nullptr;
            note = "OpenGL is " + gl + ", a software rasteriser";
        }
    }
    if (!renderer) {
        drawSoftwareDirectly();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        // The message is copied before the window is destroyed, because later SDL calls may
        // replace it. Nothing owns the window yet, so it is freed by hand.
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The renderer is asked what it really got: hasVsync() reports its own flag, not the caller's
    // wish.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    auto opened = std::unique_ptr<DesktopWindow>(
        new DesktopWindow(window, renderer, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0));
    opened->m_note = std::move(note);
    return opened;
}

DesktopWindow::~DesktopWindow() {
    // The renderer draws into the window, so it goes first.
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
    // An output 2560 pixels wide in a window of 1280 points gives 2. A window without extent gives
    // 1, which avoids dividing by zero.
    x = points.x > 0 ? static_cast<float>(w) / points.x : 1;
    y = points.y > 0 ? static_cast<float>(h) / points.y : 1;
}

} // namespace desktop
