/*
 * Drives actions, per-frame node updates and keyed timers, in that order, from each call to
 * update. Cancelling or replacing an entry only marks it dead, and entries scheduled while update
 * runs wait in side lists. The end of update erases the dead and merges the side lists, so a
 * callback can schedule or cancel without moving what is being iterated.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/EraseDeferred.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace engine {

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    // A live entry is reused, so a node gets one update per frame however often this is called;
    // only the pause flag changes.
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (auto& u : *list)
            if (u.target == target && !u.dead) {
                u.paused = paused;
                return;
            }
    (m_updating ? m_addedUpdates : m_updates).push_back({target, paused, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (auto& u : *list)
            if (u.target == target) u.dead = true;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) {
    for (auto* list : {&m_timers, &m_addedTimers})
        for (auto& t : *list)
            if (!t.dead && t.target == target && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    return const_cast<Scheduler*>(this)->findTimer(key, target);
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    // The old timer may be the one whose callback is running now, so it is marked rather than
    // overwritten.
    if (Timer* old = findTimer(key, target)) old->dead = true;
    Timer t;
    t.callback = std::move(callback);
    t.target = target;
    t.key = key;
    t.interval = interval;
    t.delay = delay;
    t.repeat = repeat;
    t.delayDone = delay <= 0;
    t.paused = paused;
    (m_updating ? m_addedTimers : m_timers).push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* t = findTimer(key, target)) t->dead = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto* list : {&m_timers, &m_addedTimers})
        for (auto& t : *list)
            if (t.target == target) t.dead = true;
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (auto& u : *list)
            if (u.target == target) u.dead = true;
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&m_timers, &m_addedTimers})
        for (auto& t : *list) t.dead = true;
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (auto& u : *list) u.dead = true;
    m_actions.removeAllActions();
}

void Scheduler::pauseTarget(const void* target) {
    for (auto* list : {&m_timers, &m_addedTimers})
        for (auto& t : *list)
            if (t.target == target) t.paused = true;
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (auto& u : *list)
            if (u.target == target) u.paused = true;
}

// Time spent paused does not count, since update skips a paused timer before adding to its elapsed
// time.
void Scheduler::resumeTarget(const void* target) {
    for (auto* list : {&m_timers, &m_addedTimers})
        for (auto& t : *list)
            if (t.target == target) t.paused = false;
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (auto& u : *list)
            if (u.target == target) u.paused = false;
}

void Scheduler::update(float rawDt) {
    // A scale of 0 still calls the every-frame callbacks, with dt 0.
    const float dt = rawDt * m_timeScale;
    m_updating = true;

    m_actions.update(dt);

    for (size_t i = 0; i < m_updates.size(); ++i) {
        if (m_updates[i].dead || m_updates[i].paused) continue;
        // Holds the node through its own update, which may drop the last other reference to it.
        RefPtr<Node> keep = m_updates[i].target;
        keep->update(dt);
    }

    // Entries of m_timers are never moved or reassigned while a callback
    // runs: new and replaced timers go to m_addedTimers.
    for (size_t i = 0; i < m_timers.size(); ++i) {
        Timer& t = m_timers[i];
        if (t.dead || t.paused) continue;
        t.elapsed += dt;
        float fireDt = dt;
        if (!t.delayDone) {
            // With a delay of 0.5 and frames of 0.3, the second frame fires with 0.6, and the 0.1
            // left over counts towards the first interval.
            if (t.elapsed + Action::kTimeEpsilon < t.delay) continue;
            fireDt = static_cast<float>(t.elapsed);
            t.elapsed -= t.delay;
            t.delayDone = true;
        } else if (t.interval > 0) {
            if (t.elapsed + Action::kTimeEpsilon < t.interval) continue;
            fireDt = static_cast<float>(t.interval);
            // One call per frame at most: interval 0.1 and dt 0.25 fire once with 0.1 and carry
            // 0.15 into the next frame.
            t.elapsed -= t.interval;
        }
        // The repeat value counts the calls after the first: 0 gives one call, 2 gives three.
        const bool last = t.repeat != kRepeatForever && t.timesFired >= t.repeat;
        ++t.timesFired;
        // Marked before the call, so the callback finds its key free and can schedule it again.
        if (last) t.dead = true;
        m_timers[i].callback(fireDt);
    }

    m_updating = false;
    eraseDeferred(m_updates, [](const UpdateEntry& u) { return u.dead; });
    // Entries cancelled in the same update that added them are dropped here; the others can first
    // be called in the next one.
    for (auto& u : m_addedUpdates)
        if (!u.dead) m_updates.push_back(u);
    m_addedUpdates.clear(); // plain entries: no owned references
    eraseDeferred(m_timers, [](const Timer& t) { return t.dead; });
    for (auto& t : m_addedTimers)
        if (!t.dead) m_timers.push_back(std::move(t));
    eraseDeferred(m_addedTimers, [](const Timer&) { return true; });
}

} // namespace engine
