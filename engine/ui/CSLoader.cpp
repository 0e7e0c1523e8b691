#include "engine/ui/CSLoader.h"

#include "engine/core/Log.h"
#include "engine/ui/JsonReader.h"
#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct ParsedLayout {
    nlohmann::json root; // the root node's object
    std::shared_ptr<const TimelineData> timeline;
};

// Null entries remember files that failed, so each is reported once.
std::unordered_map<std::string, std::shared_ptr<const ParsedLayout>>& layoutCache() {
    static std::unordered_map<std::string, std::shared_ptr<const ParsedLayout>> cache;
    return cache;
}

std::shared_ptr<const ParsedLayout> parseLayout(const std::string& path) {
    std::optional<nlohmann::json> data = JsonReader::loadFile(path, "layout");
    if (!data) return nullptr;
    JsonReader file(*data, path);
    const nlohmann::json* root = file.find("root");
    if (!root || !root->is_object()) {
        log("layout has no \"root\" node: %s", path.c_str());
        return nullptr;
    }
    auto parsed = std::make_shared<ParsedLayout>();
    parsed->root = *root;
    const nlohmann::json* timeline = file.find("timeline");
    // A layout without a "timeline" field gets empty timeline data and still counts as a good
    // file.
    parsed->timeline = timeline ? LayoutReader::readTimeline(*timeline, path) : std::make_shared<TimelineData>();
    return parsed;
}

std::shared_ptr<const ParsedLayout> loadLayout(const std::string& name) {
    const std::string path = CSLoader::layoutPath(name);
    auto& cache = layoutCache();
    auto it = cache.find(path);
    // A null result is stored too, so a missing or malformed file is not read again until
    // clearCache.
    if (it == cache.end()) it = cache.emplace(path, parseLayout(path)).first;
    return it->second;
}

// The files of the layouts being built, outermost first. A file that nests
// one of them would nest without end (and one that nests itself twice would
// double at every level).
std::vector<std::string>& building() {
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

std::string CSLoader::layoutPath(const std::string& name) {
    constexpr std::string_view ending = ".csb";
    std::string stem = name;
    // The length test comes first because the subtraction is unsigned and would wrap for names
    // shorter than four characters. "ui/shop" and "ui/shop.csb" both give "layouts/ui/shop.json"
    // and so share one cache entry.
    if (stem.size() >= ending.size() && stem.compare(stem.size() - ending.size(), ending.size(), ending) == 0)
        stem.resize(stem.size() - ending.size());
    return "layouts/" + stem + ".json";
}

RefPtr<Node> CSLoader::createNode(const std::string& name) {
    std::shared_ptr<const ParsedLayout> layout = loadLayout(name);
    if (!layout) return Node::create();
    const std::string path = layoutPath(name);
    std::vector<std::string>& open = building();
    if (std::find(open.begin(), open.end(), path) != open.end()) {
        log("layout %s nests itself, the inner copy is left empty", path.c_str());
        return Node::create();
    }
    open.push_back(path);
    RefPtr<Node> root = LayoutReader::readNode(layout->root, path);
    open.pop_back();
    return root ? root : Node::create();
}

RefPtr<ActionTimeline> CSLoader::createTimeline(const std::string& name) {
    std::shared_ptr<const ParsedLayout> layout = loadLayout(name);
    RefPtr<ActionTimeline> timeline = ActionTimeline::create(layout ? layout->timeline : nullptr);
    return timeline;
}

void CSLoader::clearCache() { layoutCache().clear(); }

} // namespace engine
