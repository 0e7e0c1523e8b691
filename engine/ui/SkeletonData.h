#pragma once
// What the skeletal-animation stand-in needs of a skeleton: its animation
// names and their lengths, read from the skeleton's json file.
//
// The json's "animations" object names the animations. An animation's
// length is its positive "duration" field when it has one, else the largest
// "time" found anywhere inside it (as in exported skeleton files) when that
// is positive, else 1 second.
// The atlas file is only checked for existence (a log line when missing).

#include "engine/core/Ref.h"

#include <string>
#include <unordered_map>

namespace engine {

class SkeletonData : public Ref {
public:
    static constexpr float kDefaultDuration = 1.0f;

    // Null, with a log line, when the json file is missing or malformed.
    static RefPtr<SkeletonData> create(const std::string& jsonFile, const std::string& atlasFile) {
        return makeRef<SkeletonData>(jsonFile, atlasFile);
    }
    bool init(const std::string& jsonFile, const std::string& atlasFile);

    bool hasAnimation(const std::string& name) const { return m_durations.contains(name); }
    // Seconds; 0 for an unknown name.
    float getDuration(const std::string& name) const;
    size_t getAnimationCount() const { return m_durations.size(); }
    const std::string& getJsonFile() const { return m_jsonFile; }

private:
    std::string m_jsonFile;
    std::unordered_map<std::string, float> m_durations;
};

} // namespace engine
