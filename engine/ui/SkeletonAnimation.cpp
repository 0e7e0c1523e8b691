/*
 * Plays queued animations on numbered tracks and turns them into a skeleton pose that is drawn
 * slot by slot. Setting or adding an animation puts an entry on a track; update then moves the
 * tracks' entries forward in time and rebuilds the pose from them, and draw combines that pose
 * with the node's transform, colour and opacity. Track changes mark the pose dirty, so a reader
 * between two updates gets a rebuilt one. They also bump a generation counter, by which the time
 * step notices that a listener it called has changed the tracks under it.
 */
#include "engine/ui/SkeletonAnimation.h"

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"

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
    m_pose.reset(data);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    scheduleUpdate();
    return true;
}

// Grows the track list up to the index, so using track 3 first also creates empty tracks 0 to 2.
// Growing may move the Track objects, so a Track pointer must not be kept across another call; the
// entries are held by pointer and stay where they are.
SkeletonAnimation::Track* SkeletonAnimation::track(int index) {
    if (index < 0 || index >= kMaxTracks) {
        log("skeleton track %d out of range", index);
        return nullptr;
    }
    if (index >= static_cast<int>(m_tracks.size())) m_tracks.resize(index + 1);
    return &m_tracks[index];
}

std::unique_ptr<TrackEntry> SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop,
                                                        float delay) {
    if (!m_data) return nullptr;
    const SkeletonData::Animation* animation = m_data->findAnimation(name);
    if (!animation) {
        log("skeleton %s has no animation \"%s\"", m_data->getJsonFile().c_str(), name.c_str());
        return nullptr;
    }
    if (m_spareEntries.empty()) return std::make_unique<TrackEntry>(track, name, *animation, loop, delay);
    std::unique_ptr<TrackEntry> entry = std::move(m_spareEntries.back());
    m_spareEntries.pop_back();
    *entry = TrackEntry(track, name, *animation, loop, delay);
    return entry;
}

void SkeletonAnimation::recycle(std::unique_ptr<TrackEntry> entry) {
    if (entry) m_spareEntries.push_back(std::move(entry));
}

void SkeletonAnimation::emptyTrack(Track& t) {
    recycle(std::move(t.current));
    for (auto& queued : t.queue) recycle(std::move(queued));
    t.queue.clear();
    t.started = false;
}

TrackEntry* SkeletonAnimation::setAnimation(int index, const std::string& name, bool loop) {
    // The name is resolved before the track is touched, so an unknown one neither empties the
    // track nor grows the list.
    std::unique_ptr<TrackEntry> entry = makeEntry(index, name, loop, 0);
    Track* t = entry ? track(index) : nullptr;
    if (!t) return nullptr;
    ++m_generation;
    m_poseDirty = true;
    emptyTrack(*t);
    t->current = std::move(entry);
    return t->current.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int index, const std::string& name, bool loop, float delay) {
    std::unique_ptr<TrackEntry> entry = makeEntry(index, name, loop, delay);
    Track* t = entry ? track(index) : nullptr;
    if (!t) return nullptr;
    ++m_generation;
    m_poseDirty = true;
    // Taken now because both branches move the entry away.
    TrackEntry* added = entry.get();
    if (t->current) {
        t->queue.push_back(std::move(entry));
    } else {
        // A negative time is a countdown: with a delay of 0.5 the entry starts at -0.5 and begins
        // to play once updates have brought it to 0. A negative delay has no earlier entry to
        // overlap here and counts as 0.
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
    m_poseDirty = true;
    emptyTrack(m_tracks[index]);
}

void SkeletonAnimation::clearTracks() {
    ++m_generation;
    m_poseDirty = true;
    // Emptied one by one first, so that the entries reach the spare list instead of being
    // destroyed with their tracks.
    for (Track& t : m_tracks) emptyTrack(t);
    m_tracks.clear();
}

void SkeletonAnimation::setToSetupPose() {
    m_pose.setToSetupPose();
    m_pose.updateWorldTransforms();
}

void SkeletonAnimation::update(float dt) {
    m_drawnAttachments = 0;
    const float step = dt * m_timeScale;
    const unsigned generation = m_generation;
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        advance(static_cast<int>(i), step);
        if (generation != m_generation) break; // a listener changed the tracks
    }
    refreshPose();
}

// Starting from the setup pose keeps values of an earlier frame from lingering where no current
// animation sets them. Entries still counting down are skipped, and world transforms come last
// because they depend on the finished local values.
void SkeletonAnimation::refreshPose() {
    m_pose.setToSetupPose();
    for (const Track& t : m_tracks)
        if (t.current && t.current->m_time >= 0) m_pose.apply(t.current->getAnimation(), t.current->getAnimationTime());
    m_pose.updateWorldTransforms();
    m_poseDirty = false;
}

const SkeletonPose& SkeletonAnimation::getPose() {
    if (m_poseDirty) refreshPose();
    return m_pose;
}

void SkeletonAnimation::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    m_drawnAttachments = 0;
    if (!m_data || m_data->getPicture().empty()) return;
    if (m_poseDirty) refreshPose();
    // The mirror stands to the right of world, so it acts in the node's own space before the node
    // is placed.
    const Mat4 skeletonToWorld = m_flipX ? world * Mat4::scaling(-1, 1, 1) : world;
    const auto& slots = m_data->getSlots();
    const auto& slotStates = m_pose.getSlots();
    const auto& bones = m_pose.getBones();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SkeletonPose::SlotState& state = slotStates[i];
        if (state.attachment < 0 || state.color.a == 0) continue;
        const SkeletonData::Attachment& attachment = slots[i].attachments[state.attachment];
        if (!attachment.hasRegion) continue;
        // Channels multiply as fractions of 255: a slot alpha of 200 at node opacity 128 gives
        // 100.
        const Color4B tint{static_cast<uint8_t>(state.color.r * color.r / 255),
                           static_cast<uint8_t>(state.color.g * color.g / 255),
                           static_cast<uint8_t>(state.color.b * color.b / 255),
                           static_cast<uint8_t>(state.color.a * opacity / 255)};
        if (tint.a == 0) continue;
        const Mat4 quad = skeletonToWorld * (bones[slots[i].bone].world * attachment.quad).toMat4();
        renderer.drawImage(m_data->getPicture(), attachment.source, quad, attachment.size, tint);
        ++m_drawnAttachments;
    }
}

// Moves one track by dt, announcing starts and completions on the way. One long step can pass
// through several queued entries.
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
                // The listener may have recycled the entry or moved the tracks, so t and e can no
                // longer be used.
                if (generation != m_generation) return;
            }
        }
        bool switching = false;
        double end = e->m_time;
        if (!t->queue.empty()) {
            const TrackEntry& next = *t->queue.front();
            // Measured on the current entry's clock. With a duration of 2, a delay of 0.5 switches
            // at 0.5, a delay of 0 at 2 and a delay of -0.5 at 1.5.
            const double startAt = next.m_delay > 0 ? next.m_delay : e->m_duration + next.m_delay;
            if (e->m_time + kEpsilon >= startAt) {
                switching = true;
                // Completion is judged only up to the switch: an entry of duration 2 that is cut
                // at 0.5 does not complete, even if this step carried its time past 2.
                end = startAt;
            }
        }
        if (t->started) {
            const double d = e->m_duration;
            const double from = std::max(before, 0.0);
            // A loop completes when the step enters a later run: with duration 1, going from 0.9
            // to 1.1 raises the whole-run count from 0 to 1. A single run completes only in the
            // step that crosses its duration, so holding the last pose reports nothing more. The
            // epsilon absorbs rounding in the summed frame times.
            const bool completed = e->m_loop ? end > 0 && std::floor((end + kEpsilon) / d) > std::floor((from + kEpsilon) / d)
                                             : before + kEpsilon < d && end + kEpsilon >= d;
            if (completed && m_onComplete) {
                m_onComplete(e);
                if (generation != m_generation) return;
            }
        }
        if (!switching) return;
        // Time past the switch goes to the next entry, so 2.1 with a switch at 2 starts it at 0.1.
        // The epsilon can allow a switch slightly early, hence the floor at 0.
        const double leftover = std::max(e->m_time - end, 0.0);
        recycle(std::move(t->current));
        t->current = std::move(t->queue.front());
        t->queue.erase(t->queue.begin());
        t->started = false;
        e = t->current.get();
        e->m_time = leftover;
        // The new entry has played nothing yet, so its completion test must cover its time from 0.
        before = 0;
    }
}

} // namespace engine
