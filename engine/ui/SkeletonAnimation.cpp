#include "engine/ui/SkeletonAnimation.h"

#include "engine/core/Action.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kEpsilon = Action::kTimeEpsilon;
} // namespace

RefPtr<SkeletonAnimation> SkeletonAnimation::createWithJsonFile(const std::string& jsonFile,
                                                                const std::string& atlasFile) {
    RefPtr<SkeletonData> data = SkeletonData::create(jsonFile, atlasFile);
    return createWithData(data.get());
}

bool SkeletonAnimation::init(SkeletonData* data) {
    m_data = data;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    scheduleUpdate();
    return true;
}

SkeletonAnimation::Track* SkeletonAnimation::track(int index) {
    if (index < 0 || index >= kMaxTracks) {
        log("skeleton track %d out of range", index);
        return nullptr;
    }
    if (index >= static_cast<int>(m_tracks.size())) m_tracks.resize(index + 1);
    return &m_tracks[index];
}

std::unique_ptr<TrackEntry> SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop,
                                                        float delay) const {
    if (!m_data || !m_data->hasAnimation(name)) {
        log("skeleton %s has no animation \"%s\"", m_data ? m_data->getJsonFile().c_str() : "(none)", name.c_str());
        return nullptr;
    }
    return std::make_unique<TrackEntry>(track, name, loop, m_data->getDuration(name), delay);
}

TrackEntry* SkeletonAnimation::setAnimation(int index, const std::string& name, bool loop) {
    std::unique_ptr<TrackEntry> entry = makeEntry(index, name, loop, 0);
    Track* t = entry ? track(index) : nullptr;
    if (!t) return nullptr;
    ++m_generation;
    t->queue.clear();
    t->current = std::move(entry);
    t->started = false;
    return t->current.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int index, const std::string& name, bool loop, float delay) {
    std::unique_ptr<TrackEntry> entry = makeEntry(index, name, loop, delay);
    Track* t = entry ? track(index) : nullptr;
    if (!t) return nullptr;
    ++m_generation;
    TrackEntry* added = entry.get();
    if (t->current) {
        t->queue.push_back(std::move(entry));
    } else {
        entry->m_time = delay > 0 ? -delay : 0;
        t->current = std::move(entry);
        t->started = false;
    }
    return added;
}

TrackEntry* SkeletonAnimation::getCurrent(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tracks.size())) return nullptr;
    TrackEntry* e = m_tracks[index].current.get();
    return e && e->m_time >= 0 ? e : nullptr;
}

std::string SkeletonAnimation::getCurrentAnimationName(int index) const {
    TrackEntry* e = getCurrent(index);
    return e ? e->getAnimationName() : std::string();
}

size_t SkeletonAnimation::getQueuedCount(int index) const {
    return index >= 0 && index < static_cast<int>(m_tracks.size()) ? m_tracks[index].queue.size() : 0;
}

void SkeletonAnimation::clearTrack(int index) {
    if (index < 0 || index >= static_cast<int>(m_tracks.size())) return;
    ++m_generation;
    m_tracks[index] = Track();
}

void SkeletonAnimation::clearTracks() {
    ++m_generation;
    m_tracks.clear();
}

void SkeletonAnimation::update(float dt) {
    const float step = dt * m_timeScale;
    const unsigned generation = m_generation;
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        advance(static_cast<int>(i), step);
        if (generation != m_generation) return; // a listener changed the tracks
    }
}

void SkeletonAnimation::advance(int index, float dt) {
    const unsigned generation = m_generation;
    Track* t = &m_tracks[index];
    TrackEntry* e = t->current.get();
    if (!e) return;
    double before = e->m_time;
    e->m_time += dt;
    // Each pass handles one entry; a pass ends by switching to the next
    // queued entry (with the time left over) or by returning.
    while (true) {
        if (!t->started && e->m_time + kEpsilon >= 0) {
            t->started = true;
            if (m_onStart) {
                m_onStart(e);
                if (generation != m_generation) return;
            }
        }
        bool switching = false;
        double end = e->m_time;
        if (!t->queue.empty()) {
            const TrackEntry& next = *t->queue.front();
            const double startAt = next.m_delay > 0 ? next.m_delay : e->m_duration + next.m_delay;
            if (e->m_time + kEpsilon >= startAt) {
                switching = true;
                end = startAt;
            }
        }
        if (t->started) {
            const double d = e->m_duration;
            const double from = std::max(before, 0.0);
            const bool completed = e->m_loop ? end > 0 && std::floor((end + kEpsilon) / d) > std::floor((from + kEpsilon) / d)
                                             : before + kEpsilon < d && end + kEpsilon >= d;
            if (completed && m_onComplete) {
                m_onComplete(e);
                if (generation != m_generation) return;
            }
        }
        if (!switching) return;
        const double leftover = std::max(e->m_time - end, 0.0);
        t->current = std::move(t->queue.front());
        t->queue.pop_front();
        t->started = false;
        e = t->current.get();
        e->m_time = leftover;
        before = 0;
    }
}

} // namespace engine
