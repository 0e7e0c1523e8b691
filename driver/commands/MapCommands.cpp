// Commands of the level map: open it, read it.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "map/LevelLayer.h"

namespace {

using Interp = CommandInterpreter;

const CommandRegistration openMapCommand(
    "open-map", "open-map [LEVEL]", 0, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        int level = 0;
        if (!a.empty()) {
            auto value = Interp::parseInt(a[0]);
            if (!value || *value < 0 || *value > LevelLayer::kLevelCount)
                return commandError("open-map: LEVEL must be 0..220");
            level = static_cast<int>(*value);
        }
        engine::Director::getInstance()->replaceScene(LevelLayer::createScene(level, false, false), 1.0f);
        s.runFrames(1);
        return std::nullopt;
    });

const CommandRegistration mapCommand("map", "map", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    auto* map = dynamic_cast<LevelLayer*>(s.findNode("LevelLayer", false));
    if (!map) return commandError("no level map is running");
    nlohmann::ordered_json out;
    out["autoLevel"] = map->getAutoLevel();
    out["fromTitle"] = map->isFromTitle();
    out["afterWin"] = map->isAfterWin();
    out["curLevel"] = map->getCurLevel();
    out["offeredLevel"] = map->getOfferedLevel();
    out["lives"] = map->getLives();
    out["stars"] = LevelLayer::getTotalStars();
    return out;
});

} // namespace
