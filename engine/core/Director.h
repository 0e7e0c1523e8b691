#pragma once
// The frame loop. One frame (mainLoop) does, in order:
//   1. runs the functions queued from other threads (runOnMainThread),
//   2. applies a pending scene replacement,
//   3. unless stopped (background), ticks the scheduler — actions, per-frame
//      updates, timers — with the frame time times the animation speed,
//   4. advances a running fade and draws through the renderer.
// replaceScene never switches inside a frame: it takes effect at step 2 of the
// next one, so a scene may replace itself from its own handlers. With a fade
// the new scene runs at once under a black veil that fades out and then in
// over the fade time; the old one is drawn for the first half and released
// when the fade ends. Touches are ignored while a fade runs. Replacing the
// running scene with itself changes nothing.

#include "engine/core/DrawList.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Director {
public:
    static Director* getInstance();

    static constexpr float kFrameTime = 1.0f / 60.0f;

    // Design area (also the visible area: the game uses exact fit).
    void setDesignResolutionSize(float width, float height) { m_designSize = {width, height}; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return m_designSize; }

    // The platform loop's frame pacing; mainLoop itself steps by its dt.
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double getAnimationInterval() const { return m_interval; }

    // First scene, shown without a fade (takes effect at the next frame).
    void runWithScene(Scene* scene) { replaceScene(scene, 0); }
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    Scene* getRunningScene() const { return m_running.get(); }
    bool isInTransition() const { return m_outgoing || m_fadeTotal > 0; }

    // One frame of dt seconds (see the top of this file).
    void mainLoop(float dt = kFrameTime);
    // Frames processed; frames while stopped do not count.
    uint64_t getTotalFrames() const { return m_frames; }

    // Background stops frame processing (no ticks, no drawing); foreground restarts it.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // Global animation speed: scales the time every action, update and timer
    // sees (1 = real time); the scene fade keeps real time.
    void setAnimationSpeed(float speed) { m_scheduler.setTimeScale(speed); }
    float getAnimationSpeed() const { return m_scheduler.getTimeScale(); }

    Scheduler* getScheduler() { return &m_scheduler; }
    ActionManager* getActionManager() { return &m_scheduler.getActionManager(); }
    EventDispatcher* getEventDispatcher() { return &m_dispatcher; }

    // The renderer is not owned; null draws nothing.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }

    // Thread-safe: fn runs on the game thread at the start of the next frame.
    void runOnMainThread(std::function<void()> fn);

    // Gives every node of the running scene its drawing order (as a draw would).
    void refreshDrawingOrder();

    // Drops the scenes, schedules, actions, listeners and queued work (tests).
    void reset();

private:
    Director() = default;
    void applyPendingScene();
    void drawFrame();

    Size m_designSize{720, 1280};
    double m_interval = kFrameTime;
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_pending;
    bool m_hasPending = false;
    float m_pendingFade = 0;
    RefPtr<Scene> m_outgoing;
    double m_fadeTotal = 0;
    double m_fadeElapsed = 0; // a sum of frame times: double, see Action::kTimeEpsilon

    Scheduler m_scheduler;
    EventDispatcher m_dispatcher;
    Renderer* m_renderer = nullptr;
    DrawList m_drawList;
    bool m_animating = true;
    uint64_t m_frames = 0;

    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
    std::vector<std::function<void()>> m_draining;
};

} // namespace engine
