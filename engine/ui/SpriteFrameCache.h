#pragma once
// Sprite frames by name, registered one by one or from an atlas file.
//
// An atlas file (whatever its extension, ".plist" included) is our JSON:
//   { "image": "level_scene/box.png",
//     "frames": { "level_scene/box_open.png": [x, y, width, height], ... } }
// with rectangles in the picture's pixels. A frame may name its own
// picture instead: "name": { "image": "other.png", "rect": [x, y, w, h] }.

#include "engine/ui/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Registers every frame of the atlas; a file already loaded is skipped.
    // False, with a log line, when the file is missing or malformed (frames
    // read before the error stay registered).
    bool addSpriteFramesWithFile(const std::string& atlasFile);
    bool isSpriteFramesWithFileLoaded(const std::string& atlasFile) const;
    // Registers (or replaces) one frame.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Forgets every frame and loaded file.
    void removeSpriteFrames();

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::unordered_set<std::string> m_loadedFiles;
};

} // namespace engine
