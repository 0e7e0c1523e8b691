#pragma once
// A skeleton as loaded from its json and atlas files, shared (read-only) by
// every SkeletonAnimation built from it: bones in parent-first order, slots
// in drawing order with their region attachments, animations made of
// keyframed timelines, and the atlas picture the regions are cut from.
// The file format is written by tools/skeleton and described in its
// README.
//
// A json file that is missing, not JSON or malformed (a wrong type, an
// unknown bone or slot, a parent after its child, keys out of time order)
// is refused as a whole, with one log line saying why. A missing or
// malformed atlas, or a region the atlas lacks, is logged once here; the
// skeleton still animates, and draws nothing of what has no region.
//
// An animation's length is its "duration" when that is positive, else its
// latest key time when that is positive, else kDefaultDuration.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/skeleton/Affine2.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SkeletonData : public Ref {
public:
    static constexpr float kDefaultDuration = 1.0f;

    struct Bone {
        std::string name;
        int parent = -1; // an earlier bone, or -1 for a root
        float x = 0, y = 0;
        float rotation = 0; // degrees, counter-clockwise
        float scaleX = 1, scaleY = 1;
    };
    // A picture cut from the atlas, placed in its bone's space.
    struct Attachment {
        std::string name;
        Rect source; // in the atlas picture, origin top left
        bool hasRegion = false;
        Size size;   // of the quad, in skeleton units
        Affine2 quad; // maps the quad (0, 0) … size into the bone's space
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Color4B color;
        int attachment = -1; // index into attachments; -1 shows nothing
        std::vector<Attachment> attachments;
    };

    enum class Curve : uint8_t {
        Linear,  // straight to the next key
        Stepped, // holds until the next key
        Smooth,  // eases out of this key and into the next
    };
    enum class Property : uint8_t { Rotate, Translate, Scale, Color, Attachment };
    struct Key {
        float time = 0;
        // Rotate: angle; Translate and Scale: x, y; Color: r, g, b, a
        // (0 … 255); Attachment: the index, -1 for none.
        std::array<float, 4> value{};
        Curve curve = Curve::Linear;
    };
    struct Timeline {
        Property property;
        int target; // the bone, or for Color and Attachment the slot
        std::vector<Key> keys; // at least one, in time order
    };
    struct Animation {
        float duration = kDefaultDuration;
        std::vector<Timeline> timelines;
    };

    // Null, with a log line, when the json file is missing or malformed.
    static RefPtr<SkeletonData> create(const std::string& jsonFile, const std::string& atlasFile) {
        return makeRef<SkeletonData>(jsonFile, atlasFile);
    }
    bool init(const std::string& jsonFile, const std::string& atlasFile);

    bool hasAnimation(const std::string& name) const { return m_animations.contains(name); }
    // Null for an unknown name.
    const Animation* findAnimation(const std::string& name) const;
    // Seconds; 0 for an unknown name.
    float getDuration(const std::string& name) const;
    size_t getAnimationCount() const { return m_animations.size(); }
    const std::string& getJsonFile() const { return m_jsonFile; }

    const std::vector<Bone>& getBones() const { return m_bones; }
    const std::vector<Slot>& getSlots() const { return m_slots; }
    // -1 when there is none of that name.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    // The atlas picture (a name for FileUtils); empty without an atlas.
    const std::string& getPicture() const { return m_picture; }

private:
    friend class SkeletonReader;
    std::string m_jsonFile;
    std::string m_picture;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::unordered_map<std::string, Animation> m_animations;
};

} // namespace engine
