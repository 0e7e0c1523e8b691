#pragma once
// The atlas of a skeleton: one picture and the named regions cut from it.
// The file is JSON:
//   {"image": "pig_atlas.png", "regions": {"body": [x, y, width, height], ...}}
// with the picture named relative to the atlas file's folder and the
// rectangles in the picture's pixels, origin top left.

#include "engine/core/Math.h"

#include <string>
#include <unordered_map>

namespace engine {

class SkeletonAtlas {
public:
    // Reads the atlas file through FileUtils; false when it is missing or
    // malformed (then the atlas is empty), with the reason in `error`.
    bool load(const std::string& file, std::string& error);

    // The picture's file name as FileUtils finds it (the atlas's folder
    // prefixed); empty when nothing is loaded.
    const std::string& getPicture() const { return m_picture; }
    // Null when the atlas has no region of that name.
    const Rect* findRegion(const std::string& name) const;

private:
    std::string m_picture;
    std::unordered_map<std::string, Rect> m_regions;
};

} // namespace engine
