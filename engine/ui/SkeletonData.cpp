#include "engine/ui/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/JsonReader.h"

#include <algorithm>

namespace engine {

namespace {
// The largest "time" number anywhere inside `value`; 0 when there is none.
float latestTime(const nlohmann::json& value) {
    float latest = 0;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() == "time" && it.value().is_number())
                latest = std::max(latest, it.value().get<float>());
            else
                latest = std::max(latest, latestTime(it.value()));
        }
    } else if (value.is_array()) {
        for (const auto& item : value) latest = std::max(latest, latestTime(item));
    }
    return latest;
}
} // namespace

bool SkeletonData::init(const std::string& jsonFile, const std::string& atlasFile) {
    m_jsonFile = jsonFile;
    std::optional<nlohmann::json> data = JsonReader::loadFile(jsonFile, "skeleton file");
    if (!data) return false;
    if (!FileUtils::getInstance()->isFileExist(atlasFile)) log("skeleton atlas not found: %s", atlasFile.c_str());
    JsonReader root(*data, jsonFile);
    const nlohmann::json* animations = root.find("animations");
    if (!animations || !animations->is_object()) return true; // a skeleton without animations
    for (auto it = animations->begin(); it != animations->end(); ++it) {
        JsonReader animation(it.value(), jsonFile + " animation " + it.key());
        float duration = animation.getFloat("duration", 0);
        if (duration <= 0) duration = latestTime(it.value());
        m_durations[it.key()] = duration > 0 ? duration : kDefaultDuration;
    }
    return true;
}

float SkeletonData::getDuration(const std::string& name) const {
    auto it = m_durations.find(name);
    return it == m_durations.end() ? 0 : it->second;
}

} // namespace engine
