#pragma once
// Typed fields of our JSON asset files (layouts, atlases, models, particle
// and skeleton files) without exceptions. A missing field gives the
// fallback; a field of the wrong type gives the fallback and a log line
// naming the context (file and node).

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

class JsonReader {
public:
    // `object` must outlive the reader.
    JsonReader(const nlohmann::json& object, std::string context);

    // Reads and parses an asset file through FileUtils; nothing (and a log
    // line naming `what` and the file) when it is missing or not JSON.
    static std::optional<nlohmann::json> loadFile(const std::string& file, const char* what);

    bool isObject() const { return m_object.is_object(); }
    bool has(const char* key) const;
    // The field itself; null when missing.
    const nlohmann::json* find(const char* key) const;
    const std::string& getContext() const { return m_context; }

    float getFloat(const char* key, float fallback) const;
    int getInt(const char* key, int fallback) const;
    bool getBool(const char* key, bool fallback) const;
    std::string getString(const char* key, const std::string& fallback = "") const;
    // [x, y]
    Vec2 getVec2(const char* key, Vec2 fallback) const;
    // [width, height]
    Size getSize(const char* key, Size fallback) const;
    // [r, g, b], each 0 … 255
    Color3B getColor3(const char* key, Color3B fallback) const;
    // [r, g, b] or [r, g, b, a]
    Color4B getColor4(const char* key, Color4B fallback) const;
    // [x, y, width, height]
    Rect getRect(const char* key, Rect fallback) const;

    // A JSON number as an int, clamped to the int range (a float that does
    // not fit would be undefined).
    static int toInt(const nlohmann::json& number);
    // Number arrays of a given length, for callers with their own fields.
    static bool readNumbers(const nlohmann::json& value, float* out, size_t count);
    void warn(const char* key) const;

private:
    using TypeTest = bool (nlohmann::json::*)() const noexcept;
    // The field when it passes the type test; null when it is missing, or,
    // with a log line, of another type.
    const nlohmann::json* typedField(const char* key, TypeTest isType) const;
    // True when the field holds `count` numbers (written to out); false when
    // it is missing, or, with a log line, of another shape.
    bool readField(const char* key, float* out, size_t count) const;

    const nlohmann::json& m_object;
    std::string m_context;
};

} // namespace engine
