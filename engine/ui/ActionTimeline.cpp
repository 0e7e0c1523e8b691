#include "engine/ui/ActionTimeline.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frame positions are sums of dt × 60; a frame counts as reached within this.
constexpr double kFrameEpsilon = 1e-4;

// "" is the root, "a/b" a path of child names, anything else a name found
// depth-first.
Node* resolveNode(Node* root, const std::string& path) {
    if (path.empty()) return root;
    if (path.find('/') == std::string::npos) return root->findDescendant(path);
    Node* node = root;
    size_t start = 0;
    // For "a/b" the first pass looks up "a" and moves start to 2; the second finds no slash, looks
    // up "b" and ends. A missing child makes node null and ends the walk early.
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        const std::string_view part = std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = node->getChildByName(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

uint64_t directorFrame() { return Director::getInstance()->getTotalFrames(); }

} // namespace

bool ActionTimeline::init(std::shared_ptr<const TimelineData> data) {
    m_data = std::move(data);
    return true;
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_bound.clear();
    if (!m_data || !target) return;
    for (const auto& track : m_data->tracks) {
        Node* node = resolveNode(target, track.node);
        if (!node) log("timeline: node \"%s\" not found under \"%s\"", track.node.c_str(), target->getName().c_str());
        // Missing nodes are stored as null, because applyPose pairs m_bound[i] with tracks[i] by
        // index.
        m_bound.emplace_back(node);
    }
    // Shows the frame chosen by a goto call made before there was a target.
    applyPose(m_position);
}

void ActionTimeline::stop() {
    m_bound.clear();
    Action::stop();
}

// The copy shares the immutable data and takes over the speed, but starts at frame 0, not playing
// and without callbacks.
RefPtr<Action> ActionTimeline::clone() const {
    RefPtr<ActionTimeline> copy = create(m_data);
    copy->setTimeSpeed(m_speed);
    return copy;
}

// The epsilon absorbs rounding in the summed steps: 4.99995 counts as frame 5, not 4.
int ActionTimeline::getCurrentFrame() const { return static_cast<int>(std::floor(m_position + kFrameEpsilon)); }

void ActionTimeline::gotoFrameAndPause(int frame) {
    ++m_generation;
    m_playing = false;
    m_startPending = false;
    m_position = frame;
    applyPose(m_position);
}

void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop) {
    ++m_generation;
    m_start = start;
    m_end = std::max(start, end);
    m_loop = loop;
    m_position = start;
    m_playing = true;
    m_startPending = true;
    m_playFrame = directorFrame();
    applyPose(m_position);
}

void ActionTimeline::pause() {
    ++m_generation;
    m_playing = false;
}

void ActionTimeline::resume() {
    // Bumping the generation for a call that changes nothing would needlessly cut short the
    // callbacks being fired.
    if (m_playing || (!m_loop && m_position + kFrameEpsilon >= m_end)) return;
    ++m_generation;
    m_playing = true;
    m_playFrame = directorFrame();
}

void ActionTimeline::addFrameEndCallFunc(int frame, const std::string& key, std::function<void()> callback) {
    auto entry = std::make_shared<const FrameCallback>(FrameCallback{frame, key, std::move(callback)});
    for (auto& c : m_frameCallbacks)
        if (c->frame == frame && c->key == key) {
            // Replaced in its slot, so it keeps its place in the firing order. Entries are
            // immutable and shared, so one that is running right now is not altered.
            c = std::move(entry);
            return;
        }
    m_frameCallbacks.push_back(std::move(entry));
}

void ActionTimeline::removeFrameEndCallFunc(int frame, const std::string& key) {
    std::erase_if(m_frameCallbacks, [&](const FrameCallbackPtr& c) { return c->frame == frame && c->key == key; });
}

void ActionTimeline::step(float dt) {
    if (!m_target || !m_playing) return;
    if (m_startPending) {
        m_startPending = false;
        // Comes before the director-frame check below, so the start frame's callbacks can fire in
        // the very frame of the play call while the position still waits.
        if (!fireFrames(m_start, m_start)) return;
    }
    // A range played during this frame starts moving with the next one.
    if (directorFrame() == m_playFrame) return;

    // At speed 1 a dt of 1/60 s advances one frame; at speed 0.5, half a frame.
    double next = m_position + dt * kFramesPerSecond * m_speed;
    int from = getCurrentFrame();
    if (!m_loop) {
        const bool finished = next + kFrameEpsilon >= m_end;
        m_position = finished ? m_end : next;
        applyPose(m_position);
        // Fires every whole frame passed, so a long dt skips none: going from 4 to 7.2 fires 5, 6
        // and 7.
        if (!fireFrames(from + 1, getCurrentFrame())) return;
        if (finished) {
            // Cleared before the callback, which may start a new range; clearing it afterwards
            // would stop that range.
            m_playing = false;
            if (m_onLastFrame) {
                std::function<void()> callback = m_onLastFrame; // it may replace itself
                callback();
            }
        }
        return;
    }
    const double length = m_end - m_start;
    // With a length of zero the loop below would never end, as next would not shrink.
    if (length <= 0) return; // a one-frame loop stands still
    // One pass per wrap. In a range 0 … 10 at position 9, a two-frame step gives next = 11: frame
    // 10 fires, next becomes 1, frame 0 fires, and the code after the loop shows and fires frame
    // 1.
    while (next + kFrameEpsilon >= m_end) {
        m_position = m_end;
        applyPose(m_position);
        if (!fireFrames(from + 1, m_end)) return;
        next -= length;
        m_position = m_start;
        from = m_start;
        if (!fireFrames(m_start, m_start)) return;
    }
    m_position = next;
    applyPose(m_position);
    fireFrames(from + 1, getCurrentFrame());
}

bool ActionTimeline::fireFrames(int first, int last) {
    const unsigned generation = m_generation;
    // The target is checked as well because a callback may have removed the timeline from its
    // node.
    const auto changed = [&] { return generation != m_generation || !m_target; };
    for (int frame = first; frame <= last; ++frame) {
        if (m_data && m_onEvent) {
            const auto& events = m_data->events;
            // The binary search relies on the events being sorted by frame.
            auto it = std::lower_bound(events.begin(), events.end(), frame,
                                       [](const TimelineData::Event& e, int f) { return e.frame < f; });
            for (; it != events.end() && it->frame == frame; ++it) {
                FrameEventCallback callback = m_onEvent; // it may replace itself
                callback(FrameEvent{frame, it->name});
                if (changed()) return false;
            }
        }
        // A snapshot, since callbacks may add or remove entries in m_frameCallbacks while it runs.
        // An entry removed by an earlier callback of the same frame therefore still fires.
        m_firing.clear();
        for (const auto& c : m_frameCallbacks)
            if (c->frame == frame) m_firing.push_back(c);
        for (size_t i = 0; i < m_firing.size(); ++i) {
            // This reference keeps the callback alive while it runs, even if it removes itself.
            FrameCallbackPtr c = m_firing[i];
            if (c->callback) c->callback();
            if (changed()) return false;
        }
    }
    return true;
}

void ActionTimeline::applyPose(double frame) {
    if (!m_data || !m_target) return;
    for (size_t i = 0; i < m_bound.size(); ++i) {
        Node* node = m_bound[i].get();
        const TimelineData::Track& track = m_data->tracks[i];
        if (!node || track.keys.empty()) continue;
        const auto& keys = track.keys;
        auto after = std::upper_bound(keys.begin(), keys.end(), frame + kFrameEpsilon,
                                      [](double f, const TimelineData::Key& k) { return f < k.frame; });
        const TimelineData::Key& held = after == keys.begin() ? keys.front() : *(after - 1);
        float a = held.a, b = held.b;
        if (after != keys.begin() && after != keys.end() && track.property != TimelineData::Property::VISIBLE) {
            const TimelineData::Key& k0 = *(after - 1);
            const TimelineData::Key& k1 = *after;
            // In double: keys may lie further apart than an int holds.
            const float t = static_cast<float>((frame - k0.frame) / (static_cast<double>(k1.frame) - k0.frame));
            a = k0.a + (k1.a - k0.a) * t;
            b = k0.b + (k1.b - k0.b) * t;
        }
        switch (track.property) {
        case TimelineData::Property::POSITION:
            node->setPosition(a, b);
            break;
        case TimelineData::Property::SCALE:
            node->setScaleX(a);
            node->setScaleY(b);
            break;
        case TimelineData::Property::ROTATION:
            node->setRotation(a);
            break;
        case TimelineData::Property::OPACITY:
            node->setOpacity(static_cast<uint8_t>(std::clamp(a, 0.0f, 255.0f) + 0.5f));
            break;
        case TimelineData::Property::VISIBLE:
            node->setVisible(a != 0);
            break;
        }
    }
}

} // namespace engine
