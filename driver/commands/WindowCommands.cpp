// The windows open over the running scene, in the order they opened.

#include "app/common/ModalWindow.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Goes below every node, also below windows that are not shown, so each window is judged by its
// own state alone. The pairs come out in tree order and carry the stamp to sort by.
void collectOpenWindows(engine::Node* node, std::vector<std::pair<std::uint64_t, std::string>>& out) {
    if (auto* window = dynamic_cast<ModalWindow*>(node); window && window->isWindowShown())
        out.emplace_back(window->getOpenStamp(), node->getName());
    for (const auto& child : node->getChildren()) collectOpenWindows(child.get(), out);
}

const CommandRegistration windowsCommand("windows", "windows", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    std::vector<std::pair<std::uint64_t, std::string>> open;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) collectOpenWindows(scene, open);
    // Lower stamps come first, and equal stamps keep their tree order: 7, 3, 7 becomes 3, 7, 7
    // with the two sevens in the order found.
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    // The stamp has served its purpose and is dropped; windows of the same name each keep an
    // entry.
    for (const auto& [stamp, name] : open) names.push_back(name);
    return nlohmann::ordered_json{{"open", names}};
});

} // namespace
