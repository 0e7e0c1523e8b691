// Commands of the result screens: read the result screen, end the running
// level with a scripted ending.

#include "app/common/Settings.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "results/ClearLayer.h"
#include "table/GameLayer.h"

#include <climits>

namespace {

using Interp = CommandInterpreter;

// The result screen of the running table, or the error to answer.
CommandResult requireResultScreen(const DriverSession& s, ClearLayer*& clear) {
    if (auto error = requireLaunched(s)) return error;
    // A cast of null gives null, so the single test below covers both a missing node and one of
    // another class. The layer can be found while the level still runs; isShown() tells whether it
    // is up. Callers may use `clear` only when no error came back.
    clear = dynamic_cast<ClearLayer*>(s.findNode("ClearLayer", false));
    if (!clear) return commandError("no result screen: no card table is running");
    return std::nullopt;
}

std::optional<int> parseCount(const std::string& word) {
    auto value = Interp::parseInt(word);
    // Accepts 0 to 2147483647, so both -1 and 2147483648 give an empty optional and the cast
    // cannot change the number.
    if (!value || *value < 0 || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

const CommandRegistration resultCommand("result", "result", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    ClearLayer* clear = nullptr;
    if (auto error = requireResultScreen(s, clear)) return error;
    // Starts as null and becomes an object with the first key; the ordered type keeps the keys in
    // the order written here.
    nlohmann::ordered_json out;
    out["shown"] = clear->isShown();
    out["won"] = clear->isWon();
    out["stars"] = clear->getStars();
    out["oldStars"] = clear->getOldStars();
    out["score"] = clear->getScore();
    out["shownScore"] = clear->getShownScore();
    out["coins"] = clear->getShownGold();
    // Comes from the settings and not from the result screen, unlike the values above.
    out["piggy"] = getBiggyBankGold();
    return out;
});

const CommandRegistration endLevelCommand(
    "end-level", "end-level SCORE CARDS_LEFT [STOCK_TOUCHED]", 2, 3,
    [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        ClearLayer* clear = nullptr;
        if (auto error = requireResultScreen(s, clear)) return error;
        auto score = parseCount(a[0]);
        auto left = parseCount(a[1]);
        if (!score || !left) return commandError("end-level: SCORE and CARDS_LEFT are whole numbers from 0");
        // Without a third word the stock counts as untouched. A word that does not parse leaves
        // the optional empty, and the next line tests just that: a parsed false passes.
        std::optional<bool> touched = a.size() == 3 ? Interp::parseBool(a[2]) : std::optional<bool>(false);
        if (!touched) return commandError("end-level: STOCK_TOUCHED is true, false, 1 or 0");
        // All checks stand before show(), so a refused command leaves the level running.
        if (clear->isShown()) return commandError("end-level: the level has ended already");
        auto* table = dynamic_cast<GameLayer*>(clear->getParent());
        LevelEnding ending;
        ending.level = clear->getLevel();
        ending.score = *score;
        ending.tableCardsLeft = *left;
        // On a table that began with 28 cards, `end-level 5000 3` gives 3 left of 28. If the
        // parent is not a GameLayer, the number left serves as the start too, as if no card had
        // been removed.
        ending.tableCardsAtStart = table ? table->getTableCardsAtStart() : *left;
        ending.stockTouched = *touched;
        clear->show(ending);
        s.runFrames(1);
        return std::nullopt;
    });

} // namespace
