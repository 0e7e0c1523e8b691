#pragma once
// Per-frame updates and timed callbacks, keyed by (target, key).
//
// Each frame runs, in this order: the action manager, the per-frame updates
// (in the order they were scheduled), then the timers (in the order they were
// scheduled). Entries added during a frame first run on the next frame.
// Timers of a paused target keep their progress and do not advance.
// Time passed in is scaled by the time scale (the global animation speed).

#include "engine/core/ActionManager.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // Calls target->update(dt) every frame.
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);

    // Calls `callback` every `interval` seconds (0 = every frame), after an
    // initial `delay`, `repeat` extra times after the first (kRepeatForever
    // for no end). Re-scheduling an existing key replaces its timing.
    static constexpr unsigned kRepeatForever = ~0u;
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void scheduleOnce(Callback callback, const void* target, float delay, bool paused,
                      const std::string& key) {
        schedule(std::move(callback), target, 0, 0, delay, paused, key);
    }
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    ActionManager& getActionManager() { return m_actions; }

    // One frame of dt unscaled seconds.
    void update(float dt);

private:
    struct UpdateEntry {
        Node* target;
        bool paused;
        bool dead;
    };
    struct Timer {
        Callback callback;
        const void* target = nullptr;
        std::string key;
        double interval = 0;
        double delay = 0;
        unsigned repeat = 0;
        unsigned timesFired = 0;
        double elapsed = 0;
        bool delayDone = false;
        bool paused = false;
        bool dead = false;
    };
    Timer* findTimer(const std::string& key, const void* target);
    const Timer* findTimer(const std::string& key, const void* target) const;

    ActionManager m_actions;
    std::vector<UpdateEntry> m_updates;
    std::vector<UpdateEntry> m_addedUpdates;
    std::vector<Timer> m_timers;
    std::vector<Timer> m_addedTimers;
    bool m_updating = false;
    float m_timeScale = 1;
};

} // namespace engine
