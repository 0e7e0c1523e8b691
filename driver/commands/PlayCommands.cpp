// Commands of the play aids: the HUD's undo, shuffle and joker buttons,
// pressed as a touch would press them (with their guards). The panels'
// buttons are pressed with `tap` ("btn_play_on", "btn_add_card_3",
// "btn_close", "btn_buy", "btn_ok"), the buy panel's reserve offer with
// `tap btn_add_extra`, its turnover offer by `stock` on an empty stock.

#include "driver/commands/PlayReport.h"
#include "driver/commands/TableAccess.h"

#include "driver/core/DriverSession.h"
#include "engine/ui/SkeletonAnimation.h"
#include "table/GameLayer.h"
#include "table/hud/GameUILayer.h"

namespace {

using engine::Widget;

const CommandRegistration undoCommand("undo", "undo", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    GameLayer* table = nullptr;
    if (auto error = requireTable(s, table)) return error;
    table->getUILayer()->onBtnUndoTouch(nullptr, Widget::TouchEventType::ENDED);
    s.runFrames(1);
    return std::nullopt;
});

const CommandRegistration boosterCommand(
    "booster", "booster shuffle|joker", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        GameLayer* table = nullptr;
        if (auto error = requireTable(s, table)) return error;
        GameUILayer* hud = table->getUILayer();
        if (a[0] == "shuffle")
            hud->onBtnShuffleTouch(nullptr, Widget::TouchEventType::ENDED);
        else if (a[0] == "joker")
            hud->onBtnJokerTouch(nullptr, Widget::TouchEventType::ENDED);
        else
            return commandError("booster: shuffle or joker");
        s.runFrames(1);
        return std::nullopt;
    });

} // namespace

void addPlayReport(const GameLayer& table, nlohmann::ordered_json& out) {
    out["history"] = table.getHistorySize();
    out["tip"] = {{"state", table.getTipState()},
                  {"timer", table.getTipTimer()},
                  {"delay", table.getTipDelay()},
                  {"shown", table.getTipShownCount()}};
    out["outOfMoves"] = table.isOutOfMovesShown();
    out["buyPanel"] = table.isAddReserveShown() ? table.getAddReserveType() : 0;
    out["limitAds"] = table.isLimitAdsShown();
    out["waitVideo"] = table.isWaitingVideoCards();
    out["guides"] = {{"guide1", table.isGuide1()},       {"guide1Steps", table.getGuide1Steps()},
                     {"guide6", table.isGuide6()},       {"guide6Steps", table.getGuide6Steps()},
                     {"guide3", table.isGuide3Shown()},  {"guide3Armed", table.isGuide3Armed()},
                     {"guide2", table.isGuide2()},       {"guide4", table.isGuide4()}};
    const engine::SkeletonAnimation* character = table.getCharacter();
    out["character"] = {{"state", table.getCharacterState()},
                        {"worried", table.isWorried()},
                        {"animation", character ? character->getCurrentAnimationName() : ""}};
}
