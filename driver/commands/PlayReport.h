#pragma once
// What the `table` query tells of the play aids: undo history, the hint
// countdown, the panels, the guides and the character.

#include <nlohmann/json.hpp>

class GameLayer;

// Adds "history", "tip", "outOfMoves", "buyPanel", "limitAds", "waitVideo",
// "guides" and "character" to `out`.
void addPlayReport(const GameLayer& table, nlohmann::ordered_json& out);
