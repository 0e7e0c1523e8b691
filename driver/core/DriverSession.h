#pragma once
// The game run headless for the driver: a writable folder with its settings
// store, a recording host, a recording audio backend, a fixed-step frame
// loop and the application object. One session per process (the engine's
// singletons are shared).

#include "app/common/KeyboardFocus.h"
#include "launch/GameApp.h"
#include "engine/core/Math.h"
#include "engine/core/Renderer.h"
#include "host/RecordingHost.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class NullAudioBackend;
class Node;
} // namespace engine

class DriverSession {
public:
    struct Options {
        std::string dataDir;                 // empty: a fresh temporary folder, removed at the end
        std::optional<long> seed;            // the game's random generator
        std::optional<int64_t> clock;        // start of the wall clock, seconds since 1970
        std::optional<std::string> language; // the system language code
        std::string promoServer;             // the promotion server's base URL; empty: none (no feed is fetched)
        // Installs the recording host and audio backend and a drawing-free
        // renderer. A program with backends of its own passes false.
        bool headless = true;
    };

    // Sets up the folder, the store and the backends; check ok() afterwards.
    explicit DriverSession(Options options);
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // False (with error()) when the writable folder or its store cannot be
    // used, or the promotion server's URL is not an http(s) URL.
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    const std::string& dataDir() const { return m_dataDir; }

    // Launches the game and runs its first frame; false when already launched.
    bool launch();
    bool isLaunched() const { return m_launched; }
    GameApp& app() { return m_app; }

    // Frames of exactly 1/60 s.
    void runFrames(int64_t count);

    // Touches in design coordinates; each runs the frames named.
    void touch(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames);
    void pressBack();
    // The keyboard's focus and presses (the driver's `key`, the desktop's keys).
    KeyboardFocus& keyboard() { return m_keyboard; }

    // The first node of that name in the running scene, topmost first,
    // optionally only among those visible in the tree; null when none.
    engine::Node* findNode(const std::string& name, bool visibleOnly) const;

    // Recording backends (null when the session is not headless).
    RecordingHost* recordingHost() { return m_options.headless ? &m_host : nullptr; }
    engine::NullAudioBackend* recordingAudio() const { return m_audio; }

    // The driver's end was asked for.
    void requestQuit() { m_quit = true; }
    bool quitRequested() const { return m_quit; }

private:
    Options m_options;
    std::string m_error;
    std::string m_dataDir;
    bool m_ownsDataDir = false;
    RecordingHost m_host;
    engine::NullRenderer m_renderer;
    engine::NullAudioBackend* m_audio = nullptr;
    GameApp m_app;
    KeyboardFocus m_keyboard;
    bool m_launched = false;
    bool m_quit = false;
};
