// Commands of the level map: open it, read it, scroll it, press a level's
// button, read the level-start dialog.

#include "app/common/Settings.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "levels/MatchData.h"
#include "map/GameTarget.h"
#include "map/LevelLayer.h"
#include "map/MapItemPos.h"

namespace {

using Interp = CommandInterpreter;
using json = nlohmann::ordered_json;

LevelLayer* runningMap(DriverSession& s) { return dynamic_cast<LevelLayer*>(s.findNode("LevelLayer", false)); }

// A null node, or one that is not a Text, gives an empty string, so callers can pass on whatever
// the map returns.
std::string labelText(engine::Node* node) {
    auto* text = dynamic_cast<engine::Text*>(node);
    return text ? text->getString() : std::string();
}

const CommandRegistration openMapCommand(
    "open-map", "open-map [LEVEL]", 0, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        // Leaving LEVEL out is the same as passing 0, which is why 0 is accepted here while
        // tap-level starts at 1.
        int level = 0;
        if (!a.empty()) {
            auto value = Interp::parseInt(a[0]);
            // The limit comes from kLevelCount but the message spells out 220; keep the two in
            // step. The check also comes before the cast to int.
            if (!value || *value < 0 || *value > LevelLayer::kLevelCount)
                return commandError("open-map: LEVEL must be 0..220");
            level = static_cast<int>(*value);
        }
        engine::Director::getInstance()->replaceScene(LevelLayer::createScene(level, false, false), 1.0f);
        // Runs a single frame after the scene change is requested; a caller that needs the map
        // further along must run more.
        s.runFrames(1);
        return std::nullopt;
    });

const CommandRegistration mapCommand("map", "map", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    LevelLayer* map = runningMap(s);
    if (!map) return commandError("no level map is running");
    json out;
    out["autoLevel"] = map->getAutoLevel();
    out["fromTitle"] = map->isFromTitle();
    out["afterWin"] = map->isAfterWin();
    out["curLevel"] = map->getCurLevel();
    out["lives"] = map->getLives();
    out["stars"] = LevelLayer::getTotalStars();
    out["scroll"] = map->getMapView()->getScrolledPercentVertical();
    out["firstVisible"] = map->getFirstVisible();
    json buttons = json::array();
    // firstVisible counts from 0 and levels from 1: with a value of 10 the first level asked for
    // is 11, and kPoolSize levels are tried.
    for (int level = map->getFirstVisible() + 1; level <= map->getFirstVisible() + LevelLayer::kPoolSize; ++level) {
        const LevelLayer::LevelItem* item = map->findLevelItem(level);
        // Some of these levels may have no button, for instance past the end of the map, so they
        // are skipped and the list can be shorter than the pool.
        if (!item) continue;
        const engine::Vec2 at = item->node->convertToWorldSpace({0, 0});
        // Each row is an array read by position: level, x, y, stars, locked, current. The fifth
        // value is inverted, so it is true for a level that is not unlocked.
        buttons.push_back({level, at.x, at.y, item->stars_, !item->unlocked, item->cur->isVisible()});
    }
    out["buttons"] = buttons;
    // Asks for visibility in the whole tree, because a label can be visible itself under a hidden
    // parent. A label that is not on screen gives an empty text.
    out["livesShown"] = map->getLivesLabel()->isVisibleInTree() ? labelText(map->getLivesLabel()) : "";
    out["timeText"] = map->getTimeLabel()->isVisibleInTree() ? labelText(map->getTimeLabel()) : "";
    out["goldShown"] = map->getShownGold();
    out["starterPack"] = {{"visible", map->getStarterPackButton()->isVisible()},
                          {"text", labelText(map->getStarterPackLabel())}};
    out["settingsOpen"] = map->isSettingsOpen();
    return out;
});

// Lists the steps in the order the map holds them, each with its frame, so a script can check both
// order and timing.
const CommandRegistration arrivalCommand("arrival", "arrival", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    LevelLayer* map = runningMap(s);
    if (!map) return commandError("no level map is running");
    json steps = json::array();
    for (const LevelLayer::ArrivalStep& step : map->getArrivalSteps()) steps.push_back({{"step", step.step}, {"frame", step.frame}});
    return json{{"steps", steps}};
});

const CommandRegistration scrollMapCommand(
    "scroll-map", "scroll-map PERCENT", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        LevelLayer* map = runningMap(s);
        if (!map) return commandError("no level map is running");
        auto percent = Interp::parseNumber(a[0]);
        if (!percent || *percent < 0 || *percent > 100) return commandError("scroll-map: PERCENT must be 0..100");
        // The frame after the jump gives the map the chance to move its buttons, so that a
        // following map command reads the new place.
        map->getMapView()->jumpToPercentVertical(static_cast<float>(*percent));
        s.runFrames(1);
        return std::nullopt;
    });

// Brings level `level`'s button to the middle of the screen and runs a
// frame so that the pool stands there.
const LevelLayer::LevelItem* scrollToLevel(DriverSession& s, LevelLayer* map, int level) {
    // The scroll function counts levels from 0, so level 1 passes 0. The item is looked up only
    // after the frame, since the pool's buttons are reassigned as the map scrolls.
    map->getMapView()->jumpToPercentVertical(scrollPercentForLevel(level - 1));
    s.runFrames(1);
    return map->findLevelItem(level);
}

const CommandRegistration tapLevelCommand(
    "tap-level", "tap-level N", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        LevelLayer* map = runningMap(s);
        if (!map) return commandError("no level map is running");
        auto level = Interp::parseInt(a[0]);
        if (!level || *level < 1 || *level > LevelLayer::kLevelCount) return commandError("tap-level: N must be 1..220");
        // Scrolling first means the level need not be in view beforehand. The map stays at the new
        // position afterwards, even when the tap fails.
        const LevelLayer::LevelItem* item = scrollToLevel(s, map, static_cast<int>(*level));
        if (!item) return commandError("tap-level: the button is not on screen");
        const engine::Size size = item->button->getContentSize();
        // Touches the middle of the button in world space instead of calling its handler. A locked
        // level is not refused here; what the touch leads to is up to the map.
        s.touch(item->button->convertToWorldSpace({size.width / 2, size.height / 2}));
        return std::nullopt;
    });

const CommandRegistration targetCommand("target", "target", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    LevelLayer* map = runningMap(s);
    if (!map) return commandError("no level map is running");
    GameTarget* target = map->getGameTarget();
    const int level = target->getLevel();
    json out;
    // The target dialog can count as shown while another dialog hides it, so both are asked.
    out["shown"] = target->isShown() && !target->isHiddenByDialog();
    out["level"] = level;
    // The level tables count from 0: level 5 reads row 4. A level of 0 means that none is set, and
    // the test keeps the index from becoming -1; the stars and the hard flag below follow the same
    // rule.
    out["targetScore"] = level > 0 ? MatchData::Mstage[level - 1][MatchData::kStar1] : 0;
    out["stars"] = level > 0 ? LevelLayer::levelStarNum[level - 1] : 0;
    out["hard"] = level > 0 && LevelLayer::anHardLevel[level - 1] == 1;
    out["locked"] = target->isLocked();
    json boosters = json::array();
    // The dialog numbers boosters from 1 and the settings from 0, so booster 1 reads
    // booster_num_0. Each row holds, in order, whether it is shown as taken, the stored count, and
    // whether its add sign is shown.
    for (int b = 1; b <= 3; ++b)
        boosters.push_back({target->isBoostShownTaken(b), getDefaultInt(settingKey("booster_num_%d", b - 1).c_str()),
                            target->isBoostAddShown(b)});
    out["boosters"] = boosters;
    out["playEnabled"] = target->getPlayButton()->isEnabled();
    return out;
});

} // namespace
