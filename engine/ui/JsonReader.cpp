#include "engine/ui/JsonReader.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

#include <algorithm>

namespace engine {

namespace {
// Clamps first, then rounds to the nearest: 127.6 gives 128, 300 gives 255 and -4 gives 0.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
} // namespace

JsonReader::JsonReader(const nlohmann::json& object, std::string context)
    : m_object(object), m_context(std::move(context)) {}

std::optional<nlohmann::json> JsonReader::loadFile(const std::string& file, const char* what) {
    if (!FileUtils::getInstance()->isFileExist(file)) {
        log("%s not found: %s", what, file.c_str());
        return std::nullopt;
    }
    // The last argument turns exceptions off, so bad input comes back as a discarded value, tested
    // below.
    nlohmann::json parsed = nlohmann::json::parse(FileUtils::getInstance()->getStringFromFile(file), nullptr, false);
    if (parsed.is_discarded()) {
        log("%s is not valid JSON: %s", what, file.c_str());
        return std::nullopt;
    }
    return parsed;
}

bool JsonReader::has(const char* key) const { return find(key) != nullptr; }

const nlohmann::json* JsonReader::find(const char* key) const {
    // On a value that is not an object every field counts as missing, so the getters return their
    // fallbacks without a log line.
    if (!m_object.is_object()) return nullptr;
    auto it = m_object.find(key);
    return it == m_object.end() ? nullptr : &*it;
}

void JsonReader::warn(const char* key) const {
    log("%s: field \"%s\" has the wrong type or size, ignored", m_context.c_str(), key);
}

// On failure out may be partly written: [1, "x"] stores the 1 and then returns false. Use the
// numbers only after true.
bool JsonReader::readNumbers(const nlohmann::json& value, float* out, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

const nlohmann::json* JsonReader::typedField(const char* key, TypeTest isType) const {
    const nlohmann::json* v = find(key);
    if (!v) return nullptr;
    // A field holding null is present but fails the type test, so it is logged, unlike a missing
    // one.
    if ((v->*isType)()) return v;
    warn(key);
    return nullptr;
}

float JsonReader::getFloat(const char* key, float fallback) const {
    const nlohmann::json* v = typedField(key, &nlohmann::json::is_number);
    return v ? v->get<float>() : fallback;
}

int JsonReader::getInt(const char* key, int fallback) const {
    const nlohmann::json* v = typedField(key, &nlohmann::json::is_number);
    return v ? toInt(*v) : fallback;
}

int JsonReader::toInt(const nlohmann::json& number) {
    return static_cast<int>(std::clamp(number.get<double>(), -2147483648.0, 2147483647.0));
}

bool JsonReader::getBool(const char* key, bool fallback) const {
    const nlohmann::json* v = typedField(key, &nlohmann::json::is_boolean);
    return v ? v->get<bool>() : fallback;
}

std::string JsonReader::getString(const char* key, const std::string& fallback) const {
    const nlohmann::json* v = typedField(key, &nlohmann::json::is_string);
    return v ? v->get<std::string>() : fallback;
}

bool JsonReader::readField(const char* key, float* out, size_t count) const {
    const nlohmann::json* v = find(key);
    if (!v) return false;
    if (readNumbers(*v, out, count)) return true;
    warn(key);
    return false;
}

Vec2 JsonReader::getVec2(const char* key, Vec2 fallback) const {
    float n[2];
    return readField(key, n, 2) ? Vec2(n[0], n[1]) : fallback;
}

Size JsonReader::getSize(const char* key, Size fallback) const {
    float n[2];
    return readField(key, n, 2) ? Size(n[0], n[1]) : fallback;
}

Color3B JsonReader::getColor3(const char* key, Color3B fallback) const {
    float n[3];
    return readField(key, n, 3) ? Color3B{toByte(n[0]), toByte(n[1]), toByte(n[2])} : fallback;
}

Color4B JsonReader::getColor4(const char* key, Color4B fallback) const {
    const nlohmann::json* v = find(key);
    // Alpha starts at 255 for the three-number form. The try with four fails on the array's size
    // before writing anything, so [10, 20, 30] becomes (10, 20, 30, 255).
    float n[4] = {0, 0, 0, 255};
    if (!v) return fallback;
    if (!readNumbers(*v, n, 4) && !readNumbers(*v, n, 3)) {
        warn(key);
        return fallback;
    }
    return {toByte(n[0]), toByte(n[1]), toByte(n[2]), toByte(n[3])};
}

Rect JsonReader::getRect(const char* key, Rect fallback) const {
    float n[4];
    return readField(key, n, 4) ? Rect(n[0], n[1], n[2], n[3]) : fallback;
}

} // namespace engine
