#pragma once
// Named notifications without payload, delivered synchronously to every
// observer in the order they registered. An observer is keyed by its owner;
// an owner that is destroyed is removed automatically, so no call ever
// reaches a dead object. Observers added during a post first hear the next
// post; observers removed during a post are not called afterwards.

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    // Adding the same owner and name twice registers two observers; a null
    // owner is a no-op.
    void addObserver(Ref* owner, const std::string& name, std::function<void()> callback);
    // Every observer of the owner for that name.
    void removeObserver(Ref* owner, const std::string& name);
    void removeAllObservers(Ref* owner);
    void postNotification(const std::string& name);
    size_t getObserverCount(const std::string& name) const;

private:
    struct Observer {
        Ref* owner;
        std::string name;
        std::function<void()> callback;
        bool dead = false;
    };
    std::vector<Observer> m_observers;
    int m_posting = 0;
};

} // namespace engine
