/*
 * Turns a skeleton's JSON tree into SkeletonData, resolving names to indices as it goes. Bones are
 * read first, then slots, then animations, because each stage looks up names stored by the ones
 * before it. Every helper returns false on a fault, and callers pass that straight up, so the
 * first message recorded is the one that survives. The atlas supplies source rectangles and
 * default sizes for attachments; a region it lacks is collected separately and does not stop the
 * reading.
 */
#include "engine/ui/skeleton/SkeletonReader.h"

#include "engine/ui/skeleton/SkeletonAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Json = nlohmann::json;
using Property = SkeletonData::Property;

// The member `key` of an object, or null.
const Json* member(const Json& object, const char* key) {
    // A value that isn't an object is treated like an object without the key, so callers can ask
    // for a member before they check the type. A JSON null is still found and returned as a value.
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string inQuotes(const std::string& name) { return "\"" + name + "\""; }

} // namespace

bool SkeletonReader::fail(const std::string& why) {
    // Only the first message is kept, so an outer caller may add a general one without hiding the
    // precise cause. Returning false lets callers write `return fail(...)`.
    if (m_error.empty()) m_error = why;
    return false;
}

bool SkeletonReader::number(const Json& object, const char* key, float fallback, float& out,
                            const std::string& where) {
    const Json* v = member(object, key);
    if (!v) {
        // A missing field is no fault: `out` takes the fallback. With a null value the field is
        // present and fails the type check below.
        out = fallback;
        return true;
    }
    if (!v->is_number()) return fail(where + ": " + inQuotes(key) + " is not a number");
    out = v->get<float>();
    // A JSON number can be too large for a float, such as 1e300, and would then spread infinity
    // through the transforms.
    if (!std::isfinite(out)) return fail(where + ": " + inQuotes(key) + " is out of range");
    return true;
}

bool SkeletonReader::color(const Json& value, Color4B& out, const std::string& where) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        return fail(where + ": a colour is [r, g, b] or [r, g, b, a]");
    // Alpha starts at 255, so a colour of three parts is opaque.
    uint8_t parts[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < value.size(); ++i) {
        // The range is checked before rounding, so the cast to a byte can't wrap: 254.6 becomes
        // 255, while 255.2 is refused.
        if (!value[i].is_number() || value[i].get<double>() < 0 || value[i].get<double>() > 255)
            return fail(where + ": colour parts are numbers 0 … 255");
        parts[i] = static_cast<uint8_t>(std::lround(value[i].get<double>()));
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

bool SkeletonReader::read(const Json& root) {
    if (!root.is_object()) return fail("the file is not a JSON object");
    const Json* bones = member(root, "bones");
    const Json* slots = member(root, "slots");
    const Json* animations = member(root, "animations");
    // The order matters: slots name bones, and animations name both. All three sections are
    // optional, but a section that is present must be well formed.
    if (bones && !readBones(*bones)) return false;
    if (slots && !readSlots(*slots)) return false;
    if (!animations) return true;
    if (!animations->is_object()) return fail("\"animations\" is not an object");
    for (auto it = animations->begin(); it != animations->end(); ++it)
        if (!readAnimation(it.key(), it.value())) return false;
    return true;
}

bool SkeletonReader::readBones(const Json& bones) {
    if (!bones.is_array()) return fail("\"bones\" is not an array");
    for (const Json& item : bones) {
        const Json* name = member(item, "name");
        if (!name || !name->is_string()) return fail("a bone has no name");
        SkeletonData::Bone bone;
        bone.name = name->get<std::string>();
        const std::string where = "bone " + inQuotes(bone.name);
        // Names must be unique because parents, slots and timelines refer to a bone by name alone.
        if (m_data.findBone(bone.name) >= 0) return fail(where + " is named twice");
        if (const Json* parent = member(item, "parent")) {
            // The current bone is not stored yet, so it can't be its own parent. Each parent index
            // is therefore smaller than its child's, which SkeletonPose::updateWorldTransforms
            // relies on. A bone without the field keeps the default parent, while an explicit null
            // is a fault.
            bone.parent = parent->is_string() ? m_data.findBone(parent->get<std::string>()) : -1;
            if (bone.parent < 0) return fail(where + ": its parent is not a bone named before it");
        }
        if (!number(item, "x", 0, bone.x, where) || !number(item, "y", 0, bone.y, where) ||
            !number(item, "rotation", 0, bone.rotation, where) || !number(item, "scaleX", 1, bone.scaleX, where) ||
            !number(item, "scaleY", 1, bone.scaleY, where))
            return false;
        // Stored only once all its fields are read; from here on later bones can name it as their
        // parent.
        m_data.m_bones.push_back(std::move(bone));
    }
    return true;
}

bool SkeletonReader::readSlots(const Json& slots) {
    if (!slots.is_array()) return fail("\"slots\" is not an array");
    for (const Json& item : slots) {
        const Json* name = member(item, "name");
        if (!name || !name->is_string()) return fail("a slot has no name");
        SkeletonData::Slot slot;
        slot.name = name->get<std::string>();
        const std::string where = "slot " + inQuotes(slot.name);
        if (m_data.findSlot(slot.name) >= 0) return fail(where + " is named twice");
        const Json* bone = member(item, "bone");
        // A slot can't do without a bone: a missing field, a wrong type and an unknown name all
        // come out as -1 and fail.
        slot.bone = bone && bone->is_string() ? m_data.findBone(bone->get<std::string>()) : -1;
        if (slot.bone < 0) return fail(where + ": its bone is unknown");
        if (const Json* c = member(item, "color"); c && !color(*c, slot.color, where)) return false;
        if (const Json* attachments = member(item, "attachments")) {
            if (!attachments->is_object()) return fail(where + ": \"attachments\" is not an object");
            // The JSON library iterates an object's members sorted by key, so attachment indices
            // follow the names and not the order in the file: "hat" and "ears" become 1 and 0.
            for (auto it = attachments->begin(); it != attachments->end(); ++it) {
                SkeletonData::Attachment attachment;
                if (!readAttachment(it.key(), it.value(), attachment, where)) return false;
                slot.attachments.push_back(std::move(attachment));
            }
        }
        // This has to follow the attachments loop, since the name is turned into an index into
        // that list. Null or no field leaves the slot's default.
        if (const Json* shown = member(item, "attachment"); shown && !shown->is_null()) {
            auto found = shown->is_string()
                             ? std::find_if(slot.attachments.begin(), slot.attachments.end(),
                                            [&](const auto& a) { return a.name == shown->get<std::string>(); })
                             : slot.attachments.end();
            if (found == slot.attachments.end()) return fail(where + ": its attachment is not one of its own");
            slot.attachment = static_cast<int>(found - slot.attachments.begin());
        }
        m_data.m_slots.push_back(std::move(slot));
    }
    return true;
}

// Fills one attachment: its name, its atlas rectangle if there is one, its size, and the quad
// transform. For a 40 by 20 picture placed at (100, 50) without rotation or scaling, the quad
// takes (0, 0) to (80, 40) and (40, 20) to (120, 60).
bool SkeletonReader::readAttachment(const std::string& name, const Json& value, SkeletonData::Attachment& out,
                                    const std::string& where) {
    const std::string at = where + " attachment " + inQuotes(name);
    if (!value.is_object()) return fail(at + " is not an object");
    out.name = name;
    // The attachment's own name serves as the region name unless "region" gives another, so
    // several attachments can share one picture.
    std::string region = name;
    if (const Json* r = member(value, "region")) {
        if (!r->is_string()) return fail(at + ": \"region\" is not a name");
        region = r->get<std::string>();
    }
    // A missing region is noted only if the atlas has a picture; with an empty atlas every name
    // would be listed. The quotes and the trailing comma in the search make it match whole
    // entries, so a region used twice is listed once.
    const Rect* source = m_atlas.findRegion(region);
    if (source) {
        out.source = *source;
        out.hasRegion = true;
    } else if (!m_atlas.getPicture().empty() &&
               (m_missingRegions + ", ").find(inQuotes(region) + ", ") == std::string::npos) {
        m_missingRegions += (m_missingRegions.empty() ? "" : ", ") + inQuotes(region);
    }
    // The region's size is the default for width and height, which the file may override to
    // stretch the picture.
    const Size regionSize = source ? source->size : Size();
    float x, y, rotation, scaleX, scaleY;
    if (!number(value, "x", 0, x, at) || !number(value, "y", 0, y, at) ||
        !number(value, "rotation", 0, rotation, at) || !number(value, "scaleX", 1, scaleX, at) ||
        !number(value, "scaleY", 1, scaleY, at) || !number(value, "width", regionSize.width, out.size.width, at) ||
        !number(value, "height", regionSize.height, out.size.height, at))
        return false;
    if (out.size.width < 0 || out.size.height < 0) return fail(at + ": a negative size");
    // Centred on (x, y): the quad's middle goes to the attachment's place.
    out.quad = Affine2::make(x, y, rotation, scaleX, scaleY) *
               Affine2{1, 0, 0, 1, -out.size.width / 2, -out.size.height / 2};
    return true;
}

// Reads one animation by walking group, target and timeline in turn. The result is built in a
// local and stored under its name only when every timeline has been read.
bool SkeletonReader::readAnimation(const std::string& name, const Json& value) {
    const std::string where = "animation " + inQuotes(name);
    if (!value.is_object()) return fail(where + " is not an object");
    SkeletonData::Animation animation;
    float duration = 0;
    if (!number(value, "duration", 0, duration, where)) return false;

    struct Group {
        const char* key;
        bool bones; // else slots
        std::initializer_list<std::pair<const char*, Property>> properties;
    };
    // Lists which timelines each kind of target accepts, so "color" under a bone is an unknown
    // timeline. It also ties a property to its array: the first three carry bone indices, the
    // other two slot indices, as SkeletonPose::apply expects.
    const Group groups[] = {
        {"bones", true, {{"rotate", Property::Rotate}, {"translate", Property::Translate}, {"scale", Property::Scale}}},
        {"slots", false, {{"color", Property::Color}, {"attachment", Property::Attachment}}},
    };
    for (const Group& group : groups) {
        const Json* targets = member(value, group.key);
        if (!targets) continue;
        if (!targets->is_object()) return fail(where + ": " + inQuotes(group.key) + " is not an object");
        for (auto it = targets->begin(); it != targets->end(); ++it) {
            const int target = group.bones ? m_data.findBone(it.key()) : m_data.findSlot(it.key());
            const std::string at = where + (group.bones ? " bone " : " slot ") + inQuotes(it.key());
            if (target < 0) return fail(at + " is unknown");
            if (!it.value().is_object()) return fail(at + " is not an object");
            for (auto timeline = it.value().begin(); timeline != it.value().end(); ++timeline) {
                auto property = std::find_if(group.properties.begin(), group.properties.end(),
                                             [&](const auto& p) { return timeline.key() == p.first; });
                if (property == group.properties.end()) return fail(at + ": unknown timeline " + inQuotes(timeline.key()));
                if (!readTimeline(property->second, target, timeline.value(), at + " " + timeline.key(), animation))
                    return false;
            }
        }
    }
    float latest = 0;
    // Taking back() is allowed because readTimeline refuses empty key arrays, and it is the latest
    // time because keys are in order.
    for (const auto& timeline : animation.timelines) latest = std::max(latest, timeline.keys.back().time);
    // A positive duration from the file wins, even over later keys. Without one, keys ending at
    // 1.5 give 1.5, and a lone key at 0 gives the default, so the duration isn't left at zero.
    animation.duration = duration > 0 ? duration : latest > 0 ? latest : SkeletonData::kDefaultDuration;
    m_data.m_animations[name] = std::move(animation);
    return true;
}

bool SkeletonReader::readTimeline(Property property, int target, const Json& keys, const std::string& where,
                                  SkeletonData::Animation& into) {
    if (!keys.is_array() || keys.empty()) return fail(where + ": keys are a non-empty array");
    SkeletonData::Timeline timeline{property, target, {}};
    timeline.keys.reserve(keys.size());
    for (const Json& item : keys) {
        SkeletonData::Key key;
        if (!readKey(property, target, item, where, key)) return false;
        // Equal times are allowed and make an instant jump; only going backwards is refused, since
        // SkeletonPose samples with a binary search.
        if (!timeline.keys.empty() && key.time < timeline.keys.back().time)
            return fail(where + ": a key comes before the one ahead of it");
        timeline.keys.push_back(key);
    }
    into.timelines.push_back(std::move(timeline));
    return true;
}

bool SkeletonReader::readKey(Property property, int target, const Json& item, const std::string& where,
                             SkeletonData::Key& key) {
    // Reads a key's time and curve, then as many values as its property uses: one for rotation and
    // attachment, two for translation and scale, four for colour.
    if (!item.is_object()) return fail(where + ": a key is not an object");
    if (!number(item, "time", 0, key.time, where)) return false;
    if (key.time < 0) return fail(where + ": a key before time 0");
    if (const Json* curve = member(item, "curve")) {
        // A curve that isn't a string ends in the same fault as an unknown name.
        const std::string name = curve->is_string() ? curve->get<std::string>() : "";
        if (name == "linear") key.curve = SkeletonData::Curve::Linear;
        else if (name == "stepped") key.curve = SkeletonData::Curve::Stepped;
        else if (name == "smooth") key.curve = SkeletonData::Curve::Smooth;
        else return fail(where + ": the curve is \"linear\", \"stepped\" or \"smooth\"");
    }
    auto& v = key.value;
    switch (property) {
    // Left-out values are neutral: 0 for what is added to the setup pose, 1 for the scale that
    // multiplies it.
    case Property::Rotate: return number(item, "angle", 0, v[0], where);
    case Property::Translate: return number(item, "x", 0, v[0], where) && number(item, "y", 0, v[1], where);
    case Property::Scale: return number(item, "x", 1, v[0], where) && number(item, "y", 1, v[1], where);
    case Property::Color: {
        const Json* c = member(item, "color");
        Color4B parsed;
        // When color() has already recorded a fault, that message stays; this one is heard only if
        // the field is missing.
        if (!c || !color(*c, parsed, where)) return fail(where + ": a colour key needs a \"color\"");
        v = {static_cast<float>(parsed.r), static_cast<float>(parsed.g), static_cast<float>(parsed.b),
             static_cast<float>(parsed.a)};
        return true;
    }
    case Property::Attachment: {
        // Overrides any curve given in the file: blending from index 0 to index 2 would pass
        // through attachment 1.
        key.curve = SkeletonData::Curve::Stepped;
        const Json* name = member(item, "name");
        // A key without a name, or with null, hides the slot's attachment from that time on.
        if (!name || name->is_null()) {
            v[0] = -1;
            return true;
        }
        // `target` is a slot index here, because only the slots group offers this property, and
        // the slots were all read before any animation.
        const auto& attachments = m_data.m_slots[target].attachments;
        auto found = name->is_string() ? std::find_if(attachments.begin(), attachments.end(),
                                                      [&](const auto& a) { return a.name == name->get<std::string>(); })
                                       : attachments.end();
        if (found == attachments.end()) return fail(where + ": the attachment is not one of the slot's own");
        v[0] = static_cast<float>(found - attachments.begin());
        return true;
    }
    }
    return true;
}

} // namespace engine
