/*
 * Runs the desktop program from start-up to exit code. The start step builds the SDL side first,
 * then the host, the driver session and the input router, and launches the game last; shutDown
 * takes them apart with the game first, and also copes with a start that stopped halfway. Between
 * them, run chooses by the options among benchmark, commands, screenshot and play. Script commands
 * and the screenshot advance frames through the session, while play drives the Director itself,
 * feeding it window events and pacing it by vsync or by the clock. A quit reaches the loops
 * through m_quit and the session's own quit request.
 */
#include "desktop/app/DesktopApp.h"

#include "desktop/app/DesktopWindow.h"
#include "desktop/app/InputRouter.h"
#include "desktop/app/PurchaseDialog.h"
#include "desktop/sdl/FontLibrary.h"
#include "desktop/sdl/SdlAudioBackend.h"
#include "desktop/sdl/SdlRenderer.h"
#include "desktop/sdl/SdlTextMetrics.h"
#include "desktop/sdl/TextRenderer.h"
#include "desktop/sdl/TextureCache.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/ui/TextMetrics.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iostream>
#include <thread>

namespace desktop {

namespace {

constexpr SDL_Color kBarColor{10, 36, 24, 255};
constexpr SDL_Color kFeltColor{24, 92, 58, 255}; // where a scene leaves the screen empty
constexpr double kFrameMs = 1000.0 / 60.0;

// rfind with position 0 can match only at the very start, so an answer that merely contains the
// word error further on does not count.
bool isError(const std::string& answer) { return answer.rfind("{\"error\"", 0) == 0; }

} // namespace

DesktopApp::DesktopApp(DesktopOptions options, Clock::time_point started)
    : m_options(std::move(options)), m_started(started) {}

// Also covers a failed start, when only some of the members exist.
DesktopApp::~DesktopApp() { shutDown(); }

double DesktopApp::millisecondsSince(Clock::time_point t) const {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The benchmark comes before the other options and returns 0 by itself. Otherwise ok collects
// failures without stopping: after a failed open-level the script still runs, and the failure
// shows only in the exit code.
int DesktopApp::run() {
    std::string error;
    if (!start(error)) {
        std::cerr << "tablora: " << error << std::endl;
        return 1;
    }
    if (m_options.benchFrames > 0) {
        runBench();
        return 0;
    }
    bool ok = true;
    if (m_options.level) {
        std::string answer = m_interpreter->execute("open-level " + std::to_string(*m_options.level));
        if (!answer.empty()) std::cout << answer << std::endl;
        ok = !isError(answer);
    }
    // runScript stands on the left of the && so that it runs even when ok is already false.
    if (!m_options.script.empty()) ok = runScript() && ok;
    // The condition groups as (writeScreenshot() && ok) ? 0 : 3, so the picture is written even
    // after a failed command.
    if (!m_options.screenshot.empty()) return writeScreenshot() && ok ? 0 : 3;
    if (!m_session->quitRequested()) play();
    return ok ? 0 : 3;
}

bool DesktopApp::start(std::string& error) {
    // Hints are set before the window, renderer and textures exist, because SDL reads them when it
    // creates those. The second one keeps X11 desktops from being asked to switch off their
    // compositor for this window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    // Set before SDL_ttf is tried, so that shutDown still quits SDL if that step fails.
    m_sdlStarted = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    const bool bench = m_options.benchFrames > 0;
    m_window = DesktopWindow::open(m_options.windowWidth, m_options.windowHeight, !bench, error);
    if (!m_window) return false;
    setIcon();

    m_fonts = std::make_unique<FontLibrary>();
    // The metrics are built on m_fonts, so shutDown must clear them before it frees the fonts.
    engine::TextMetrics::set(std::make_unique<SdlTextMetrics>(*m_fonts));
    m_textures = std::make_unique<TextureCache>(m_window->getRenderer());
    m_texts = std::make_unique<TextRenderer>(m_window->getRenderer(), *m_fonts);
    m_renderer = std::make_unique<SdlRenderer>(m_window->getRenderer(), *m_textures, *m_texts);
    m_renderer->setBarColor(kBarColor);
    m_renderer->setBackgroundColor(kFeltColor);

    if (!bench) {
        // Without an audio device no backend is set and start-up carries on.
        if (auto audio = SdlAudioBackend::open()) engine::AudioEngine::getInstance()->setBackend(std::move(audio));
    }
    // Played by a person, purchases are confirmed in a dialog; scripts,
    // screenshots and benchmarks have no one to ask.
    const bool interactive = m_options.script.empty() && m_options.screenshot.empty() && !bench;
    DesktopHost::PurchaseConfirmation confirm;
    if (interactive) confirm = [this](int product) { return askSimulatedPurchase(m_window->getWindow(), product); };
    // The game's quit (code 2) ends the program: a script stops there, and
    // the settings store closes with the session.
    m_host = std::make_unique<DesktopHost>(
        [this] {
            m_quit = true;
            // The host is built before the session, so a quit could arrive while m_session is
            // still null; m_quit records it either way.
            if (m_session) m_session->requestQuit();
        },
        confirm);
    setHost(m_host.get());

    DriverSession::Options session;
    session.dataDir =
        m_options.dataDir.empty() ? engine::FileUtils::getInstance()->getWritablePath() : m_options.dataDir;
    session.seed = m_options.seed;
    session.clock = m_options.clock;
    session.language = m_options.language;
    session.promoServer = m_options.promoServer;
    session.headless = false;
    m_session = std::make_unique<DriverSession>(session);
    if (!m_session->ok()) {
        error = m_session->error();
        return false;
    }
    m_interpreter = std::make_unique<CommandInterpreter>(*m_session);
    m_input = std::make_unique<InputRouter>(*engine::Director::getInstance()->getEventDispatcher(),
                                            m_session->keyboard(),
                                            [this](const std::string& name) { return m_session->findNode(name, true); });
    // Needs the window, the renderer and the input router, so it can come only after all three are
    // made.
    refreshGeometry();

    // The renderer is attached before the launch so that frames run during the launch are drawn.
    engine::Director::getInstance()->setRenderer(m_renderer.get());
    m_session->launch();
    m_firstFrameMs = millisecondsSince(m_started);
    return true;
}

// Every step accepts members that were never created. The interpreter goes before the session it
// refers to, and the drawing objects go in the reverse of the order they were built, the window
// last because its renderer serves the others.
void DesktopApp::shutDown() {
    // The game goes first, while the backends it draws and plays with still exist.
    m_interpreter.reset();
    m_session.reset();
    engine::Director::getInstance()->setRenderer(nullptr);
    // Clears the global host only if it is still this one, so a host installed by someone else
    // stays.
    if (getHost() == m_host.get()) setHost(nullptr);
    m_host.reset();
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    engine::TextMetrics::set(nullptr);
    m_input.reset();
    m_renderer.reset();
    m_texts.reset();
    m_textures.reset();
    m_fonts.reset();
    m_window.reset();
    if (m_sdlStarted) {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
        // Cleared so that a second call does not quit SDL again.
        m_sdlStarted = false;
    }
}

// The icon is optional: if the image or the surface cannot be made, the window keeps its default
// one.
void DesktopApp::setIcon() {
    std::optional<engine::Image> icon = engine::Image::load("res/images/app_icon.png");
    if (!icon) return;
    // The surface borrows the image's pixels without copying them, so icon must outlive it. The
    // row length is width times 4, one byte each for red, green, blue and alpha.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon->getPixels().data()), icon->getWidth(), icon->getHeight(), 32,
        icon->getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(m_window->getWindow(), surface);
    SDL_FreeSurface(surface);
}

// The output size is updated first because the fit handed to the input router depends on it.
// Touches would land in the wrong place if this were skipped after a resize.
void DesktopApp::refreshGeometry() {
    m_renderer->updateOutputSize();
    float x = 1, y = 1;
    m_window->getPixelsPerPoint(x, y);
    m_input->setGeometry(m_renderer->getFit(), x, y);
}

bool DesktopApp::runScript() {
    std::ifstream file(m_options.script);
    if (!file) {
        std::cerr << "tablora: cannot read the script " << m_options.script << std::endl;
        return false;
    }
    bool ok = true;
    // The quit test comes before getline, so no command after a quit is read. A command that
    // answers an error does not end the script, it only makes the result false.
    for (std::string line; !m_session->quitRequested() && std::getline(file, line);) {
        std::string answer = m_interpreter->execute(line);
        if (answer.empty()) continue;
        // endl flushes each answer, so a program reading the output sees it before the next
        // command runs.
        std::cout << answer << std::endl;
        if (isError(answer)) ok = false;
    }
    return ok;
}

bool DesktopApp::writeScreenshot() {
    // The order matters: the capture is requested, one frame is run to fill it, and only then is
    // it collected.
    m_renderer->requestCapture();
    m_session->runFrames(1);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    if (!m_renderer->takeCapture(rgba, width, height)) {
        std::cerr << "tablora: the frame could not be read back" << std::endl;
        return false;
    }
    if (!engine::Image(width, height, std::move(rgba)).savePng(m_options.screenshot)) {
        std::cerr << "tablora: cannot write " << m_options.screenshot << std::endl;
        return false;
    }
    return true;
}

void DesktopApp::setBackground(bool background) {
    // Repeated minimise or restore events are ignored, so the game sees background and foreground
    // strictly in turn.
    if (background == m_background) return;
    m_background = background;
    if (background) {
        m_session->app().enterBackground();
    } else {
        m_session->app().enterForeground();
        // Frames with nothing new are not drawn, so a restored window needs a full redraw to get
        // its picture back.
        m_renderer->redrawAll();
    }
}

void DesktopApp::play(Clock::time_point until, PlayCounts* counts) {
    engine::Director* director = engine::Director::getInstance();
    const int refresh = m_window->getRefreshRate();
    // On a 60 Hz display vsync paces the frames; elsewhere the clock does.
    const bool vsyncPaced = m_window->hasVsync() && refresh >= 59 && refresh <= 61;
    // On other displays a waiting present would impose its own rhythm: at 30 Hz it would hold each
    // frame for about 33 ms, twice the period.
    if (m_window->hasVsync() && !vsyncPaced) SDL_RenderSetVSync(m_window->getRenderer(), 0);
    // The cast drops the fraction, giving 16666 microseconds.
    const auto period = std::chrono::microseconds(static_cast<int64_t>(kFrameMs * 1000));
    Clock::time_point next = Clock::now();
    while (!m_quit && !m_session->quitRequested() && Clock::now() < until) {
        const Clock::time_point started = Clock::now();
        SDL_Event event;
        // All waiting events are handled before the frame, so the frame already sees the latest
        // input and window size.
        while (SDL_PollEvent(&event)) {
            switch (m_input->handle(event)) {
            case InputRouter::Action::QUIT: m_quit = true; break;
            case InputRouter::Action::TOGGLE_FULLSCREEN: m_window->toggleFullscreen(); break;
            case InputRouter::Action::RESIZED: refreshGeometry(); break;
            case InputRouter::Action::MINIMISED: setBackground(true); break;
            case InputRouter::Action::RESTORED: setBackground(false); break;
            case InputRouter::Action::EXPOSED: m_renderer->redrawAll(); break;
            case InputRouter::Action::NONE: break;
            }
        }
        if (m_quit) break;
        // Game time advances by the same fixed step whatever the real time since the last frame,
        // so a slow machine slows the game and does not make it jump.
        director->mainLoop(engine::Director::kFrameTime);
        if (!director->isAnimating()) {
            // With a null event SDL only waits and leaves the event in the queue for the poll
            // above. The limit of 100 ms lets the loop test its end conditions again even when no
            // event comes.
            SDL_WaitEventTimeout(nullptr, 100); // in the background: nothing to draw
            next = Clock::now();
            continue;
        }
        // Counted after the background check, so idle turns of the loop do not enter the figures.
        if (counts) {
            ++counts->frames;
            if (m_renderer->wasFrameDrawn()) ++counts->drawn;
            counts->pixels += m_renderer->getDrawnPixels();
        }
        Clock::time_point now = Clock::now();
        if (vsyncPaced && m_renderer->wasFrameDrawn()) {
            // The present waited for the display; only a present that did not
            // (a hidden window) could run the game fast, so frames keep 15 ms
            // apart.
            if (now < started + std::chrono::milliseconds(15))
                std::this_thread::sleep_until(started + std::chrono::milliseconds(15));
            next = Clock::now();
            continue;
        }
        // No present waited (no vsync, or nothing new to show): the clock
        // paces the frame, a period after the last.
        next += period;
        if (next > now) std::this_thread::sleep_until(next);
        else if (now - next > std::chrono::milliseconds(250)) next = now; // fell far behind: catch up once
    }
}

} // namespace desktop
