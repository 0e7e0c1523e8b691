#include "engine/ui/ImageSizeCache.h"

#include "engine/core/Log.h"
#include "engine/services/Image.h"

namespace engine {

ImageSizeCache* ImageSizeCache::getInstance() {
    static ImageSizeCache* instance = new ImageSizeCache(); // lives for the process
    return instance;
}

Size ImageSizeCache::getSize(const std::string& file) {
    if (auto it = m_sizes.find(file); it != m_sizes.end()) return it->second;
    Size size;
    if (auto image = Image::load(file))
        size = {static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())};
    else
        reportUnreadable(file);
    m_sizes.emplace(file, size);
    return size;
}

void ImageSizeCache::reportUnreadable(const std::string& file) {
    if (m_reported.insert(file).second) log("picture not found or unreadable: %s", file.c_str());
}

} // namespace engine
