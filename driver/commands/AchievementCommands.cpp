// Commands of the achievements: read them, open their dialog on the map.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "map/AchievementLayer.h"
#include "map/LevelLayer.h"

namespace {

using json = nlohmann::ordered_json;

const CommandRegistration achievementsCommand(
    "achievements", "achievements", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        // Called before the statuses and notReceiveNum are read below, so the answer is built from
        // what this call leaves in them.
        AchievementLayer::initNotReceiveNum();
        json status = json::array();
        int collected = 0;
        for (int value : AchievementLayer::AchievementStatus) {
            status.push_back(value);
            // The comparison adds 1 for each status equal to 2: statuses 0, 2, 1, 2 give collected
            // 2.
            collected += value == 2;
        }
        // Unlike open-achievements, this command also answers without a map; dialogShown is then
        // false.
        auto* map = dynamic_cast<LevelLayer*>(s.findNode("LevelLayer", false));
        AchievementLayer* dialog = map ? map->getAchievementLayer() : nullptr;
        return json{{"status", status},
                    {"notReceived", AchievementLayer::notReceiveNum},
                    {"collected", collected},
                    {"dialogShown", dialog != nullptr && dialog->isShown()}};
    });

const CommandRegistration openAchievementsCommand(
    "open-achievements", "open-achievements", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        auto* map = dynamic_cast<LevelLayer*>(s.findNode("LevelLayer", false));
        if (!map) return commandError("no level map is running");
        map->showAchievementLayer();
        // Runs a frame after asking for the dialog, so the next command does not read the map in
        // the same frame.
        s.runFrames(1);
        return std::nullopt;
    });

} // namespace
