/*
 * Sets up the process-wide engine services for one run of the game, drives the game by frames and
 * input events, and takes the services down again. The constructor prepares store, clock, random
 * generator and backends; launch then starts the application, and from there on time moves only
 * when runFrames is called. The destructor resets the shared singletons so that a later session in
 * the same process does not inherit their state.
 */
#include "driver/core/DriverSession.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/Random.h"
#include "engine/services/System.h"
#include "engine/services/UserDefault.h"
#include "host/HostBridge.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GamePiggyBankSuccessLayer.h"
#include "map/GameTreasureBoxLayer.h"
#include "promo/HttpHelper.h"
#include "promo/ImageNotificationCenter.h"
#include "promo/PromoWidgets.h"
#include "promo/ShowAdData.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Began, Moved and Ended must carry the same id to count as one finger; one id is enough because
// touches are sent one after another.
constexpr int kTouchId = 0;

} // namespace

// Stops at the first failure and leaves the reason in m_error, with the later settings not
// applied. The object still exists then, so its destructor runs as usual.
DriverSession::DriverSession(Options options)
    : m_options(std::move(options)), m_keyboard(*engine::Director::getInstance()->getEventDispatcher()) {
    if (!HttpHelper::setServerUrl(m_options.promoServer)) {
        m_error = "--promo-server: an http:// or https:// URL expected";
        return;
    }
    m_dataDir = m_options.dataDir;
    if (m_dataDir.empty()) {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "tablora-driver-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X's in place, so `pattern`
        // holds the usable path afterwards.
        if (!mkdtemp(pattern.data())) {
            m_error = "cannot create a temporary data folder";
            return;
        }
        m_dataDir = pattern;
        // Set only for a folder made here; the destructor deletes by this flag, so a folder given
        // by the caller is kept.
        m_ownsDataDir = true;
    }
    if (!engine::UserDefault::openStore(m_dataDir)) {
        m_error = "cannot open the settings store in " + m_dataDir;
        return;
    }
    engine::FileUtils::getInstance()->setWritablePath(m_dataDir);
    if (m_options.seed) engine::Random::seed(*m_options.seed);
    if (m_options.clock) engine::Clock::setFixed(*m_options.clock);
    if (m_options.language) engine::System::setLanguageCode(*m_options.language);
    if (m_options.headless) {
        auto audio = std::make_unique<engine::NullAudioBackend>();
        // Taken before the move: the audio engine owns the backend from the next line on, and
        // m_audio merely points at it.
        m_audio = audio.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(audio));
        // Renderer and host are members lent by address, so the destructor has to take them out
        // again before they die.
        engine::Director::getInstance()->setRenderer(&m_renderer);
        setHost(&m_host);
    }
}

DriverSession::~DriverSession() {
    engine::HttpClient::getInstance()->shutdown(); // requests still pending get no completion
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    // Detached only if it is still this session's own; a renderer installed by the surrounding
    // program stays.
    if (director->getRenderer() == &m_renderer) director->setRenderer(nullptr);
    // The promotion state is the process's; the next session starts without it.
    destroyPromoWidgets();
    ShowAdData::destroyInstance();
    // So are the dialogs that live from scene to scene; their touch
    // listeners went with the reset.
    GameTreasureBoxLayer::destroyInstance();
    GamePiggyBankLayer::destroyInstance();
    GamePiggyBankSuccessLayer::destroyInstance();
    ImageNotificationCenter::sharedImageNotificationCenter()->removeAllObservers();
    HttpHelper::resetLists();
    HttpHelper::setServerUrl("");
    if (getHost() == &m_host) setHost(nullptr);
    if (m_ownsDataDir) {
        engine::UserDefault::useInMemoryStore(); // lets go of the file first
        std::error_code ec;
        // With an error code a failed removal does not throw out of the destructor; the folder is
        // then left behind.
        std::filesystem::remove_all(m_dataDir, ec);
    }
}

bool DriverSession::launch() {
    if (m_launched) return false;
    // Set before the application starts, so any further call returns false and the game is
    // launched once per session.
    m_launched = true;
    m_app.launch();
    runFrames(1);
    return true;
}

void DriverSession::runFrames(int64_t count) {
    engine::Director* director = engine::Director::getInstance();
    // Each step has the same length whatever time really passed, which keeps runs repeatable. A
    // count of zero or less runs nothing.
    for (int64_t i = 0; i < count; ++i) director->mainLoop(engine::Director::kFrameTime);
}

// Holds the touch for one frame, so the game sees it pressed before it is released. No frame
// follows the release: what it starts moves on with the next runFrames.
void DriverSession::touch(engine::Vec2 point) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchTouch(engine::TouchPhase::Began, kTouchId, point);
    runFrames(1);
    events->dispatchTouch(engine::TouchPhase::Ended, kTouchId, point);
}

void DriverSession::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchTouch(engine::TouchPhase::Began, kTouchId, from);
    for (int k = 1; k <= frames; ++k) {
        // With 4 frames t is 0.25, 0.5, 0.75 and 1, so a drag from x 0 to x 100 moves to 25, 50,
        // 75 and 100 and ends exactly on `to`. With 0 frames the loop is skipped, which also
        // avoids the division by zero.
        float t = static_cast<float>(k) / static_cast<float>(frames);
        events->dispatchTouch(engine::TouchPhase::Moved, kTouchId, from + (to - from) * t);
        runFrames(1);
    }
    events->dispatchTouch(engine::TouchPhase::Ended, kTouchId, to);
}

// Press and release go out back to back without a frame between or after them.
void DriverSession::pressBack() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchKey(engine::KeyCode::Back, true);
    events->dispatchKey(engine::KeyCode::Back, false);
}

engine::Node* DriverSession::findNode(const std::string& name, bool visibleOnly) const {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return nullptr;
    // The comparison below reads visit orders, which would be stale for nodes added or moved since
    // they were last worked out.
    director->refreshDrawingOrder();
    engine::Node* best = nullptr;
    // The global order decides first: a node at global order 1 visited 3rd lies over one at 0
    // visited 90th. The visit order only breaks ties.
    auto above = [](engine::Node* a, engine::Node* b) { // a drawn over b
        if (a->getGlobalZOrder() != b->getGlobalZOrder()) return a->getGlobalZOrder() > b->getGlobalZOrder();
        return a->getVisitOrder() > b->getVisitOrder();
    };
    std::vector<engine::Node*> stack{scene};
    while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        // Every node is compared with the best so far, so the result does not depend on the order
        // in which the stack hands them out.
        if (node->getName() == name && (!visibleOnly || node->isVisibleInTree()) && (!best || above(node, best))) {
            best = node;
        }
        for (const auto& child : node->getChildren()) stack.push_back(child.get());
    }
    return best;
}
