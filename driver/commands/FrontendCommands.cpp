// Commands of the title screen and the settings panel: what they show.

#include "launch/LoginLayer.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "frontend/SettingLayer.h"
#include "frontend/SettingLayerOwner.h"

namespace {

using json = nlohmann::ordered_json;

// The title layer is searched for in the running scene, so on another screen the command reports
// an error rather than default values.
const CommandRegistration titleCommand("title", "title", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    auto* title = dynamic_cast<LoginLayer*>(s.findNode("LoginLayer", false));
    if (!title) return commandError("no title screen is running");
    return json{{"loading", title->isLoading()},       {"introDone", title->isIntroDone()},
                {"music", title->isMusicOn()},          {"sound", title->isSoundOn()},
                {"moreBadge", title->getMoreBadge()},   {"settingsOpen", title->isSettingsOpen()}};
});

// Works on any screen, since the panel is taken from getInstance() and not looked up in the scene.
// A closed panel is still described in full, with "open" false.
const CommandRegistration settingsCommand(
    "settings", "settings", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        SettingLayer* panel = SettingLayer::getInstance();
        // The panel's parent is the screen that holds it. With no parent, or one that is not a
        // SettingLayerOwner, the cast gives null and "busy" is false.
        auto* scene = dynamic_cast<SettingLayerOwner*>(panel->getParent());
        return json{{"open", !panel->isClosed()},
                    {"busy", scene != nullptr && scene->getBSettingBack()},
                    {"labels", panel->getVisibleLabels()},
                    {"sound", panel->isSoundShownOn()},
                    {"music", panel->isMusicShownOn()},
                    {"flag", panel->getShownFlag()},
                    {"badges", {{"trophy", panel->getTrophyBadge()}, {"moreGames", panel->getMoreGamesBadge()}}}};
    });

} // namespace
