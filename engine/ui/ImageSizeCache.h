#pragma once
// Pixel sizes of picture files, read once per file through Image::load and
// kept for the process. Sprites and widgets take their natural size here.

#include "engine/core/Math.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class ImageSizeCache {
public:
    static ImageSizeCache* getInstance();

    // Width × height in pixels; 0 × 0 (and one log line per file) when the
    // file is missing or is not a picture.
    Size getSize(const std::string& file);
    // Forgets every size and every report (tests that change pictures).
    void clear() {
        m_sizes.clear();
        m_reported.clear();
    }

    // Logs that the picture file is missing or is not a picture, once per
    // file for the process: every reader of pictures (this cache, a
    // renderer's textures) reports through here.
    void reportUnreadable(const std::string& file);

private:
    std::unordered_map<std::string, Size> m_sizes;
    std::unordered_set<std::string> m_reported;
};

} // namespace engine
