#pragma once
// Reads a skeleton's json into SkeletonData, strictly: the first fault
// (a field of the wrong type, an unknown bone, slot or attachment, a parent
// named after its child, a key before the previous one) stops the reading
// and is kept as a sentence for the log. Regions are looked up in the atlas;
// one it lacks is noted once in missingRegions() and its attachment draws
// nothing.

#include "engine/ui/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class SkeletonAtlas;

class SkeletonReader {
public:
    // `atlas` may be empty (nothing loaded); both must outlive the reader.
    SkeletonReader(SkeletonData& data, const SkeletonAtlas& atlas) : m_data(data), m_atlas(atlas) {}

    // False on the first fault, described by getError(); the data is then
    // left partly filled and must be thrown away.
    bool read(const nlohmann::json& root);
    const std::string& getError() const { return m_error; }
    // The names of the regions the atlas lacks, comma separated; empty when
    // every attachment found its region.
    const std::string& getMissingRegions() const { return m_missingRegions; }

private:
    using Json = nlohmann::json;
    bool fail(const std::string& why);
    // An optional number field; a field of another type is a fault.
    bool number(const Json& object, const char* key, float fallback, float& out, const std::string& where);
    bool color(const Json& value, Color4B& out, const std::string& where);
    bool readBones(const Json& bones);
    bool readSlots(const Json& slots);
    bool readAttachment(const std::string& name, const Json& value, SkeletonData::Attachment& out,
                        const std::string& where);
    bool readAnimation(const std::string& name, const Json& value);
    // Appends one timeline of `property` for `target` from the key array.
    bool readTimeline(SkeletonData::Property property, int target, const Json& keys, const std::string& where,
                      SkeletonData::Animation& into);
    bool readKey(SkeletonData::Property property, int target, const Json& key, const std::string& where,
                 SkeletonData::Key& out);

    SkeletonData& m_data;
    const SkeletonAtlas& m_atlas;
    std::string m_error;
    std::string m_missingRegions;
};

} // namespace engine
