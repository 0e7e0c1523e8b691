#pragma once
// The `tablora` program: the game in an SDL window.
//
// Start-up: SDL and its window, the renderer, fonts and text metrics, the
// audio device (silence when there is none), the desktop host (which, in
// play, asks before each simulated purchase), the settings in the data
// folder, then the game's launch. Then, by the options:
//   --level N      the table of level N opens (as "open-level N" would)
//   --script FILE  driver commands run one after the other, their answers
//                  printed; frames are drawn as the commands run them
//   --screenshot   one more frame is drawn, written to the PNG, and the
//                  program ends (also when the script did not ask to quit)
//   --bench N      N frames of the largest level (or of level --level, or of
//                  the scene --script leaves) are timed and summarised, then
//                  the process's CPU use at rest is measured while playing
//                  (over 10 s, after 8 s)
// and otherwise play: one game frame of 1/60 s per displayed frame (paced
// by vsync on a 60 Hz display, else by the clock) until the window closes
// or the game quits. A frame that shows nothing new is not drawn.
//
// Exit codes: 0, 1 when the window cannot be opened or the data folder
// cannot be used, 2 for bad flags, 3 when a script command answered an
// error or the screenshot could not be written.

#include "desktop/app/CommandLine.h"

#include <chrono>
#include <memory>
#include <string>

class CommandInterpreter;
class DesktopHost;
class DriverSession;

namespace desktop {

class DesktopWindow;
class FontLibrary;
class InputRouter;
class SdlRenderer;
class TextRenderer;
class TextureCache;

class DesktopApp {
public:
    using Clock = std::chrono::steady_clock;

    // `started` is when the process began (for the time to the first frame).
    DesktopApp(DesktopOptions options, Clock::time_point started);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs the program to its end; the exit code.
    int run();

private:
    bool start(std::string& error);
    void shutDown();
    bool runScript();
    bool writeScreenshot();
    void runBench();
    // Frames played, those that drew, and the pixels they drew.
    struct PlayCounts {
        int64_t frames = 0;
        int64_t drawn = 0;
        int64_t pixels = 0;
    };
    // Plays until the window closes, the game quits or `until` passes,
    // counting into `counts` when given.
    void play(Clock::time_point until = Clock::time_point::max(), PlayCounts* counts = nullptr);
    // Minimised or hidden: the game goes to the background (no frames, nothing
    // drawn) until the window shows again.
    void setBackground(bool background);
    void refreshGeometry();
    void setIcon();
    double millisecondsSince(Clock::time_point t) const;

    DesktopOptions m_options;
    Clock::time_point m_started;
    double m_firstFrameMs = 0;
    bool m_quit = false;
    bool m_background = false;
    bool m_sdlStarted = false;

    std::unique_ptr<DesktopWindow> m_window;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<TextRenderer> m_texts;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<DesktopHost> m_host;
    std::unique_ptr<DriverSession> m_session;
    std::unique_ptr<CommandInterpreter> m_interpreter;
    std::unique_ptr<InputRouter> m_input;
};

} // namespace desktop
