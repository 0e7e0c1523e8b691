#include "engine/ui/JsonReader.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

#include <algorithm>

namespace engine {

namespace {
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
} // namespace

JsonReader::JsonReader(const nlohmann::json& object, std::string context)
    : m_object(object), m_context(std::move(context)) {}

std::optional<nlohmann::json> JsonReader::loadFile(const std::string& file, const char* what) {
    if (!FileUtils::getInstance()->isFileExist(file)) {
        log("%s not found: %s", what, file.c_str());
        return std::nullopt;
    }
    nlohmann::json parsed = nlohmann::json::parse(FileUtils::getInstance()->getStringFromFile(file), nullptr, false);
    if (parsed.is_discarded()) {
        log("%s is not valid JSON: %s", what, file.c_str());
        return std::nullopt;
    }
    return parsed;
}

bool JsonReader::has(const char* key) const { return find(key) != nullptr; }

const nlohmann::json* JsonReader::find(const char* key) const {
    if (!m_object.is_object()) return nullptr;
    auto it = m_object.find(key);
    return it == m_object.end() ? nullptr : &*it;
}

void JsonReader::warn(const char* key) const {
    log("%s: field \"%s\" has the wrong type or size, ignored", m_context.c_str(), key);
}

bool JsonReader::readNumbers(const nlohmann::json& value, float* out, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

float JsonReader::getFloat(const char* key, float fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_number()) {
        warn(key);
        return fallback;
    }
    return v->get<float>();
}

int JsonReader::getInt(const char* key, int fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_number()) {
        warn(key);
        return fallback;
    }
    return static_cast<int>(std::clamp(v->get<double>(), -2147483648.0, 2147483647.0));
}

bool JsonReader::getBool(const char* key, bool fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        warn(key);
        return fallback;
    }
    return v->get<bool>();
}

std::string JsonReader::getString(const char* key, const std::string& fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        warn(key);
        return fallback;
    }
    return v->get<std::string>();
}

Vec2 JsonReader::getVec2(const char* key, Vec2 fallback) const {
    const nlohmann::json* v = find(key);
    float n[2];
    if (!v) return fallback;
    if (!readNumbers(*v, n, 2)) {
        warn(key);
        return fallback;
    }
    return {n[0], n[1]};
}

Size JsonReader::getSize(const char* key, Size fallback) const {
    Vec2 v = getVec2(key, {fallback.width, fallback.height});
    return {v.x, v.y};
}

Color3B JsonReader::getColor3(const char* key, Color3B fallback) const {
    const nlohmann::json* v = find(key);
    float n[3];
    if (!v) return fallback;
    if (!readNumbers(*v, n, 3)) {
        warn(key);
        return fallback;
    }
    return {toByte(n[0]), toByte(n[1]), toByte(n[2])};
}

Color4B JsonReader::getColor4(const char* key, Color4B fallback) const {
    const nlohmann::json* v = find(key);
    float n[4] = {0, 0, 0, 255};
    if (!v) return fallback;
    if (!readNumbers(*v, n, 4) && !readNumbers(*v, n, 3)) {
        warn(key);
        return fallback;
    }
    return {toByte(n[0]), toByte(n[1]), toByte(n[2]), toByte(n[3])};
}

Rect JsonReader::getRect(const char* key, Rect fallback) const {
    const nlohmann::json* v = find(key);
    float n[4];
    if (!v) return fallback;
    if (!readNumbers(*v, n, 4)) {
        warn(key);
        return fallback;
    }
    return {n[0], n[1], n[2], n[3]};
}

} // namespace engine
