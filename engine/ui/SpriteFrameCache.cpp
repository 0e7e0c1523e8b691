/*
 * Keeps a process-wide table of sprite frames by name, filled from atlas files or one frame at a
 * time. Both ways end in addSpriteFrame(), so the latest frame registered under a name wins. A
 * separate set remembers the atlas files that loaded without a bad entry, and those are not read
 * again until removeSpriteFrames() empties both.
 */
#include "engine/ui/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/ui/JsonReader.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache(); // lives for the process
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasFile) {
    if (m_loadedFiles.contains(atlasFile)) return true;
    std::optional<nlohmann::json> atlas = JsonReader::loadFile(atlasFile, "sprite-frame atlas");
    if (!atlas) return false;
    JsonReader root(*atlas, atlasFile);
    const std::string image = root.getString("image");
    const nlohmann::json* frames = root.find("frames");
    if (!frames || !frames->is_object()) {
        log("sprite-frame atlas has no \"frames\" object: %s", atlasFile.c_str());
        return false;
    }
    bool ok = true;
    for (auto it = frames->begin(); it != frames->end(); ++it) {
        // [x, y, w, h] on the atlas picture, or {"image": ..., "rect": [x, y, w, h]}.
        const bool own = it.value().is_object();
        const JsonReader frame(it.value(), atlasFile + " frame " + it.key());
        const std::string picture = own ? frame.getString("image", image) : image;
        // In the short form the entry itself is the rectangle; in the object form a missing
        // "image" falls back to the atlas picture.
        const nlohmann::json* rectField = own ? frame.find("rect") : &it.value();
        float r[4];
        if (picture.empty() || !rectField || !JsonReader::readNumbers(*rectField, r, 4)) {
            log("%s: frame \"%s\" needs a picture and a rectangle [x, y, w, h], skipped", atlasFile.c_str(),
                it.key().c_str());
            // The remaining frames are still registered, but the file is not marked as loaded, so
            // a later call reads it again.
            ok = false;
            continue;
        }
        addSpriteFrame(SpriteFrame::create(picture, Rect(r[0], r[1], r[2], r[3])).get(), it.key());
    }
    if (ok) m_loadedFiles.insert(atlasFile);
    return ok;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& atlasFile) const {
    return m_loadedFiles.contains(atlasFile);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name] = frame;
}

// The table holds the reference, so a caller that keeps the frame past its removal or replacement
// needs a RefPtr of its own.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

// Leaves the atlas marked as loaded, so adding that file again does not bring the frame back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_loadedFiles.clear();
}

} // namespace engine
