/*
 * Builds one instance's pose from shared skeleton data: setup values are copied in, timelines are
 * sampled over them, and local transforms are composed into world ones. The bone and slot arrays
 * run parallel to those in the data, so a timeline's target indexes both directly. World
 * transforms are stale after a change of local values until updateWorldTransforms runs, so it
 * comes last in a frame.
 */
#include "engine/ui/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Key = SkeletonData::Key;

// The timeline's value at `time`, `count` numbers into `out`.
void sample(const std::vector<Key>& keys, float time, int count, float* out) {
    // Finds the first key strictly later than `time`, which needs keys sorted by time and at least
    // one of them. Of two keys sharing a time the later one wins, and the segment's length is
    // never zero.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin() || next == keys.end()) {
        const Key& held = next == keys.begin() ? keys.front() : keys.back();
        std::copy_n(held.value.begin(), count, out);
        return;
    }
    const Key& from = *(next - 1);
    float f = (time - from.time) / (next->time - from.time); // next->time > time >= from.time
    // The earlier key's curve shapes the whole segment. Smooth turns f = 0.25 into 0.0625 * 2.5 =
    // 0.156, easing in and out.
    switch (from.curve) {
    case SkeletonData::Curve::Linear: break;
    case SkeletonData::Curve::Stepped: f = 0; break;
    case SkeletonData::Curve::Smooth: f = f * f * (3 - 2 * f); break;
    }
    for (int i = 0; i < count; ++i) out[i] = from.value[i] + (next->value[i] - from.value[i]) * f;
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

void SkeletonPose::reset(const SkeletonData* data) {
    m_data = data;
    // Null data leaves both arrays empty, and the calls below then return early.
    m_bones.assign(data ? data->getBones().size() : 0, BoneState());
    m_slots.assign(data ? data->getSlots().size() : 0, SlotState());
    setToSetupPose();
    updateWorldTransforms();
}

void SkeletonPose::setToSetupPose() {
    if (!m_data) return;
    const auto& bones = m_data->getBones();
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const SkeletonData::Bone& setup = bones[i];
        BoneState& bone = m_bones[i];
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
    const auto& slots = m_data->getSlots();
    for (size_t i = 0; i < m_slots.size(); ++i) m_slots[i] = {slots[i].color, slots[i].attachment};
}

void SkeletonPose::apply(const SkeletonData::Animation& animation, float time) {
    if (!m_data) return;
    const auto& bones = m_data->getBones();
    float v[4];
    for (const SkeletonData::Timeline& timeline : animation.timelines) {
        switch (timeline.property) {
        case SkeletonData::Property::Rotate:
            sample(timeline.keys, time, 1, v);
            // Starts from the setup value, not the current one, so repeated calls don't pile up:
            // setup 30 with key 15 gives 45 each time.
            m_bones[timeline.target].rotation = bones[timeline.target].rotation + v[0];
            break;
        case SkeletonData::Property::Translate:
            sample(timeline.keys, time, 2, v);
            m_bones[timeline.target].x = bones[timeline.target].x + v[0];
            m_bones[timeline.target].y = bones[timeline.target].y + v[1];
            break;
        case SkeletonData::Property::Scale:
            sample(timeline.keys, time, 2, v);
            // A key of 1 leaves the setup scale alone; setup 2 with key 0.5 gives 1.
            m_bones[timeline.target].scaleX = bones[timeline.target].scaleX * v[0];
            m_bones[timeline.target].scaleY = bones[timeline.target].scaleY * v[1];
            break;
        case SkeletonData::Property::Color:
            sample(timeline.keys, time, 4, v);
            m_slots[timeline.target].color = {toByte(v[0]), toByte(v[1]), toByte(v[2]), toByte(v[3])};
            break;
        case SkeletonData::Property::Attachment:
            sample(timeline.keys, time, 1, v);
            // The index travels as a float; stepped keys keep it whole, and -1 still means none.
            m_slots[timeline.target].attachment = static_cast<int>(v[0]);
            break;
        }
    }
}

void SkeletonPose::updateWorldTransforms() {
    if (!m_data) return;
    const auto& bones = m_data->getBones();
    for (size_t i = 0; i < m_bones.size(); ++i) {
        BoneState& bone = m_bones[i];
        const Affine2 local = Affine2::make(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        const int parent = bones[i].parent; // always an earlier bone
        // The parent's world transform was already refreshed earlier in this same loop.
        bone.world = parent >= 0 ? m_bones[parent].world * local : local;
    }
}

const SkeletonPose::BoneState* SkeletonPose::findBone(std::string_view name) const {
    // The pointer goes into m_bones, so it must not be kept across a reset.
    const int i = m_data ? m_data->findBone(name) : -1;
    return i >= 0 ? &m_bones[i] : nullptr;
}

const SkeletonPose::SlotState* SkeletonPose::findSlot(std::string_view name) const {
    const int i = m_data ? m_data->findSlot(name) : -1;
    return i >= 0 ? &m_slots[i] : nullptr;
}

} // namespace engine
