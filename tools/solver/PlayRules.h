#pragma once
// The steps a player takes on one table and what each does, played through
// the table's own rule functions: two picks (a pair, or a card and a suit
// slot), or a tap on the stock, which turns cards over or, once the stock
// is empty, re-deals the open piles.

#include "table/rules/StageState.h"
#include "tools/solver/TableDeal.h"

#include <array>
#include <string>
#include <vector>

struct Step {
    enum Kind : unsigned char { Picks, Stock };
    Kind kind = Stock;
    int first = -1;  // Picks: the entry picked first ...
    int second = -1; // ... and the entry picked second

    static Step picks(int first, int second) { return {Picks, first, second}; }
    static Step stock() { return {}; }
    bool operator==(const Step&) const = default;
};

// A line of play from a table's opening position.
using Line = std::vector<Step>;

// What a step did.
enum class StepEnd {
    Illegal,    // the step does nothing on this table; the state is unchanged
    Played,     // play goes on
    Cleared,    // the last table entry left: the level ends
    OutOfMoves, // the out-of-moves panel opens: without boosters the level is lost
};

class PlayRules {
public:
    explicit PlayRules(const TableDeal& deal);

    // Plays `step` on `state` as the table does. Picks need two different
    // entries that canPick allows and classifyPick pairs; the score and the
    // streak are those of the pair (the random +10 bonuses of perfect pairs
    // are not counted, so a score here is what the line earns at least).
    StepEnd apply(rules::StageState& state, const Step& step) const;

    // The entries that can be picked now: face-up table entries (mossed
    // cards excepted) in index order, then the tops of the open piles.
    void pickable(const rules::StageState& state, std::vector<int>& out) const;
    // A tap on the stock would turn cards or re-deal.
    static bool canTapStock(const rules::StageState& state);

    // The score of a cleared table: its score plus 10 for each card left in
    // the stock and the open piles.
    static int finalScore(const rules::StageState& state);
    // Stars (0..3) for a final score against the level's thresholds.
    int starsFor(int score) const;

    float scale() const { return m_scale; }
    int drawCount() const { return m_drawCount; }
    const std::array<int, 3>& stars() const { return m_stars; }

private:
    float m_scale;
    int m_drawCount;
    std::array<int, 3> m_stars;
};

// The driver commands that play a step on a table at rest and let its
// animations finish ("pick I", "pick J", "settle" or "stock", "settle").
std::vector<std::string> driverCommands(const Step& step);
