// Commands of the star chest, the prize boxes and the piggy bank: what the
// player would read off the chest bar and the dialogs.

#include "app/common/LayoutWidget.h"
#include "app/common/Settings.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/ChoseBoxesLayer.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GamePiggyBankSuccessLayer.h"
#include "map/GameTreasureBoxLayer.h"
#include "map/LevelLayer.h"

namespace {

using json = nlohmann::ordered_json;

LevelLayer* runningMap(DriverSession& s) { return dynamic_cast<LevelLayer*>(s.findNode("LevelLayer", false)); }

// A dialog of the running scene by its class name, null when the scene
// holds none.
template <class Dialog>
Dialog* sceneDialog(DriverSession& s, const char* name) {
    // The cast also gives null when a node of that name exists but is of another class, so callers
    // have one case to check.
    return dynamic_cast<Dialog*>(s.findNode(name, false));
}

// Fails without a running map, because the bar text and the ready state are read from it. The star
// and open counts come from global functions instead.
const CommandRegistration chestCommand("chest", "chest", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    LevelLayer* map = runningMap(s);
    if (!map) return commandError("no level map is running");
    json out;
    out["stars"] = getBoxStarNum();
    out["opens"] = getBoxOpenTimes();
    out["barText"] = map->getChestBarText();
    out["ready"] = map->isChestReady();
    // The dialog may be null; mode, revealsLeft and row are then 0. With a dialog they are
    // reported even while it is hidden, so read them together with "shown".
    const GameTreasureBoxLayer* box = map->getTreasureBoxLayer();
    out["dialog"] = {{"shown", box && box->isShown()},
                     {"mode", box ? box->getMode() : 0},
                     {"revealsLeft", box ? box->getOpensLeft() : 0},
                     {"row", box ? box->getRewardRow() : 0}};
    return out;
});

const CommandRegistration boxesCommand("boxes", "boxes", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    LevelLayer* map = runningMap(s);
    if (!map) return commandError("no level map is running");
    const ChoseBoxesLayer* choice = map->getChoseBoxesLayer();
    const int index = choice->getOfferedIndex();
    json out;
    out["offered"] = choice->isShown();
    // A level of 0 means that nothing is offered: either the dialog is hidden or its index is
    // negative. The index is tested before it is used on kBoxLevels.
    out["level"] = choice->isShown() && index >= 0 ? LevelLayer::kBoxLevels[index] : 0;
    out["picked"] = choice->getPicked();
    // The button's own visible flag may stay set inside a hidden dialog, so the dialog's state is
    // asked first.
    out["take"] = choice->isShown() && choice->getTakeButton()->isVisible();
    return out;
});

// Needs a launched game but no map: the gold and the open flag do not come from a dialog, and both
// dialogs are looked up in whatever scene is running.
const CommandRegistration piggyCommand("piggy", "piggy", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    const auto* piggy = sceneDialog<GamePiggyBankLayer>(s, "GamePiggyBankLayer");
    const auto* success = sceneDialog<GamePiggyBankSuccessLayer>(s, "GamePiggyBankSuccessLayer");
    json out;
    out["gold"] = getBiggyBankGold();
    out["open"] = getDefaultBool("biggyBankOpen");
    out["dialogShown"] = piggy && piggy->isShown();
    // Page 0 and a disabled collect button stand for a piggy dialog that is missing or hidden.
    out["page"] = piggy && piggy->isShown() ? piggy->getPage() : 0;
    out["collectEnabled"] = piggy && piggy->isShown() && piggy->getCollectButton()->isEnabled();
    // Here the page and gold are read from the layer even when it is not shown; only a missing
    // layer gives 0 and an empty text.
    out["success"] = {{"shown", success && success->isShown()},
                      {"page", success ? success->getPage() : 0},
                      {"gold", success ? getLabelString(success->getGoldLabel()) : ""}};
    return out;
});

} // namespace
