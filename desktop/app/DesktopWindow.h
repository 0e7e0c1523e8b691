#pragma once
// The program's window and its SDL renderer. The window is resizable and
// HiDPI aware; unless a size is asked for it is 9:16 and as tall as 90 % of
// the screen's usable height. The renderer is SDL's first accelerated one
// that works, with vsync when asked for, unless that is OpenGL on a software
// rasteriser (Mesa's llvmpipe, say): then, as when none works, it is SDL's
// software renderer, drawing straight into the window. SDL_RENDER_DRIVER,
// when set, chooses instead.

#include <SDL.h>

#include <memory>
#include <string>

namespace desktop {

class DesktopWindow {
public:
    // Null, with `error` set, when no window or renderer can be made.
    static std::unique_ptr<DesktopWindow> open(int width, int height, bool vsync, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // A 9:16 size in points for a usable screen area of that height.
    static SDL_Point defaultSize(int usableHeight);

    SDL_Window* getWindow() const { return m_window; }
    SDL_Renderer* getRenderer() const { return m_renderer; }
    // SDL's name of the renderer ("opengl", "software", ...).
    std::string getRendererName() const;
    // Why the renderer is not SDL's first choice; empty when it is.
    const std::string& getRendererNote() const { return m_note; }
    bool hasVsync() const { return m_vsync; }
    // The display refresh rate in Hz; 0 when unknown.
    int getRefreshRate() const;

    void toggleFullscreen();
    // Output pixels per window point, horizontally and vertically (2 on a
    // typical HiDPI screen).
    void getPixelsPerPoint(float& x, float& y) const;
    // Window size in points.
    SDL_Point getSize() const;

private:
    DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
        : m_window(window), m_renderer(renderer), m_vsync(vsync) {}

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    bool m_vsync;
    std::string m_note;
};

} // namespace desktop
