#pragma once
// The pose of one skeleton instance: every bone's local values and world
// transform, every slot's colour and shown attachment. A frame's pose is
// built from the setup pose, then each playing animation is applied at its
// time (later ones override what earlier ones key), then the world
// transforms are composed parent first. Sized once; building a pose
// allocates nothing.
//
// Animated values are relative to the setup pose: a rotation key adds to
// the bone's rotation, a translation key to its position, a scale key
// multiplies its scale; colour and attachment keys replace the slot's.
// Before a timeline's first key its first value holds, after its last key
// the last value holds.

#include "engine/ui/SkeletonData.h"
#include "engine/ui/skeleton/Affine2.h"

#include <string_view>
#include <vector>

namespace engine {

class SkeletonPose {
public:
    struct BoneState {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1; // local, as animated
        Affine2 world; // bone space → skeleton space
    };
    struct SlotState {
        Color4B color;
        int attachment = -1; // index into the slot's attachments, -1 for none
    };

    // Sized to `data` (empty for null) and put in the setup pose with its
    // world transforms. `data` must outlive the pose.
    void reset(const SkeletonData* data);
    // Local values and slots back to the setup pose (world transforms wait
    // for updateWorldTransforms).
    void setToSetupPose();
    // Applies the animation at `time` seconds (0 … its duration).
    void apply(const SkeletonData::Animation& animation, float time);
    void updateWorldTransforms();

    const std::vector<BoneState>& getBones() const { return m_bones; }
    const std::vector<SlotState>& getSlots() const { return m_slots; }
    // Null when the skeleton has no bone or slot of that name.
    const BoneState* findBone(std::string_view name) const;
    const SlotState* findSlot(std::string_view name) const;

private:
    const SkeletonData* m_data = nullptr;
    std::vector<BoneState> m_bones;
    std::vector<SlotState> m_slots;
};

} // namespace engine
