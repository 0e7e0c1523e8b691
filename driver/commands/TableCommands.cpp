// Commands of the card table: open a level, read the table, pick a card,
// tap the stock, and let the animations finish.

#include "driver/commands/PlayReport.h"
#include "driver/commands/TableAccess.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "app/common/Settings.h"
#include "engine/core/Director.h"
#include "table/GameLayer.h"
#include "table/hud/GameUILayer.h"
#include "table/scoring/PairScore.h"

// Looks at the direct children of the scene only and returns the first table among them; a table
// nested deeper would not be found. The pointer is not owning, so it has to be fetched again once
// frames have run.
GameLayer* runningTable() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* table = dynamic_cast<GameLayer*>(child.get())) return table;
    return nullptr;
}

// Callers may use `table` only when no error comes back: it is left untouched when the game is not
// launched, and set to null when no table runs.
CommandResult requireTable(const DriverSession& s, GameLayer*& table) {
    if (auto error = requireLaunched(s)) return error;
    table = runningTable();
    if (!table) return commandError("no card table is running");
    return std::nullopt;
}

namespace {

using Interp = CommandInterpreter;

// Game time `settle` waits at most.
constexpr int kSettleFrames = 30 * 60;

// The table counts as settled when neither the table as a whole nor any single card entry is still
// moving; both have to be asked, because `settle` stops at the first true answer.
bool settled(const GameLayer* table) {
    if (table->hasRunningAnimations()) return false;
    for (size_t i = 0; i < table->getState().cards.size(); ++i)
        if (table->isCardBusy(static_cast<int>(i))) return false;
    return true;
}

const CommandRegistration openLevelCommand(
    "open-level", "open-level N [B1 B2 B3]", 1, 4, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        auto level = Interp::parseInt(a[0]);
        if (!level || *level < 1 || *level > 220) return commandError("open-level: N must be a level 1..220");
        // The registration lets 1 to 4 words through, so 2 and 3 are refused here. After this the
        // loop below runs either zero times or three times.
        if (a.size() != 1 && a.size() != 4) return commandError("open-level: give all three boosters or none");
        bool boost[3] = {false, false, false};
        for (size_t k = 1; k < a.size(); ++k) {
            auto flag = Interp::parseInt(a[k]);
            if (!flag || (*flag != 0 && *flag != 1)) return commandError("open-level: boosters are 0 or 1");
            // The flags follow the level, so word k goes to entry k - 1: "open-level 5 0 1 0" sets
            // only boost[1].
            boost[k - 1] = *flag == 1;
        }
        // As the level start dialog does: the dialog's booster keys are
        // cleared and the table replaces the running scene with a fade.
        for (const char* key : {"boost1", "boost2", "boost3"}) setDefaultBool(key, false);
        engine::RefPtr<engine::Scene> scene =
            GameLayer::createScene(static_cast<int>(*level), boost[0], boost[1], boost[2], false);
        // By now the three booster keys are already cleared, and they stay so even if this fails;
        // the running scene is not touched.
        if (!scene) return commandError("open-level: the table could not be built");
        engine::Director::getInstance()->replaceScene(scene, 1.0f);
        // Runs a single frame, so the command returns while the one-second fade is still under
        // way. Follow it with `settle` to let the table come to rest.
        s.runFrames(1);
        return std::nullopt;
    });

// Only reads: no frame runs here, so two calls in a row describe the same moment.
const CommandRegistration tableCommand("table", "table", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    GameLayer* table = nullptr;
    if (auto error = requireTable(s, table)) return error;
    const rules::StageState& state = table->getState();
    nlohmann::ordered_json cards = nlohmann::ordered_json::array(), busy = nlohmann::ordered_json::array();
    for (size_t i = 0; i < state.cards.size(); ++i) {
        const rules::CardEntry& e = state.cards[i];
        // A card is an array without keys, so readers depend on the order of these eleven values;
        // y comes before x. The index of the array is the number that `pick` takes and that "busy"
        // lists.
        cards.push_back({e.kind, e.place, e.card, e.slot, e.y, e.x, e.angle, e.faceUp, e.extraScore, e.extraGold,
                         e.spare});
        if (table->isCardBusy(static_cast<int>(i))) busy.push_back(i);
    }
    nlohmann::ordered_json out;
    out["level"] = table->getLevel();
    out["attempt"] = table->getAttempt();
    out["cards"] = cards;
    out["placeCount"] = state.placeCount;
    out["score"] = state.score;
    out["combo"] = state.combo;
    out["passesLeft"] = state.passesLeft;
    out["hasMove"] = state.hasMove;
    out["hintA"] = state.hintA;
    out["hintB"] = state.hintB;
    out["select1"] = table->getSelect1();
    out["select2"] = table->getSelect2();
    out["drawCount"] = table->getDrawCount();
    out["touchEnabled"] = table->isTouchEnabled();
    out["dealing"] = table->isDealing();
    out["inPlay"] = table->isInPlay();
    out["busy"] = busy;
    // What the HUD shows: its counters ease towards the table's values.
    const GameUILayer* hud = table->getUILayer();
    // Worked out from the score in the state, so it can be ahead of "litStars", which tells what
    // the HUD has reached so far.
    out["stars"] = scoring::starsFor(state.score, hud->getStarScore());
    out["hud"] = {{"shownScore", hud->getShownScore()}, {"barPercent", hud->getBarPercent()},
                  {"litStars", hud->getLitStars()},     {"shownGold", hud->getShownGold()},
                  {"undoPrice", hud->getUndoPrice()},   {"comboShown", hud->isComboShown()}};
    addPlayReport(*table, out);
    return out;
});

// Picks by touching the screen where the card is, not by calling the table's rules. An empty
// answer therefore means that the touch was sent, not that the card was accepted; `table` shows
// the outcome.
const CommandRegistration pickCommand("pick", "pick I", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
    GameLayer* table = nullptr;
    if (auto error = requireTable(s, table)) return error;
    auto index = Interp::parseInt(a[0]);
    // The size is cast to a signed type so that the comparison stays signed; a valid index runs
    // from 0 to size - 1.
    if (!index || *index < 0 || *index >= static_cast<long long>(table->getState().cards.size()))
        return commandError("pick: no card entry " + a[0]);
    engine::Sprite3D* model = table->getCardModel(static_cast<int>(*index));
    if (!model || !model->isVisibleInTree()) return commandError("pick: card " + a[0] + " is not shown");
    // The position of the model is relative to its parent, while touches and the screen check
    // below need world coordinates.
    const engine::Vec2 centre = model->getParent()->convertToWorldSpace(model->getPosition());
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    // The borders count as on the screen: a centre at exactly x = width passes. Only the centre is
    // tested, so a card that is partly cut off can still be picked.
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.width || centre.y > screen.height)
        return commandError("pick: card " + a[0] + " is off the screen");
    s.touch(centre);
    return std::nullopt;
});

// Like `pick`, this sends a touch and says nothing of its effect, which shows in the "drawCount"
// and "cards" of `table`.
const CommandRegistration stockCommand("stock", "stock", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    GameLayer* table = nullptr;
    if (auto error = requireTable(s, table)) return error;
    s.touch(table->getStockPos());
    return std::nullopt;
});

const CommandRegistration settleCommand("settle", "settle", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    GameLayer* table = nullptr;
    if (auto error = requireTable(s, table)) return error;
    int frames = 0;
    // A table already at rest answers with 0 frames. One that never rests stops after 30 * 60 =
    // 1800 frames, 30 seconds of game time, so a script cannot hang here.
    while (!settled(table) && frames < kSettleFrames) {
        s.runFrames(1);
        ++frames;
        // A frame may replace the scene and destroy the table, so the pointer is looked up anew
        // before `settled` uses it again.
        table = runningTable();
        if (!table) return commandError("settle: the card table is gone");
    }
    nlohmann::ordered_json out;
    // Asked once more because the frame count alone does not tell: the table may come to rest in
    // the 1800th frame. Running out of frames is reported as false, not as an error.
    out["settled"] = settled(table);
    out["frames"] = frames;
    return out;
});

} // namespace
