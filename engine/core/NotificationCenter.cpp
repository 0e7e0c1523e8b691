/*
 * Keeps one list of observers for the whole program and calls the matching ones synchronously when
 * a name is posted. Removal marks entries dead, and they are erased only once no post is running,
 * so the posting loop can rely on its indexes. The destructor of Ref is defined here too, which
 * ties an owner's entries to its lifetime.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/EraseDeferred.h"

#include <algorithm>

namespace engine {

Ref::~Ref() {
    // The flag spares objects that never registered a scan of the list.
    if (m_observes) NotificationCenter::getInstance()->removeAllObservers(this);
}

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(Ref* owner, const std::string& name,
                                     std::function<void()> callback) {
    if (!owner) return;
    owner->m_observes = true;
    m_observers.push_back({owner, name, std::move(callback)});
}

void NotificationCenter::removeObserver(Ref* owner, const std::string& name) {
    for (auto& o : m_observers)
        if (o.owner == owner && o.name == name) o.dead = true;
    if (!m_posting) eraseDeferred(m_observers, [](const Observer& o) { return o.dead; });
}

void NotificationCenter::removeAllObservers(Ref* owner) {
    for (auto& o : m_observers)
        if (o.owner == owner) o.dead = true;
    if (!m_posting) eraseDeferred(m_observers, [](const Observer& o) { return o.dead; });
}

void NotificationCenter::postNotification(const std::string& name) {
    ++m_posting;
    // Index loop: observers added during the post are appended past `count`.
    const size_t count = m_observers.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_observers[i].dead || m_observers[i].name != name) continue;
        // A copy: the callback may add observers and so move the vector.
        auto callback = m_observers[i].callback;
        callback();
    }
    // Posts can nest: an inner one takes the counter from 2 to 1 and erases nothing, as the outer
    // loop still indexes the vector.
    if (--m_posting == 0) eraseDeferred(m_observers, [](const Observer& o) { return o.dead; });
}

size_t NotificationCenter::getObserverCount(const std::string& name) const {
    return std::count_if(m_observers.begin(), m_observers.end(),
                         [&](const Observer& o) { return !o.dead && o.name == name; });
}

} // namespace engine
