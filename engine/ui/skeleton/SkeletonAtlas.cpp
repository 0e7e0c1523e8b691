/*
 * Parses a skeleton's atlas description into a picture path and a table of named rectangles, and
 * answers lookups from that table. Loading empties the previous atlas first and collects the new
 * regions in a local map, so the members are filled only after every region has passed its check.
 * Pointers handed out by a lookup point into the table and must not be kept across another load.
 */
#include "engine/ui/skeleton/SkeletonAtlas.h"

#include "engine/services/FileUtils.h"
#include "engine/ui/JsonReader.h"

namespace engine {

bool SkeletonAtlas::load(const std::string& file, std::string& error) {
    m_picture.clear();
    m_regions.clear();
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        error = "skeleton atlas not found: " + file;
        return false;
    }
    // With exceptions off, a syntax error gives a discarded value, which is not an object and ends
    // in the format error below.
    nlohmann::json root = nlohmann::json::parse(files->getStringFromFile(file), nullptr, false);
    const auto image = root.is_object() ? root.find("image") : root.end();
    const auto regions = root.is_object() ? root.find("regions") : root.end();
    if (image == root.end() || !image->is_string() || image->get<std::string>().empty() || regions == root.end() ||
        !regions->is_object()) {
        error = "skeleton atlas " + file + " needs an \"image\" and a \"regions\" object";
        return false;
    }
    std::unordered_map<std::string, Rect> found;
    for (auto it = regions->begin(); it != regions->end(); ++it) {
        float r[4];
        // The origin may be 0 but the size may not: [0, 0, 64, 32] passes, [0, 0, 0, 32] fails.
        if (!JsonReader::readNumbers(it.value(), r, 4) || r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) {
            error = "skeleton atlas " + file + ": region \"" + it.key() + "\" is not [x, y, width, height]";
            return false;
        }
        found.emplace(it.key(), Rect(r[0], r[1], r[2], r[3]));
    }
    // "ui/pig.json" naming "pig.png" gives "ui/pig.png"; a file without a slash leaves the name as
    // it is.
    const size_t slash = file.find_last_of('/');
    m_picture = (slash == std::string::npos ? std::string() : file.substr(0, slash + 1)) + image->get<std::string>();
    m_regions = std::move(found);
    return true;
}

const Rect* SkeletonAtlas::findRegion(const std::string& name) const {
    auto it = m_regions.find(name);
    return it == m_regions.end() ? nullptr : &it->second;
}

} // namespace engine
