/*
 * Drives each frame from queued work through scene changes and ticking to drawing. Scene requests
 * and functions from other threads are just stored when made, and mainLoop picks them up at fixed
 * points. During a fade m_outgoing holds the old scene while m_running is already the new one;
 * m_fadeTotal above 0 marks the fade as active.
 */
#include "engine/core/Director.h"

#include <algorithm>

namespace engine {

Director* Director::getInstance() {
    static Director* instance = new Director(); // lives for the process
    return instance;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    m_pending = scene;
    // A separate flag, because a null scene is a valid request that leaves nothing running. A
    // later call before the next frame replaces this one.
    m_hasPending = true;
    m_pendingFade = fadeSeconds;
}

void Director::runOnMainThread(std::function<void()> fn) {
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(fn));
}

void Director::applyPendingScene() {
    if (!m_hasPending) return;
    // Cleared before the scene callbacks below, so a replacement requested from onEnter stays
    // pending for the next frame.
    m_hasPending = false;
    RefPtr<Scene> next = std::move(m_pending);
    if (next == m_running) return; // already running: nothing to switch or release
    RefPtr<Scene> old = std::move(m_running);
    if (old) {
        old->onExit();
        // A replacement during a fade: the scene still fading out is released now, since
        // m_outgoing has room for one.
        if (m_outgoing) m_outgoing->cleanup();
        m_outgoing = nullptr;
    }
    m_running = next;
    if (m_running) m_running->onEnter();
    // With no old scene there is nothing to fade from, so the fade time is ignored.
    if (old && m_pendingFade > 0) {
        m_outgoing = old; // drawn during the first half, released at the end
        m_fadeTotal = m_pendingFade;
        m_fadeElapsed = 0;
        m_dispatcher.setEnabled(false);
    } else if (old) {
        old->cleanup();
    }
}

void Director::mainLoop(float dt) {
    {
        std::lock_guard lock(m_queueMutex);
        // The swap keeps the lock short. The functions run unlocked, so they may queue more work
        // without deadlock; it runs next frame.
        m_draining.swap(m_queue);
    }
    for (auto& fn : m_draining) fn();
    m_draining.clear();

    applyPendingScene();
    if (!m_animating) return;
    ++m_frames;
    m_scheduler.update(dt);

    if (m_fadeTotal > 0) {
        m_fadeElapsed += dt;
        if (m_fadeElapsed + Action::kTimeEpsilon >= m_fadeTotal) {
            // Zeroed before drawing, so the final frame has no veil.
            m_fadeTotal = 0;
            if (m_outgoing) m_outgoing->cleanup();
            m_outgoing = nullptr;
            m_dispatcher.setEnabled(true);
        }
    }
    drawFrame();
}

void Director::drawFrame() {
    if (!m_renderer) return;
    m_renderer->beginFrame();
    const bool firstHalf = m_fadeTotal > 0 && m_fadeElapsed < m_fadeTotal / 2;
    // Falls back to the running scene if the outgoing one was released early.
    Scene* shown = firstHalf && m_outgoing ? m_outgoing.get() : m_running.get();
    m_drawList.clear();
    if (shown) shown->visit(m_drawList, Mat4::identity(), 255, Color3B::white(), 0);
    m_drawList.run(*m_renderer);
    if (m_fadeTotal > 0) {
        const double half = m_fadeTotal / 2;
        // For a 1 s fade, 0.25 s gives 0.5, 0.5 s gives 1 (fully black) and 0.75 s gives 0.5
        // again.
        const double alpha = firstHalf ? m_fadeElapsed / half : 1 - (m_fadeElapsed - half) / half;
        m_renderer->drawFade(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    }
    m_renderer->endFrame();
}

void Director::refreshDrawingOrder() {
    if (!m_running) return;
    m_drawList.clear();
    m_running->visit(m_drawList, Mat4::identity(), 255, Color3B::white(), 0);
    // The visit is wanted for its effect on the nodes; the collected list is discarded undrawn.
    m_drawList.clear();
}

void Director::reset() {
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
    }
    // The outgoing scene had its onExit when it was replaced, so just cleanup remains.
    if (m_outgoing) m_outgoing->cleanup();
    m_running = nullptr;
    m_outgoing = nullptr;
    m_pending = nullptr;
    m_hasPending = false;
    m_fadeTotal = 0;
    m_scheduler.unscheduleAll();
    m_scheduler.update(0); // flush the removed entries
    m_scheduler.setTimeScale(1);
    m_dispatcher.removeAllEventListeners();
    m_dispatcher.setEnabled(true);
    m_animating = true;
    m_frames = 0;
    std::lock_guard lock(m_queueMutex);
    m_queue.clear();
}

} // namespace engine
