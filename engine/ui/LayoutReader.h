#pragma once
// Builds nodes and timelines from the JSON of a layout file (format in
// assets/layouts/README.md). Used by CSLoader, which owns the files.

#include "engine/core/Node.h"
#include "engine/ui/TimelineData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {

class JsonReader;

class LayoutReader {
public:
    // The node and its subtree; null (with a log line naming `file`) when
    // the node is not an object or has an unknown type. A bad child is left
    // out with its subtree; a bad field keeps its default.
    static RefPtr<Node> readNode(const nlohmann::json& node, const std::string& file);
    // The timeline object of a layout; bad tracks and keys are left out
    // with a log line.
    static std::shared_ptr<const TimelineData> readTimeline(const nlohmann::json& timeline, const std::string& file);

private:
    static RefPtr<Node> createOfType(const std::string& type, const JsonReader& fields);
    static void applyCommon(Node& node, const std::string& type, const JsonReader& fields);
    static void addChildren(Node& node, const std::string& type, const nlohmann::json& children,
                            const std::string& file);
};

} // namespace engine
