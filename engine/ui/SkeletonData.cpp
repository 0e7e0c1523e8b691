/*
 * Loads a skeleton from its json and atlas files and answers lookups by name. Loading parses the
 * json, reads the atlas, and lets SkeletonReader fill this object's bones, slots and animations
 * from both; the lookups then search those containers.
 */
#include "engine/ui/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/ui/JsonReader.h"
#include "engine/ui/skeleton/SkeletonAtlas.h"
#include "engine/ui/skeleton/SkeletonReader.h"

#include <algorithm>

namespace engine {

bool SkeletonData::init(const std::string& jsonFile, const std::string& atlasFile) {
    m_jsonFile = jsonFile;
    std::optional<nlohmann::json> root = JsonReader::loadFile(jsonFile, "skeleton file");
    if (!root) return false;
    SkeletonAtlas atlas;
    std::string atlasError;
    // Must come before the reader, which is given the atlas. The error text is kept back until the
    // json has been accepted, so that a refused skeleton logs only its own reason.
    atlas.load(atlasFile, atlasError); // without it the skeleton animates and draws nothing
    SkeletonReader reader(*this, atlas);
    if (!reader.read(*root)) {
        log("skeleton file %s is malformed: %s", jsonFile.c_str(), reader.getError().c_str());
        return false;
    }
    if (!atlasError.empty()) log("%s", atlasError.c_str());
    if (!reader.getMissingRegions().empty())
        log("skeleton %s: atlas %s lacks %s", jsonFile.c_str(), atlasFile.c_str(), reader.getMissingRegions().c_str());
    m_picture = atlas.getPicture();
    return true;
}

const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : &it->second;
}

float SkeletonData::getDuration(const std::string& name) const {
    const Animation* animation = findAnimation(name);
    return animation ? animation->duration : 0;
}

// A linear search that returns the first match if names repeat. The index is of the kind used by
// Bone::parent and Slot::bone.
int SkeletonData::findBone(std::string_view name) const {
    auto it = std::find_if(m_bones.begin(), m_bones.end(), [&](const Bone& b) { return b.name == name; });
    return it == m_bones.end() ? -1 : static_cast<int>(it - m_bones.begin());
}

int SkeletonData::findSlot(std::string_view name) const {
    auto it = std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot& s) { return s.name == name; });
    return it == m_slots.end() ? -1 : static_cast<int>(it - m_slots.begin());
}

} // namespace engine
